// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The web page in Debian's headless Chromium, driven by playwright-core:
//   node page_test.mjs ROW SITE DRIVER RENDER_PICTURE
// ROW is one of the rows below; SITE the installed page; DRIVER the folder
// whose node_modules holds playwright-core; RENDER_PICTURE the Linux
// build's, whose pictures the page's must equal. Chromium that cannot start
// fails the row: there is no skipping. The page is served by
// packaging/web/serve.mjs, and in the nginx row by Debian's nginx.
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
  appendFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync,
} from "node:fs";
import { get as httpGet } from "node:http";
import { createRequire } from "node:module";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { countSent, serve } from "../../packaging/web/serve.mjs";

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
// A desktop browser's window too small for the window, at a screen's 1.25.
const kSmallWindow = { viewport: { width: 600, height: 520 }, deviceScaleFactor: 1.25 };

const work = mkdtempSync(join(tmpdir(), "tervika-web-"));
let failures = 0;
function fail(message) {
  console.log(`FAIL: ${row}: ${message}`);
  failures += 1;
}

// Chromium as root needs no sandbox; WebGL runs on SwiftShader, and nothing
// reaches for the network.
const kViewport = { width: 800, height: 760 };
function chromiumOptions(extraArgs) {
  return {
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", ...extraArgs],
  };
}
async function launch(extraArgs = []) {
  try {
    return await chromium.launch(chromiumOptions(extraArgs));
  } catch (error) {
    console.log(`FAIL: ${row}: Chromium did not start: ${error.message}`);
    process.exit(1);
  }
}

// Chromium with a profile of its own, as a user's is: a new context is an
// incognito one, which cannot install the page.
async function launchWithProfile() {
  try {
    return await chromium.launchPersistentContext(join(work, "profile"),
                                                  { ...chromiumOptions([]), viewport: kViewport });
  } catch (error) {
    console.log(`FAIL: ${row}: Chromium did not start: ${error.message}`);
    process.exit(1);
  }
}

// A page whose console errors and warnings are kept, for the rows that
// must see none. Chromium warns of the stall that a screenshot of a WebGL
// canvas causes: the test's own doing.
const kScreenshotStall = /GPU stall due to ReadPixels/;
// In a browser, in a context of its own made for the device (a desktop
// window of kViewport unless told), or in a given context; beforeLoad(page)
// runs before the page is asked for.
async function open(where, url, { withoutWebAssembly = false, beforeLoad = async () => {}, device = { viewport: kViewport } } = {}) {
  const context = "contexts" in where ? await where.newContext(device) : where;
  const page = await context.newPage();
  // A browser without WebAssembly, as some managed ones are set up.
  if (withoutWebAssembly) await page.addInitScript(() => delete globalThis.WebAssembly);
  page.complaints = [];
  page.on("console", (message) => {
    if ((message.type() === "error" || message.type() === "warning") && !kScreenshotStall.test(message.text())) {
      page.complaints.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => page.complaints.push(`uncaught: ${error.message}`));
  await beforeLoad(page);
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

// The whole window in the view, and drawn at the pixels it covers there.
async function wholeAndSharp(page, where) {
  const seen = await page.evaluate(() => {
    const box = document.getElementById("screen").getBoundingClientRect();
    const view = window.visualViewport;
    const canvas = document.querySelector("#screen div").shadowRoot.querySelector("canvas");
    return { right: box.right, bottom: box.bottom, viewWidth: view.width, viewHeight: view.height,
             drawn: canvas.width, covered: box.width * view.scale * devicePixelRatio };
  });
  if (seen.right > seen.viewWidth + 0.5 || seen.bottom > seen.viewHeight + 0.5) {
    fail(`${where} the window reaches to ${seen.right} x ${seen.bottom}, past the view of ` +
         `${seen.viewWidth} x ${seen.viewHeight}`);
  }
  if (Math.abs(seen.drawn - seen.covered) > 2) {
    fail(`${where} the window is drawn ${seen.drawn} pixels wide on ${seen.covered}: not sharp`);
  }
}

// Waits for the finished picture drawn at another scale than designed, and
// compares it, scaled back, with the Linux one; keeps the view as NAME.png.
async function scaledPicture(page, floors, windows, where, name) {
  await page.waitForTimeout(4500);
  const expected = join(work, `expected-${floors}-${windows}.png`);
  execFileSync(renderPicture, [String(floors), String(windows), expected],
    { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  const shown = await shot(page, kPicture);
  execFileSync("convert", [shown, "-resize", `${kPicture.width}x${kPicture.height}!`, shown]);
  const pixels = Number(spawnSync("compare", ["-metric", "AE", "-fuzz", "20%", expected, shown, "null:"])
    .stderr.toString().trim());
  if (!(pixels < 0.03 * kPicture.width * kPicture.height)) {
    execFileSync("cp", [shown, `${name}-picture.png`]);
    fail(`${where} the ${floors} x ${windows} picture differs from the Linux one in ${pixels} pixels (${name}-picture.png)`);
  }
  await page.screenshot({ path: `${name}.png` });
}

// The page as a static host serves it. A first visit must cost at most
// this many bytes on the wire, the service worker's downloads included.
const kFirstVisitBytes = 4_000_000;
const kPackaging = fileURLToPath(new URL("../../packaging/web/", import.meta.url));

// A promise, or a failure after `ms` that says what did not happen.
function within(ms, promise, what) {
  let timer;
  const late = new Promise((_, failed) => {
    timer = setTimeout(() => failed(new Error(`${what}: nothing after ${ms / 1000} s`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}


function get(url, headers = {}) {
  return new Promise((done, failed) => {
    httpGet(url, { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers,
                                      body: Buffer.concat(chunks) }));
    }).on("error", failed);
  });
}

function freePort() {
  return new Promise((done, failed) => {
    const probe = createServer().once("error", failed);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

// Debian's nginx serving FOLDER as a school's host is set up for the page
// (packaging/web/nginx.conf, as the README shows it), from a folder of its
// own on a port of its own: no root needed, the system's nginx untouched.
async function nginx(folder) {
  const dir = join(work, "nginx");
  mkdirSync(dir);
  const port = await freePort();
  const conf = join(dir, "nginx.conf");
  writeFileSync(conf, [
    // As root, nginx would hand the work to "nobody", who may not read the build.
    process.getuid() === 0 ? "user root;" : "",
    "daemon off;",
    `pid ${dir}/nginx.pid;`,
    `error_log ${dir}/error.log;`,
    "load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;",
    "events {}",
    "http {",
    "  include /etc/nginx/mime.types;",
    "  default_type application/octet-stream;",
    "  log_format sent $bytes_sent;",
    `  access_log ${dir}/access.log sent;`,
    ...["client_body", "proxy", "fastcgi", "uwsgi", "scgi"].map((kind) => `  ${kind}_temp_path ${dir}/${kind};`),
    "  server {",
    `    listen 127.0.0.1:${port};`,
    `    root ${folder};`,
    `    include ${join(kPackaging, "nginx.conf")};`,
    "  }",
    "}",
  ].join("\n"));
  let said = "";
  const child = spawn("/usr/sbin/nginx", ["-p", `${dir}/`, "-c", conf, "-e", join(dir, "error.log")],
                      { stdio: ["ignore", "ignore", "pipe"] });
  child.stderr.on("data", (text) => { said += text; });
  child.on("error", (error) => { said += error.message; });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; !(await get(url).then(() => true, () => false)); ++i) {
    if (child.exitCode !== null || child.signalCode !== null || i === 100) {
      child.kill();
      throw new Error(`nginx did not start: ${said}`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  const sent = () => readFileSync(join(dir, "access.log"), "utf8").split("\n")
    .reduce((sum, line) => sum + (Number(line) || 0), 0);
  return { url, sent, stop: () => child.kill() };
}

// What the host answers for each file to what a browser accepts: the
// build's copy in the coding it prefers of those accepted, saying so and
// that the answer varies with it, and holding the file's very bytes; the
// file's type; revalidation for what a new version replaces, a day for the
// rest; and a 304 for the copy the browser has.
async function hostAnswers(url) {
  const cases = [
    { file: "tervika.wasm", accept: "gzip, deflate, br, zstd", coding: "br", type: /^application\/wasm$/ },
    { file: "tervika.wasm", accept: "gzip, deflate", coding: "gzip", type: /^application\/wasm$/ },
    { file: "tervika.wasm", accept: "br;q=0, gzip", coding: "gzip", type: /^application\/wasm$/ },
    { file: "tervika.wasm", accept: "identity", coding: undefined, type: /^application\/wasm$/ },
    { file: "tervika.js", accept: "br", coding: "br", type: /javascript/ },
    { file: "qtloader.js", accept: "gzip", coding: "gzip", type: /javascript/ },
    { file: "", accept: "br", coding: "br", type: /^text\/html/, path: "index.html" },
    { file: "service-worker.js", accept: "br", coding: "br", type: /javascript/ },
    { file: "licences/LICENSE.txt", accept: "br", coding: "br", type: /^text\/plain/, cache: "max-age=86400" },
    { file: "manifest.json", accept: "br", coding: undefined, type: /json/, varies: false },
    { file: "icons/tervika-512.png", accept: "br", coding: undefined, type: /^image\/png$/, varies: false,
      cache: "max-age=86400" },
  ];
  for (const c of cases) {
    const what = `/${c.file} to "Accept-Encoding: ${c.accept}"`;
    const answer = await get(url + c.file, { "Accept-Encoding": c.accept });
    const h = answer.headers;
    if (answer.status !== 200) {
      fail(`${what}: status ${answer.status}`);
      continue;
    }
    if (h["content-encoding"] !== c.coding) fail(`${what}: Content-Encoding ${h["content-encoding"]}, not ${c.coding}`);
    if (!c.type.test(h["content-type"] ?? "")) fail(`${what}: Content-Type ${h["content-type"]}`);
    const varies = /accept-encoding/i.test(h.vary ?? "");
    if (varies !== (c.varies ?? true)) fail(`${what}: Vary ${h.vary}`);
    const cache = c.cache ?? "no-cache";
    if (h["cache-control"] !== cache) fail(`${what}: Cache-Control ${h["cache-control"]}, not ${cache}`);
    const decode = { br: brotliDecompressSync, gzip: gunzipSync }[h["content-encoding"]] ?? ((bytes) => bytes);
    let bytes;
    try {
      bytes = decode(answer.body);
    } catch (error) {
      bytes = error.message;
    }
    if (!Buffer.from(bytes).equals(readFileSync(join(site, c.path ?? c.file)))) fail(`${what}: not the file's bytes`);
    if (h.etag === undefined) {
      fail(`${what}: no ETag`);
    } else {
      const again = await get(url + c.file, { "Accept-Encoding": c.accept, "If-None-Match": h.etag });
      if (again.status !== 304) fail(`${what}, asked again with its ETag: status ${again.status}, not 304`);
    }
  }
}

// Waits until the page's service worker is active, and gives the names of
// the caches it keeps.
async function kept(page) {
  return within(60000, page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    while (worker.state !== "activated") {
      await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
    }
    return caches.keys();
  }), "the service worker's activation");
}

// The page's answers as Chromium's DevTools protocol reports them: each
// file's headers, and the bytes it took on the wire (the encoded length).
async function recordAnswers(page, answers) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  cdp.on("Network.responseReceived", ({ requestId, response }) => {
    const headers = Object.fromEntries(Object.entries(response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    answers.set(requestId, { url: response.url, headers, bytes: 0 });
  });
  cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    const answer = answers.get(requestId) ?? { url: "?", headers: {} };
    answers.set(requestId, { ...answer, bytes: encodedDataLength });
  });
}

// A first visit in a new browser: the window painted and the page kept by
// its worker, for at most kFirstVisitBytes on the wire, both as Chromium
// counts the page's answers and as the host counts all it sent (the
// worker's downloads too); the program and its loader came as brotli.
async function firstVisit(url, sent) {
  const browser = await launch();
  const answers = new Map();
  const before = sent();
  const page = await open(await browser.newContext({ viewport: kViewport }), url,
                          { beforeLoad: (p) => recordAnswers(p, answers) });
  if (await painted(page)) {
    const names = await kept(page);
    if (names.length !== 1) fail(`after a first visit the worker keeps ${names.length} caches, not 1`);
    const seen = [...answers.values()].reduce((sum, answer) => sum + answer.bytes, 0);
    const host = sent() - before;
    console.log(`first visit: ${seen} bytes for the page's answers, ${host} bytes sent by the host`);
    if (seen > kFirstVisitBytes) fail(`a first visit takes ${seen} bytes, more than ${kFirstVisitBytes}`);
    if (host > kFirstVisitBytes) fail(`a first visit has the host send ${host} bytes, more than ${kFirstVisitBytes}`);
    for (const file of ["tervika.wasm", "tervika.js", "qtloader.js"]) {
      const answer = [...answers.values()].find((a) => a.url === url + file);
      if (answer === undefined) fail(`the page never asked for ${file}`);
      else if (answer.headers["content-encoding"] !== "br") {
        fail(`${file} came with Content-Encoding ${answer.headers["content-encoding"]}, not br`);
      }
    }
  }
  noComplaints(page);
  await browser.close();
}

// The files of a version of the page as its worker keeps them (SHA-256 by
// path): all of FOLDER but the worker and the compressed copies.
function versionFiles(folder) {
  const files = {};
  for (const path of readdirSync(folder, { recursive: true })) {
    const file = join(folder, path);
    if (path === "service-worker.js" || /\.(br|gz)$/.test(path) || !statSync(file).isFile()) continue;
    files[path] = createHash("sha256").update(readFileSync(file)).digest("hex");
  }
  return files;
}

// The page's caches as the browser holds them: by name, each file's SHA-256
// by path.
async function cachedFiles(page) {
  return page.evaluate(async () => {
    const all = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      all[name] = {};
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
        all[name][new URL(request.url).pathname.slice(1)] =
          Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
      }
    }
    return all;
  });
}

// Fails unless the browser keeps exactly one cache, with exactly the files
// of a version, byte for byte; gives its name.
async function keepsOnly(page, files, version) {
  const all = await cachedFiles(page);
  const names = Object.keys(all);
  if (names.length !== 1) {
    fail(`with the ${version} the browser keeps ${names.length} caches, not 1`);
    return names[0];
  }
  const held = all[names[0]];
  const paths = new Set([...Object.keys(held), ...Object.keys(files)]);
  const differ = [...paths].filter((path) => held[path] !== files[path]);
  if (differ.length > 0) fail(`the cache of the ${version} differs from its files in: ${differ.sort().join(", ")}`);
  return names[0];
}

// Asks the host for a new version, as the browser does at each visit, and
// waits until its worker's install ends: "installed" (it then waits until
// no page of the version before is open), "redundant" (its install failed),
// "none" (no new version), or where it went on to.
async function update(page) {
  return within(60000, page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    let found = null;
    registration.addEventListener("updatefound", () => { found = registration.installing; }, { once: true });
    await registration.update().catch(() => {});
    await new Promise((done) => setTimeout(done, 200));
    const worker = found ?? registration.installing ?? registration.waiting;
    if (worker === null) return "none";
    while (worker.state === "installing") {
      await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
    }
    // What it does next, if anything, it does at once.
    await new Promise((done) => setTimeout(done, 500));
    return worker.state;
  }), "the update's install");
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
  // composition type the counts, and the dialog opens inside the view. So
  // too in a desktop browser's window smaller than the window, where clicks
  // and keys do it. A tablet holds the window at its designed size: the
  // Linux picture.
  async devices(url) {
    await onPaintedPage(url, async (page) => {
      await wholeAndSharp(page, "on a phone");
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
      await scaledPicture(page, 2, 3, "on a phone", "web-phone");
      await tap(page, kFloorEdit);
      await page.keyboard.press("Control+A");
      await cdp.send("Input.insertText", { text: "x" });
      await dialogOpen(page);
      await page.waitForTimeout(300);
      await page.screenshot({ path: "web-phone-dialog.png" });
    }, { device: kPhone });
    await onPaintedPage(url, async (page) => {
      await wholeAndSharp(page, "in a small desktop window");
      await typeCount(page, kFloorEdit, "2");
      await typeCount(page, kWindowEdit, "3");
      await click(page, kBuildButton);
      await scaledPicture(page, 2, 3, "in a small desktop window", "web-small-window");
      await typeCount(page, kFloorEdit, "x");
      await dialogOpen(page);
      await page.waitForTimeout(300);
      await page.screenshot({ path: "web-small-window-dialog.png" });
      // The dialog answers where it is drawn: its Cancel ends the program.
      await click(page, kCancel);
      const said = await waitForSentence(page, "tervika has ended.");
      if (said !== "tervika has ended.") fail(`in a small desktop window, Cancel leaves the page saying "${said}"`);
    }, { device: kSmallWindow });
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

  // A first visit costs at most kFirstVisitBytes, and serve.mjs answers as
  // a host set up for the page does.
  async compressed(url) {
    await hostAnswers(url);
    await firstVisit(url, sentBySite);
  },

  // The same of Debian's nginx, set up as the README says.
  async nginx() {
    const host = await nginx(site);
    try {
      await hostAnswers(host.url);
      await firstVisit(host.url, host.sent);
    } finally {
      host.stop();
    }
  },

  // Once visited, the page opens with no network: with the server gone and
  // the browser offline, it paints, and builds the Linux program's picture.
  async offline(url) {
    const browser = await launch();
    const context = await browser.newContext({ viewport: kViewport });
    const first = await open(context, url);
    if (await painted(first)) await kept(first);
    noComplaints(first);
    await first.close();
    server.closeAllConnections();
    server.close();
    await context.setOffline(true);
    const page = await open(context, url);
    if (await painted(page)) {
      if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
        fail("offline, the page is not the service worker's");
      }
      const title = await page.title();
      if (title !== kTitle) fail(`offline, the page title is "${title}", not "${kTitle}"`);
      await typeCount(page, kFloorEdit, "2");
      await typeCount(page, kWindowEdit, "3");
      await click(page, kBuildButton);
      await picture(page, 2, 3);
      await page.screenshot({ path: "web-offline.png" });
    }
    noComplaints(page);
    await browser.close();
  },

  // Chromium finds the page installable, with its manifest: the program's
  // name, its icon in the sizes named, the sky of the picture as its colour.
  async installable(url) {
    const context = await launchWithProfile();
    const page = await open(context, url);
    if (await painted(page)) {
      await kept(page);
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      for (const { errorId, errorArguments } of installabilityErrors) {
        fail(`Chromium cannot install the page: ${errorId} ${JSON.stringify(errorArguments)}`);
      }
      const { errors, data } = await cdp.send("Page.getAppManifest");
      for (const error of errors) fail(`the manifest: ${error.message}`);
      const manifest = data ? JSON.parse(data) : { icons: [], theme_color: "#000000" };
      if (manifest.name !== "Tervika" || manifest.display !== "standalone") {
        fail(`the manifest names "${manifest.name}", to show as "${manifest.display}"`);
      }
      const sky = manifest.theme_color.match(/^#(..)(..)(..)$/).slice(1).map((hex) => parseInt(hex, 16));
      const shownSky = pixel(await shot(page), 710, 10);
      if (`srgb(${sky.join(",")})` !== shownSky) {
        fail(`the manifest's colour is ${manifest.theme_color}, the sky ${shownSky}`);
      }
      for (const icon of manifest.icons) {
        const file = join(site, icon.src);
        const size = execFileSync("identify", ["-format", "%wx%h", file]).toString();
        if (size !== icon.sizes) fail(`${icon.src} is ${size}, the manifest says ${icon.sizes}`);
        // The program's icon: its sky above the roof.
        const [width] = size.split("x").map(Number);
        const above = pixel(file, width / 2, Math.round((width * 20) / 256)).replace(/^srgba\((.*),1\)$/, "srgb($1)");
        if (above !== kSky) fail(`${icon.src} is not the program's icon: ${above} above the roof`);
      }
    }
    noComplaints(page);
    await context.close();
  },

  // A new version on the host replaces the old one's files all together:
  // while it is only part uploaded, the old version stays whole; once it is
  // all there, a visit installs it, and it takes over when the old page has
  // closed, with every file its own and the old cache gone.
  async update() {
    // The host's folder, without the compressed copies: the next version,
    // laid out as the build does it, comes without them.
    const host = join(work, "host");
    cpSync(site, host, { recursive: true });
    for (const path of readdirSync(host, { recursive: true })) {
      if (/\.(br|gz)$/.test(path)) rmSync(join(host, path));
    }
    const next = join(work, "next");
    cpSync(host, next, { recursive: true });
    const index = readFileSync(join(next, "index.html"), "utf8");
    if (!index.includes("</footer>")) throw new Error("index.html has no footer to mark the next version in");
    writeFileSync(join(next, "index.html"), index.replace("</footer>", "<span id=\"next\">next</span></footer>"));
    appendFileSync(join(next, "tervika.js"), "\n// the next version\n");
    execFileSync("cmake", [`-DSITE=${next}`, `-DWORKER=${join(kPackaging, "service-worker.js.in")}`,
                           "-P", join(kPackaging, "site.cmake")]);
    const before = versionFiles(host);
    const after = versionFiles(next);

    const hostServer = await serve(host);
    const url = `http://127.0.0.1:${hostServer.address().port}/`;
    const browser = await launch();
    const context = await browser.newContext({ viewport: kViewport });
    const isNext = async (page) => (await page.locator("#next").count()) === 1;
    try {
      let page = await open(context, url);
      if (!(await painted(page))) return;
      await kept(page);
      const old = await keepsOnly(page, before, "version before");
      await page.close();

      // Part way through the upload: the worker and the page, not the program.
      for (const file of ["service-worker.js", "index.html"]) cpSync(join(next, file), join(host, file));
      page = await open(context, url);
      await painted(page);
      const torn = await update(page);
      if (torn !== "redundant") fail(`with the next version part uploaded, its worker is ${torn}, not redundant`);
      if (await isNext(page)) fail("with the next version part uploaded, its page is shown");
      if ((await keepsOnly(page, before, "version before, the next part uploaded")) !== old) {
        fail("with the next version part uploaded, the cache is another");
      }
      noComplaints(page);
      await page.close();

      // All of it uploaded: installed, it waits while the old page is open.
      cpSync(next, host, { recursive: true });
      page = await open(context, url);
      await painted(page);
      const whole = await update(page);
      if (whole !== "installed") fail(`with the next version all uploaded, its worker is ${whole}, not installed`);
      // What the old page asks for now is still of its own version.
      const program = await page.evaluate(async () => {
        const bytes = await (await fetch("tervika.js")).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
        return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
      });
      if (program !== before["tervika.js"]) fail("a page of the version before got the next version's tervika.js");
      noComplaints(page);
      await page.close();

      page = await open(context, url);
      if (await painted(page)) {
        if (!(await isNext(page))) fail("with the old page closed, the next version's page is not shown");
        await kept(page);
        if ((await keepsOnly(page, after, "next version")) === old) fail("the next version kept the old cache");
      }
      noComplaints(page);
    } finally {
      await browser.close();
      hostServer.close();
    }
  },
};

if (!(row in rows)) {
  console.log(`usage: node page_test.mjs {${Object.keys(rows).join(",")}} SITE DRIVER RENDER_PICTURE`);
  process.exit(2);
}
const server = await serve(site);
const sentBySite = countSent(server);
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
