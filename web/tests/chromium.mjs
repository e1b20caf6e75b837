// The browser tests launch Chromium as the page's benchmarks do, with the
// same flags: one launcher, and the small measures, in bench/browser.mjs.
export { kilobytes, launchChromium, median, sizeOf } from "../../bench/browser.mjs";
