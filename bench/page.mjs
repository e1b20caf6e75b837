// The page's figures, in headless Chromium: a link's replay against a
// paste of the same answers, a link of 1 MB of answers while keys are
// pressed, one step of the timeline drawn with 1,000 nodes, each of the
// last two with the code pane and without it, the JS heap as a session
// grows, an answer typed into a long list that keeps no count, and the
// frames of a timeline step's motion.  Each figure is taken of the page
// built here and, side by side in the same run, of an earlier build of it
// (BEFORE: the folder of its index.html), where one is given.
//
//   node bench/page.mjs [--node-modules DIR] [--chromium PATH] [--smoke] [--only WORDS] [--slowdown N] [PAGE [BEFORE]]
//
// --smoke: the smallest sizes, once each; --only WORDS: the figures whose
// title holds WORDS, alone; --slowdown N: the frames of a step's motion
// taken with the page's processor N times slower (Chromium's throttling),
// as on a slower machine.
import { additions, benchArguments, launchChromium, median, openTab, pasteInto, settle } from "./browser.mjs";

const { values, pages } = benchArguments(
  "page.mjs",
  {
    smoke: { type: "boolean", default: false },
    only: { type: "string", default: "" },
    slowdown: { type: "number", default: 1 },
  },
  "[--smoke] [--only WORDS] [--slowdown N] [PAGE [BEFORE]]",
  2,
);

const only = values.only;
const sizes = values.smoke
  ? { additions: 100, runs: 1, link: 20000, linkSeconds: 60, heap: [1000, 10000], steps: 1000, draws: 5 }
  : { additions: 3000, runs: 5, link: 1 << 20, linkSeconds: 120, heap: [1000, 10000, 100000], steps: 1000, draws: 21 };

const browser = await launchChromium(values["node-modules"], values.chromium);

// Marks the page's states with the time they came, and its long tasks
// and the delay of each key it is sent, before any of its scripts runs.
function watch() {
  window.bench = { states: [], longest: 0, keyDelays: [] };
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) window.bench.longest = Math.max(window.bench.longest, task.duration);
  }).observe({ type: "longtask" });
  addEventListener("keydown", (e) => window.bench.keyDelays.push(performance.now() - e.timeStamp), true);
  new MutationObserver(() => {
    // An earlier page says data-replay where this one says data-playback.
    const { state, playback, replay } = document.body.dataset;
    window.bench.states.push({ state, replay: playback ?? replay, at: performance.now() });
  }).observe(document, {
    subtree: true,
    attributes: true,
    attributeFilter: ["data-state", "data-playback", "data-replay"],
  });
}

// The program's factory wrapped so that the page is never given a step's
// picture: the page as it would be without steps.  The page makes the
// factory from the program's script with Function, or the script sets it
// on the window.
function withoutSteps() {
  const wrapped = (factory) =>
    factory &&
    ((options) => {
      const wants = options.dsdemos.wants;
      options.dsdemos.wants = (kind) => kind !== "step" && wants(kind);
      return factory(options);
    });
  let factory;
  Object.defineProperty(window, "dsdemos_sortchain", {
    configurable: true,
    set: (value) => {
      factory = value;
    },
    get: () => wrapped(factory),
  });
  const made = window.Function;
  window.Function = function (...args) {
    const body = made(...args);
    return String(args[args.length - 1]).includes("return dsdemos_sortchain;") ? () => wrapped(body()) : body;
  };
}

// The code pane given no sources, for every program: the page as it
// would be without the pane, which then shows nothing and lights nothing.
function withoutCode() {
  Object.defineProperty(window, "dsdemos_code", {
    value: new Proxy({}, { has: () => true, get: () => null, set: () => true }),
  });
}

const open = (page, query = "", { steps = true, pane = true } = {}) =>
  openTab(browser, page, query, [watch, ...(steps ? [] : [withoutSteps]), ...(pane ? [] : [withoutCode])]);

const waitsFor = (tab) => settle(tab, 600000);

// The time the page last came to wait for a person, after from.
const waitedAt = (tab, from) =>
  tab.evaluate((after) => {
    const waits = window.bench.states.filter((s) => s.state === "waiting" && s.at > after);
    return waits.length ? waits[waits.length - 1].at : null;
  }, from);

async function paste(tab, text) {
  return waitedFrom(tab, await pasteInto(tab, text));
}

// From the page's clock at from to the next time it waits for a person
// after it ran.
async function waitedFrom(tab, from) {
  await tab.waitForFunction(
    (after) =>
      window.bench.states.some((s) => s.state === "running" && s.at >= after) &&
      document.body.dataset.state === "waiting",
    from,
    { timeout: 600000, polling: 50 },
  );
  return (await waitedAt(tab, from)) - from;
}

const ms = (value) => (value === null ? "not done" : value < 10 ? value.toFixed(2) + " ms" : value.toFixed(0) + " ms");

// A link's replay, from the program's first prompt to the last answer
// typed; null when not done in time.
async function replay(page, answers, seconds, { step = "", steps = true, pane = true } = {}) {
  const tab = await open(page, "?program=sortchain&input=" + encodeURIComponent(answers) + step, { steps, pane });
  try {
    await tab.waitForFunction(() => (document.body.dataset.playback ?? document.body.dataset.replay) === "done", null, {
      timeout: seconds * 1000,
      polling: 100,
    });
  } catch {
    await tab.close();
    return null;
  }
  const time = await tab.evaluate(
    () => window.bench.states.find((s) => s.replay === "done").at - Number(document.body.dataset.firstPromptMs),
  );
  await tab.close();
  return time;
}

async function replayAgainstPaste(page, runs) {
  const answers = additions(sizes.additions);
  const links = [];
  const pastes = [];
  for (let run = 0; run < runs; run++) {
    links.push(await replay(page, answers, 600));
    const tab = await open(page, "?program=sortchain");
    await waitsFor(tab);
    pastes.push(await paste(tab, answers));
    await tab.close();
  }
  const link = median(links);
  const pasted = median(pastes);
  return `link ${ms(link)}, paste ${ms(pasted)}: ${(link / pasted).toFixed(2)} x (medians of ${runs})`;
}

// A long link while a key is pressed every 50 ms: how long the page took
// to take each key (the delay from the key to its handler).
async function longLink(page) {
  let answers = "";
  // Four bytes an answer, as "1\n12345\n": the link stays under the 2 MB
  // a browser takes.
  for (let i = 0; answers.length < sizes.link; i++) answers += `1\n${10000 + (i % 90000)}\n`;
  const tab = await open(page, "?program=sortchain&input=" + encodeURIComponent(answers));
  await tab.focus("body");
  const began = Date.now();
  let done = false;
  while (!done && Date.now() - began < sizes.linkSeconds * 1000) {
    await tab.keyboard.press("Shift");
    await new Promise((resolve) => setTimeout(resolve, 50));
    done = await tab.evaluate(() => (document.body.dataset.playback ?? document.body.dataset.replay) === "done");
  }
  const { delays, longest, time } = await tab.evaluate(() => ({
    delays: window.bench.keyDelays,
    longest: window.bench.longest,
    time: window.bench.states.find((s) => s.replay === "done")?.at - Number(document.body.dataset.firstPromptMs),
  }));
  await tab.close();
  const count = answers.split("\n").length - 1;
  return (
    `${(answers.length / 1024).toFixed(0)} KB, ${count.toLocaleString("en")} answers: ` +
    (done ? `done in ${ms(time)}` : `not done after ${sizes.linkSeconds} s`) +
    `; keys taken within ${ms(Math.max(...delays))} (slowest of ${delays.length}, median ${ms(median(delays))});` +
    ` longest task ${ms(longest)}`
  );
}

async function heapOf(tab) {
  const client = await tab.context().newCDPSession(tab);
  await client.send("HeapProfiler.collectGarbage");
  const { usedSize } = await client.send("Runtime.getHeapUsage");
  await client.detach();
  return usedSize;
}

// The JS heap (after a collection) at each size of a session of answers
// pasted into sortchain, each node added at the head; and how long Save
// takes at the end.
async function heap(page) {
  const tab = await open(page, "?program=sortchain");
  await waitsFor(tab);
  const figures = [];
  let answered = 0;
  for (const size of sizes.heap) {
    await paste(tab, additions((size - answered) / 2, "1"));
    answered = size;
    figures.push([size, await heapOf(tab)]);
  }
  const saving = Date.now();
  const [download] = await Promise.all([tab.waitForEvent("download", { timeout: 600000 }), tab.click("#save")]);
  await download.path();
  const saved = Date.now() - saving;
  await tab.close();
  const mb = (bytes) => (bytes / 1048576).toFixed(1) + " MB";
  const ratios = [];
  for (const [at, [size, bytes]] of figures.entries()) {
    for (const [smaller, smallerBytes] of figures.slice(0, at))
      ratios.push(
        `${size.toLocaleString("en")}/${smaller.toLocaleString("en")}: ${(bytes / smallerBytes).toFixed(2)} x`,
      );
  }
  return (
    figures.map(([size, bytes]) => `${size.toLocaleString("en")} answers ${mb(bytes)}`).join(", ") +
    "; " +
    ratios.join(", ") +
    `; Save ${saved} ms`
  );
}

// The JS heap (after a collection) once a link's replay of each size of
// answers into sortchain is done, its every wait kept in the timeline; a
// page without a timeline is not measured, as its longest replay would not
// end.
async function heapAfterLinks(page) {
  if (!(await hasTimeline(page))) return "not measured (no timeline)";
  const figures = [];
  for (const size of sizes.heap) {
    let answers = "";
    for (let i = 0; i < size / 2; i++) answers += `1\n${10000 + (i % 90000)}\n`;
    const tab = await open(page, "?program=sortchain&input=" + encodeURIComponent(answers));
    await tab.waitForFunction(() => (document.body.dataset.playback ?? document.body.dataset.replay) === "done", null, {
      timeout: 600000,
      polling: 200,
    });
    figures.push([size, await heapOf(tab)]);
    await tab.close();
  }
  const mb = (bytes) => (bytes / 1048576).toFixed(1) + " MB";
  return (
    figures.map(([size, bytes]) => `${size.toLocaleString("en")} answers ${mb(bytes)}`).join(", ") +
    `; ${(figures[figures.length - 1][1] / figures[0][1]).toFixed(2)} x`
  );
}

// Whether the page has the timeline: a page built before it does not.
async function hasTimeline(page) {
  const tab = await open(page);
  const has = (await tab.$("#timeline")) !== null;
  await tab.close();
  return has;
}

// One step of the timeline drawn (the key Left on the picture, to the
// layout done), sortchain holding 1,000 nodes.
async function timelineStep(page, pane = true, draws = sizes.draws) {
  const tab = await open(page, "?program=sortchain", { pane });
  await waitsFor(tab);
  // An answer typed after the paste, so that the two newest pictures
  // hold the 1,000 nodes: the page keeps no pictures of answers pasted
  // ahead, and Left from the newest would go to the first.
  await paste(tab, additions(sizes.steps, "1"));
  await typedLine(tab, "7");
  if (!(await tab.$("#timeline"))) {
    await tab.close();
    return "no timeline";
  }
  const times = await tab.evaluate((draws) => {
    const picture = document.getElementById("picture");
    const taken = [];
    for (let i = 0; i < draws; i++) {
      const started = performance.now();
      picture.dispatchEvent(new KeyboardEvent("keydown", { key: i % 2 ? "ArrowRight" : "ArrowLeft", bubbles: true }));
      picture.getBoundingClientRect();
      taken.push(performance.now() - started);
    }
    return taken;
  }, draws);
  await tab.close();
  return `median ${ms(median(times))}, slowest ${ms(Math.max(...times))} of ${times.length}`;
}

// The frames of the timeline's steps as they slide: from the page's clock
// at each frame (requestAnimationFrame), while the picture's motion runs
// after a key, Left or Right, on the picture.  Of each frame: its length,
// from the frame before, and its work, from its start to the next task
// after its rendering; of each key, its task (the step drawn).  `tab` waits at the end of the steps to walk;
// `count` steps are taken, back as far as `reach` steps (or the first
// kept) and forward again.
function stepFrames(tab, count, reach) {
  return tab.evaluate(
    async ({ count, reach }) => {
      const picture = document.getElementById("picture");
      const timeline = document.getElementById("timeline");
      const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      const task = () => new Promise((resolve) => setTimeout(resolve, 0));
      const lengths = [];
      const works = [];
      const draws = [];
      const long = [];
      const observer = PerformanceObserver.supportedEntryTypes.includes("long-animation-frame")
        ? new PerformanceObserver((list) => long.push(...list.getEntries().map((entry) => entry.duration)))
        : null;
      observer?.observe({ type: "long-animation-frame" });
      let moved = 0;
      let back = true;
      let gone = 0;
      for (let step = 0; step < count; step++) {
        if (back && (gone === reach || timeline.dataset.at === timeline.dataset.first)) back = false;
        else if (!back && gone === 0) back = true;
        gone += back ? 1 : -1;
        let last = await frame();
        // A key is a task of its own, after a frame.
        await task();
        const pressed = performance.now();
        picture.dispatchEvent(new KeyboardEvent("keydown", { key: back ? "ArrowLeft" : "ArrowRight", bubbles: true }));
        draws.push(performance.now() - pressed);
        let sliding = false;
        for (;;) {
          const at = await frame();
          lengths.push(at - last);
          last = at;
          await task();
          works.push(performance.now() - at);
          const running = picture.getAnimations({ subtree: true }).length > 0;
          sliding ||= running;
          // The slide starts at the frame after the step is drawn.
          if (!running && (sliding || performance.now() - pressed > 100)) break;
        }
        if (sliding) moved++;
      }
      observer?.disconnect();
      return { lengths, works, draws, moved, long: observer ? long : null };
    },
    { count, reach },
  );
}

const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(values.length * share) - 1];

const frameMs = (value) => value.toFixed(1) + " ms";

// The steps of an answer slid through, its keys typed (a paste keeps the
// picture at its end alone): sortchain holding 1,000 nodes, a value added
// at its place in the middle (a step at each node walked, the nodes after
// it moved at its end), and slotput's nine cells, a value put first (each
// cell moved up in turn).
async function motion(page) {
  const steps = values.smoke ? 20 : 100;
  const programs = [
    { program: "sortchain", pasted: additions(1000), typed: ["3", "50001"] },
    { program: "slotput", pasted: "", typed: ["9", "10 20 30 40 50 60 70 80 90", "5", "1"] },
  ];
  const said = [];
  for (const { program, pasted, typed } of programs) {
    const tab = await open(page, "?program=" + program);
    await tab.emulateMedia({ reducedMotion: "no-preference" });
    await waitsFor(tab);
    if (pasted) await paste(tab, pasted);
    for (const keys of typed) {
      const from = await tab.evaluate(() => performance.now());
      await tab.keyboard.type(keys);
      await tab.keyboard.press("Enter");
      await tab.waitForFunction(
        (after) =>
          window.bench.states.some((s) => s.state === "running" && s.at >= after) &&
          ["waiting", "ended"].includes(document.body.dataset.state),
        from,
        { timeout: 600000, polling: 50 },
      );
    }
    if (!(await tab.$("#timeline"))) {
      await tab.close();
      said.push(`${program}: no timeline`);
      continue;
    }
    const client = await tab.context().newCDPSession(tab);
    await client.send("Emulation.setCPUThrottlingRate", { rate: values.slowdown });
    const { lengths, works, draws, moved, long } = await stepFrames(tab, steps, 50);
    await client.detach();
    await tab.close();
    // A frame's length is a number of the display's turns of 16.7 ms.
    const over = lengths.filter((length) => Math.round(length * 10) / 10 > 16.7).length;
    said.push(
      `${program}: ${steps} steps, ${moved} slid; ${lengths.length} frames, each ` +
        `median ${frameMs(median(lengths))}, 95% within ${frameMs(percentile(lengths, 0.95))}, ` +
        `${over} over 16.7 ms (the longest ${frameMs(Math.max(...lengths))}); ` +
        `its work median ${frameMs(median(works))}, 95% within ${frameMs(percentile(works, 0.95))}; ` +
        `the step drawn (the key's task) median ${frameMs(median(draws))}, 95% within ${frameMs(percentile(draws, 0.95))}; ` +
        (long ? `${long.length} long animation frames (over 50 ms)` : "long animation frames not observed"),
    );
  }
  return said.join("; ");
}

// A link of count answers (additions in order), from the first prompt to
// the last answer typed: as the page takes its steps (those of its last
// answers), with every step (the link names one), and with none.
async function link(page, count) {
  const answers = additions(count / 2);
  const runs = sizes.runs;
  const timed = async (how) => {
    const times = [];
    for (let run = 0; run < runs; run++) times.push(await replay(page, answers, 600, how));
    return median(times);
  };
  if (!(await hasTimeline(page))) return `${ms(await timed())} (no timeline)`;
  const taken = await timed();
  const every = await timed({ step: "&step=1" });
  const none = await timed({ steps: false });
  return (
    `its last answers' steps ${ms(taken)}, every step ${ms(every)}, no steps ${ms(none)}: ` +
    `${(taken / none).toFixed(2)} x and ${(every / none).toFixed(2)} x (medians of ${runs})`
  );
}

// The same with the code pane and without it: a link's replay (its last
// answers' steps) and one step of the timeline drawn at 1,000 nodes.
async function pane(page) {
  const answers = additions(500);
  // More runs than the other figures: the two differ by little, and a
  // loaded machine's noise by more.
  const runs = sizes.runs * 2 + 1;
  const draws = sizes.draws * 5;
  // Taken in turn, so that both meet the same load.
  const times = { with: [], without: [] };
  for (let run = 0; run < runs; run++) {
    times.with.push(await replay(page, answers, 600, { pane: true }));
    times.without.push(await replay(page, answers, 600, { pane: false }));
  }
  const [withPane, without] = [median(times.with), median(times.without)];
  const drawn = (text) => Number(/median ([\d.]+)/.exec(text)?.[1]);
  const [stepWith, stepWithout] = [await timelineStep(page, true, draws), await timelineStep(page, false, draws)];
  return (
    `a link of 1,000 answers ${ms(withPane)} with, ${ms(without)} without: ${(withPane / without).toFixed(2)} x` +
    ` (medians of ${runs}); a step at 1,000 nodes ${stepWith} with, ${stepWithout} without:` +
    ` ${(drawn(stepWith) / drawn(stepWithout)).toFixed(2)} x`
  );
}

function stack(nodes) {
  return Array.from({ length: nodes }, (_, k) => `1\n${k}\nY\n`).join("");
}

function ring(nodes) {
  return "1\n" + Array.from({ length: nodes }, (_, k) => `n${k}\n`).join("") + "*\n";
}

// The lists that keep no count, of `nodes` nodes pasted, and an answer
// typed into each whose steps are described: its value's Enter to the
// redrawn picture (the median of 3), and the page's longest task
// meanwhile.  Each answer is typed after the keys before it.
const uncounted = [
  // A value pushed, its steps at the top; the stack walked, a step and a
  // line at each node, 500 steps described.
  { program: "pilechain", what: "push", list: stack, answers: ["1", "5"], after: "Y" },
  { program: "pilechain", what: "traverse", list: stack, answers: ["3"], after: "Y" },
  // A value that goes to the middle: a step at each node walked.
  {
    program: "rankline",
    what: "insert",
    list: (nodes) => Array.from({ length: nodes }, (_, k) => `1\n${nodes - k}\n`).join(""),
    answers: ["1", "middle"],
  },
  // A name put at the start of the ring; the ring walked.
  { program: "namering", what: "insert", list: ring, answers: ["2", "new"] },
  { program: "namering", what: "display", list: ring, answers: ["7"] },
];

// Keys and Enter, typed once the program waits, and waited on.
async function typedLine(tab, keys) {
  const from = await tab.evaluate(() => performance.now());
  await tab.keyboard.type(keys);
  await tab.keyboard.press("Enter");
  await waitedFrom(tab, from);
}

async function uncountedLists(page) {
  const nodes = values.smoke ? 1000 : 100000;
  const said = [];
  for (const { program, what, list, answers, after } of uncounted) {
    const tab = await open(page, "?program=" + program);
    await waitsFor(tab);
    await paste(tab, list(nodes));
    const count = await tab.evaluate(() => document.querySelector("#picture [data-count]")?.dataset.count);
    if (Number(count) !== nodes) said.push(`${program}: the list pasted holds ${count} nodes, not ${nodes}`);
    const times = [];
    let longest = 0;
    for (let run = 0; run < 3; run++) {
      for (const [k, keys] of answers.entries()) {
        const last = k === answers.length - 1;
        if (last)
          await tab.evaluate(() => {
            delete document.getElementById("picture").dataset.redrawMs;
            window.bench.longest = 0;
          });
        await typedLine(tab, keys === "middle" ? String(Math.floor(nodes / 2)) : keys);
        if (!last) continue;
        await tab.waitForFunction(() => document.getElementById("picture").dataset.redrawMs !== undefined, null, {
          timeout: 600000,
          polling: 50,
        });
        times.push(Number(await tab.getAttribute("#picture", "data-redraw-ms")));
        longest = Math.max(longest, await tab.evaluate(() => window.bench.longest));
      }
      if (after) await typedLine(tab, after);
    }
    await tab.close();
    said.push(`${program} ${what} ${ms(median(times))} (the longest task ${ms(longest)})`);
  }
  return `at ${nodes.toLocaleString("en")} nodes: ` + said.join(", ");
}

const figures = [
  ["the code pane: with it against without it", pane],
  ["a link of 1,000 answers into sortchain", (page) => link(page, 1000)],
  [
    `a link of ${sizes.additions.toLocaleString("en")} additions into sortchain against a paste of its answers`,
    (page) => replayAgainstPaste(page, sizes.runs),
  ],
  ["a link of 1 MB of answers, a key pressed every 50 ms", longLink],
  ["the JS heap as answers are pasted into sortchain", heap],
  ["the JS heap after a link's replay into sortchain", heapAfterLinks],
  ["one step of the timeline drawn, 1,000 nodes", timelineStep],
  ["the frames of a step's motion, 1,000 nodes and an array", motion],
  ["an answer typed into the lists that keep no count, its steps described", uncountedLists],
];
const names = ["now", "before"];
for (const [what, measure] of figures.filter(([what]) => what.includes(only))) {
  console.log(what + ":");
  for (const [at, page] of pages.entries()) console.log(`  ${names[at]}: ${await measure(page)}`);
}
await browser.close();
