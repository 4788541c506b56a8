// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The web page's size and start-up, in Debian's headless Chromium:
//   node web_bench.mjs SITE DRIVER
// Prints script/bench's rows: figure, median, min, max, goal, met. The page
// is served uncompressed from 127.0.0.1; what a host that compresses sends
// is each file's gzip -9 (and brotli) size. The start-up is from the start
// of the navigation to the first screenshot with the window painted on the
// canvas (its sky), in a new browser each time, so nothing is cached.
import { execFileSync } from "node:child_process";
import { readFileSync, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { serve } from "../packaging/web/serve.mjs";

const [site, driver] = process.argv.slice(2);
const { chromium } = createRequire(resolve(driver, "node_modules", "index.js"))("playwright-core");

const kFiles = ["index.html", "qtloader.js", "tervika.js", "tervika.wasm"];
const kGoalBytes = 5_000_000;
const kRuns = 5;
const kSky = "srgb(83,190,255)";

function row(figure, median, min, max, goal = "", met = "") {
  console.log([figure, median, min, max, goal, met].join("\t"));
}
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

let raw = 0;
let gzip = 0;
let brotli = 0;
for (const name of kFiles) {
  const bytes = readFileSync(join(site, name));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}
row("web: page, as served", megabytes(raw), "-", "-");
row("web: page, gzip -9", megabytes(gzip), "-", "-", `<= ${megabytes(kGoalBytes)}`, gzip <= kGoalBytes ? "yes" : "NO");
row("web: page, brotli", megabytes(brotli), "-", "-");

const work = mkdtempSync(join(tmpdir(), "tervika-web-bench-"));
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const times = [];
try {
  for (let run = 0; run < kRuns; ++run) {
    const browser = await chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
    const page = await browser.newPage({ viewport: { width: 800, height: 760 } });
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
    times.push(Date.now() - start);
    await browser.close();
  }
} finally {
  server.close();
  rmSync(work, { recursive: true, force: true });
}
times.sort((a, b) => a - b);
row("web: navigation to painted window", `${times[kRuns >> 1]} ms`, `${times[0]} ms`, `${times[kRuns - 1]} ms`);
