// SPDX-License-Identifier: GPL-3.0-or-later
// One load of the drill's page in headless Chromium, its cache off: prints the time from the start
// of the page's load to the window shown with the catalogue, the bytes transferred (as sent, so
// compressed where the server compressed) and the program's memory then.
// Usage: node web_start.mjs SITE_URL [--forced-swiftshader]   (FLEXORIA_NODE_MODULES: where
// puppeteer-core is). The browser draws as Chromium does by itself without a GPU; with
// --forced-swiftshader it takes SwiftShader for a GPU, as the browser check does.
import { startBrowser, Probe } from "../packaging/web/tests/browser_lib.mjs";

const browser = await startBrowser({ forceSwiftShader: process.argv[3] === "--forced-swiftshader" });
try {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.setViewport({ width: 1100, height: 640 });
    // Fetches of the page's workers are not in the page's resource timing: their bodies' sizes
    // as sent, from the responses puppeteer sees.
    const responses = [];
    page.on("response", (response) => responses.push(response));
    await page.goto(process.argv[2] + "flexoria.html");
    await page.waitForFunction(() => window.flexoriaShown !== undefined, { timeout: 90000 });
    const figures = await page.evaluate(() => {
        const entries = [...performance.getEntriesByType("navigation"),
                         ...performance.getEntriesByType("resource")];
        return {
            shown: window.flexoriaShown,
            transferred: entries.reduce((sum, entry) => sum + entry.transferSize, 0),
            decoded: entries.reduce((sum, entry) => sum + entry.decodedBodySize, 0),
            memory: window.flexoriaMemoryBytes(),
            verbs: window.flexoriaProbe("ComboBox1").text,
            names: entries.map((entry) => entry.name),
        };
    });
    if (!figures.verbs.trim()) throw new Error("no verb shown");
    for (const response of responses) {
        if (!response.url().startsWith("http") || figures.names.includes(response.url())) continue;
        const size = Number(response.headers()["content-length"] ?? 0);
        figures.transferred += size;
        figures.decoded += size;
    }
    console.log(`page load to window shown  ${figures.shown.toFixed(1)} ms`);
    console.log(`transferred                ${figures.transferred} bytes`);
    console.log(`decoded                    ${figures.decoded} bytes`);
    console.log(`program memory             ${figures.memory} bytes`);
} finally {
    await browser.close();
}
