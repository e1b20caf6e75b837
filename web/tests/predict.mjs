// Predicting in a real browser: a link's answers replay, the learner
// types the next, predicts the structure in the form and checks it
// against the program's own picture.  Usage: node predict.mjs CHECK, one
// of shapes, programs, link, keyboard, planted.
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import {
  env,
  out,
  check,
  same,
  openPage,
  openReplayed,
  settle,
  resize,
  typeLines,
  pasteInto,
  savedTranscript,
  nativeTranscript,
  runChecks,
  accessibilityViolations,
  answersPart,
  transcriptAnswers,
} from "./harness.mjs";
import { withoutCommand } from "./transcript.mjs";

// A transcript of the program's cut where the link's session ends: its
// first `replays` answers replayed, the next `types` typed by the learner.
function partsOf(program, session, replays, types) {
  return {
    replayed: answersPart(program, session, 0, replays),
    typed: answersPart(program, session, replays, replays + types),
  };
}

// Opens a link's session with predicting on, then types the learner's
// answers; the question is asked at the last of them.
async function askedAfter(program, replayed, typed, at) {
  const page = await openPage(`?program=${program}&input=${encodeURIComponent(replayed)}&predict=1`, at);
  await page.waitForFunction(
    () =>
      document.body.dataset.playback === "done" ||
      document.body.dataset.state === "ended" ||
      !document.getElementById("prediction-panel").hidden,
    null,
    { timeout: 20000 },
  );
  if (typed) {
    await page.click("#terminal");
    await typeLines(page, typed);
  }
  const asked = await page.waitForSelector("#prediction-panel:not([hidden])", { timeout: 20000 }).then(
    () => true,
    () => false,
  );
  check(`${program}: a question after ${JSON.stringify(typed)}`, asked);
  return asked ? page : null;
}

// The form's fields for each part, as the question filled them.
const asked = (page) =>
  page.$$eval("#prediction fieldset", (sets) =>
    Object.fromEntries(
      sets.map((set) => [
        set.dataset.part,
        {
          values: set.querySelector("[name=values]").value,
          markers: Object.fromEntries(
            [...set.querySelectorAll("select")].map((select) => [
              select.name.slice("marker:".length),
              select.value === "" ? null : Number(select.value) + 1,
            ]),
          ),
        },
      ]),
    ),
  );

// The values drawn in the picture's first structure, in data-index order.
const drawn = (page) =>
  page.evaluate(() => {
    const items = [...(document.querySelector("#picture svg")?.querySelectorAll("[data-index]") ?? [])];
    return items
      .sort((a, b) => a.dataset.index - b.dataset.index)
      .map((item) => item.dataset.value)
      .join(" ")
      .trim();
  });

// Fills the form as a learner does (values by part, a marker at a
// position counted from 1 or at null), checks, and reads the verdict.
async function predict(page, prediction) {
  for (const [part, { values, markers = {} }] of Object.entries(prediction)) {
    const set = `#prediction fieldset[data-part="${part}"]`;
    if (values !== undefined) await page.fill(`${set} [name=values]`, values);
    for (const [name, at] of Object.entries(markers))
      await page.selectOption(`${set} [name="marker:${name}"]`, at === null ? "" : String(at - 1));
  }
  await page.click("#prediction [type=submit]");
  return verdict(page);
}

async function verdict(page) {
  await page.waitForSelector("#verdict[data-right]");
  return page.evaluate(() => {
    const element = document.getElementById("verdict");
    return {
      right: element.dataset.right,
      wrong: [...element.querySelectorAll("[data-wrong]")].map((item) => item.dataset.wrong),
      said: [...element.querySelectorAll("[data-wrong]")].map((item) => item.textContent),
      // The places the table beside the prediction marks.
      marked: [...document.querySelectorAll("#prediction .comparison tr:first-child .wrong")].map(
        (cell) => cell.dataset.place,
      ),
    };
  });
}

// For each shape, a session (a transcript, the answers replayed and then
// typed): what the question shows first, what the picture keeps
// meanwhile, a right prediction and a typical wrong one.
const shapes = [
  {
    shape: "chain",
    program: "sortchain",
    session: ["5-added-between-3-and-7", 8, 2],
    shows: { list: { values: "1 3 7 9", markers: { head: 1 } } },
    right: { list: { values: "1 3 5 7 9" } },
    wrong: { list: { values: "5 1 3 7 9" } },
    wrongAt: ["position 1", "position 2", "position 3"],
    says: "position 3: you said 3, the program holds 5",
    holds: "1 3 5 7 9",
  },
  {
    shape: "ring",
    program: "namering",
    session: ["dan-then-eve-at-the-end", 2, 2],
    shows: { ring: { values: "Ann Bob Cy", markers: { first: 1, rear: 3 } } },
    right: { ring: { values: "Ann Bob Cy Dan", markers: { rear: 4 } } },
    wrong: { ring: { values: "Ann Bob Cy Dan" } },
    wrongAt: ["rear"],
    says: "rear: you said Cy (position 3), it is Dan (position 4)",
    holds: "Ann Bob Cy Dan",
  },
  {
    shape: "cells",
    program: "pilefixed",
    session: ["a-removed-value-is-no-longer-listed-the-next-push-takes-its", 3, 2],
    shows: { stack: { values: "1", markers: { top: 1 } } },
    right: { stack: { values: "1 2", markers: { top: 2 } } },
    wrong: { stack: { values: "1 2" } },
    wrongAt: ["top"],
    says: "top: you said 1 (stack[0]), it is 2 (stack[1])",
    holds: "1 2",
  },
  {
    shape: "table",
    program: "gridecho",
    session: ["1-to-9-on-one-line", 0, 1],
    shows: { grid: { values: "", markers: {} } },
    right: { grid: { values: "1 2 3 4 5 6 7 8 9" } },
    wrong: { grid: { values: "1 4 7 2 5 8 3 6 9" } },
    wrongAt: ["grid[0][1]", "grid[0][2]", "grid[1][0]", "grid[1][2]", "grid[2][0]", "grid[2][1]"],
    says: "grid[0][1]: you said 4, the program holds 2",
    holds: "1 2 3 4 5 6 7 8 9",
  },
  {
    shape: "rpneval's stack",
    program: "rpneval",
    session: ["the-sum-of-2-and-3", 2, 1],
    shows: { expression: { values: "a b +", markers: { asked: 2 } }, stack: { values: "", markers: { top: null } } },
    // The result popped, the stack is empty again.
    right: { expression: { markers: { asked: null } }, stack: { values: "", markers: { top: null } } },
    wrong: { expression: { markers: { asked: null } }, stack: { values: "2 3", markers: { top: 2 } } },
    wrongAt: ["stack[0]", "stack[1]", "top"],
    says: "stack[1]: you said 3, the program holds nothing",
    holds: "a b +",
  },
];

async function shapesCheck() {
  for (const { shape, program, session, shows, right, wrong, wrongAt, says, holds } of shapes) {
    const { replayed, typed } = partsOf(program, ...session);
    for (const [what, prediction, expected] of [
      ["right", right, []],
      ["wrong", wrong, wrongAt],
    ]) {
      const page = await askedAfter(program, replayed, typed);
      if (!page) continue;
      const before = await drawn(page);
      same(
        `${shape}: the question shows the structure as it was`,
        JSON.stringify(shows),
        JSON.stringify(await asked(page)),
      );
      const result = await predict(page, prediction);
      same(
        `${shape}, ${what} prediction: the verdict`,
        JSON.stringify({ right: expected.length ? "no" : "yes", wrong: expected }),
        JSON.stringify({ right: result.right, wrong: result.wrong }),
      );
      if (what === "wrong") {
        check(`${shape}: the difference is said in words`, result.said.includes(says), result.said.join("\n"));
        await resize(page, 1600, 900);
        await page.screenshot({ path: join(out, `screenshot-predict-${program}.png`) });
      }
      same(
        `${shape}, ${what}: the positions marked beside the prediction`,
        expected.filter((wrong) => /^position |\[/.test(wrong)).join(", "),
        result.marked.join(", "),
      );
      same(`${shape}: until Check the picture shows the structure as it was`, Object.values(shows)[0].values, before);
      same(`${shape}: Check draws the program's picture`, holds, await drawn(page));
      same(
        `${shape}, ${what}: the count`,
        `Predictions: 1 made, ${expected.length ? 0 : 1} right`,
        await page.textContent("#predictions"),
      );
      check(`${shape}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
      await page.close();
    }
  }
}

// One prediction for every program, each right: a transcript of the
// program's, the answers replayed and then typed, and the prediction.
const programs = [
  ["sortchain", ["5-added-at-the-head-of-1-3-7-9", 8, 2], { list: { values: "5 1 3 7 9" } }],
  [
    "namering",
    ["at-the-beginning-then-at-the-end", 2, 2],
    { ring: { values: "Dan Ann Bob Cy", markers: { rear: 4 } } },
  ],
  ["rankline", ["2-inserted-into-5-and-8-goes-in-front", 4, 2], { queue: { values: "2 5 8" } }],
  [
    "twoends",
    ["one-added-then-one-at-each-end-then-the-front-deleted", 2, 1],
    { queue: { values: "2 3 4", markers: { rear: 3 } } },
  ],
  [
    "pilefixed",
    ["a-removed-value-is-no-longer-listed-the-next-push-takes-its", 6, 1],
    { stack: { values: "1", markers: { top: 1 } } },
  ],
  ["pilechain", ["the-listing-goes-from-the-top-down-kept-from-pass-to-pass", 3, 2], { stack: { values: "2 1" } }],
  [
    "rpneval",
    ["the-sum-of-2-and-3", 0, 1],
    { expression: { values: "a b +", markers: { asked: 1 } }, stack: { markers: { top: null } } },
  ],
  ["slotput", ["position-2", 3, 1], { array: { values: "1 9 2 3", markers: { inserted: 2 } } }],
  ["slotadd", ["the-value-goes-after-the-last-element", 2, 1], { array: { values: "1 2 3 9", markers: { added: 4 } } }],
  ["slotcut", ["position-2", 2, 1], { array: { values: "5 7 8", markers: { deleted: 2 } } }],
  ["slottrim", ["the-last-element-goes", 1, 1], { array: { values: "5 6 7", markers: { deleted: 4 } } }],
  ["gridecho", ["1-to-9-on-one-line", 0, 1], { grid: { values: "1 2 3 4 5 6 7 8 9" } }],
  ["addrwalk", ["six-elements-each-at-its-address", 0, 0], { array: { values: "10 20 30 40 50 60" } }],
  ["sumfive", ["negative-elements-are-added-with-their-sign", 0, 1], { array: { values: "-1 -2 -3 -4 5" } }],
  ["tenecho", ["1-to-10-on-one-line", 0, 1], { array: { values: "1 2 3 4 5 6 7 8 9 10" } }],
  ["greeter", ["the-three-texts-run-together-with-no-line-end", 0, 0], { texts: { values: "Hello!, How are, you" } }],
];

async function programsCheck() {
  same(
    "every program has its prediction",
    env.DSDEMOS_PROGRAMS.split(",").sort().join(" "),
    programs
      .map(([program]) => program)
      .sort()
      .join(" "),
  );
  for (const [program, session, prediction] of programs) {
    const { replayed, typed } = partsOf(program, ...session);
    const page = await askedAfter(program, replayed, typed);
    if (!page) continue;
    const result = await predict(page, prediction);
    same(
      `${program}: the prediction is right`,
      JSON.stringify({ right: "yes", said: [] }),
      JSON.stringify({ right: result.right, said: result.said }),
    );
    check(`${program}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// A link replays its answers without a question, and predicting starts
// at the first answer typed; the saved session is the program's alone,
// and the link to it carries predict=1.  An answer that changes nothing
// asks nothing, and an answer typed while a question is open passes it
// over.  The switch turned on mid-session asks from the next answer; of a
// long list the values drawn are predicted; a long paste is one question.
async function linkCheck() {
  // A session of sortchain's, its first six answers the link's, the rest
  // typed a few at a time.
  const session = "7-1-and-9-then-3-added-with-a-count-between";
  const typedFrom = (first, end) => answersPart("sortchain", session, first, end);
  const replayed = typedFrom(0, 6);
  const page = await openPage(`?program=sortchain&input=${encodeURIComponent(replayed)}&predict=1`);
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  check("no question while the link replays", await page.isHidden("#prediction-panel"));
  same("the replay's picture is drawn", "9 1 7", await drawn(page));
  await page.click("#terminal");
  await typeLines(page, typedFrom(6, 8));
  await settle(page);
  check("an answer that changes nothing asks nothing", await page.isHidden("#prediction-panel"));
  await typeLines(page, typedFrom(8, 9));
  await page.waitForSelector("#prediction-panel:not([hidden])");
  same("the first answer typed that changes the list asks", "9 1 7", (await asked(page)).list.values);
  same("meanwhile the picture shows the list as it was", "9 1 7", await drawn(page));
  await page.click("#terminal");
  await typeLines(page, typedFrom(9, 10));
  await settle(page);
  check("an answer typed at the terminal passes the question over", await page.isHidden("#prediction-panel"));
  same("and the held picture is drawn", "3 9 1 7", await drawn(page));
  same(
    "a question passed over is not counted",
    "0 0",
    await page.$eval("#predictions", (count) => count.dataset.made + " " + count.dataset.right),
  );
  const predicting = async () => new URL(await page.getAttribute("#share", "href")).searchParams.get("predict");
  same("the link to the session carries predict=1", "1", await predicting());
  await typeLines(page, typedFrom(10));
  await settle(page);
  const answers = transcriptAnswers("sortchain", session);
  same(
    "the saved session is the program's alone",
    withoutCommand(nativeTranscript("sortchain", answers)),
    withoutCommand(await savedTranscript(page)),
  );
  await page.uncheck("#predict");
  same("the switch off, the link carries no predict", null, await predicting());
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();

  // Of a list longer than the drawn window, the values drawn are asked;
  // generated, as sixty additions read no better written out.
  const list = Array.from({ length: 60 }, (_, at) => at + 1);
  const atHead = list.map((_, at) => `1\n${60 - at}\n`).join("");
  const long = await askedAfter("sortchain", atHead, "1\n0\n");
  if (long) {
    same("a long list: the values drawn are asked", list.slice(0, 50).join(" "), (await asked(long)).list.values);
    const result = await predict(long, { list: { values: [0, ...list.slice(0, 49)].join(" ") } });
    same("and predicted", "yes", result.right);
    await long.close();
  }

  // The switch turned on while the program waits asks at the next answer.
  const switched = await openPage("?program=pilechain");
  await settle(switched);
  check("the switch starts off", !(await switched.isChecked("#predict")) && (await switched.isHidden("#predictions")));
  await switched.check("#predict");
  same("turned on, the count shows", "Predictions: 0 made, 0 right", await switched.textContent("#predictions"));
  await switched.click("#terminal");
  await typeLines(
    switched,
    answersPart("pilechain", "pop-returns-the-last-value-pushed-and-leaves-the-one-below", 0, 2),
  );
  await switched.waitForSelector("#prediction-panel:not([hidden])");
  same(
    "and the next answer asks",
    "yes",
    (await predict(switched, { stack: { values: "4", markers: { start: 1 } } })).right,
  );
  await switched.close();

  // A paste of many answers, more than the terminal's buffer holds, is one
  // question, about the list before it: 1 3 7 9, the first eight answers
  // of a session of sortchain's.
  const built = answersPart("sortchain", "5-added-between-3-and-7", 0, 8);
  const pasted = await openPage(`?program=sortchain&input=${encodeURIComponent(built)}&predict=1`);
  await pasted.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  await pasteInto(pasted, "1\n0\n".repeat(1100));
  await pasted.waitForSelector("#prediction-panel:not([hidden])", { timeout: 20000 });
  same("a paste: the question is about the list before it", "1 3 7 9", (await asked(pasted)).list.values);
  same(
    "a paste: its predicted outcome is right",
    "yes",
    (await predict(pasted, { list: { values: "0 ".repeat(50) } })).right,
  );
  await pasted.close();
}

// Keyboard alone: the question leaves the focus at the terminal, Escape
// moves to its values, Tab reaches each labelled field, Enter checks, the
// verdict is a live region and the focus goes back to the terminal;
// Escape skips.  axe-core finds nothing wrong with the question or the
// verdict.
async function keyboardCheck() {
  // namering's session: its ring of three replayed, Dan then Eve typed.
  const part = (first, end) => answersPart("namering", "dan-then-eve-at-the-end", first, end);
  const page = await openReplayed("namering", part(0, 2), "&predict=1");
  await page.click("#terminal");
  await typeLines(page, part(2, 4));
  await page.waitForSelector("#prediction-panel:not([hidden])");
  const focused = () =>
    page.evaluate(() => {
      const field = document.activeElement;
      return (field.name || field.id || field.tagName) + " | " + (field.labels?.[0]?.firstChild.textContent ?? "");
    });
  check("the question leaves the focus at the terminal", await atTerminal(page));
  await page.keyboard.press("Escape");
  same(
    "Escape moves to its labelled values",
    "values | Values in order, from the first record, once round",
    await focused(),
  );
  const violations = async (what) => {
    const found = await accessibilityViolations(page);
    check(`${what}: axe-core finds no violation`, found.length === 0, found.join("\n"));
  };
  await violations("the question");
  await page.keyboard.press("End");
  await page.keyboard.type(" Dan");
  await page.keyboard.press("Tab");
  same("Tab goes on to the first marker", "marker:first | Where first stands", await focused());
  await page.keyboard.press("Tab");
  same("then to the next", "marker:rear | Where rear stands", await focused());
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Enter");
  const result = await verdict(page);
  same("Enter in the values checks the prediction", "yes", result.right);
  same("the verdict is announced", "status", await page.getAttribute("#verdict", "role"));
  same("the focus goes to the way back", "prediction-done | ", await focused());
  await violations("the verdict");
  await resize(page, 390, 844);
  check(
    "on a phone the checked prediction fits the width",
    await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
    String(await page.evaluate(() => document.documentElement.scrollWidth)),
  );
  await page.keyboard.press("Enter");
  check("which leads to the terminal", await atTerminal(page));
  await typeLines(page, part(4, 6));
  await page.waitForSelector("#prediction-panel:not([hidden])");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Escape");
  check("Escape there skips the question", await page.isHidden("#prediction-panel"));
  check("and goes back to the terminal", await atTerminal(page));
  same("the skipped answer's picture is drawn", "Ann Bob Cy Dan Eve", await drawn(page));
  same("the count shows one made, one right", "Predictions: 1 made, 1 right", await page.textContent("#predictions"));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

const atTerminal = (page) => page.evaluate(() => document.activeElement.closest("#terminal") !== null);

// A question never traps: it names what was done; keys typed at the
// terminal while it is open go to the program and pass it over; the
// timeline taken past the step it asks at withdraws it, unscored; the
// form checked as it was filled is not scored.  sortchain's list 1 3 7 9
// replayed, 5 added at its place.
async function trapCheck() {
  const { replayed, typed } = partsOf("sortchain", "5-added-between-3-and-7", 8, 2);
  const count = (page) => page.$eval("#predictions", (element) => element.dataset.made);
  const page = await askedAfter("sortchain", replayed, typed);
  if (!page) return;
  same(
    "the question names the answer and the call it ran",
    "Predict: You added 5 with addNode: what does the list hold now?",
    await page.textContent("#prediction-heading"),
  );
  await page.focus("#prediction [name=values]");
  await page.click("#prediction [type=submit]");
  check("the form checked as it was filled is not scored", !(await page.$("#verdict[data-right]")));
  same("and not counted", "0", await count(page));
  check("it says why", (await page.textContent("#verdict")).includes("still holds the structure as it was"));
  const at = () => page.$eval("#timeline", (timeline) => Number(timeline.dataset.at));
  const asked = await at();
  await page.click("[data-control=forward]");
  check("the timeline past the question's step withdraws it", await page.isHidden("#prediction-panel"));
  same("unscored", "0", await count(page));
  same("the timeline stays where it was taken", asked + 1, await at());
  await page.close();

  // Keys typed at the terminal go to the program: "1" and Enter, the
  // next choice, reach the program and ask for a value.
  const typing = await askedAfter("sortchain", replayed, typed);
  if (!typing) return;
  check("the focus stays at the terminal", await atTerminal(typing));
  await typing.keyboard.type("1");
  check("a key typed at the terminal passes the question over", await typing.isHidden("#prediction-panel"));
  same("and the answer's picture is drawn", "1 3 5 7 9", await drawn(typing));
  await typing.keyboard.press("Enter");
  await settle(typing);
  await typing.evaluate(() => (document.querySelector("details.session-text").open = true));
  check(
    "the key went to the program, which asks for the value",
    (await typing.textContent("#screen-text")).endsWith("Select choice: 1\nEnter data: "),
    JSON.stringify((await typing.textContent("#screen-text")).slice(-60)),
  );
  same("nothing was scored", "0", await count(typing));
  check("the page threw no error", typing.errors.length === 0, typing.errors.join("\n"));
  await typing.close();
}

// The same right prediction, judged against a sortchain with a fault
// planted in its addNode, is wrong where the planted program put the
// value.  The list is built at the head, which the fault leaves alone.
async function plantedCheck() {
  const planted = pathToFileURL(env.DSDEMOS_PLANTED_PAGE).href;
  for (const [where, url, expected] of [
    ["the real sortchain", undefined, []],
    ["the planted sortchain", planted, ["position 1", "position 2", "position 3"]],
  ]) {
    const { replayed, typed } = partsOf("sortchain", "5-added-between-3-and-7-of-a-list-built-at-the-head", 8, 2);
    const page = await askedAfter("sortchain", replayed, typed, url);
    if (!page) continue;
    same(`${where}: the list before the answer`, "1 3 7 9", (await asked(page)).list.values);
    const result = await predict(page, { list: { values: "1 3 5 7 9" } });
    same(
      `${where}: the verdict on 1 3 5 7 9`,
      JSON.stringify({ right: expected.length ? "no" : "yes", wrong: expected }),
      JSON.stringify({ right: result.right, wrong: result.wrong }),
    );
    await page.close();
  }
}

await runChecks({
  shapes: shapesCheck,
  programs: programsCheck,
  link: linkCheck,
  keyboard: keyboardCheck,
  planted: plantedCheck,
  trap: trapCheck,
});
