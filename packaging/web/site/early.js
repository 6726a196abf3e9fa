// SPDX-License-Identifier: GPL-3.0-or-later
// What a program's page starts before Qt's loader runs. The loader first makes a WebGL context to
// see that the browser has one; the browser's first context holds the page's thread for half a
// second where WebGL is drawn in software, and nothing else goes on in the page meanwhile, not
// even its downloads. startEarly(program, files) has a worker make that first context, and while
// it does, fetches the program's script and WebAssembly and compiles the WebAssembly, each handed
// to the loader when it asks for it, and fetches and inflates each gzip file the program
// downloads at its start, in a worker, for the program's flexoriaInflated(address). It returns a
// promise that settles when the worker's context is made (or cannot be): the time to start the
// loader.
"use strict";

// In a worker: fetches a gzip file and inflates it into one buffer of the size its trailer gives
// (ISIZE, the size modulo 2^32: no file the programs read is past 1 GiB), posted back as it is.
function inflateInWorker() {
    onmessage = async ({ data: address }) => {
        try {
            const response = await fetch(address);
            if (!response.ok) throw new Error(address + ": " + response.status);
            const packed = new Uint8Array(await response.arrayBuffer());
            const n = packed.length;
            if (n < 18 || packed[0] != 0x1f || packed[1] != 0x8b) throw new Error("not gzip");
            const size = (packed[n - 4] | packed[n - 3] << 8 | packed[n - 2] << 16 |
                          packed[n - 1] << 24) >>> 0;
            if (size > 0x40000000) throw new Error("too large");
            const inflated = new Uint8Array(size);
            const reader = new Blob([packed]).stream()
                               .pipeThrough(new DecompressionStream("gzip")).getReader();
            let written = 0;
            for (;;) {
                const piece = await reader.read();
                if (piece.done) break;
                if (written + piece.value.length > size) throw new Error("longer than its trailer");
                inflated.set(piece.value, written);
                written += piece.value.length;
            }
            if (written != size) throw new Error("shorter than its trailer");
            postMessage({ bytes: inflated.buffer }, [inflated.buffer]);
        } catch (error) {
            postMessage({ error: String(error) });
        }
    };
}

function workerOf(work) {
    const source = "(" + work.toString() + ")()";
    return new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
}

// In a worker: makes a WebGL context, so that the page's own contexts come at once after it.
function makeWebGLInWorker() {
    postMessage(!!new OffscreenCanvas(1, 1).getContext("webgl"));
}

function webGLStarted() {
    const worker = workerOf(makeWebGLInWorker);
    return new Promise((resolve) => {
        worker.onmessage = worker.onerror = () => {
            worker.terminate();
            resolve();
        };
    });
}

// The inflated bytes of the gzip file at `address`, as an ArrayBuffer.
function inflate(address) {
    const worker = workerOf(inflateInWorker);
    return new Promise((resolve, reject) => {
        worker.onmessage = ({ data }) => {
            worker.terminate();
            if (data.error) reject(new Error(data.error));
            else resolve(data.bytes);
        };
        worker.onerror = (event) => {
            worker.terminate();
            reject(new Error(event.message));
        };
        worker.postMessage(new URL(address, location.href).href);
    });
}

function startEarly(program, files) {
    const started = webGLStarted();
    const fetchAnew = window.fetch;
    // The WebAssembly is compiled as it arrives; the loader's compiling of that response gets
    // that module.
    const wasm = fetch(program + ".wasm");
    const compiled = WebAssembly.compileStreaming(wasm);
    compiled.catch(() => {});
    let wasmResponse;
    wasm.then((response) => { wasmResponse = response; }, () => {});
    const compileAnew = WebAssembly.compileStreaming;
    WebAssembly.compileStreaming = (source) => {
        if (wasmResponse === undefined || source !== wasmResponse) return compileAnew(source);
        wasmResponse = undefined;
        // A server that sends the WebAssembly under another type: compiled from its bytes.
        return compiled.catch(() => fetchAnew(program + ".wasm")
                                        .then((response) => response.arrayBuffer())
                                        .then((bytes) => WebAssembly.compile(bytes)));
    };
    const fetched = new Map([[program + ".js", fetch(program + ".js")], [program + ".wasm", wasm]]);
    window.fetch = (resource, ...options) => {
        const early = fetched.get(resource);
        fetched.delete(resource);
        return early ?? fetchAnew(resource, ...options);
    };
    const inflating = new Map(files.map((name) => [name, inflate(name)]));
    // A failure is reported to the program when it takes the download, not before.
    for (const early of inflating.values()) early.catch(() => {});
    // Each early download is taken once; a later one of the same file starts anew.
    window.flexoriaInflated = (address) => {
        const early = inflating.get(address);
        inflating.delete(address);
        return early ?? inflate(address);
    };
    return started;
}
