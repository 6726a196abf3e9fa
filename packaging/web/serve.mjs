// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a folder on 127.0.0.1 as a plain static web server would: a file with a .gz copy beside
// it is sent as that copy, with Content-Encoding: gzip, to a browser that takes gzip. Prints the
// address once it listens. Usage: node serve.mjs FOLDER [PORT] (port 0 or none: a free one).
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const folder = resolve(process.argv[2] ?? ".");
const port = Number(process.argv[3] ?? 0);
const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".wasm": "application/wasm",
    ".gz": "application/gzip",
    ".txt": "text/plain; charset=windows-1252",
    ".conf": "text/plain; charset=utf-8",
    ".png": "image/png",
};

function fileOf(path) {
    try {
        const stat = statSync(path);
        return stat.isFile() ? stat : null;
    } catch {
        return null;
    }
}

const server = createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    let path = normalize(join(folder, decodeURIComponent(url.pathname)));
    if (path !== folder && !path.startsWith(folder + sep)) {
        response.writeHead(403).end();
        return;
    }
    if (url.pathname.endsWith("/")) path = join(path, "index.html");
    const headers = { "Content-Type": types[extname(path)] ?? "application/octet-stream",
                      "Cache-Control": "no-cache" };
    let file = fileOf(path);
    const packed = fileOf(path + ".gz");
    if (packed && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        path += ".gz";
        file = packed;
        headers["Content-Encoding"] = "gzip";
        headers["Vary"] = "Accept-Encoding";
    }
    if (!file) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
    }
    headers["Content-Length"] = file.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(path).pipe(response);
});

server.listen(port, "127.0.0.1", () => {
    console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/`);
});
