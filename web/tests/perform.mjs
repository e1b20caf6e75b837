// Doing each step in a real browser: a link's answers replay with the
// switch on, the learner types the next answer and does each of its
// steps in #step-exercise, checked against the program's own steps.
// Usage: node perform.mjs CHECK, one of programs, mistakes, keyboard, touch,
// fresh, planted, paste, lines, exercise, both.
import {
  doStep,
  check,
  same,
  typeLines,
  settle,
  nativePictures,
  transcriptAnswers,
  accessibilityViolations,
  runChecks,
  pasteInto,
  browser,
  pageUrl,
  env,
  openPage,
  savedTranscript,
  replaysNatively,
} from "./harness.mjs";
import { exerciseRecords } from "./transcript.mjs";
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { stepQuestion, wrongFields } from "../stepExercise.js";

// The answers of a transcript, split where the learner starts typing.
function session(program, name, replays, types) {
  const lines = transcriptAnswers(program, name).split(/(?<=\n)/);
  return { replayed: lines.slice(0, replays).join(""), typed: lines.slice(replays, replays + types).join("") };
}

// The steps the native program takes for the typed answers that ask
// something, each as the fields the program's step changes: its own
// pictures, from another run than the page's.  made: for each step that
// makes a node, its place among those asked and the index the new node
// is drawn at.
async function nativeSteps(program, { replayed, typed }) {
  const pictures = await nativePictures(program, replayed + typed);
  // From the wait at which the learner's first answer is typed to the one
  // after the last (the native program then meets the end of its input,
  // where the page waits for more), or its end.
  const waitsAt = pictures.flatMap(({ kind }, at) => (kind === "wait" ? [at] : []));
  const count = (text) => text.split("\n").length - 1;
  // A program that reads nothing: its whole run, from before its first picture.
  const from = waitsAt[count(replayed)] ?? -1;
  const to = waitsAt[count(replayed) + count(typed)] ?? pictures.length - 1;
  const asked = [];
  const made = [];
  for (let k = from + 1; k <= to; k++) {
    const question = stepQuestion(pictures[k - 1]?.description, pictures[k].description);
    if (!question) continue;
    if (question.before !== pictures[k - 1]?.description)
      made.push({ step: asked.length, index: question.before.parts[0].items.at(-1).index });
    asked.push(question.fields.filter((field) => field.was !== field.is));
  }
  return { asked, last: pictures[to].description, made };
}

// The values drawn in the picture's first structure, as valuesOf reads a
// description's.
const drawnValues = (page) =>
  page.evaluate(() =>
    [...(document.querySelector("#picture .picture-part")?.querySelectorAll("[data-index]") ?? [])]
      .filter((item) => !item.hasAttribute("data-apart"))
      .sort((a, b) => a.dataset.index - b.dataset.index)
      .map((item) => item.dataset.value)
      .join(" ")
      .trim(),
  );

const valuesOf = (description) =>
  description.parts[0].items
    .filter((item) => !item.apart)
    .map((item) => item.value ?? "")
    .join(" ")
    .trim();

// Each step done as the program does it, while one is asked: the verdicts
// (asked(k): what to look at before step k is done).
async function doRight(page, steps, asked = async () => {}) {
  const verdicts = [];
  for (const [k, fields] of steps.entries()) {
    if (!(await panelOpen(page))) break;
    await asked(k);
    verdicts.push((await doStep(page, Object.fromEntries(fields.map((field) => [field.name, field.is])))).right);
  }
  return verdicts;
}

const panelOpen = (page) =>
  page.evaluate(
    () => !document.getElementById("step-panel").hidden && !document.getElementById("step-exercise").hidden,
  );

// Opens the session with the switch on and types the learner's answers,
// up to the first step asked; at: another build of the page.
async function asked(program, parts, at = pageUrl) {
  const page = await openPage(`?program=${program}&input=${encodeURIComponent(parts.replayed)}&perform=1`, at);
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  await page.click("#terminal");
  await typeLines(page, parts.typed);
  await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
  return page;
}

// For each program, one operation done right from start to end (a
// transcript of the program's, the answers replayed and then typed):
// inserts into the lists, the ring and the queues, both stacks' push,
// rpneval's evaluation, the arrays' shifts and reads, and the whole run
// of the two programs that read nothing.  The linked structures' inserts
// and push make a node: that step is asked with the program's node drawn
// apart and unlinked, and done right too.
const makesNode = true;
const operations = [
  ["sortchain", "5-added-between-3-and-7", 8, 2, makesNode],
  ["twoends", "one-added-then-one-at-each-end-then-the-front-deleted", 2, 1, makesNode],
  ["slotput", "position-2", 3, 1],
  ["namering", "at-the-beginning-then-at-the-end", 2, 2, makesNode],
  ["rankline", "2-inserted-into-5-and-8-goes-in-front", 4, 2, makesNode],
  ["pilefixed", "a-removed-value-is-no-longer-listed-the-next-push-takes-its", 6, 1],
  ["pilechain", "the-listing-goes-from-the-top-down-kept-from-pass-to-pass", 3, 2, makesNode],
  ["rpneval", "the-sum-of-2-and-3", 2, 1],
  ["slotadd", "the-value-goes-after-the-last-element", 2, 1],
  ["slotcut", "position-2", 2, 1],
  ["slottrim", "the-last-element-goes", 1, 1],
  ["gridecho", "1-to-9-on-one-line", 0, 1],
  ["sumfive", "negative-elements-are-added-with-their-sign", 0, 1],
  ["tenecho", "1-to-10-on-one-line", 0, 1],
  ["addrwalk", "six-elements-each-at-its-address", 0, 0],
  ["greeter", "the-three-texts-run-together-with-no-line-end", 0, 0],
];

async function programsCheck() {
  for (const [program, name, replays, types, makes = false] of operations) {
    const parts = session(program, name, replays, types);
    const { asked: steps, last, made } = await nativeSteps(program, parts);
    check(`${program}: the operation asks at least one step`, steps.length > 0);
    if (makes) check(`${program}: a step that makes a node is asked`, made.length > 0);
    const page = await asked(program, parts);
    const verdicts = await doRight(page, steps, async (k) => {
      const node = made.find(({ step }) => step === k);
      if (!node) return;
      check(
        `${program}: step ${k + 1} has the program's new node drawn apart, unlinked, before it is done`,
        await page.evaluate(
          (index) =>
            document.querySelector(`#picture [data-apart][data-index="${index}"]`) !== null &&
            document.querySelector(`#picture [data-from="${index}"]`) === null,
          node.index,
        ),
      );
    });
    same(`${program}: every step right`, steps.map(() => "yes").join(" "), verdicts.join(" "));
    check(`${program}: nothing more is asked`, !(await panelOpen(page)));
    await settle(page);
    same(`${program}: the structure is the program's after the operation`, valuesOf(last), await drawnValues(page));
    same(
      `${program}: the counts`,
      `Steps: ${steps.length} done, ${steps.length} right; mistakes met: none`,
      await page.textContent("#step-counts"),
    );
    check(`${program}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// Each named mistake, made at the step of a session it belongs to: the
// session, how many steps are done right before it, and the learner's
// wrong step (none changed: the step left undone).
const mistakes = [
  // 5 between 3 and 7: 3's next pointed at the new node before the new
  // node's next saved 7.
  ["link-overwritten-first", "sortchain", ["5-added-between-3-and-7", 8, 2], 3, { "link:1": "4" }],
  // twoends' push of 4 at the rear of 2 3, its last step: front moved to
  // the new node, rear left.
  [
    "pointer-not-moved",
    "twoends",
    ["one-added-then-one-at-each-end-then-the-front-deleted", 2, 1],
    2,
    { "marker:front": "2" },
  ],
  // twoends' push of 4 at the rear of 2 3: rear moved to the new node
  // before the old rear's next reaches it.
  [
    "pointer-moved-early",
    "twoends",
    ["one-added-then-one-at-each-end-then-the-front-deleted", 2, 1],
    1,
    { "marker:rear": "2" },
  ],
  // The shift up into the array started from the wrong end: 2 moved into
  // cell 2 over the 3 not yet moved.
  ["shift-wrong-way", "slotput", ["position-2", 3, 1], 0, { "cell:2": "2", "marker:i": "2" }],
  // 9 removed from the head of 9 5 1: once head is past it, 9 left
  // unfreed, or 5, still the head, freed in its place.
  ["never-freed", "sortchain", ["add-remove-delete-and-display-then-quit-with-three-held", 6, 1], 1, {}],
  [
    "freed-while-linked",
    "sortchain",
    ["add-remove-delete-and-display-then-quit-with-three-held", 6, 1],
    1,
    { free: "0" },
  ],
  // Dan put at the beginning of the ring Ann Bob Cy: Cy, the last, pointed
  // at null rather than at the new first.
  ["ring-not-closed", "namering", ["at-the-beginning-then-at-the-end", 2, 2], 1, { "link:2": "" }],
  // The new value put one cell off.
  ["index-one-off", "slotput", ["position-2", 3, 1], 2, { "cell:2": "9", "marker:k": "2" }],
];

async function mistakesCheck() {
  for (const [name, program, [transcript, replays, types], rightFirst, wrong] of mistakes) {
    const parts = session(program, transcript, replays, types);
    const { asked: steps } = await nativeSteps(program, parts);
    const page = await asked(program, parts);
    await doRight(page, steps.slice(0, rightFirst));
    const result = await doStep(page, wrong);
    same(`${name}: the step is judged wrong, with its name`, `no ${name}`, `${result.right} ${result.misconception}`);
    check(`${name}: the program's step is drawn, its line lit`, (await page.$("#code [aria-current=step]")) !== null);
    check(`${name}: the count names it`, (await page.textContent("#step-counts")).endsWith("mistakes met: " + name));
    await page.close();
  }
}

// Keyboard alone: sortchain's first node added.  The exercise leaves the
// focus at the terminal; Escape moves to its first field, Tab and the
// arrow keys choose, Enter checks; axe-core finds nothing wrong with it
// open.
async function keyboardCheck() {
  const parts = session("sortchain", "5-added-between-3-and-7", 0, 2);
  const page = await asked("sortchain", parts);
  const focused = () => page.evaluate(() => document.activeElement.name || document.activeElement.id);
  check(
    "the focus stays at the terminal",
    await page.evaluate(() => document.activeElement.closest("#terminal") !== null),
  );
  const found = await accessibilityViolations(page);
  check("axe-core finds no violation with the exercise open", found.length === 0, found.join("\n"));
  check(
    "the node the first step makes is drawn first, apart, with no link",
    await page.evaluate(
      () =>
        document.querySelector('#picture [data-apart][data-value="1"]') !== null &&
        !document.querySelector("#picture [data-from]"),
    ),
  );
  await page.keyboard.press("Escape");
  same("Escape moves to the exercise's first field", "marker:head", await focused());
  // The node made, then head moved to it: each field reached by Tab and
  // set by the arrow keys, the step checked by Enter.
  const { asked: steps } = await nativeSteps("sortchain", parts);
  const verdicts = [];
  const choice = () =>
    page.evaluate(() => {
      const field = document.activeElement;
      return { value: field.value, at: field.selectedIndex, options: [...field.options].map(({ value }) => value) };
    });
  for (const fields of steps) {
    for (const field of fields) {
      for (let tab = 0; tab < 12 && (await focused()) !== field.name; tab++) await page.keyboard.press("Tab");
      for (let key = 0, now = await choice(); key < 12 && now.value !== field.is; key++, now = await choice())
        await page.keyboard.press(now.options.indexOf(field.is) > now.at ? "ArrowDown" : "ArrowUp");
    }
    for (let tab = 0; tab < 12 && (await page.evaluate(() => document.activeElement.type)) !== "submit"; tab++)
      await page.keyboard.press("Tab");
    const made = await page.$eval("#step-counts", (count) => count.dataset.attempts);
    await page.keyboard.press("Enter");
    await page.waitForFunction((before) => document.getElementById("step-counts").dataset.attempts !== before, made);
    verdicts.push(await page.getAttribute("#step-verdict", "data-right"));
  }
  same("each step done by keyboard is right", steps.map(() => "yes").join(" "), verdicts.join(" "));
  same("the list is the program's", "1", await drawnValues(page));
  check(
    "the focus goes back to the terminal",
    await page.evaluate(() => document.activeElement.closest("#terminal") !== null),
  );
  const link = new URL(await page.getAttribute("#share", "href"));
  same("the link carries perform=1", "1", link.searchParams.get("perform"));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// By touch alone: sortchain's 5 added between 3 and 7, each step done by
// tapping a marker or a node, then where it goes.
async function touchCheck() {
  const parts = session("sortchain", "5-added-between-3-and-7", 8, 2);
  const { asked: steps, last } = await nativeSteps("sortchain", parts);
  const page = await browser.newPage({ hasTouch: true, viewport: { width: 390, height: 844 } });
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  await page.goto(`${pageUrl}?program=sortchain&input=${encodeURIComponent(parts.replayed)}&perform=1`);
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  await page.click("#terminal");
  await typeLines(page, parts.typed);
  const item = (index) => page.locator(`#picture svg [data-index="${index}"]`).first().tap();
  const verdicts = [];
  for (const fields of steps) {
    await page.waitForSelector("#step-exercise:not([hidden])");
    for (const field of fields) {
      const [kind, name] = field.name.split(":");
      if (kind === "marker") await page.locator(`#picture svg [data-marker="${name}"]`).first().tap();
      else await item(name);
      if (field.is === "") await page.locator("#picture").tap({ position: { x: 4, y: 4 } });
      else await item(field.is);
    }
    const done = await page.$eval("#step-counts", (count) => count.dataset.done);
    await page.locator("#step-exercise [type=submit]").tap();
    await page.waitForFunction((before) => document.getElementById("step-counts").dataset.done !== before, done);
    verdicts.push(await page.getAttribute("#step-verdict", "data-right"));
  }
  same("every step tapped is right", steps.map(() => "yes").join(" "), verdicts.join(" "));
  same("the list is the program's", valuesOf(last), await drawnValues(page));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// Try another: sortchain's session run afresh, the menu choices kept and
// the values drawn anew, its last answer's steps asked again and judged
// against the real program's steps for the new values.
async function freshCheck() {
  const parts = session("sortchain", "5-added-between-3-and-7", 8, 2);
  const page = await asked("sortchain", parts);
  await page.click("#step-exercise [data-action=skip]");
  await page.click("#fresh");
  await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
  const input = new URL(await page.getAttribute("#share", "href")).searchParams.get("input");
  const before = (parts.replayed + parts.typed).split("\n");
  const after = input.split("\n");
  same(
    "the menu choices are kept",
    before.filter((_, at) => at % 2 === 0).join(" "),
    after.filter((_, at) => at % 2 === 0).join(" "),
  );
  check(
    "every value is drawn anew",
    after.every((line, at) => at % 2 === 0 || line !== before[at]),
    after.join(" "),
  );
  const lines = input.split(/(?<=\n)/);
  const { asked: steps, last } = await nativeSteps("sortchain", {
    replayed: lines.slice(0, -1).join(""),
    typed: lines[lines.length - 1],
  });
  const verdicts = await doRight(page, steps);
  same(
    "the new values' steps, the real program's, are each right",
    steps.map(() => "yes").join(" "),
    verdicts.join(" "),
  );
  same("the list is the program's for the new values", valuesOf(last), await drawnValues(page));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The real sortchain's first steps of adding 5 to 1 3 7 9, done on a
// sortchain whose addNode has a fault planted, are wrong there from the
// walk's first: the check reads the program, not a model of it.
async function plantedCheck() {
  const parts = session("sortchain", "5-added-between-3-and-7-of-a-list-built-at-the-head", 8, 2);
  const { asked: steps } = await nativeSteps("sortchain", parts);
  // The node made first, the same in both; then the first step of the walk.
  for (const [where, at, expected] of [
    ["the real sortchain", pageUrl, "yes yes"],
    ["the planted sortchain", pathToFileURL(env.DSDEMOS_PLANTED_PAGE).href, "yes no"],
  ]) {
    const page = await asked("sortchain", parts, at);
    const verdicts = await doRight(page, steps.slice(0, 2));
    same(`${where}: the real program's first steps are judged`, expected, verdicts.join(" "));
    await page.close();
  }
}

// A paste of 400 answers (200 nodes added at the head of sortchain's
// list) with the switch on asks nothing: its answers were typed ahead,
// their steps not taken, and a whole paste is no step.  The next answer
// typed asks its steps.
async function pasteCheck() {
  const page = await openPage("?program=sortchain&perform=1");
  await settle(page);
  await pasteInto(page, "1\n7\n".repeat(200));
  await page.waitForFunction(() => document.getElementById("timeline").dataset.answer === "400", null, {
    timeout: 20000,
  });
  await settle(page);
  check("a paste asks nothing", await page.isHidden("#step-panel"));
  await page.click("#terminal");
  await typeLines(page, "1\n8\n");
  await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
  check(
    "the next answer typed asks its steps",
    (await page.textContent("#timeline-text")).includes("answer 402"),
    await page.textContent("#timeline-text"),
  );
  same("nothing was scored", "0", await page.$eval("#step-counts", (count) => count.dataset.done));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// Every step checked as it stands, in one go: how many were.
const checkAsTheyStand = (page) =>
  page.evaluate(() => {
    const [panel, form] = ["step-panel", "step-exercise"].map((id) => document.getElementById(id));
    let checked = 0;
    for (; !panel.hidden && !form.hidden && checked < 2000; checked++) form.requestSubmit();
    return checked;
  });

// The performed lines of a saved session, each judged again on the native
// program's own pictures, as dsdemos-transcript results does: step S of
// answer N is the change to the S-th picture after the wait at which the
// program read answer N, from the one before it.  Its fields are those
// asked there, and its verdict the same, the page's and the transcript
// tool's (its judge's driver, transcript_judge_lines, as results judges a
// line: the verdict and the mistake named).  The number of the lines of
// steps that make a node.
function judgedNatively(what, pictures, records) {
  const waits = pictures.flatMap(({ kind }, at) => (kind === "wait" ? [at] : []));
  const cases = pictures.map(({ description }) => JSON.stringify({ picture: description }));
  let made = 0;
  for (const { after, right, said } of records) {
    const at = (after === 0 ? -1 : waits[after - 1]) + said.step;
    const name = `${what}: answer ${after}, step ${said.step}`;
    const between = pictures.slice(at - said.step + 1, at + 1).map(({ kind }) => kind);
    check(
      `${name}: natively the pictures up to it are steps, none passed`,
      between.slice(0, -1).every((kind) => kind === "step") && ["step", "wait", "end"].includes(between.at(-1)),
      between.join(" "),
    );
    const question = stepQuestion(pictures[at - 1]?.description, pictures[at]?.description);
    const fields = question?.fields ?? [];
    if (question && question.before !== pictures[at - 1]?.description) made++;
    same(`${name}: the fields asked`, fields.map(({ name }) => name).join(" "), Object.keys(said.fields).join(" "));
    same(`${name}: the verdict`, right, wrongFields(fields, said.fields).length === 0);
    cases.push(JSON.stringify({ kind: "step", before: at > 0 ? at - 1 : null, after: at, text: JSON.stringify(said) }));
  }
  const run = spawnSync(join(env.DSDEMOS_NATIVE_BUILD, "transcript", "transcript_judge_lines"), [], {
    input: cases.join("\n") + "\n",
    maxBuffer: 1 << 30,
  });
  check(`${what}: the transcript tool's judge ran`, run.status === 0, String(run.stderr));
  const judged = run.stdout.toString().trimEnd().split("\n");
  const verdict = (line) => {
    const got = JSON.parse(line ?? "null");
    return got ? `${got.right} ${got.mistake}` : "not judged";
  };
  for (const [k, { after, right, mistake, said }] of records.entries())
    same(
      `${what}: answer ${after}, step ${said.step}: the transcript tool's verdict`,
      `${right} ${mistake}`,
      verdict(judged[k]),
    );
  return made;
}

// The saved session's performed lines: one for each step checked, each
// numbered by its answer and its place there as the native program's
// pictures are (a learner's answer; an answer of more than 500 steps,
// of which the program shows the first 500; an answer typed ahead of the
// one whose steps are asked), and dsdemos-transcript check still replays
// the file.
async function linesCheck() {
  const parts = session("sortchain", "5-added-between-3-and-7", 8, 2);
  const { asked: steps } = await nativeSteps("sortchain", parts);
  const built = "3\n1\n3\n3\n3\n7\n";
  const sessions = [
    {
      what: "an answer's steps, the first wrong",
      input: parts.replayed,
      learner: async (page) => {
        await typeLines(page, parts.typed);
        await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
        await doStep(page, { "link:1": "4" });
        await doRight(page, steps.slice(1));
      },
      answers: parts.replayed + parts.typed,
      makesNode: true,
    },
    {
      what: "an answer of more than 500 steps",
      input: "1\n7\n".repeat(600),
      learner: async (page) => {
        await typeLines(page, "3\n999\n");
        await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
        await checkAsTheyStand(page);
      },
      answers: "1\n7\n".repeat(600) + "3\n999\n",
    },
    {
      what: "an answer typed ahead of the one asked",
      input: built,
      learner: async (page) => {
        await typeLines(page, "3\n");
        await pasteInto(page, "5\n3\n");
        await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
        await checkAsTheyStand(page);
        await typeLines(page, "9\n");
        await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
        await checkAsTheyStand(page);
      },
      answers: built + "3\n5\n3\n9\n",
      after: "8 10",
    },
  ];
  for (const { what, input, learner, answers, after, makesNode = false } of sessions) {
    const page = await openPage(`?program=sortchain&input=${encodeURIComponent(input)}&perform=1`);
    await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 60000 });
    await page.click("#terminal");
    await learner(page);
    await settle(page);
    const saved = await savedTranscript(page);
    const records = exerciseRecords(saved).filter((record) => record.performed);
    same(
      `${what}: a line for each step checked`,
      await page.$eval("#step-counts", (count) => count.dataset.done),
      String(records.length),
    );
    if (after)
      same(`${what}: the answers whose steps were asked`, after, [...new Set(records.map((r) => r.after))].join(" "));
    const made = judgedNatively(what, await nativePictures("sortchain", answers), records);
    if (makesNode) check(`${what}: a line is of a step that makes a node`, made > 0);
    replaysNatively(what, "sortchain", saved);
    check(`${what}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// An exercise's link with fresh values and two attempts: each opening
// runs the set-up's menu choices with values drawn anew, through the real
// program (its list is the native program's for them); a wrong step
// offers Try again without the program's step, and each attempt is a
// line of the file handed in.
async function exerciseCheck() {
  const setup = "3\n5\n3\n1\n3\n9\n";
  const link = `?program=sortchain&input=${encodeURIComponent(setup)}&perform=1&exercise=Fresh&attempts=2&values=fresh`;
  const openings = [];
  for (const opening of [1, 2]) {
    const page = await openPage(link);
    await page.waitForFunction(
      () =>
        document.getElementById("exercise-brief").dataset.values === "fresh" &&
        document.body.dataset.playback === "done",
      null,
      { timeout: 20000 },
    );
    await settle(page);
    const input = new URL(await page.getAttribute("#share", "href")).searchParams.get("input");
    openings.push(input);
    const [before, after] = [setup, input].map((text) => text.split("\n"));
    same(
      `opening ${opening}: the menu choices are kept`,
      "3 3 3",
      after.filter((_, at) => at % 2 === 0 && after[at]).join(" "),
    );
    check(
      `opening ${opening}: every value is drawn anew`,
      after.every((line, at) => at % 2 === 0 || line !== before[at]),
      input,
    );
    const { asked: steps, last } = await nativeSteps("sortchain", { replayed: input, typed: "" });
    same(`opening ${opening}: the list is the real program's for them`, valuesOf(last), await drawnValues(page));
    check(`opening ${opening}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    if (opening === 1) {
      await page.close();
      continue;
    }
    const parts = { replayed: input, typed: "3\n50\n" };
    const { asked: learnerSteps } = await nativeSteps("sortchain", parts);
    await page.click("#terminal");
    await typeLines(page, parts.typed);
    await page.waitForSelector("#step-exercise:not([hidden])", { timeout: 20000 });
    // The step left undone: wrong, as every step asked changes something.
    const wrong = await doStep(page, {});
    same("a wrong first attempt offers another", "no 1", `${wrong.right} ${wrong.left}`);
    check("and does not give the program's step", !wrong.text.includes("the program's step"), wrong.text);
    check("Try again is offered", await page.isVisible("#step-exercise [data-action=again]"));
    same("axe-core finds nothing with Try again offered", "", (await accessibilityViolations(page)).join("\n"));
    await page.click("#step-exercise [data-action=again]");
    const verdicts = await doRight(page, learnerSteps);
    same("then each step done right", learnerSteps.map(() => "yes").join(" "), verdicts.join(" "));
    same(
      "the count: the step done once, right at its second attempt, its mistake met",
      `Steps: ${learnerSteps.length} done, ${learnerSteps.length} right; mistakes met: ${wrong.misconception ?? "none"}`,
      await page.textContent("#step-counts"),
    );
    await settle(page);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#hand-in")]);
    const { readFileSync } = await import("node:fs");
    const handedIn = readFileSync(await download.path(), "latin1");
    const records = exerciseRecords(handedIn);
    same(
      "each attempt is a line",
      ["wrong", ...learnerSteps.map(() => "right")].join(" "),
      records.map(({ right }) => (right ? "right" : "wrong")).join(" "),
    );
    same("the two attempts are at one step", records[0]?.said.step, records[1]?.said.step);
    check("the file says the values were fresh", handedIn.includes("\n[exercise values] fresh\n"));
    judgedNatively("the fresh exercise", await nativePictures("sortchain", input + parts.typed), records);
    replaysNatively("the fresh exercise", "sortchain", handedIn);
    check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
  check("each opening draws its own values", openings[0] !== openings[1], openings.join(" | "));
}

// Predicting and doing each step both on: the prediction first, and once
// it is done its answer's steps, from the picture it was asked at; the
// file holds both, after the same answer.
async function bothCheck() {
  const parts = session("sortchain", "5-added-between-3-and-7", 8, 2);
  const { asked: steps, last } = await nativeSteps("sortchain", parts);
  const page = await openPage(`?program=sortchain&input=${encodeURIComponent(parts.replayed)}&perform=1&predict=1`);
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  await page.click("#terminal");
  await typeLines(page, parts.typed);
  await page.waitForSelector("#prediction-panel:not([hidden])", { timeout: 20000 });
  check("the prediction is asked first", await page.isHidden("#step-panel"));
  await page.fill("#prediction [name=values]", valuesOf(last));
  await page.click("#prediction [type=submit]");
  await page.waitForSelector("#verdict[data-right=yes]");
  await page.click("#prediction-done");
  await page.waitForSelector("#step-exercise:not([hidden])");
  same("then the steps, from the picture before the answer", "1 3 7 9", await drawnValues(page));
  const verdicts = await doRight(page, steps);
  same("each step right", steps.map(() => "yes").join(" "), verdicts.join(" "));
  await settle(page);
  const records = exerciseRecords(await savedTranscript(page));
  same(
    "the file holds the prediction, then each step, after answer 10",
    ["predicted 10", ...steps.map(() => "performed 10")].join(", "),
    records.map(({ performed, after }) => `${performed ? "performed" : "predicted"} ${after}`).join(", "),
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

await runChecks({
  both: bothCheck,
  exercise: exerciseCheck,
  lines: linesCheck,
  paste: pasteCheck,
  planted: plantedCheck,
  programs: programsCheck,
  mistakes: mistakesCheck,
  keyboard: keyboardCheck,
  touch: touchCheck,
  fresh: freshCheck,
});
