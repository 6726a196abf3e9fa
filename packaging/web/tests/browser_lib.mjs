// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium (Debian's) driven through puppeteer-core, and a page of the browser build seen
// through the programs' probe: where a widget is, its text, and the screenshot's pixels.
import { createRequire } from "node:module";

const require = createRequire(process.env.FLEXORIA_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebGL, which Qt draws with, comes from SwiftShader without a GPU; the sandbox needs a user
// other than root. With `forceSwiftShader` (the default) the browser takes SwiftShader for a GPU
// and composites the page with it too; without, it does what Chromium does by itself on a
// computer without a GPU: the page composited in software, WebGL alone in SwiftShader.
export function startBrowser({ forceSwiftShader = true } = {}) {
    const gl = forceSwiftShader ? ["--enable-unsafe-swiftshader", "--use-angle=swiftshader"] : [];
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", ...gl, "--no-first-run", "--disable-gpu-sandbox"],
    });
}

export class Probe {
    // Opens the page and waits for the program's window. Downloads, when asked for, go to the
    // folder given.
    static async open(browser, url, downloads) {
        const page = await browser.newPage();
        await page.setViewport({ width: 1100, height: 640 });
        page.on("pageerror", (error) => console.log("page error:", error.message));
        const session = await page.createCDPSession();
        if (downloads)
            await session.send("Browser.setDownloadBehavior",
                               { behavior: "allow", downloadPath: downloads });
        await page.goto(url);
        await page.waitForFunction(() => window.flexoriaShown !== undefined, { timeout: 90000 });
        return new Probe(page, session);
    }

    constructor(page, session) {
        this.page = page;
        this.session = session;
    }

    probe(name) {
        return this.page.evaluate((n) => window.flexoriaProbe(n), name);
    }

    async text(name) {
        return (await this.probe(name)).text;
    }

    async click(name) {
        const at = await this.probe(name);
        if (at.x === undefined) throw new Error(`no widget ${name}`);
        await this.page.mouse.click(at.x + at.width / 2, at.y + at.height / 2);
        await sleep(100);
    }

    // Waits until no widget of that name is visible (or there is none); false after `ms`.
    async gone(name, ms = 10000) {
        for (let waited = 0; waited <= ms; waited += 100) {
            if (!(await this.probe(name)).visible) return true;
            await sleep(100);
        }
        return false;
    }

    // A click near the right end of the widget, where a row of buttons has its last one.
    async clickRight(name) {
        const at = await this.probe(name);
        if (at.x === undefined) throw new Error(`no widget ${name}`);
        await this.page.mouse.click(at.x + at.width - 30, at.y + at.height / 2);
        await sleep(100);
    }

    // Each character as a key press carrying its text, as a keyboard with that key sends it (an
    // umlaut too, which puppeteer would insert as text without a key).
    async type(text) {
        for (const character of text) {
            for (const type of ["keyDown", "keyUp"])
                await this.session.send("Input.dispatchKeyEvent", {
                    type, key: character, text: type === "keyDown" ? character : undefined,
                    unmodifiedText: type === "keyDown" ? character : undefined,
                });
        }
        await sleep(50);
    }

    async press(key) {
        await this.page.keyboard.press(key);
        await sleep(100);
    }

    // Waits until the widget's text (and probe) satisfy the condition; false after `ms`.
    async becomes(name, condition, ms = 10000) {
        for (let waited = 0; waited <= ms; waited += 100) {
            const probe = await this.probe(name);
            if (probe.x !== undefined && condition(probe.text, probe)) return true;
            await sleep(100);
        }
        return false;
    }

    // The colour of each box in a screenshot, read a few pixels inside its right edge, where
    // a short form's text does not reach.
    async boxColours(names) {
        const points = {};
        for (const name of names) {
            const at = await this.probe(name);
            points[name] = [Math.round(at.x + at.width - 6), Math.round(at.y + at.height / 2)];
        }
        const png = await this.page.screenshot({ encoding: "base64" });
        return this.page.evaluate(async (png, points) => {
            const image = await createImageBitmap(
                await (await fetch("data:image/png;base64," + png)).blob());
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            const colours = {};
            for (const [name, [x, y]] of Object.entries(points))
                colours[name] = Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
            return colours;
        }, png, points);
    }
}
