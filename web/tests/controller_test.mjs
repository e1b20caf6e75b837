// A run's controller under node, with a program of its own that speaks
// the page's handshake as the console's device does (a "passed" count of
// the steps passed, told before the next picture, an empty wait where the
// wait is not wanted): which
// pictures a link's replay takes, how the steps and answers are numbered
// whichever are taken, what the terminal is written and when, a run
// discarded, the picture held for a prediction, a link's line, and a
// program that reads nothing opened at its first step.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Controller } from "../controller.js";
import { Session, screenLimit } from "../session.js";
import { descriptionOf } from "../steps.js";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The picture names the answer and the step; a step stands at line 10 +
// its step of steps.cpp.
const describe = (name, answer, step) =>
  JSON.stringify({ program: name, answer, step, ...(step > 0 ? { at: { file: "steps.cpp", line: 10 + step } } : {}) });

// Each answer n takes n steps and then the program waits again; 0 ends it.
function program(log) {
  return async (name, { input, output, picture, wants, ended }) => {
    let over = false;
    const description = (answer, step) => describe(name, answer, step);
    (async () => {
      let answer = null;
      for (;;) {
        output(1, encoder.encode("Number of steps: "));
        picture("wait", wants("wait") ? description(answer, 0) : "");
        // true: all, false: none, a number: those after that many.
        const wanted = wants("step");
        const toPass = wanted === true ? 0 : wanted === false ? Infinity : wanted;
        const bytes = await input.read(100);
        if (over) return;
        answer = Number(decoder.decode(bytes));
        if (bytes.length === 0 || answer === 0) break;
        let passed = 0;
        for (let step = 1; step <= answer; step++) {
          if (step <= toPass) {
            passed++;
            continue;
          }
          if (passed > 0) picture("passed", String(passed));
          passed = 0;
          picture("step", description(answer, step));
        }
        if (passed > 0) picture("passed", String(passed));
      }
      picture("end", description(answer, 0));
      over = true;
      input.close();
      ended({ status: 0 });
    })();
    return (signal) => {
      log.push("stop " + signal);
      if (over) return;
      over = true;
      input.close();
      ended({ signal });
    };
  };
}

// A program that reads nothing: two steps, then its end.
const silent =
  () =>
  async (name, { picture, ended }) => {
    setImmediate(() => {
      for (let step = 1; step <= 2; step++) picture("step", describe(name, null, step));
      picture("end", describe(name, null, 0));
      ended({ status: 0 });
    });
    return () => {};
  };

// A timeline that notes what it was asked, and a prediction that asks
// nothing unless told to.
function views(predicting = false) {
  const log = [];
  const timeline = {};
  for (const name of ["follow", "hold", "refresh", "update", "show", "showAt", "last"])
    timeline[name] = (...args) => log.push(name + (args.length ? " " + args.join(" ") : ""));
  timeline.following = true;
  const prediction = {
    on: predicting,
    offers: [],
    answered: () => {},
    offer(before, after) {
      this.offers.push([before, after]);
      return true;
    },
  };
  return { log, timeline, prediction };
}

function start(input, { step = 0, line = null, predicting = false, run = program } = {}) {
  const seen = views(predicting);
  const controller = new Controller({
    name: "steps",
    input,
    step,
    line,
    timeline: seen.timeline,
    prediction: seen.prediction,
    run: run(seen.log),
    frame: (f) => setImmediate(f),
  });
  Object.defineProperty(seen.timeline, "entries", { get: () => controller.steps.entries });
  const told = [];
  for (const kind of [
    "terminal",
    "text",
    "drawn",
    "waiting",
    "replayed",
    "running",
    "first",
    "ended",
    "failed",
    "noStep",
  ])
    controller.addEventListener(kind, (e) =>
      told.push({ kind, detail: kind === "terminal" ? decoder.decode(e.detail) : e.detail }),
    );
  const settled = () =>
    new Promise((resolve) => {
      const done = () => resolve();
      controller.addEventListener("waiting", done, { once: true });
      controller.addEventListener("ended", done, { once: true });
    });
  const until = settled();
  controller.begin();
  return { controller, ...seen, told, until, settled };
}

const numbered = (steps) => steps.entries.map(({ number, answer, kind }) => [number, answer, kind]);

test("a link's replay takes every wait and the steps of its last answers, and numbers all", async () => {
  // 25 answers of 2 steps each: only the last replayStepsFor answers'
  // steps are taken, yet every picture keeps its number.
  const answers = Array.from({ length: 25 }, () => "2\n").join("");
  const { controller, told, until } = start(answers);
  await until;
  const steps = controller.steps;
  assert.equal(steps.count, 1 + 25 * 3);
  assert.equal(steps.passed, 5 * 2);
  const entries = numbered(steps);
  assert.deepEqual(entries.slice(0, 3), [
    [1, 0, "wait"],
    [4, 1, "wait"],
    [7, 2, "wait"],
  ]);
  assert.deepEqual(entries.slice(-3), [
    [74, 25, "step"],
    [75, 25, "step"],
    [76, 25, "wait"],
  ]);
  assert.equal(told.filter((t) => t.kind === "replayed").length, 1);
  assert.equal(
    told.filter((t) => t.kind === "running").length,
    1,
    "the views are told the program runs once for the whole replay, not at each answer",
  );
});

test("a link that names a step takes every step and shows that one once replayed", async () => {
  const { controller, log, until } = start("3\n3\n", { step: 2 });
  await until;
  assert.deepEqual(numbered(controller.steps), [
    [1, 0, "wait"],
    [2, 1, "step"],
    [3, 1, "step"],
    [4, 1, "step"],
    [5, 1, "wait"],
    [6, 2, "step"],
    [7, 2, "step"],
    [8, 2, "step"],
    [9, 2, "wait"],
  ]);
  assert.equal(log.filter((l) => l === "show 2").length, 1);
  assert.ok(log.indexOf("show 2") < log.lastIndexOf("refresh"), "the step is shown before the picture is drawn");
});

test("a link that names a line takes every step and shows the first at it, or says none stands there", async () => {
  // Answers of 1 and 3 steps: lines 11, then 11, 12, 13.
  const { controller, log, until } = start("1\n3\n", { line: { file: "steps.cpp", line: 12 } });
  await until;
  assert.equal(numbered(controller.steps).length, 7);
  assert.deepEqual(
    log.filter((l) => l.startsWith("showAt")),
    ["showAt 4"],
  );
  assert.ok(log.indexOf("showAt 4") < log.lastIndexOf("refresh"), "the step is shown before the picture is drawn");

  const none = start("1\n3\n", { line: { file: "steps.cpp", line: 14 } });
  await none.until;
  assert.deepEqual(
    none.told.filter((t) => t.kind === "noStep").map((t) => t.detail),
    [{ file: "steps.cpp", line: 14 }],
  );
  assert.ok(none.log.includes("last") && !none.log.some((l) => l.startsWith("showAt")));
});

test("a program that reads nothing opens at its first step, unless a link names one", async () => {
  const { log, until } = start("", { run: silent });
  await until;
  assert.equal(log.at(-1), "showAt 0");
  const named = start("", { run: silent, step: 2 });
  await named.until;
  assert.ok(named.log.includes("show 2") && !named.log.includes("showAt 0"), named.log.join(", "));
});

test("a link naming a step deep in a long session opens exactly there, describing little but what is kept", async () => {
  // 2,001 answers of 100 steps each: 202,102 pictures, twice the store's
  // bound of step pictures; step 100,000 is answer 991's ninth.
  const { controller, log, until } = start("100\n".repeat(2001), { step: 100000 });
  await until;
  const steps = controller.steps;
  assert.equal(steps.count, 1 + 2001 * 101);
  assert.deepEqual(
    log.filter((l) => l.startsWith("show")),
    ["show 100000"],
  );
  const entry = steps.entry(100000);
  assert.deepEqual([entry?.answer, entry?.kind], [991, "step"]);
  const { program, answer, step } = descriptionOf(entry);
  assert.deepEqual({ program, answer, step }, { program: "steps", answer: 100, step: 9 });
  assert.equal(steps.count - steps.entries.length, steps.passed, "the store let no picture go");
  assert.ok(steps.steps < steps.count / 20, "few steps were described: " + steps.steps);
  // The steps kept before it, and the rest of its answer.
  assert.ok(steps.entry(99000) && steps.entry(100000 + 91), "the steps around it are kept");
});

test("the terminal is written in one batch at the wait after a replay, and the end line after the output", async () => {
  const { controller, told, until, settled } = start("1\n1\n1\n");
  await until;
  const writes = told.filter((t) => t.kind === "terminal").map((t) => t.detail);
  assert.equal(writes.join(""), "Number of steps: 1\r\n".repeat(3) + "Number of steps: ");
  assert.ok(writes.length < 4, "the replay's output is batched, not one write a line: " + writes.length);
  // The output since the last frame goes with the text, after the picture.
  const drawn = told.findIndex((t) => t.kind === "drawn");
  assert.deepEqual(
    told.slice(drawn + 1, drawn + 4).map((t) => t.kind),
    ["terminal", "text", "waiting"],
  );

  // A person's answers go at once, each write as it comes, each telling
  // the views the program runs again; an echo of more than ASCII too.
  const waited = settled();
  controller.keys("ü\n");
  await waited;
  const ended = settled();
  controller.keys("0\n");
  await ended;
  const after = told.slice(told.findIndex((t) => t.kind === "waiting") + 1);
  assert.deepEqual(
    after.filter((t) => t.kind === "terminal").map((t) => t.detail),
    ["ü\r\n", "Number of steps: ", "0\r\n", "[exit 0]\r\n"],
  );
  assert.equal(after.filter((t) => t.kind === "running").length, 2);
  assert.deepEqual(after.at(-1), { kind: "ended", detail: { name: "steps", end: { status: 0 } } });
});

test("answers typed ahead take no pictures until the last is read, and their steps belong to the answer read", async () => {
  const { controller, until, settled } = start("");
  await until;
  const waited = settled();
  // All three are typed before the program reads the first: its steps
  // are the first answer's, not the third's.
  controller.keys("1\n2\n3\n");
  await waited;
  // The first answer's steps were asked for at the wait before the keys
  // came; at each refill after it with keys still unread nothing is
  // wanted; the wait after the last is.
  assert.deepEqual(numbered(controller.steps), [
    [1, 0, "wait"],
    [2, 1, "step"],
    [10, 3, "wait"],
  ]);
  assert.equal(controller.steps.passed, 7);
});

test("a run discarded tells its views nothing more, and its program is stopped", async () => {
  const { controller, told, log, until } = start("");
  await until;
  const before = told.length;
  controller.discard();
  controller.keys("2\n");
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(told.length, before);
  assert.deepEqual(log.slice(-1), ["stop SIGKILL"]);
  assert.deepEqual(controller.session.end, { signal: "SIGKILL" });
});

test("while predicting, a person's answer holds the picture and offers the one it led to", async () => {
  const { controller, prediction, log, until, settled } = start("", { predicting: true });
  await until;
  const waited = settled();
  controller.keys("1\n");
  await waited;
  assert.ok(log.includes("hold"));
  assert.equal(prediction.offers.length, 1);
  const [before, after] = prediction.offers[0];
  assert.deepEqual(before, { program: "steps", answer: null, step: 0 });
  assert.deepEqual(after, { program: "steps", answer: 1, step: 0 });
  // Offered, so the timeline was not told to follow after the hold.
  assert.ok(log.lastIndexOf("follow") < log.lastIndexOf("hold"));
});

// The screen's text as it was taken before it was decoded in batches:
// each write decoded as it came, each echo joined as it came, cut to its
// newest screenLimit characters past twice that.
class PieceByPiece {
  constructor() {
    this.decoder = new TextDecoder();
    this.shown = "";
    this.dropped = 0;
  }

  show(text) {
    this.shown += text;
    if (this.shown.length > 2 * screenLimit) {
      this.dropped += this.shown.length - screenLimit;
      this.shown = this.shown.slice(-screenLimit);
    }
  }
}

test("the session's screen text is the same decoded in batches as piece by piece", () => {
  // A character cut across writes, an echo after such a cut, bytes that
  // are no UTF-8, an echo not ASCII, and writes of every size, past the
  // length the text is cut at, taken now and then.
  let seed = 7;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  const pieces = [
    encoder.encode("Number of steps: "),
    encoder.encode("é—😀 over "),
    Uint8Array.of(0xe2, 0x80),
    Uint8Array.of(0x94, 0x0a),
    Uint8Array.of(0xf0),
    Uint8Array.of(0xff, 0x41),
    new Uint8Array(70000).fill(0x78),
  ];
  const typed = ["3\n", "ü\n", "", "12345678\n"];
  const session = new Session("sortchain", () => new Promise(() => {}));
  const expected = new PieceByPiece();
  const take = () => {
    assert.equal(session.takeShown(), expected.shown);
    assert.equal(session.shownDropped, expected.dropped);
    expected.shown = "";
  };
  for (let k = 0; k < 20000; k++) {
    const choice = random(10);
    if (choice < 6) {
      const bytes = pieces[random(pieces.length)];
      session.wrote(1, bytes);
      expected.show(expected.decoder.decode(bytes, { stream: true }));
    } else if (choice < 9) {
      const text = typed[random(typed.length)];
      session.typed(encoder.encode(text), "line", text, true);
      expected.show(text);
    } else if (random(20) === 0) take();
  }
  assert.ok(expected.dropped > 0, "the text was cut");
  take();
});
