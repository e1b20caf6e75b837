// The page's figures against their goals, in headless Chromium: from
// opening the page to each program's first prompt, from Enter to the
// redrawn picture of 1,000 nodes, a 100 KB paste into sortchain with the
// page's longest task meanwhile, and the files' sizes.  Each is printed
// beside its goal; none fails the run, which exits 1 only when a session
// does not go as it should.
//
//   node bench/pageGoals.mjs [--node-modules DIR] [--chromium PATH] [--runs N] [--redraws N] [PAGE]
//
// --runs: openings of each program (5); --redraws: redraws timed (10).
import { join } from "node:path";

import {
  additions,
  benchArguments,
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
  { runs: { type: "number", default: 5 }, redraws: { type: "number", default: 10 } },
  "[--runs N] [--redraws N] [PAGE]",
  1,
);
const { runs, redraws } = values;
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
    () => document.getElementById("transcript").textContent.split("Select choice: ").length > 1000,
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
  if (!(await page.textContent("#transcript")).includes(`No. of nodes: ${nodes}\n`)) {
    console.error("sortchain: the pasted session did not count every node");
    failed = true;
  }
  await page.close();
  row("100 KB of answers pasted into sortchain, to its end", `${seconds.toFixed(2)} s`, "5 s", seconds <= 5);
  row("the page's longest task meanwhile", `${longest.toFixed(0)} ms`, "500 ms", longest <= 500);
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
  await firstPrompts();
  console.log();
  await redraw();
  await paste();
  sizes();
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
