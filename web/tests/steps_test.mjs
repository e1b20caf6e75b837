// The timeline's store under node: every picture kept reads back as it
// came, and past its bounds it lets the oldest step pictures go first,
// then the oldest pictures at waits, never the newest.
import assert from "node:assert/strict";
import { test } from "node:test";

import { bounds, Steps, textOf } from "../steps.js";

// A list of n nodes as a program describes it, current at one of them.
function picture(n, current, step) {
  const items = Array.from({ length: Math.min(n, 50) }, (_, i) => ({
    index: i,
    id: "0x" + (4096 + 16 * i).toString(16),
    value: String(i * 7),
  }));
  return JSON.stringify({
    program: "sortchain",
    ...(step ? { step } : {}),
    parts: [
      { shape: "chain", title: "list", count: n, items, markers: [{ name: "current", at: current, local: true }] },
    ],
  });
}

// A session of answers, each adding a node after walking the list: the
// pictures as they came, with their kind and answer.
function session(answers) {
  const pictures = [];
  for (let answer = 0; answer < answers; answer++) {
    pictures.push(["wait", picture(answer, null), answer]);
    for (let at = 0; at < answer; at++)
      pictures.push(["step", picture(answer, at, `current moves to ${at * 7}`), answer]);
  }
  return pictures;
}

function record(steps, pictures) {
  const texts = new Map();
  for (const [kind, text, answer] of pictures) texts.set(steps.record(kind, text, answer).number, text);
  return texts;
}

test("every picture kept reads back as it came, numbered in order", () => {
  const steps = new Steps();
  const pictures = session(40);
  const texts = record(steps, pictures);
  assert.equal(steps.count, pictures.length);
  assert.deepEqual(
    steps.entries.map((entry) => entry.number),
    pictures.map((_, at) => at + 1),
  );
  for (const entry of steps.entries) assert.equal(textOf(entry), texts.get(entry.number), `picture ${entry.number}`);
  assert.deepEqual(steps.entry(5), steps.entries[4]);
});

test("a step that moves a marker costs what it changed, not the whole picture", () => {
  const steps = new Steps();
  record(steps, session(40));
  const whole = picture(39, 1).length;
  assert.ok(
    steps.characters < (steps.count * whole) / 4,
    `${steps.characters} characters for ${steps.count} pictures of ${whole}`,
  );
});

test("past the bound on steps the oldest step pictures go, and the waits stay", () => {
  const steps = new Steps({ maxSteps: 200, maxCharacters: Infinity });
  const pictures = session(40);
  const texts = record(steps, pictures);
  assert.ok(steps.steps <= 200);
  const waits = pictures.filter(([kind]) => kind === "wait").length;
  assert.equal(steps.entries.filter((entry) => entry.kind === "wait").length, waits);
  assert.ok(steps.stepsFrom > 1);
  for (const entry of steps.entries) {
    assert.ok(
      entry.kind === "wait" || entry.number >= steps.stepsFrom,
      `step ${entry.number} before ${steps.stepsFrom}`,
    );
    assert.equal(textOf(entry), texts.get(entry.number), `picture ${entry.number}`);
  }
  assert.equal(steps.newest().number, pictures.length);
});

test("past the bound on characters the oldest waits go too, the newest kept", () => {
  const steps = new Steps({ maxSteps: Infinity, maxCharacters: 20000 });
  const pictures = session(60);
  const texts = record(steps, pictures);
  assert.ok(steps.characters <= 20000, `${steps.characters} characters kept`);
  assert.ok(steps.entries[0].number > 1 && steps.entries[0].kind !== undefined);
  for (const entry of steps.entries) assert.equal(textOf(entry), texts.get(entry.number), `picture ${entry.number}`);
  assert.equal(steps.newest().number, pictures.length);
  assert.equal(steps.placeOf(1), 0);
  assert.equal(steps.entry(1), null);
});

test("one picture larger than the bound is still kept, as the newest", () => {
  const steps = new Steps({ maxSteps: Infinity, maxCharacters: 100 });
  const texts = record(steps, session(3));
  assert.equal(steps.entries.length, 1);
  assert.equal(textOf(steps.newest()), texts.get(steps.count));
});

test("a picture passed is counted, not kept, and the next keeps its number", () => {
  const steps = new Steps();
  steps.record("wait", picture(0, null), 0);
  steps.pass(2);
  const after = steps.record("wait", picture(1, null), 1);
  assert.equal(after.number, 4);
  assert.deepEqual(
    steps.entries.map((entry) => entry.number),
    [1, 4],
  );
  assert.equal(textOf(after), picture(1, null));
  assert.equal(steps.passed, 2);
});

test("the bound on steps keeps 100,000 step pictures, and the next lets the oldest go", () => {
  // The characters are not bounded here, so that only the step bound counts.
  const steps = new Steps({ ...bounds, maxCharacters: Infinity });
  steps.record("wait", picture(3, null), 0);
  for (let at = 0; at < 100000; at++) steps.record("step", picture(3, at % 3, `step ${at}`), 0);
  assert.equal(steps.steps, 100000);
  assert.equal(steps.stepsFrom, 1);
  steps.record("step", picture(3, 0, "one more"), 0);
  assert.ok(steps.steps < 100000, `${steps.steps} step pictures kept`);
  assert.ok(steps.stepsFrom > 1);
  assert.equal(textOf(steps.newest()), picture(3, 0, "one more"));
});
