// An exercise's link read back as it was made, under node:
// node --test web/tests/exercise_test.mjs
import assert from "node:assert/strict";
import test from "node:test";

import { answersOf, exerciseLink, exerciseOf, handInName, inputOf } from "../exercise.js";

const made = {
  program: "namering",
  title: "Names & a ring: 100% (try 2)",
  instructions: "Predict where the name goes; a + is a plus, ? is a question.",
  setup: ["1", "Ann Lee", "x\x04", "\x04"],
  does: "both",
  fresh: true,
  attempts: 3,
};

test("a link made of an exercise reads back as that exercise, whatever its text holds", () => {
  for (const exercise of [made, { ...made, does: "predict", fresh: false, attempts: 1, instructions: "", setup: [] }]) {
    const link = exerciseLink("file:///page/index.html", exercise);
    assert.ok(!/[ +]/.test(link.slice(link.indexOf("?"))), link);
    assert.deepEqual(exerciseOf(new URL(link).searchParams), exercise, link);
  }
  const perform = new URL(exerciseLink("https://x/", { ...made, does: "perform" })).searchParams;
  assert.equal(perform.get("perform"), "1");
  assert.equal(perform.has("predict"), false);
});

test("a link's answers: a line each, a Ctrl-D ending the one before it and staying in it", () => {
  for (const [input, answers] of [
    ["3\n5\n", ["3", "5"]],
    ["3\n5", ["3", "5"]],
    ["\n\n", ["", ""]],
    ["ab\x04\x04", ["ab\x04", "\x04"]],
    ["", []],
  ]) {
    assert.deepEqual(answersOf(input), answers, JSON.stringify(input));
    assert.deepEqual(answersOf(inputOf(answers)), answers, JSON.stringify(input));
  }
});

test("a link with no exercise, or a number of attempts out of range", () => {
  assert.equal(exerciseOf(new URLSearchParams("program=sortchain&input=3%0A")), null);
  for (const attempts of ["0", "100", "x", "1.5"])
    assert.equal(exerciseOf(new URLSearchParams("program=g&exercise=t&attempts=" + attempts)).attempts, 1);
});

test("a handed-in file is named for the exercise", () => {
  assert.equal(handInName(made), "names-a-ring-100-try-2.t");
  assert.equal(handInName({ ...made, title: "\u00e9\u00e9" }), "namering.t");
});
