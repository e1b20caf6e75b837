// The transcript tool's judge (transcript/Judge.cpp) against the page's
// own, on real pictures: every program's pictured build runs sessions (its
// step files' and random ones, some long enough to be drawn in a window),
// answers are made for the pictures around each answer and each step
// (right ones, each known mistake's, random ones, malformed ones), the
// page's functions judge them (a step as the page asks it, stepQuestion:
// one that makes a node on the picture with that node drawn), and the
// judge must give the same verdict and the same named mistake for every
// one.  Under node, with
//   DSDEMOS_JUDGE     the judge's test driver (transcript_judge_lines)
//   DSDEMOS_PICTURED  a native build, whose PROGRAM/PROGRAM_pictured it runs
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { itemsOf } from "../changes.js";
import { differences, question, valuesOf } from "../prediction.js";
import { misconception, misconceptions, stepQuestion, wrongFields } from "../stepExercise.js";

const judge = process.env.DSDEMOS_JUDGE;
const built = process.env.DSDEMOS_PICTURED;
const root = fileURLToPath(new URL("../..", import.meta.url));

// The same seed, the same cases on any node.
function generator(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state;
  };
  const random = (n) => next() % n;
  random.pick = (list) => list[random(list.length)];
  random.chance = (percent) => random(100) < percent;
  return random;
}

// The answers of each program's step files, as the tests of its steps type them.
function stepFileSessions() {
  const sessions = [];
  for (const program of readdirSync(root)) {
    const folder = path.join(root, program, "steps");
    if (!existsSync(folder)) continue;
    for (const file of readdirSync(folder).filter((name) => name.endsWith(".steps"))) {
      const lines = readFileSync(path.join(folder, file), "utf8").split("\n");
      sessions.push({ program, answers: lines.filter((line) => /^[<>] /.test(line)).map((line) => line.slice(2)) });
    }
  }
  return sessions;
}

// Random sessions of the menu programs, and long ones whose structures
// are drawn in a window.
function randomSessions(random) {
  const value = () => String(1 + random(9));
  const names = ["ann", "bob", "cat", "dan", "eve", "Ann Lee"];
  const name = () => random.pick(names);
  const menus = {
    sortchain: {
      ops: [() => ["1", value()], () => ["2"], () => ["3", value()], () => ["4", value()], () => ["5"], () => ["8"]],
      end: ["9"],
    },
    namering: {
      start: () => ["1", name(), name(), "*"],
      ops: [
        () => ["2", name()],
        () => ["3", name(), name()],
        () => ["4", name(), name()],
        () => ["5", name()],
        () => ["6", name()],
        () => ["7"],
      ],
      end: ["8"],
    },
    rankline: { ops: [() => ["1", value()], () => ["1", value()], () => ["2"], () => ["3"], () => ["4"]], end: ["5"] },
    twoends: {
      ops: [() => ["1", value(), random.pick(["1", "2"])], () => ["2", random.pick(["1", "2"])], () => ["3", "1"]],
      end: ["4"],
    },
    pilefixed: {
      ops: [() => ["1", value(), "Y"], () => ["1", value(), "Y"], () => ["2", "Y"], () => ["3", "Y"]],
      end: ["N"],
    },
    pilechain: {
      ops: [() => ["1", value(), "Y"], () => ["1", value(), "Y"], () => ["2", "Y"], () => ["3", "Y"]],
      end: ["N"],
    },
  };
  const sessions = [];
  for (const [program, menu] of Object.entries(menus)) {
    for (let run = 0; run < 4; run++) {
      const answers = menu.start ? menu.start() : [];
      for (let op = 6 + random(14); op > 0; op--) answers.push(...random.pick(menu.ops)());
      sessions.push({ program, answers: [...answers, ...menu.end] });
    }
  }
  // Past the window of 50: the long structure's far end, and a walk into it.
  const many = (count, make) => Array.from({ length: count }, make).flat();
  const long = [
    ["sortchain", [...many(56, () => ["1", String(random(90))]), "3", "95", "4", "95", "3", "0", "2"], 25],
    ["namering", ["1", ...many(55, () => `n${random(90)}`), "*", "5", "zed", "3", "zed", "yan", "6", "zed"], 25],
    ["rankline", [...many(54, () => ["1", String(random(90))]), "1", "95", "2"], 25],
    ["twoends", ["1", "50", ...many(53, () => ["1", String(random(90)), "1"]), "1", "7", "2", "2", "2", "2", "1"], 30],
    ["pilechain", [...many(53, () => ["1", String(random(90)), "Y"]), "2", "Y", "N"], 30],
    ["slotcut", ["100", ...many(100, () => String(random(90))), "80"], 100],
    ["slottrim", ["100", ...many(100, () => String(random(90)))], 100],
  ];
  for (const [program, answers, sample] of long) sessions.push({ program, answers, sample });
  // The straight-line programs with other values, lengths and positions.
  for (let run = 0; run < 3; run++) {
    const n = random(10);
    const values = many(n, value);
    sessions.push({ program: "slotput", answers: [String(n), ...values, value(), String(random(n + 3))] });
    sessions.push({ program: "slotadd", answers: [String(n), ...values, value()] });
    sessions.push({ program: "slotcut", answers: [String(n), ...values, String(random(n + 2))] });
    sessions.push({ program: "slottrim", answers: [String(n), ...values] });
    sessions.push({
      program: "rpneval",
      answers: [random.pick(["ab+c*", "abc*+", "ab-c/d*", "aa*b+"]), ...many(4, value)],
    });
  }
  return sessions;
}

// The pictures a session shows, in order: { kind, description }.
function pictures({ program, answers }) {
  const run = spawnSync(path.join(built, program, program + "_pictured"), [], {
    input: answers.map((answer) => answer + "\n").join(""),
    maxBuffer: 1 << 30,
    timeout: 120000,
  });
  assert.equal(run.error, undefined, `${program} ran`);
  return run.stderr
    .toString("utf8")
    .split("\n")
    .map((line) => /^picture (wait|step|end): (.*)$/.exec(line))
    .filter(Boolean)
    .map(([, kind, text]) => ({ kind, description: JSON.parse(text) }));
}

// The same sessions in forms the programs do not draw but the page reads:
// nodes without ids or indexes (known by their order), and a ring whose
// first record no marker names (taken as its first item).
function variants(runs) {
  const changed = (variant, program, change) =>
    runs
      .filter(({ session }) => session.program === program && !session.sample)
      .map(({ session, shown }) => {
        const copy = clone(shown);
        for (const { description } of copy) for (const part of description.parts ?? []) change(part);
        return { session: { ...session, variant }, shown: copy };
      });
  return [
    ...["sortchain", "twoends", "namering"].flatMap((program) =>
      changed(" without ids", program, (part) => {
        for (const item of part.items) delete item.id;
      }),
    ),
    ...changed(" without indexes", "rankline", (part) => {
      for (const item of part.items) delete item.index;
    }),
    ...changed(" with no first marker", "namering", (part) => {
      part.markers = part.markers.filter((marker) => marker.name !== "first");
    }),
  ];
}

// The pairs of pictures judged: each with the next (a step, or an answer
// typed ahead), each wait with the next wait or the end (a prediction), a
// few far apart, and the first after none; a long session's sampled.
function pairsOf(shown, random, sample) {
  const pairs = [[null, 0]];
  const next = [];
  for (let at = 0; at + 1 < shown.length; at++) next.push([at, at + 1]);
  pairs.push(...(sample && next.length > sample ? next.filter(() => random(next.length) < sample) : next));
  const waits = shown.map((picture, at) => (picture.kind === "step" ? -1 : at)).filter((at) => at >= 0);
  for (let at = 0; at + 1 < waits.length; at++) pairs.push([waits[at], waits[at + 1]]);
  for (let far = 0; far < 4 && shown.length > 2; far++) {
    const [from, to] = [random(shown.length), random(shown.length)];
    pairs.push([from, to]);
  }
  return pairs;
}

const clone = (value) => JSON.parse(JSON.stringify(value));

// The page's parts a prediction is read from (prediction.js's partsOf), the
// last of a title as its map holds it.
function heldPart(description, title) {
  const parts = (description?.parts ?? []).filter(
    (part) => Array.isArray(part.items) && Array.isArray(part.markers) && (part.items[0]?.index ?? 0) === 0,
  );
  return parts.findLast((part) => part.title === title);
}

// The prediction the program's picture bears out.
function rightPrediction(asked, after) {
  return asked.map(({ title, markers }) => {
    const part = heldPart(after, title);
    const own = part.markers.filter((marker) => !marker.local);
    return {
      title,
      values: valuesOf(part),
      markers: markers.map(({ name }) => ({ name, at: own.find((marker) => marker.name === name)?.at ?? null })),
    };
  });
}

const someValues = ["x", "Ann Lee", "1, 2", "0", "-1", "", "_", "5"];

// Predictions for one answer: right, as the form was, each kind of slip,
// and ones the judge must refuse.
function predictionsFor(asked, after, random) {
  const right = rightPrediction(asked, after);
  const answers = [right, asked.map(({ title, values, markers }) => ({ title, values, markers }))];
  const changed = (change) => {
    const made = clone(right);
    change(made[random(made.length)], made);
    answers.push(made);
  };
  for (let slip = 0; slip < 6; slip++) {
    changed((part) => {
      const values = part.values;
      const at = random(values.length + 1);
      if (random.chance(50))
        values[at] = random.chance(20) ? null : random.pick([...someValues, ...values.filter(Boolean)]);
      else if (values.length > 1) [values[0], values[values.length - 1]] = [values[values.length - 1], values[0]];
      else values.push(random.pick(someValues));
    });
  }
  changed((part) => part.values.push(null));
  changed((part) => part.values.pop());
  for (const move of [1, -1, null, "random"]) {
    changed((part) => {
      if (part.markers.length === 0) return;
      const marker = random.pick(part.markers);
      if (move === null) marker.at = null;
      else if (move === "random") marker.at = random(part.values.length + 2);
      else marker.at = Math.max(0, (marker.at ?? 0) + move);
    });
  }
  const texts = answers.map((answer) => ({ text: JSON.stringify(answer), said: answer }));
  // Not the parts or markers asked: refused, for one would be spared its differences.
  const refused = (change) => {
    const made = clone(right);
    change(made);
    texts.push({ text: JSON.stringify(made), said: null });
  };
  refused((made) => made.pop());
  refused((made) => made.push({ title: "other", values: [], markers: [] }));
  refused((made) => (made[0].title += "s"));
  if (right.some((part) => part.markers.length > 0))
    refused((made) => made.find((part) => part.markers.length > 0).markers.pop());
  refused((made) => made[0].markers.push({ name: "extra", at: 0 }));
  // Not readable.
  for (const text of [
    right.map(({ title, values }) => `${title}: ${values.join(" ")}`).join(" | "),
    JSON.stringify(right).slice(0, -1),
    JSON.stringify(right.map((part) => ({ ...part, values: part.values.map((value, at) => (at === 0 ? 1 : value)) }))),
    JSON.stringify(right.map((part) => ({ ...part, markers: part.markers.map(({ name }) => ({ name, at: "0" })) }))),
    JSON.stringify(right.map((part) => ({ ...part, markers: part.markers.map(({ name }) => ({ name, at: -1 })) }))),
    JSON.stringify(right.map(({ title, values }) => ({ title, values }))),
    "{}",
    "",
  ])
    if (text !== JSON.stringify(right)) texts.push({ text, said: null });
  return texts;
}

// The page's verdict of a prediction, or null where it asks nothing or
// the prediction does not answer what it asks.
function predictionVerdict(asked, said, after) {
  if (!asked || !said) return null;
  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  const shapeOf = (prediction) => prediction.map(({ title, markers }) => [title, markers.map(({ name }) => name)]);
  if (!same(shapeOf(said), shapeOf(asked))) return null;
  // The form as it was filled is no prediction: the page does not score it.
  if (
    same(
      said,
      asked.map(({ title, values, markers }) => ({ title, values, markers })),
    )
  )
    return null;
  return { right: differences(said, after).length === 0, mistake: "" };
}

// What a field may be set to: null, the items of the picture drawn, the
// indexes one off, the cells' values, and forms of a number Number() reads.
function choicesFor(field, fields, before) {
  if (field.cell !== undefined) {
    const cells = fields.filter((other) => other.cell !== undefined).map((other) => other.was);
    return ["", field.was, field.is, ...cells, "x y", " " + field.is];
  }
  const part = (before?.parts ?? []).find((each) => each.title === field.part);
  const items = itemsOf(part ?? {}).map((item) => String(item.index));
  const near = [field.is, field.was]
    .filter((value) => value !== "")
    .flatMap((value) => [String(Number(value) + 1), String(Number(value) - 1)]);
  // One off as Number() reads it, however it is written.
  const spelt = near
    .filter((value) => Number(value) >= 0)
    .flatMap((value) => [
      ` ${value} `,
      `0x${Number(value).toString(16)}`,
      `${value}.0`,
      `\u00a0${value}\n`,
      `${value}e0`,
    ]);
  return ["", field.was, ...items, ...near, ...spelt, "Infinity", "a", "1_0"];
}

// Performed steps for one step asked: right, left undone, each field
// slipped, random ones, and ones whose fields are not those asked.
function stepsFor(fields, before, random) {
  const right = Object.fromEntries(fields.map((field) => [field.name, field.is]));
  const answers = [right, Object.fromEntries(fields.map((field) => [field.name, field.was]))];
  const slipped = (field, value) => answers.push({ ...right, [field.name]: value });
  const some = fields.length > 12 ? fields.filter(() => random(fields.length) < 12) : fields;
  for (const field of some) {
    if (field.was !== field.is) slipped(field, field.was);
    const choices = choicesFor(field, fields, before).filter((value) => value !== field.is);
    for (let slip = 0; slip < 2 && choices.length > 0; slip++) slipped(field, random.pick(choices));
  }
  for (let run = 0; run < 4; run++) {
    const answer = { ...right };
    for (const field of fields)
      if (random.chance(30)) answer[field.name] = random.pick(choicesFor(field, fields, before));
    answers.push(answer);
  }
  const texts = answers.map((answer) => ({ answer, text: JSON.stringify({ step: 1 + random(3), fields: answer }) }));
  const refused = (fields) => texts.push({ answer: null, text: JSON.stringify({ step: 1, fields }) });
  const [first] = fields;
  refused(Object.fromEntries(Object.entries(right).filter(([name]) => name !== first.name)));
  refused({ ...right, "link:9999": "" });
  refused({ ...right, [first.name]: 0 });
  texts.push({ answer: null, text: JSON.stringify({ fields: right }) });
  texts.push({ answer: null, text: JSON.stringify({ step: 0, fields: right }) });
  texts.push({ answer: null, text: JSON.stringify(right) });
  return texts;
}

// The page's verdict of a step, its form's values trimmed as it reads them.
function stepVerdict(fields, given, after) {
  if (!fields || !given) return null;
  const answer = Object.fromEntries(Object.entries(given).map(([name, value]) => [name, value.trim()]));
  const names = new Set(fields.map((field) => field.name));
  if (names.size !== Object.keys(answer).length || Object.keys(answer).some((name) => !names.has(name))) return null;
  if (wrongFields(fields, answer).length === 0) return { right: true, mistake: "" };
  return { right: false, mistake: misconception(fields, answer, (after?.parts ?? [])[0]?.shape) ?? "" };
}

// Whether a picture reaches past the window drawn: a marker or a link at
// an index it does not show.
function pastWindow(description) {
  return (description?.parts ?? []).some((part) => {
    const shown = new Set((part.items ?? []).map((item) => item.index));
    const ends = [...(part.markers ?? []).map((marker) => marker.at), ...(part.links ?? []).map((link) => link.to)];
    return ends.some((at) => at !== null && at !== undefined && !shown.has(at));
  });
}

test("the transcript tool's judge gives the page's verdict and named mistake on every answer", () => {
  assert.ok(judge && existsSync(judge), "DSDEMOS_JUDGE names the judge's driver");
  assert.ok(built && existsSync(built), "DSDEMOS_PICTURED names a native build");
  const random = generator(20270104);
  const lines = [];
  const cases = [];
  let kept = 0;
  const runs = [...stepFileSessions(), ...randomSessions(random)].map((session) => {
    const shown = pictures(session);
    assert.ok(shown.length > 0, `${session.program} showed pictures`);
    return { session, shown };
  });
  for (const { session, shown } of [...runs, ...variants(runs)]) {
    const first = kept;
    for (const { description } of shown) lines.push(JSON.stringify({ picture: description }));
    kept += shown.length;
    for (const [from, to] of pairsOf(shown, random, session.sample)) {
      const before = from === null ? null : shown[from].description;
      const after = shown[to].description;
      const numbers = { before: from === null ? null : first + from, after: first + to };
      const where = `${session.program}${session.variant ?? ""} [${session.answers.join(" ")}] pictures ${from}, ${to}`;
      const window = pastWindow(after);
      const add = (kind, text, expected, said) => {
        lines.push(JSON.stringify({ kind, ...numbers, text }));
        cases.push({ kind, text, expected, where, said, window });
      };
      const asked = question(before, after);
      add("rightPrediction", "", asked && rightPrediction(asked, after));
      if (asked) {
        assert.equal(differences(rightPrediction(asked, after), after).length, 0, where);
        for (const { text, said } of predictionsFor(asked, after, random))
          add("prediction", text, predictionVerdict(asked, said, after), text);
      } else {
        add("prediction", JSON.stringify([{ title: "list", values: [], markers: [] }]), null);
      }
      // As the page asks it: a node-making step on the picture with its node drawn.
      const step = stepQuestion(before, after);
      const fields = step ? step.fields : null;
      const made = step && step.before !== before ? session.program : null;
      add(
        "rightStep",
        "",
        fields && { step: 1, fields: Object.fromEntries(fields.map((field) => [field.name, field.is])) },
      );
      cases.at(-1).made = made;
      if (fields) {
        for (const { answer, text } of stepsFor(fields, step.before, random)) {
          add("step", text, stepVerdict(fields, answer, after), fields);
          cases.at(-1).made = made;
        }
      } else {
        add("step", JSON.stringify({ step: 1, fields: {} }), null);
      }
    }
  }
  const run = spawnSync(judge, [], { input: lines.join("\n") + "\n", maxBuffer: 1 << 30 });
  assert.equal(run.status, 0, run.stderr.toString());
  const got = run.stdout
    .toString("utf8")
    .trimEnd()
    .split("\n")
    .map((line) => JSON.parse(line));
  assert.equal(got.length, cases.length, "one verdict a case");

  const disagreements = [];
  const met = new Map();
  const count = (key) => met.set(key, (met.get(key) ?? 0) + 1);
  for (const [at, each] of cases.entries()) {
    const judged = each.kind.startsWith("right") && typeof got[at] === "string" ? JSON.parse(got[at]) : got[at];
    try {
      assert.deepStrictEqual(judged, each.expected);
    } catch {
      disagreements.push({ ...each, judged });
    }
    const verdict = each.expected;
    if (each.kind === "prediction" || each.kind === "step")
      count(`${each.kind} ${verdict === null ? "refused" : verdict.right ? "right" : `wrong ${verdict.mistake}`}`);
    if (each.kind === "rightStep" && verdict && Object.keys(verdict.fields).some((name) => name.includes("@")))
      count("a later part's step");
    if (each.kind.startsWith("right") && verdict && each.window) count(`${each.kind} past a window`);
    if (each.made && verdict)
      count(`${each.kind === "step" ? (verdict.right ? "right" : "wrong") : "asked"} node made in ${each.made}`);
  }
  const shown = disagreements
    .slice(0, 5)
    .map((each) => JSON.stringify(each, null, 1).slice(0, 3000))
    .join("\n");
  assert.equal(disagreements.length, 0, `${disagreements.length} of ${cases.length} disagree, the first:\n${shown}`);

  // The cases reach every verdict: each named mistake, and the wrong
  // answers the page names none for.
  for (const kind of [
    "prediction right",
    "prediction wrong ",
    "prediction refused",
    "step right",
    "step wrong ",
    "step refused",
    "a later part's step",
    "rightPrediction past a window",
    "rightStep past a window",
    ...Object.keys(misconceptions).map((name) => `step wrong ${name}`),
    ...["sortchain", "namering", "pilechain", "twoends", "rankline"].flatMap((program) =>
      ["asked", "right", "wrong"].map((kind) => `${kind} node made in ${program}`),
    ),
  ])
    assert.ok(met.get(kind) > 0, `no case of ${kind}: ${JSON.stringify([...met])}`);
});
