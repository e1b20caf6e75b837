// The page's figures, side by side for each page given (the folder of a
// web build's index.html, say one built before a change and one after):
// its size and each program's; each program's first prompt from file://,
// in a fresh browser context (cold) and in one that has loaded it before
// (warm); a pasted line of 128,000 characters against the same bytes in
// short lines; and how long sortchain takes to describe its picture of
// 1,000 nodes in WebAssembly, under node.
//
//   node bench/pageLoad.mjs [--node-modules DIR] [--chromium PATH] [--loads N] [--programs NAME,...]
//                           [--describe-only] [PAGE...]
//
// --loads: loads of each program a page (10).  --programs: the programs
// whose first prompt is timed (all that read).  --describe-only: only the
// picture's description, with no browser, in N runs (--loads), the pages
// taking turns.
import { existsSync } from "node:fs";
import { join } from "node:path";

import { benchArguments, buildOf, launchChromium, pageAddress, programsOf, sizeOf } from "./browser.mjs";

const { values, pages } = benchArguments(
  "pageLoad.mjs",
  {
    loads: { type: "number", default: 10 },
    programs: { type: "string", default: "" },
    "describe-only": { type: "boolean", default: false },
  },
  "[--loads N] [--programs NAME,...] [--describe-only] [PAGE...]",
);
const { loads, "describe-only": describeOnly } = values;
const only = values.programs ? values.programs.split(",") : null;
const names = pages.map((folder, i) => `page ${i + 1}`);

if (describeOnly) {
  await describingTable(loads);
  process.exit(0);
}

const browser = await launchChromium(values["node-modules"], values.chromium);

const programs = programsOf(pages[0]);

const kb = (bytes) => (bytes / 1024).toFixed(0);

// A table in README's form: a row per what, a column per page.
function table(title, rows) {
  console.log(`\n${title}\n\n| what | ${names.join(" | ")} |\n|---|${pages.map(() => "---|").join("")}`);
  for (const [what, ...cells] of rows) console.log(`| ${what} | ${cells.join(" | ")} |`);
}

function spread(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { median: at(0.5), low: sorted[0], p10: at(0.1), p90: at(0.9), high: sorted[sorted.length - 1] };
}
const ms = ({ median, low, p90, high }) =>
  `${median.toFixed(0)} (${low.toFixed(0)} to ${high.toFixed(0)}, 90% ≤ ${p90.toFixed(0)})`;

console.log(pages.map((folder, i) => `${names[i]}: ${folder}`).join("\n"));
table("Size in KB (a program's file; the shared build, where there is one, serves them all)", [
  ["the whole page", ...pages.map((folder) => kb(sizeOf(folder)))],
  ["programs/ in all", ...pages.map((folder) => kb(sizeOf(join(folder, "programs"))))],
  [
    "the shared build",
    ...pages.map((folder) =>
      existsSync(join(folder, "programs/shared.js")) ? kb(sizeOf(join(folder, "programs/shared.js"))) : "none",
    ),
  ],
  ...programs.map((name) => [name, ...pages.map((folder) => kb(sizeOf(join(folder, "programs", name + ".js"))))]),
]);

// Opening index.html?program=NAME to its first prompt, as the page counts
// it from the start of navigation (NaN for a program that reads nothing,
// and so has none).  The pages take turns, load by load.
async function firstPrompt(context, folder, name) {
  const page = await context.newPage();
  await page.goto(pageAddress(folder, "?program=" + name));
  await page.waitForFunction(
    () => document.body.dataset.firstPromptMs || document.body.dataset.state === "ended",
    null,
    { timeout: 20000 },
  );
  const taken = Number(await page.evaluate(() => document.body.dataset.firstPromptMs ?? NaN));
  await page.close();
  return taken;
}

const started = { warm: pages.map(() => []), cold: pages.map(() => []) };
const byProgram = { warm: pages.map(() => ({})), cold: pages.map(() => ({})) };
const warmContexts = await Promise.all(pages.map(() => browser.newContext()));
const prompting = [];
for (const name of only ?? programs)
  if (!Number.isNaN(await firstPrompt(warmContexts[0], pages[0], name))) prompting.push(name);
for (const [i, folder] of pages.entries())
  for (const name of prompting) await firstPrompt(warmContexts[i], folder, name);
for (let round = 0; round < loads; round++) {
  console.error(`first prompts: round ${round + 1} of ${loads}`);
  for (const name of prompting)
    for (const [i, folder] of pages.entries()) {
      const cold = await browser.newContext();
      for (const [kind, taken] of [
        ["cold", await firstPrompt(cold, folder, name)],
        ["warm", await firstPrompt(warmContexts[i], folder, name)],
      ]) {
        started[kind][i].push(taken);
        (byProgram[kind][i][name] ??= []).push(taken);
      }
      await cold.close();
    }
}
for (const context of warmContexts) await context.close();
table(
  `First prompt from file://, ms: median (fastest to slowest, 90% at most), ${loads} loads of each program` +
    ` that reads (${prompting.join(", ")})`,
  [
    ...["warm", "cold"].map((kind) => [
      `${kind}, all programs`,
      ...pages.map((folder, i) => ms(spread(started[kind][i]))),
    ]),
    ...prompting.map((name) => [
      `${name}, warm / cold median`,
      ...pages.map(
        (folder, i) =>
          `${spread(byProgram.warm[i][name]).median.toFixed(0)} / ${spread(byProgram.cold[i][name]).median.toFixed(0)}`,
      ),
    ]),
  ],
);

// A paste into sortchain at its menu: one line of 128,000 characters (a
// choice, 7, then blanks), and the same bytes as a thousand lines of 128.
// Timed to the last answer's output on the screen; the longest task is how
// long the page answered nothing meanwhile.
async function paste(folder, text, answers) {
  const page = await browser.newPage();
  await page.goto(pageAddress(folder, "?program=sortchain"));
  await page.waitForFunction(() => document.body.dataset.state === "waiting", null, { timeout: 20000 });
  const taken = await page.evaluate(
    async ([pasted, count, limit]) => {
      let longest = 0;
      new PerformanceObserver((list) => {
        for (const task of list.getEntries()) longest = Math.max(longest, task.duration);
      }).observe({ type: "longtask" });
      const began = performance.now();
      const data = new DataTransfer();
      data.setData("text/plain", pasted);
      document
        .querySelector("#terminal textarea")
        .dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
      const answered = () =>
        (document.getElementById("screen-text") ?? document.getElementById("transcript")).textContent.split(
          "No. of nodes: 0",
        ).length - 1;
      while (answered() < count && performance.now() - began < limit * 1000)
        await new Promise((done) => setTimeout(done, 5));
      const seconds = answered() < count ? null : (performance.now() - began) / 1000;
      await new Promise((done) => setTimeout(done, 100));
      return { seconds, longest };
    },
    [text, answers, pasteLimit],
  );
  await page.close();
  return taken;
}
// A paste not done in this many seconds is reported as such.
const pasteLimit = 120;
const line = "7" + " ".repeat(127998) + "\n";
const lines = ("7" + " ".repeat(126) + "\n").repeat(1000);
const pasted = [];
console.error("pastes");
for (const folder of pages) pasted.push([await paste(folder, line, 1), await paste(folder, lines, 1000)]);
const pasteCell = ({ seconds, longest }) =>
  (seconds === null ? `not done after ${pasteLimit} s` : `${seconds.toFixed(2)} s`) +
  `, longest task ${longest.toFixed(0)} ms`;
table("Pasted into sortchain, 128,000 characters", [
  ["one line", ...pasted.map(([one]) => pasteCell(one))],
  ["1,000 lines of 128", ...pasted.map(([, many]) => pasteCell(many))],
  [
    "one line against the short lines",
    ...pasted.map(([one, many]) =>
      one.seconds === null || many.seconds === null ? "" : (one.seconds / many.seconds).toFixed(2) + " ×",
    ),
  ],
]);

// Each wait's picture, timed from the program's last call of the page
// before it (its output's flush, or asking whether input waits) to the
// description's arrival: 1,000 nodes added, then 300 answers that change
// nothing.
async function describing(folder) {
  const { script, wasm } = buildOf(folder, "sortchain");
  const factory = new Function(`${script}\nreturn dsdemos_sortchain;`)();
  let answers = "";
  for (let i = 0; i < 1000; i++) answers += `1\n${i}\n`;
  answers += "7\n".repeat(300) + "9\n";
  const input = new TextEncoder().encode(answers);
  let at = 0;
  let last = 0;
  const samples = [];
  const instance = await factory({
    noInitialRun: true,
    ...(wasm ? { wasmBinary: wasm } : {}),
    print: () => {},
    printErr: () => {},
    dsdemos: {
      hasInput: () => {
        last = performance.now();
        return false;
      },
      read: async () => {
        const end = input.indexOf(10, at) + 1 || input.length;
        const bytes = input.subarray(at, end);
        at = end;
        last = performance.now();
        return bytes;
      },
      write: () => {
        last = performance.now();
      },
      // Each read waits for its answer, and the run never gives the page a
      // turn of its own.
      take: () => null,
      due: () => false,
      yield: async () => {},
      // Every wait's picture, and no step: 7 walks nothing.
      wants: (kind) => kind === "wait",
      picture: (kind) => {
        if (kind === "wait") samples.push(performance.now() - last);
      },
    },
  });
  try {
    await instance.ccall("main", "number", [], [], { async: true });
  } catch (error) {
    if (error?.name !== "ExitStatus") throw error;
  }
  return spread(samples.slice(-300).map((taken) => taken * 1000));
}
await describingTable(1);

await browser.close();

// A row a run, the pages taking turns run by run.
async function describingTable(runs) {
  const rows = [];
  for (let run = 0; run < runs; run++) {
    const pictures = [];
    for (const folder of pages) pictures.push(await describing(folder));
    rows.push([
      runs > 1 ? `run ${run + 1}: median (fastest to slowest)` : "median (fastest to slowest)",
      ...pictures.map(({ median, low, high }) => `${median.toFixed(0)} (${low.toFixed(0)} to ${high.toFixed(0)})`),
    ]);
  }
  table("sortchain's picture of 1,000 nodes described in WebAssembly (node), µs, 300 waits", rows);
}
