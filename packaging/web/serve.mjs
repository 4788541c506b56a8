// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Serves a folder on this machine alone (127.0.0.1), as a static web host
// would serve the page:
//   node serve.mjs FOLDER [PORT]
// Prints the address to open once it listens; PORT 0 (the default) takes a
// free one. Files only: no listing, nothing outside FOLDER. Used by
// `script/web serve` and by the page's tests.
//
// As a host set up for the page does (README.md): a browser that accepts
// brotli or gzip gets the build's compressed copy beside a file (FILE.br,
// FILE.gz), each answer names its validators (ETag, Last-Modified) and
// unchanged files cost a 304. Whatever a new version replaces under the same
// name is revalidated at every use (Cache-Control: no-cache): the page, its
// service worker and manifest, and the program's .js and .wasm, which must
// never mix with another version's; the icons and licence texts, which
// cannot break anything when a day old, are kept for a day.
import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
  ".gz": "application/gzip",
};
const kRevalidate = "no-cache";
const kForADay = "max-age=86400";
const keptForADay = new Set([".png", ".txt"]);

// The build's copies, in the order they are preferred.
const copies = [
  { coding: "br", suffix: ".br" },
  { coding: "gzip", suffix: ".gz" },
];

// The codings an Accept-Encoding header accepts: those it names without
// q=0, and "*" for any it does not name.
function accepted(header = "") {
  const named = new Map();
  for (const part of header.split(",")) {
    const [coding, ...params] = part.trim().toLowerCase().split(";");
    if (coding === "") continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    named.set(coding, q === undefined || Number(q.slice(2)) > 0);
  }
  return (coding) => named.get(coding) ?? named.get("*") ?? false;
}

async function fileInfo(file) {
  const info = await stat(file).catch(() => null);
  return info?.isFile() ? info : null;
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = resolve(join(root, path));
    const info = file.startsWith(root + sep) ? await fileInfo(file) : null;
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    if (info === null) {
      response.writeHead(404, { "Content-Type": types[".txt"] }).end("not found\n");
      return;
    }
    const headers = {
      "Content-Type": types[extname(file)] ?? "application/octet-stream",
      "Cache-Control": keptForADay.has(extname(file)) ? kForADay : kRevalidate,
    };
    let sent = { file, info };
    const accepts = accepted(request.headers["accept-encoding"]);
    let varies = false;
    for (const { coding, suffix } of copies) {
      const copy = await fileInfo(file + suffix);
      if (copy === null) continue;
      varies = true;
      if (sent.file === file && accepts(coding)) {
        sent = { file: file + suffix, info: copy };
        headers["Content-Encoding"] = coding;
      }
    }
    if (varies) headers.Vary = "Accept-Encoding";
    const etag = `"${sent.info.size.toString(16)}-${Math.floor(sent.info.mtimeMs).toString(16)}` +
      `${headers["Content-Encoding"] ? "-" + headers["Content-Encoding"] : ""}"`;
    headers.ETag = etag;
    headers["Last-Modified"] = sent.info.mtime.toUTCString();
    const tags = request.headers["if-none-match"];
    const since = Date.parse(request.headers["if-modified-since"] ?? "");
    const unchanged = tags !== undefined
      ? tags.split(",").some((tag) => tag.trim().replace(/^W\//, "") === etag || tag.trim() === "*")
      : Math.floor(sent.info.mtimeMs / 1000) * 1000 <= since;
    if (unchanged) {
      const kept = ["Cache-Control", "Vary", "ETag", "Last-Modified"].filter((name) => name in headers);
      response.writeHead(304, Object.fromEntries(kept.map((name) => [name, headers[name]]))).end();
      return;
    }
    headers["Content-Length"] = sent.info.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(sent.file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "0"] = process.argv.slice(2);
  if (folder === undefined) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port));
  console.log(`tervika is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}

// The bytes a server has sent, headers and all, counted on its connections.
export function countSent(server) {
  let closed = 0;
  const open = new Set();
  server.on("connection", (socket) => {
    open.add(socket);
    socket.on("close", () => {
      closed += socket.bytesWritten;
      open.delete(socket);
    });
  });
  return () => closed + [...open].reduce((sum, socket) => sum + socket.bytesWritten, 0);
}
