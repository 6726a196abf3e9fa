// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the browser build in headless Chromium as a learner would: the drill (the Alpha box, typed
// forms with an umlaut, Test Answers read from the screenshot's pixels, Show Correct and its
// Restore) and the trim tool (a typed list, Trim, the name of the download, the downloaded file).
// Then the drill on a catalogue of the learner's own, picked in the browser's file picker, whose
// line count is not a whole number of records: the message box and the drill at once.
// And the drill on a site without its catalogue ($FLEXORIA_BARE_SITE): the error, the window.
// Usage: node browser_check.mjs SITE_URL CATALOGUE WORK_DIR [SCREENSHOT_DIR]
// Prints one line per check; the trimmed download lands in WORK_DIR/downloads. Exit status 1 when
// a check failed.
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { startBrowser, Probe, sleep } from "./browser_lib.mjs";

const [site, catalogue, work, shots] = process.argv.slice(2);
let failed = 0;
function check(what, ok, detail = "") {
    console.log(`${ok ? "ok  " : "FAIL"} ${what}${ok || !detail ? "" : ": " + detail}`);
    if (!ok) failed++;
}

const browser = await startBrowser();
try {
    // The drill on the site's catalogue.
    const drill = await Probe.open(browser, site + "flexoria.html");
    check("the drill's window shows with the first verb selected",
          (await drill.text("ComboBox1")).trim() !== "", await drill.text("ComboBox1"));

    await drill.click("AlphaEdit");
    await drill.type("fahren");
    await drill.press("Enter");
    check("the Alpha box finds the verb",
          await drill.becomes("ComboBox1", (text) => text.trim() === "fahren"),
          await drill.text("ComboBox1"));

    // ich, du and er of the present: two right, one wrong.
    const typed = { E5: "fahre", E6: "fährst", E8: "fahrt" };
    for (const [box, form] of Object.entries(typed)) {
        await drill.click(box);
        await drill.type(form);
    }
    for (const [box, form] of Object.entries(typed))
        check(`${box} holds what was typed (${form})`, (await drill.text(box)) === form,
              await drill.text(box));

    await drill.click("btnTestAnswers");
    await sleep(300);
    const orange = [249, 185, 157], white = [255, 255, 255];
    const colours = await drill.boxColours(Object.keys(typed));
    check("Test Answers leaves the right boxes white", near(colours.E5, white) && near(colours.E6, white),
          JSON.stringify(colours));
    check("Test Answers turns the wrong box orange", near(colours.E8, orange), JSON.stringify(colours));
    if (shots) await drill.page.screenshot({ path: join(shots, "web-drill.png") });

    await drill.click("E8");
    await drill.click("btnShowCorrect");
    check("Show Correct puts the correct form into the active box",
          await drill.becomes("E8", (text) => text === "fährt"), await drill.text("E8"));
    await drill.click("btnShowCorrectRestore");
    check("Restore brings the learner's entry back",
          await drill.becomes("E8", (text) => text === "fahrt"), await drill.text("E8"));

    // Copy and Paste between boxes, then F5 at the caret.
    await drill.click("E5");
    await drill.click("leftCopy");
    await drill.click("E7");
    await drill.click("leftPaste");
    check("Paste puts the copied form into another box",
          await drill.becomes("E7", (text) => text === "fahre"), await drill.text("E7"));
    await drill.click("E7"); // the keys go to the focused box, not to the Paste button
    await drill.press("End");
    await drill.press("F5");
    check("F5 types ä at the caret", await drill.becomes("E7", (text) => text === "fahreä"),
          await drill.text("E7"));

    // The font lists: the faces the layout asks for come with the program.
    await drill.click("ksoOfficeButton1");
    const faces = (await drill.probe("ComboBox4")).items ?? [];
    for (const face of ["Liberation Sans", "Liberation Sans Narrow", "Inconsolata", "URW Bookman"])
        check(`the face list offers ${face}`, faces.includes(face), faces.join(", "));
    await drill.click("ksoOfficeButton1");

    // A catalogue of the learner's own: one record and one line more.
    const own = join(work, "Verb12Data.txt");
    const lines = readFileSync(catalogue, "latin1").split("\r\n").slice(0, 396);
    writeFileSync(own, lines.join("\r\n") + "\r\n", "latin1");
    const chosen = await Probe.open(browser, site + "flexoria.html?choose");
    const [picker] = await Promise.all([chosen.page.waitForFileChooser({ timeout: 10000 }),
                                        chosen.click("openCatalogue")]);
    await picker.accept([own]);
    check("the drill opens the catalogue picked",
          await chosen.becomes("ComboBox1", (text) => text.trim() === lines[0].slice(30).trim()),
          await chosen.text("ComboBox1"));
    check("the line-count message shows while the drill goes on",
          await chosen.becomes("qt_msgbox_label",
                               (text, probe) => probe.visible && text.startsWith("The total number of")),
          JSON.stringify(await chosen.probe("qt_msgbox_label")));
    if (shots) await chosen.page.screenshot({ path: join(shots, "web-line-count.png") });
    await chosen.clickRight("qt_msgbox_buttonbox"); // OK, at the right of the button row
    check("OK closes the message", await chosen.gone("qt_msgbox_label"));
    await chosen.page.close();

    // A site without its catalogue: the error the desktop shows for a missing file.
    if (process.env.FLEXORIA_BARE_SITE) {
        const bare = await Probe.open(browser, process.env.FLEXORIA_BARE_SITE + "flexoria.html");
        check("without the catalogue the drill says it cannot open it",
              await bare.becomes("qt_msgbox_label",
                                 (text, probe) => probe.visible && text === "Cannot open file Verb12Data.txt."),
              JSON.stringify(await bare.probe("qt_msgbox_label")));
        check("and shows its window with no verb", (await bare.probe("ComboBox1")).visible &&
              (await bare.text("ComboBox1")) === "" && !(await bare.probe("E5")).visible);
        await bare.page.close();
    }

    // The trim tool: the list typed, Trim, the download's name.
    const downloads = join(work, "downloads");
    mkdirSync(downloads, { recursive: true });
    const trim = await Probe.open(browser, site + "flexoria-trim.html", downloads);
    check("the trim tool downloads the site's catalogue",
          await trim.becomes("catalogueName", (text) => text.includes("of this site"), 60000),
          await trim.text("catalogueName"));
    await trim.click("wantedList");
    for (const line of ["fahren", "sich waschen", "ärgern", "nichtda"]) {
        await trim.type(line);
        await trim.press("Enter");
    }
    await trim.click("Button1");
    check("Trim asks for the name of the download",
          await trim.becomes("saveName", (text, probe) => probe.visible === true));
    await trim.type("kurz.txt");
    await trim.press("Enter");
    const file = join(downloads, "kurz.txt");
    let arrived = false;
    for (let waited = 0; waited < 20000 && !arrived; waited += 200) {
        arrived = existsSync(file) && !readdirSync(downloads).some((f) => f.endsWith(".crdownload"));
        if (!arrived) await sleep(200);
    }
    check("the trimmed file is downloaded under the name given", arrived, readdirSync(downloads).join(" "));
    check("the gauge stands at 100", (await trim.text("Gauge1")) === "100", await trim.text("Gauge1"));
    await sleep(500);
    if (shots) await trim.page.screenshot({ path: join(shots, "web-trim.png") });
} finally {
    await browser.close();
}
console.log(failed ? `${failed} failed` : "all passed");
process.exit(failed ? 1 : 0);

function near(colour, expected) {
    return Array.isArray(colour) && colour.every((value, i) => Math.abs(value - expected[i]) <= 3);
}
