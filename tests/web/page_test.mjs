// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The web page in Debian's headless Chromium, driven by playwright-core:
//   node page_test.mjs ROW SITE DRIVER RENDER_PICTURE
// ROW is one of the rows below; SITE the installed page; DRIVER the folder
// whose node_modules holds playwright-core; RENDER_PICTURE the Linux
// build's, whose pictures the page's must equal. Chromium that cannot start
// fails the row: there is no skipping.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { serve } from "../../packaging/web/serve.mjs";

const [row, site, driver, renderPicture] = process.argv.slice(2);
const { chromium } = createRequire(resolve(driver, "node_modules", "index.js"))("playwright-core");

const kTitle = "Zaverecna praca - TERVIKA";
const kSky = "srgb(83,190,255)";
// Where the controls and the picture lie in the page's screen, which the
// window fills: as on the desktop, in its client area's coordinates.
const kWindowSize = { width: 720, height: 640 };
const kFloorEdit = { x: 656, y: 35 };
const kWindowEdit = { x: 656, y: 243 };
const kBuildButton = { x: 661, y: 584 };
const kPicture = { x: 8, y: 8, width: 600, height: 620 };
// The error dialog opens over the middle of the window, its buttons below.
const kDialogMiddle = { x: 360, y: 310 };
const kDialog = { x: 170, y: 210, width: 380, height: 200 };
const kCancel = { x: 488, y: 373 };
const kFinishedMs = 30000;
// A phone and a tablet, as Chromium's device emulation makes them.
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kTablet = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const work = mkdtempSync(join(tmpdir(), "tervika-web-"));
let failures = 0;
function fail(message) {
  console.log(`FAIL: ${row}: ${message}`);
  failures += 1;
}

// Chromium as root needs no sandbox; WebGL runs on SwiftShader, and nothing
// reaches for the network.
async function launch(extraArgs = []) {
  try {
    return await chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run", ...extraArgs],
    });
  } catch (error) {
    console.log(`FAIL: ${row}: Chromium did not start: ${error.message}`);
    process.exit(1);
  }
}

// A page whose console errors and warnings are kept, for the rows that
// must see none. Chromium warns of the stall that a screenshot of a WebGL
// canvas causes: the test's own doing.
const kScreenshotStall = /GPU stall due to ReadPixels/;
async function open(browser, url, { withoutWebAssembly = false, device = { viewport: { width: 800, height: 760 } } } = {}) {
  const page = await (await browser.newContext(device)).newPage();
  // A browser without WebAssembly, as some managed ones are set up.
  if (withoutWebAssembly) await page.addInitScript(() => delete globalThis.WebAssembly);
  page.complaints = [];
  page.on("console", (message) => {
    if ((message.type() === "error" || message.type() === "warning") && !kScreenshotStall.test(message.text())) {
      page.complaints.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => page.complaints.push(`uncaught: ${error.message}`));
  await page.goto(url);
  return page;
}

async function sentence(page) {
  return (await page.locator("#sentence").textContent()).trim();
}

// The window as a PNG file, or a part of it given in the window's
// coordinates. The screenshot is of the view, which a phone shows smaller
// than the page (visualViewport.scale): its part is cut at the view's pixels.
let shots = 0;
async function shot(page, clip) {
  const box = await page.locator("#screen").boundingBox();
  const file = join(work, `shot-${++shots}.png`);
  await page.screenshot({ path: file });
  const viewWidth = await page.evaluate(() => visualViewport.width);
  const factor = Number(execFileSync("identify", ["-format", "%w", file]).toString()) / viewWidth;
  const scale = box.width / kWindowSize.width;
  const area = clip ?? { x: 0, y: 0, ...kWindowSize };
  const [x, y, width, height] = [box.x + area.x * scale, box.y + area.y * scale, area.width * scale, area.height * scale]
    .map((v) => Math.round(v * factor));
  execFileSync("convert", [file, "-crop", `${width}x${height}+${x}+${y}`, "+repage", file]);
  return file;
}

function pixel(file, x, y) {
  return execFileSync("convert", [file, "-format", `%[pixel:p{${x},${y}}]`, "info:"]).toString().trim();
}

// How many pixels differ; compare says it on standard error.
function differing(expected, shown) {
  return spawnSync("compare", ["-metric", "AE", expected, shown, "null:"]).stderr.toString().trim();
}

// Waits until the window is on the canvas: the sky behind the controls.
async function painted(page) {
  await page.locator("#screen").waitFor({ state: "visible", timeout: 60000 });
  for (let i = 0; i < 100; ++i) {
    if (pixel(await shot(page, { x: 710, y: 10, width: 1, height: 1 }), 0, 0) === kSky) return true;
    await page.waitForTimeout(200);
  }
  fail("the window was never painted on the canvas");
  return false;
}

// Waits until the picture equals the Linux program's for the counts; with
// pieceByPiece, it must first have been seen unfinished.
async function picture(page, floors, windows, { pieceByPiece = false } = {}) {
  const expected = join(work, `expected-${floors}-${windows}.png`);
  execFileSync(renderPicture, [String(floors), String(windows), expected], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
  });
  let shown;
  let pixels = "unknown";
  let unfinished = false;
  for (const start = Date.now(); Date.now() - start < kFinishedMs;) {
    shown = await shot(page, kPicture);
    pixels = differing(expected, shown);
    if (pixels === "0") {
      if (pieceByPiece && !unfinished) fail(`the ${floors} x ${windows} picture was never seen unfinished`);
      return;
    }
    unfinished = true;
    await page.waitForTimeout(100);
  }
  const kept = `web-${row}-${floors}x${windows}`;
  execFileSync("cp", [expected, `${kept}-expected.png`]);
  execFileSync("cp", [shown, `${kept}-shown.png`]);
  fail(`the ${floors} x ${windows} picture differs from the Linux program's in ${pixels} pixels ` +
       `(see ${process.cwd()}/${kept}-*.png)`);
}

async function typeCount(page, at, text) {
  await click(page, at);
  await page.keyboard.press("Control+A");
  await page.keyboard.type(text);
}

// A point of the window in the page's coordinates, where the page may be
// shown smaller than designed (a phone).
async function inPage(page, at) {
  const box = await page.locator("#screen").boundingBox();
  const scale = box.width / kWindowSize.width;
  return { x: box.x + at.x * scale, y: box.y + at.y * scale };
}

// Press and release back to back, as a quick click makes them.
async function click(page, at) {
  const { x, y } = await inPage(page, at);
  await page.mouse.click(x, y);
}

async function tap(page, at) {
  const { x, y } = await inPage(page, at);
  await page.touchscreen.tap(x, y);
}

// Waits until the error dialog is open over the window.
async function dialogOpen(page) {
  for (let i = 0; i < 50; ++i) {
    if (pixel(await shot(page, { ...kDialogMiddle, width: 1, height: 1 }), 0, 0) !== kSky) return true;
    await page.waitForTimeout(100);
  }
  fail("no dialog after a count that is no integer");
  return false;
}

// The dialog is the window that the keyboard then talks to: its text is
// read off the screen, so the test finds it by what it does.
async function waitForSentence(page, wanted) {
  for (let i = 0; i < 100 && (await sentence(page)) !== wanted; ++i) await page.waitForTimeout(100);
  return sentence(page);
}

function noComplaints(page) {
  for (const complaint of page.complaints) fail(`the console says ${complaint}`);
}

// Runs `body` on the page once the window is painted on it, in a browser of
// its own; the console must say nothing wrong meanwhile.
async function onPaintedPage(url, body, options = {}) {
  const browser = await launch();
  const page = await open(browser, url, options);
  if (await painted(page)) await body(page);
  noComplaints(page);
  await browser.close();
}

const rows = {
  // The page loads, paints the window and takes its title.
  async loads(url) {
    await onPaintedPage(url, async (page) => {
      const title = await page.title();
      if (title !== kTitle) fail(`page title "${title}", expected "${kTitle}"`);
      execFileSync("cp", [await shot(page), "web-loads.png"]);
    });
  },

  // Typed counts and a click give the Linux program's picture, one piece
  // at a time on the 300 ms ticks.
  async picture(url) {
    await onPaintedPage(url, async (page) => {
      for (const [floors, windows] of [[2, 3], [4, 5]]) {
        await typeCount(page, kFloorEdit, String(floors));
        await typeCount(page, kWindowEdit, String(windows));
        await click(page, kBuildButton);
        await picture(page, floors, windows, { pieceByPiece: true });
      }
      execFileSync("cp", [await shot(page), "web-picture.png"]);
    });
  },

  // The keyboard starts in the floors' edit, as on the desktop; Tab walks
  // floors' edit, floors' slider, windows' slider, windows' edit, the button:
  // keys for each, in that order, give a 3 x 4 building.
  async tabs(url) {
    await onPaintedPage(url, async (page) => {
      await page.keyboard.press("Control+A");
      await page.keyboard.type("1");                      // floors' edit: 1
      await page.keyboard.press("Tab");
      await page.keyboard.press("ArrowUp");               // floors' slider: 2
      await page.keyboard.press("ArrowUp");               // 3
      await page.keyboard.press("Tab");
      await page.keyboard.press("ArrowUp");               // windows' slider: 1
      await page.keyboard.press("Tab");
      await page.keyboard.press("Control+A");
      await page.keyboard.type("4");                      // windows' edit: 4
      await page.keyboard.press("Tab");
      await page.keyboard.press("Space");                 // the button
      await picture(page, 3, 4);
    });
  },

  // A count that is no integer: the dialog, which keeps the keyboard though
  // the window behind is clicked, and whose OK carries on and gives the
  // keyboard back to the edit; a build after it; another bad count, whose
  // Cancel ends the program, and the page says so and starts it again.
  async dialog(url) {
    const browser = await launch();
    const page = await open(browser, url);
    if (await painted(page)) {
      // The dialog opens in one place, each time it opens.
      let first;
      for (let i = 0; i < 3; ++i) {
        await typeCount(page, kFloorEdit, "x");
        await dialogOpen(page);
        await page.waitForTimeout(300);
        const shown = await shot(page, kDialog);
        if (first === undefined) first = shown;
        else if (differing(first, shown) !== "0") fail(`dialog ${i + 1} opened elsewhere than the first`);
        if (i < 2) await page.keyboard.press("Enter");    // OK
        await page.waitForTimeout(300);
      }
      execFileSync("cp", [await shot(page), "web-dialog.png"]);
      await click(page, kBuildButton);                    // behind the dialog
      await page.waitForTimeout(500);
      await page.keyboard.press("Enter");                 // OK
      await page.waitForTimeout(500);
      await page.keyboard.press("Control+A");             // still in the floors' edit
      await page.keyboard.type("1");
      await typeCount(page, kWindowEdit, "1");
      await click(page, kBuildButton);
      await picture(page, 1, 1);
      await typeCount(page, kFloorEdit, "y");
      await page.waitForTimeout(1000);
      await page.keyboard.press("Escape");                // Cancel
      const said = await waitForSentence(page, "tervika has ended.");
      if (said !== "tervika has ended.") fail(`after Cancel the page says "${said}"`);
      if (await page.locator("#screen").isVisible()) fail("after Cancel the canvas still shows");
      await page.screenshot({ path: "web-ended.png" });
      noComplaints(page);
      await page.locator("#again").click();
      await painted(page);
    }
    await browser.close();
  },

  // Cancel ends the program however it is given: clicked quickly, press and
  // release back to back, in page after page; tapped; or Escape. The page
  // then says so, with no error in the console.
  async cancel(url) {
    const browser = await launch();
    const page = await open(browser, url, { device: { viewport: { width: 800, height: 760 }, hasTouch: true } });
    const ways = [...Array(20).fill("click"), "tap", "Escape"];
    for (const [i, way] of ways.entries()) {
      if (i > 0) await page.goto(url);
      if (!(await painted(page))) break;
      await typeCount(page, kFloorEdit, "x");
      if (!(await dialogOpen(page))) break;
      if (way === "click") await click(page, kCancel);
      else if (way === "tap") await tap(page, kCancel);
      else await page.keyboard.press(way);
      const said = await waitForSentence(page, "tervika has ended.");
      if (said !== "tervika has ended.") fail(`Cancel by ${way} (page ${i + 1}): the page says "${said}"`);
      noComplaints(page);
      page.complaints.length = 0;
    }
    await browser.close();
  },

  // On a phone the whole window shows, scaled down and drawn at the pixels it
  // covers; taps land on the controls, the on-screen keyboard's text and a
  // composition type the counts, and the dialog opens inside the view. A
  // tablet holds the window at its designed size: the Linux picture.
  async devices(url) {
    await onPaintedPage(url, async (page) => {
      const seen = await page.evaluate(() => {
        const box = document.getElementById("screen").getBoundingClientRect();
        const view = window.visualViewport;
        const canvas = document.querySelector("#screen div").shadowRoot.querySelector("canvas");
        return { right: box.right, bottom: box.bottom, width: box.width, viewWidth: view.width,
                 viewHeight: view.height, drawn: canvas.width, covered: box.width * view.scale * devicePixelRatio };
      });
      if (seen.right > seen.viewWidth + 0.5 || seen.bottom > seen.viewHeight + 0.5) {
        fail(`on a phone the window reaches to ${seen.right} x ${seen.bottom}, past the view of ` +
             `${seen.viewWidth} x ${seen.viewHeight}`);
      }
      if (Math.abs(seen.drawn - seen.covered) > 2) {
        fail(`on a phone the window is drawn ${seen.drawn} pixels wide on ${seen.covered}: not sharp`);
      }
      const cdp = await page.context().newCDPSession(page);
      await tap(page, kFloorEdit);
      const typing = await page.evaluate(() => document.activeElement.inputMode);
      if (typing !== "numeric") fail(`a tap on an edit gives the keyboard to an element whose input mode is "${typing}"`);
      await page.keyboard.press("Control+A");
      await cdp.send("Input.insertText", { text: "2" });
      await tap(page, kWindowEdit);
      await page.keyboard.press("End");
      await cdp.send("Input.imeSetComposition", { text: "3", selectionStart: 1, selectionEnd: 1 });
      await cdp.send("Input.insertText", { text: "3" });  // the composition, committed
      await tap(page, kBuildButton);
      await page.waitForTimeout(4500);
      // Drawn at 1.6 pixels to the designed one: the Linux picture, scaled.
      const expected = join(work, "expected-2-3.png");
      execFileSync(renderPicture, ["2", "3", expected], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      const shown = await shot(page, kPicture);
      execFileSync("convert", [shown, "-resize", `${kPicture.width}x${kPicture.height}!`, shown]);
      const pixels = Number(spawnSync("compare", ["-metric", "AE", "-fuzz", "20%", expected, shown, "null:"])
        .stderr.toString().trim());
      if (!(pixels < 0.03 * kPicture.width * kPicture.height)) {
        execFileSync("cp", [shown, "web-phone-picture.png"]);
        fail(`on a phone the 2 x 3 picture differs from the Linux one in ${pixels} pixels (web-phone-picture.png)`);
      }
      await page.screenshot({ path: "web-phone.png" });
      await tap(page, kFloorEdit);
      await page.keyboard.press("Control+A");
      await cdp.send("Input.insertText", { text: "x" });
      await dialogOpen(page);
      await page.waitForTimeout(300);
      await page.screenshot({ path: "web-phone-dialog.png" });
    }, { device: kPhone });
    await onPaintedPage(url, async (page) => {
      const width = (await page.locator("#screen").boundingBox()).width;
      if (width !== kWindowSize.width) fail(`on a tablet the window is ${width} pixels wide`);
      await tap(page, kFloorEdit);
      await page.keyboard.press("Control+A");
      await page.keyboard.type("1");
      await tap(page, kWindowEdit);
      await page.keyboard.press("Control+A");
      await page.keyboard.type("2");
      await tap(page, kBuildButton);
      await picture(page, 1, 2);
    }, { device: kTablet });
  },

  // What a screen reader reads, once its button has turned the page's
  // reading on: each control named as on the desktop, with its value and
  // range, and the picture's description at every tick; the keyboard starts
  // in the floors' edit; nothing scrolls sideways.
  async accessibility(url) {
    await onPaintedPage(url, async (page) => {
      const cdp = await page.context().newCDPSession(page);
      const tree = async () => (await cdp.send("Accessibility.getFullAXTree")).nodes.filter((n) => !n.ignored);
      const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
      const focused = (await tree()).find((n) => property(n, "focused") && n.role.value === "textbox");
      if (focused?.name?.value !== "PoschodiaEdit") fail(`the keyboard starts in "${focused?.name?.value}"`);
      await page.getByRole("button", { name: "Enable Screen Reader" }).dispatchEvent("click");
      await typeCount(page, kFloorEdit, "1");
      await typeCount(page, kWindowEdit, "1");
      const scrolled = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      if (scrolled > 0) fail(`with the keyboard in the windows' edit the page scrolls ${scrolled} pixels sideways`);
      const find = (nodes, role, name) => nodes.find((n) => n.role.value === role && n.name?.value === name);
      const expected = [
        ["textbox", "PoschodiaEdit", { value: "1" }],
        ["textbox", "Okna", { value: "1" }],
        ["slider", "PoschodiaEdit slider", { value: 1, valuemin: 0, valuemax: 4, orientation: "vertical" }],
        ["slider", "Okna slider", { value: 1, valuemin: 0, valuemax: 5, orientation: "vertical" }],
        ["button", "Postav!", {}],
        ["image", "Building picture", { description: "Nothing built." }],
      ];
      const nodes = await tree();
      for (const [role, name, fields] of expected) {
        const node = find(nodes, role, name);
        if (!node) {
          fail(`no ${role} "${name}" among what a screen reader reads`);
          continue;
        }
        for (const [field, want] of Object.entries(fields)) {
          const got = field === "value" || field === "description" ? node[field]?.value : property(node, field);
          if (got !== want) fail(`${role} "${name}": ${field} ${JSON.stringify(got)}, expected ${JSON.stringify(want)}`);
        }
      }
      // Each tick tells a screen reader what it added: 1 x 1 is a floor, the
      // roof, a window and the sun after the click.
      await click(page, kBuildButton);
      const told = [];
      for (const start = Date.now(); Date.now() - start < kFinishedMs;) {
        const text = find(await tree(), "image", "Building picture")?.description?.value;
        if (text !== told.at(-1)) told.push(text);
        if (text === "Floors 1 of 1, roof built, windows 1 of 1, sun shining.") break;
        await page.waitForTimeout(50);
      }
      if (told.length !== 5 || told.at(-1) !== "Floors 1 of 1, roof built, windows 1 of 1, sun shining.") {
        fail(`the picture's descriptions during a 1 x 1 build were ${JSON.stringify(told)}`);
      }
    });
  },

  // What cannot start says so in one sentence. Without WebGL it runs: Qt
  // draws the widgets on a 2D canvas.
  async failures(url) {
    {
      const browser = await launch(["--disable-webgl", "--disable-3d-apis"]);
      const page = await open(browser, url);
      if (!(await painted(page))) fail(`no WebGL: the page says "${await sentence(page)}"`);
      noComplaints(page);
      await browser.close();
    }
    const cases = [
      { how: "no WebAssembly", args: [], url, says: /WebAssembly/, withoutWebAssembly: true },
      { how: "opened as a file", args: [], url: pathToFileURL(join(site, "index.html")).href, says: /from a file/ },
    ];
    for (const c of cases) {
      const browser = await launch(c.args);
      const page = await open(browser, c.url, c);
      let said = "";
      for (let i = 0; i < 100 && !c.says.test(said); ++i) {
        await page.waitForTimeout(100);
        said = await sentence(page);
      }
      if (!c.says.test(said)) fail(`${c.how}: the page says "${said}"`);
      await browser.close();
    }
  },
};

if (!(row in rows)) {
  console.log(`usage: node page_test.mjs {${Object.keys(rows).join(",")}} SITE DRIVER RENDER_PICTURE`);
  process.exit(2);
}
const server = await serve(site);
try {
  await rows[row](`http://127.0.0.1:${server.address().port}/`);
} catch (error) {
  fail(error.stack);
} finally {
  server.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures === 0) console.log(`ok: ${row}`);
process.exit(failures === 0 ? 0 : 1);
