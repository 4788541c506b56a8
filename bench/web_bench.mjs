// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The web page's size, its downloads and its start-up, in Debian's headless
// Chromium:
//   node web_bench.mjs SITE DRIVER
// Prints script/bench's rows: figure, median, min, max, goal, met. The page
// is served from 127.0.0.1 by packaging/web/serve.mjs, as a host set up for
// it serves it: the build's brotli copies, to Chromium, which accepts them.
// Each run is a new browser: a first visit, with nothing cached, and a
// second, in the same browser once the first page is closed, which the
// service worker serves. The bytes of each are those on the wire, as
// Chromium counts the page's answers (the encoded length, headers
// included) and as the server counts all it sent (the service worker's
// downloads too, and in the second its check for a new version); the
// start-up runs from the start of the navigation to the
// first screenshot with the window painted on the canvas (its sky).
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { countSent, serve } from "../packaging/web/serve.mjs";

const [site, driver] = process.argv.slice(2);
const { chromium } = createRequire(resolve(driver, "node_modules", "index.js"))("playwright-core");

// What a first visit downloads for the page to run.
const kFiles = ["index.html", "qtloader.js", "tervika.js", "tervika.wasm"];
const kGzipGoalBytes = 5_000_000;
const kFirstVisitGoalBytes = 4_000_000;
const kRuns = 5;
const kSky = "srgb(83,190,255)";

function row(figure, median, min, max, goal = "", met = "") {
  console.log([figure, median, min, max, goal, met].join("\t"));
}
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const kilobytes = (bytes) => `${(bytes / 1e3).toFixed(1)} kB`;
// A figure of every run: median, min, max, and whether the median meets the goal.
function runs(figure, values, format, goal) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[sorted.length >> 1];
  row(figure, format(median), format(sorted[0]), format(sorted[sorted.length - 1]),
      goal === undefined ? "" : `<= ${format(goal)}`, goal === undefined ? "" : median <= goal ? "yes" : "NO");
}

const size = (name) => statSync(join(site, name)).size;
const sum = (suffix) => kFiles.reduce((total, name) => total + size(name + suffix), 0);
row("web: page, as built", megabytes(sum("")), "-", "-");
const gzip = sum(".gz");
row("web: page, its gzip -9 copies", megabytes(gzip), "-", "-", `<= ${megabytes(kGzipGoalBytes)}`,
    gzip <= kGzipGoalBytes ? "yes" : "NO");
row("web: page, its brotli copies", megabytes(sum(".br")), "-", "-");

const work = mkdtempSync(join(tmpdir(), "tervika-web-bench-"));
const server = await serve(site);
const sent = countSent(server);
const url = `http://127.0.0.1:${server.address().port}/`;

// One visit in the context: its bytes as Chromium and the server count
// them, and the time to the painted window.
async function visit(context, { isFirst = false } = {}) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  let seen = 0;
  cdp.on("Network.loadingFinished", ({ encodedDataLength }) => { seen += encodedDataLength; });
  const before = sent();
  const start = Date.now();
  await page.goto(url);
  await page.locator("#screen").waitFor({ state: "visible", timeout: 60000 });
  const box = await page.locator("#screen").boundingBox();
  const shot = join(work, "shot.png");
  for (;;) {
    await page.screenshot({ path: shot, clip: { x: box.x + 710, y: box.y + 10, width: 1, height: 1 } });
    const colour = execFileSync("convert", [shot, "-format", "%[pixel:p{0,0}]", "info:"]).toString().trim();
    if (colour === kSky) break;
    if (Date.now() - start > 60000) throw new Error("the window was never painted");
  }
  const ms = Date.now() - start;
  await page.evaluate(async (isFirst) => {
    const registration = await navigator.serviceWorker.ready;
    if (isFirst) {
      // The first visit ends once the worker keeps the page.
      const worker = registration.active;
      while (worker.state !== "activated") {
        await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
      }
    } else {
      // A later one asks the server whether the worker is new, as the
      // browser does a few seconds into a visit.
      await registration.update();
    }
  }, isFirst);
  await page.close();
  return { ms, seen, sent: sent() - before };
}

const first = [];
const second = [];
try {
  for (let run = 0; run < kRuns; ++run) {
    const browser = await chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
    const context = await browser.newContext({ viewport: { width: 800, height: 760 } });
    first.push(await visit(context, { isFirst: true }));
    second.push(await visit(context));
    await browser.close();
  }
} finally {
  server.close();
  rmSync(work, { recursive: true, force: true });
}
runs("web: first visit, on the wire", first.map((v) => v.seen), megabytes, kFirstVisitGoalBytes);
runs("web: first visit, sent by the server", first.map((v) => v.sent), megabytes, kFirstVisitGoalBytes);
runs("web: second visit, on the wire", second.map((v) => v.seen), kilobytes);
runs("web: second visit, sent by the server", second.map((v) => v.sent), kilobytes);
runs("web: navigation to painted window", first.map((v) => v.ms), (ms) => `${ms} ms`);
runs("web: the same, second visit", second.map((v) => v.ms), (ms) => `${ms} ms`);
