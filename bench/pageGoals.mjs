// The page's figures against their goals, in headless Chromium: from
// opening the page to each program's first prompt, from Enter to the
// redrawn picture of 1,000 nodes, a typed answer into lists of 1,000 to
// 100,000 nodes with the page's longest task, a 100 KB paste into
// sortchain with the page's longest task meanwhile, a paste of 10^5
// answers against the program's WebAssembly given them alone, and the
// files' sizes.  Each is printed beside its goal; none fails the run,
// which exits 1 only when a session does not go as it should.
//
//   node bench/pageGoals.mjs [--node-modules DIR] [--chromium PATH] [--runs N] [--redraws N]
//                            [--only NAME,...] [--nodes N,...] [PAGE]
//
// --runs: openings of each program (5); --redraws: redraws timed (10);
// --only: the figures taken (prompts, redraw, typed, paste, alone, sizes;
// all by default); --nodes: the lists' sizes for a typed answer
// (1000,10000,100000).
import { join } from "node:path";

import {
  additions,
  benchArguments,
  buildOf,
  kilobytes,
  launchChromium,
  median,
  openTab,
  pasteInto,
  programsOf,
  settle,
  sizeOf,
} from "./browser.mjs";

const { values, pages } = benchArguments(
  "pageGoals.mjs",
  {
    runs: { type: "number", default: 5 },
    redraws: { type: "number", default: 10 },
    only: { type: "string", default: "prompts,redraw,typed,paste,alone,sizes" },
    nodes: { type: "string", default: "1000,10000,100000" },
  },
  "[--runs N] [--redraws N] [--only NAME,...] [--nodes N,...] [PAGE]",
  1,
);
const { runs, redraws } = values;
const only = new Set(values.only.split(","));
const nodeCounts = values.nodes.split(",").map(Number);
const [folder] = pages;
const programs = programsOf(folder);
const browser = await launchChromium(values["node-modules"], values.chromium);
const openPage = (query) => openTab(browser, folder, query);
let failed = false;

// 100 KB of answers that add nodes to sortchain at their places, then
// count them and quit; with the count of nodes they add.
function hundredKilobytes() {
  let nodes = 0;
  for (let bytes = 0; bytes < 100 * 1024; nodes++) bytes += `3\n${(nodes * 7919) % 100000}\n`.length;
  return { answers: additions(nodes) + "7\n9\n", nodes };
}

const verdict = (met) => (met ? "within the goal" : "OVER THE GOAL");

function row(what, figure, goal, met) {
  console.log(`${what.padEnd(52)} ${figure.padEnd(40)} goal ${goal.padEnd(10)} ${verdict(met)}`);
}

async function firstPrompts() {
  console.log(`From opening the page (file://) to the first prompt, median of ${runs} openings`);
  const times = [];
  for (const program of programs) {
    const each = [];
    let label = program;
    for (let run = 0; run < runs; run++) {
      const page = await openPage("?program=" + program);
      try {
        // A program that asks nothing (addrwalk, greeter) counts to its
        // end, as seen at the next frame.
        const ended = (await settle(page)) === "ended";
        each.push(Number(await page.evaluate(() => document.body.dataset.firstPromptMs ?? performance.now())));
        if (ended) label = program + " (its end)";
      } catch (error) {
        console.error(`${program}: no first prompt (${error.message.split("\n")[0]})`);
        failed = true;
      } finally {
        await page.close();
      }
    }
    if (each.length === 0) continue;
    times.push([label, median(each), Math.max(...each)]);
    console.log(
      `  ${label.padEnd(22)} ${median(each).toFixed(0).padStart(5)} ms (slowest ${Math.max(...each).toFixed(0)} ms)`,
    );
  }
  const [slowest, ms] = times.reduce((a, b) => (b[1] > a[1] ? b : a));
  row("first prompt, the slowest program's median", `${ms.toFixed(0)} ms (${slowest})`, "1 s", ms <= 1000);
}

async function redraw() {
  const page = await openPage("?program=sortchain");
  await settle(page);
  let answers = "";
  for (let i = 0; i < 1000; i++) answers += `1\n${i}\n`;
  await pasteInto(page, answers);
  await page.waitForFunction(
    () =>
      (document.getElementById("screen-text") ?? document.getElementById("transcript")).textContent.split(
        "Select choice: ",
      ).length > 1000,
    null,
    { timeout: 120000 },
  );
  await settle(page);
  const times = [];
  for (let i = 0; i < redraws; i++) {
    await page.evaluate(() => delete document.getElementById("picture").dataset.redrawMs);
    await page.keyboard.type("7");
    await page.keyboard.press("Enter");
    await settle(page);
    const ms = await page.getAttribute("#picture", "data-redraw-ms");
    if (ms === null) {
      console.error("sortchain: the picture was not redrawn after Enter");
      failed = true;
      break;
    }
    times.push(Number(ms));
  }
  await page.close();
  if (times.length > 0)
    row(
      "Enter to the redrawn picture, 1,000 nodes",
      `median ${median(times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms of ${times.length}`,
      "16 ms",
      median(times) <= 16,
    );
}

async function paste() {
  const page = await openPage("?program=sortchain");
  await settle(page);
  const { answers, nodes } = hundredKilobytes();
  // While the longest task runs, the page answers nothing.
  await page.evaluate(() => {
    window.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.longestTask = Math.max(window.longestTask, task.duration);
    }).observe({ type: "longtask" });
  });
  const began = Date.now();
  await pasteInto(page, answers);
  await page.waitForFunction(() => document.body.dataset.state === "ended", null, { timeout: 120000 });
  const seconds = (Date.now() - began) / 1000;
  const longest = await page.evaluate(() => window.longestTask);
  if (!(await page.textContent("#screen-text, #transcript")).includes(`No. of nodes: ${nodes}\n`)) {
    console.error("sortchain: the pasted session did not count every node");
    failed = true;
  }
  await page.close();
  row("100 KB of answers pasted into sortchain, to its end", `${seconds.toFixed(2)} s`, "5 s", seconds <= 5);
  row("the page's longest task meanwhile", `${longest.toFixed(0)} ms`, "500 ms", longest <= 500);
}

// Watches the page's long tasks from now on: the longest is how long the
// page answered nothing.
const watchTasks = (page) =>
  page.evaluate(() => {
    window.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.longestTask = Math.max(window.longestTask, task.duration);
    }).observe({ type: "longtask" });
  });

// A list of `nodes` nodes, 1 to nodes, pasted at the head; then three
// values typed that go to the middle (a walk past half the list, a step
// at each node), "is the list empty?" and "display all nodes" (a step and
// a line at each node): from each Enter to the redrawn picture, and the
// page's longest task meanwhile.
async function typed() {
  for (const nodes of nodeCounts) {
    const page = await openPage("?program=sortchain");
    await settle(page);
    let answers = "";
    for (let value = nodes; value >= 1; value--) answers += `1\n${value}\n`;
    // The paste's first answer is taken as it is pasted: the page runs.
    await pasteInto(page, answers);
    await settle(page, 600000);
    const answer = async (keys) => {
      await page.evaluate(() => delete document.getElementById("picture").dataset.redrawMs);
      await page.keyboard.type(keys);
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => document.getElementById("picture").dataset.redrawMs !== undefined, null, {
        timeout: 600000,
        polling: 50,
      });
      return Number(await page.getAttribute("#picture", "data-redraw-ms"));
    };
    // Three values added, each its own time; the longest task of all.
    const adds = [];
    await watchTasks(page);
    for (let k = 0; k < 3; k++) {
      await answer("3");
      adds.push(await answer(String(Math.floor(nodes / 2) + k)));
    }
    const added = median(adds);
    const addLongest = await page.evaluate(() => window.longestTask);
    await watchTasks(page);
    const empty = await answer("6");
    const emptyLongest = await page.evaluate(() => window.longestTask);
    await watchTasks(page);
    const shown = await answer("8");
    const shownLongest = await page.evaluate(() => window.longestTask);
    await page.close();
    const at = nodes.toLocaleString("en");
    row(
      `a value added in the middle of ${at} nodes, typed`,
      `median ${added.toFixed(1)} ms, slowest ${Math.max(...adds).toFixed(1)} ms of 3`,
      "100 ms",
      added <= 100,
    );
    row(`  the longest task meanwhile`, `${addLongest.toFixed(0)} ms`, "200 ms", addLongest <= 200);
    row(`"is the list empty?" at ${at} nodes`, `${empty.toFixed(1)} ms`, "100 ms", empty <= 100);
    row(`  the longest task meanwhile`, `${emptyLongest.toFixed(0)} ms`, "200 ms", emptyLongest <= 200);
    row(`every node displayed, ${at} nodes`, `${shown.toFixed(1)} ms`, "100 ms", shown <= 100);
    row(`  the longest task meanwhile`, `${shownLongest.toFixed(0)} ms`, "200 ms", shownLongest <= 200);
  }
}

// 10^5 answers (additions at the head) pasted into sortchain, to its
// wait after them, against the same answers given to its WebAssembly
// alone in the same browser, its output and its pictures dropped: a line
// a read, as a terminal gives them (and as the page does), or as much as
// it asks for, as a pipe does.
async function alone() {
  const answers = additions(50000, "1");
  const page = await openPage("?program=sortchain");
  await settle(page);
  const pasted = [];
  for (let run = 0; run < 3; run++) {
    const began = await pasteInto(page, answers);
    await page.waitForFunction(() => document.body.dataset.state === "waiting", null, {
      timeout: 600000,
      polling: 20,
    });
    pasted.push((await page.evaluate(() => performance.now())) - began);
  }
  const { script, wasm } = buildOf(folder, "sortchain");
  const moduleAlone = (byLine) =>
    page.evaluate(
      async ([script, wasm, text, byLine]) => {
        const bytes = Uint8Array.from(atob(wasm), (c) => c.charCodeAt(0));
        const factory = new Function(`${script}\nreturn dsdemos_sortchain;`)();
        const input = new TextEncoder().encode(text);
        let at = 0;
        let written = 0;
        const give = (size) => {
          const end = byLine ? input.indexOf(10, at) + 1 || input.length : input.length;
          const given = input.subarray(at, Math.min(end, at + size));
          at += given.length;
          return given;
        };
        const instance = await factory({
          noInitialRun: true,
          wasmBinary: bytes,
          print: () => {},
          printErr: () => {},
          dsdemos: {
            read: async (size) => give(size),
            take: (size) => give(size),
            due: () => false,
            yield: async () => {},
            write: (stream, bytes) => (written += bytes.length),
            picture: () => {},
            wants: () => false,
          },
        });
        const began = performance.now();
        try {
          await instance.ccall("main", "number", [], [], { async: true });
        } catch (error) {
          if (error?.name !== "ExitStatus") throw error;
        }
        return { ms: performance.now() - began, written };
      },
      [script, Buffer.from(wasm).toString("base64"), answers + "9\n", byLine],
    );
  const ways = [];
  for (const [how, byLine] of [
    ["a line a read", true],
    ["as a pipe", false],
  ]) {
    const times = [];
    for (let run = 0; run < 3; run++) {
      const { ms, written } = await moduleAlone(byLine);
      if (written < answers.length) {
        console.error(`sortchain alone (${how}) wrote ${written} bytes: it did not take every answer`);
        failed = true;
      }
      times.push(ms);
    }
    ways.push([how, median(times)]);
  }
  await page.close();
  for (const [how, ms] of ways) {
    const ratio = median(pasted) / ms;
    row(
      `10^5 answers pasted, against the module alone, ${how}`,
      `${median(pasted).toFixed(0)} ms against ${ms.toFixed(0)} ms: ${ratio.toFixed(2)} x`,
      "3 x",
      ratio <= 3,
    );
  }
}

function sizes() {
  const [largest, bytes] = programs
    .map((p) => [p, sizeOf(join(folder, "programs", p + ".js"))])
    .reduce((a, b) => (b[1] > a[1] ? b : a));
  row("each program's file, the largest", `${kilobytes(bytes)} (${largest})`, "1 MB", bytes <= 1024 * 1024);
  console.log(`${"the whole page".padEnd(52)} ${kilobytes(sizeOf(folder))}`);
}

try {
  console.log(`Chromium ${browser.version()}, headless`);
  if (only.has("prompts")) {
    await firstPrompts();
    console.log();
  }
  if (only.has("redraw")) await redraw();
  if (only.has("typed")) await typed();
  if (only.has("paste")) await paste();
  if (only.has("alone")) await alone();
  if (only.has("sizes")) sizes();
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
