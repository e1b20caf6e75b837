// What the browser tests and the page's benchmarks share, and nothing that
// runs when imported: Chromium launched through the browser driver, and
// the small measures both take.
import { readdirSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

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
