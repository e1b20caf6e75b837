// What the page's three benchmarks share, and nothing that runs when
// imported: their arguments, read one way; Chromium launched through the
// browser driver; a page opened and waited on; a paste; the small measures.
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { inflateRawSync } from "node:zlib";

import { parts, undo } from "../web/pack.js";

const here = new URL("..", import.meta.url).pathname;

// Every benchmark of the page takes these, then options of its own, then
// the pages it measures: the folders of web builds' index.html.
const common = {
  "node-modules": { type: "string", default: join(here, "build/web/web/npm/node_modules") },
  chromium: { type: "string", default: "/usr/bin/chromium" },
  help: { type: "boolean", short: "h", default: false },
};
const commonUsage = "[--node-modules DIR] [--chromium PATH]";

// name: the script's; own: parseArgs options, each with a default (a
// "number" is a positive integer, taken as a string); usage: its options
// and pages as the usage line shows them; pages: how many pages it
// measures at most.  Prints the usage and exits 0 for --help, 2
// for what it cannot read.  Without a page, the web build's is measured.
export function benchArguments(name, own, usage, pages = Infinity) {
  const options = { ...common };
  for (const [option, kind] of Object.entries(own))
    options[option] = kind.type === "number" ? { type: "string", default: String(kind.default) } : kind;
  const line = `usage: node bench/${name} ${commonUsage} ${usage}`;
  let parsed;
  try {
    parsed = parseArgs({ options, allowPositionals: true, strict: true });
  } catch (error) {
    console.error(`${name}: ${error.message}\n${line}`);
    process.exit(2);
  }
  const { values, positionals } = parsed;
  if (values.help) {
    console.log(line);
    process.exit(0);
  }
  for (const [option, kind] of Object.entries(own)) {
    if (kind.type !== "number") continue;
    const number = Number(values[option]);
    if (!Number.isInteger(number) || number < 1) {
      console.error(`${name}: --${option} takes a positive whole number, not ${values[option]}\n${line}`);
      process.exit(2);
    }
    values[option] = number;
  }
  if (positionals.length > pages) {
    console.error(`${name}: at most ${pages} pages\n${line}`);
    process.exit(2);
  }
  const folders = (positionals.length ? positionals : [join(here, "build/web/page")]).map((page) => resolve(page));
  return { values, pages: folders };
}

const launchArgs = [
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--disable-gpu",
];

// nodeModules: where the driver is installed.  Chromium's sandbox stays
// on, but for root, whom it refuses.
export function launchChromium(nodeModules, executablePath) {
  const { chromium } = createRequire(join(resolve(nodeModules), "/"))("playwright-core");
  return chromium.launch({ executablePath, args: launchArgs, chromiumSandbox: process.getuid?.() !== 0 });
}

// The address of a page folder's index.html, with a query.
export const pageAddress = (folder, query = "") => pathToFileURL(join(folder, "index.html")).href + query;

// The programs a page holds, by its files: every one but the shared build
// and the transcript writer, packed beside them.
export const programsOf = (folder) =>
  readdirSync(join(folder, "programs"))
    .map((file) => file.replace(/\.js$/, ""))
    .filter((name) => !["shared", "transcriptWriter"].includes(name))
    .sort();

// A tab of the page at the query, its scripts loaded; each of `before`
// runs in it ahead of the page's own.
export async function openTab(browser, folder, query = "", before = []) {
  const tab = await browser.newPage({ acceptDownloads: true });
  for (const script of before) await tab.addInitScript(script);
  await tab.goto(pageAddress(folder, query));
  await tab.waitForSelector("body[data-ready]");
  return tab;
}

// Waits until the program waits for an answer or has ended; its state.
export async function settle(tab, timeout = 20000) {
  await tab.waitForFunction(() => ["waiting", "ended"].includes(document.body.dataset.state), null, {
    timeout,
    polling: 50,
  });
  return tab.evaluate(() => document.body.dataset.state);
}

// A paste, as the terminal emulator takes it from the clipboard; the
// page's clock as it began.
export const pasteInto = (tab, text) =>
  tab.evaluate((pasted) => {
    const started = performance.now();
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    document
      .querySelector("#terminal textarea")
      .dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
    return started;
  }, text);

// Answers that add count nodes to sortchain (choice 3 by default, at their
// ascending places; 1 at the head), values spread over 0 to 99,999.
export const additions = (count, at = "3") =>
  Array.from({ length: count }, (_, i) => `${at}\n${(i * 7919) % 100000}\n`).join("");

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A file's size, or a folder's, all it holds.
export function sizeOf(path) {
  const stat = statSync(path);
  if (!stat.isDirectory()) return stat.size;
  return readdirSync(path).reduce((sum, name) => sum + sizeOf(join(path, name)), 0);
}

export function kilobytes(bytes) {
  return (bytes / 1024).toFixed(0) + " KB";
}

// A program's build as the page holds it: its script, and its WebAssembly
// inside that script or packed beside it.
export function buildOf(folder, name) {
  const read = (file) => {
    const text = readFileSync(join(folder, "programs", file + ".js"), "utf8");
    return inflateRawSync(Buffer.from(text.slice(text.indexOf('= "') + 3, text.lastIndexOf('"')), "base64"));
  };
  if (!existsSync(join(folder, "programs/shared.js")))
    return { script: readFileSync(join(folder, "programs", name + ".js"), "utf8") };
  return parts(undo(read(name), undo(read("shared"), new Uint8Array())));
}
