// The timeline under the picture, used as a person uses it: its keys on
// the picture and its buttons walk the session's steps a step or an
// answer at a time, the program stays live meanwhile, and a link with
// step opens the replay at that step.
// Usage: node timeline.mjs CHECK, one of walk, answers, live, link, long.
import {
  check,
  same,
  openPage,
  settle,
  typeLines,
  startProgram,
  replayOf,
  pasteInto,
  runChecks,
  answersPart,
} from "./harness.mjs";

// sortchain adding 5, 1 and 9, the first six answers of its transcript:
// its list after each addition.  The seventh counts the nodes.
const session = "5-1-and-9-added-at-their-places-then-counted";
const additions = answersPart("sortchain", session, 0, 6);
const lists = [[], ["5"], ["1", "5"], ["1", "5", "9"]];

// What the page shows of the timeline: the step drawn, the steps kept, the
// line under the controls, and the list drawn (its values in order, the
// nodes it does not reach left out).
function shown(page) {
  return page.evaluate(() => {
    const timeline = document.getElementById("timeline");
    const items = [...document.querySelectorAll("#picture svg:first-of-type [data-index]:not([data-apart])")].sort(
      (a, b) => a.dataset.index - b.dataset.index,
    );
    return {
      at: Number(timeline.dataset.at),
      answer: Number(timeline.dataset.answer),
      count: Number(timeline.dataset.count),
      text: timeline.querySelector("[data-control=text]").textContent,
      values: items.map((item) => item.dataset.value),
    };
  });
}

async function sortchainAfter(answers) {
  const page = await openPage();
  await startProgram(page, "sortchain");
  await typeLines(page, answers);
  await settle(page);
  return page;
}

// Every step from the first to the last, by the key Right on the picture.
async function walkWithKeys(page) {
  await page.focus("#picture");
  await page.keyboard.press("Home");
  const steps = [await shown(page)];
  for (;;) {
    await page.keyboard.press("ArrowRight");
    const step = await shown(page);
    if (step.at === steps[steps.length - 1].at) return steps;
    steps.push(step);
  }
}

// The lists in the order the steps show them, each once.
function listsSeen(steps) {
  const seen = [];
  for (const { values } of steps) {
    if (JSON.stringify(values) !== JSON.stringify(seen[seen.length - 1])) seen.push(values);
  }
  return seen;
}

async function walk() {
  const page = await sortchainAfter(additions);
  const newest = await shown(page);
  check(
    "at a wait the timeline shows its newest step",
    newest.at === newest.count && newest.count > 0,
    JSON.stringify(newest),
  );
  same("the newest step is the list after the last answer", JSON.stringify(lists[3]), JSON.stringify(newest.values));
  check(
    "the newest step's line says where it stands",
    newest.text === `step ${newest.count} of ${newest.count}, after answer 6 (\`9\`): waiting for answer 7`,
    newest.text,
  );

  const steps = await walkWithKeys(page);
  same(
    "Home and Right walk every step, one at a time",
    JSON.stringify(steps.map((_, at) => at + 1)),
    JSON.stringify(steps.map((step) => step.at)),
  );
  same("the first step is the program's start, its list empty", "[]", JSON.stringify(steps[0].values));
  check(
    "the first step's line",
    steps[0].text === `step 1 of ${newest.count}, before any answer: waiting for answer 1`,
    steps[0].text,
  );
  same(
    "the steps show the list as each answer left it, in order",
    JSON.stringify(lists),
    JSON.stringify(listsSeen(steps)),
  );
  // Adding 9 into 1 5: the program's own steps, in the order it takes them.
  same(
    "the last answer's steps, as the program marks them",
    [
      "the new node holds 9; current starts at the head",
      "current moves to 5, previous to 1",
      "current moves to null, previous to 5",
      "the new node's next is null",
      "5's next is the new node",
      "waiting for answer 7",
    ].join("\n"),
    steps
      .filter((step) => step.answer === 6)
      .map((step) => step.text.replace(/^[^:]*: /, ""))
      .join("\n"),
  );
  check(
    "each step's line names its step, the count and its answer as typed",
    steps.every((step) =>
      new RegExp(
        `^step ${step.at} of ${newest.count}, (before any answer|(after )?answer ${step.answer} \\((\`\\d+\`(, )?)+\\)(, in [^:]+)?): .+`,
      ).test(step.text),
    ),
    steps.map((step) => step.text).join("\n"),
  );

  await page.keyboard.press("ArrowLeft");
  same("Left goes back one step", String(newest.count - 1), String((await shown(page)).at));
  await page.keyboard.press("End");
  same("End goes to the newest step", String(newest.count), String((await shown(page)).at));

  // The buttons do what the keys do.
  const button = (name) => page.click(`#timeline [data-control=${name}]`);
  await button("first");
  same("First goes to step 1", "1", String((await shown(page)).at));
  check("at step 1 Back is disabled", await page.isDisabled("#timeline [data-control=back]"));
  await button("forward");
  await button("forward");
  same("Forward goes on a step", "3", String((await shown(page)).at));
  same("the picture drawn is that step's", JSON.stringify(steps[2].values), JSON.stringify((await shown(page)).values));
  await button("back");
  same("Back goes back a step", "2", String((await shown(page)).at));
  await button("last");
  same("Last goes to the newest step", String(newest.count), String((await shown(page)).at));
  check("at the newest step Forward is disabled", await page.isDisabled("#timeline [data-control=forward]"));

  // Play walks on from step 1 by itself, and stops at the newest.
  await button("first");
  await page.selectOption("#timeline [data-control=speed]", "20");
  await button("play");
  check("Play becomes Pause while it plays", (await page.textContent("#timeline [data-control=play]")) === "Pause");
  await page.waitForFunction(
    () => document.getElementById("timeline").dataset.at === document.getElementById("timeline").dataset.count,
    null,
    { timeout: 10000 },
  );
  await page
    .waitForFunction(() => document.querySelector("#timeline [data-control=play]").textContent === "Play", null, {
      timeout: 2000,
    })
    .catch(() => {});
  check("Play stops at the newest step", (await page.textContent("#timeline [data-control=play]")) === "Play");

  // The slider goes by answers: to the first step of the one chosen.
  await page.fill("#timeline [data-control=slider]", "4");
  const fourth = steps.find((step) => step.answer === 4);
  same("the slider moves to its answer's first step", String(fourth.at), String((await shown(page)).at));
  same(
    "beside the slider, the answer and its steps",
    "answer 4 (`1`): step 1 of its " + steps.filter((step) => step.answer === 4).length,
    await page.textContent("#timeline [data-control=within]"),
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();

  // Pasted, the same answers' steps are counted but not taken.
  const pasted = await openPage("?program=sortchain");
  await settle(pasted);
  await pasteInto(pasted, additions);
  await pasted.waitForFunction(
    () =>
      document.body.dataset.state === "waiting" &&
      document.getElementById("screen-text").textContent.includes("Node 9 added"),
  );
  const after = await shown(pasted);
  same("a paste's steps keep the numbers typing gives them", String(newest.count), String(after.count));
  const cut = await pasted.textContent("#timeline [data-control=cut]");
  check(
    "the timeline says it did not take the pasted answers' steps",
    (await pasted.isVisible("#timeline [data-control=cut]")) &&
      /^Kept: \d+ of the session's \d+ steps; \d+ of answers typed ahead or replayed, not taken\.$/.test(cut),
    cut,
  );
  await pasted.close();
}

// Page Up and Page Down, and their buttons, go from answer to answer, each
// time to its first step, and say which answer is shown; Play right after
// an answer plays it from its first step; steps of answers pasted ahead
// belong to the answer the program read.
async function answers() {
  const page = await sortchainAfter(additions);
  const steps = await walkWithKeys(page);
  const firsts = steps.filter((step, at) => at === 0 || steps[at - 1].answer !== step.answer);
  check(
    "every answer has its steps, answer 0 the start's",
    JSON.stringify(firsts.map((step) => step.answer)) === "[0,1,2,3,4,5,6]",
    JSON.stringify(firsts),
  );
  // From where start goes, key pressed once for each answer: the steps
  // landed on, as [step, answer].
  const landings = async (start, key) => {
    await page.keyboard.press(start);
    const landed = [];
    for (let n = 0; n < firsts.length; n++) {
      await page.keyboard.press(key);
      const step = await shown(page);
      landed.push([step.at, step.answer]);
    }
    return JSON.stringify(landed);
  };
  const places = (list) => JSON.stringify(list.map((step) => [step.at, step.answer]));
  same(
    "Page Down lands on each next answer's first step, and stays at the last",
    places([...firsts.slice(1), firsts.at(-1)]),
    await landings("Home", "PageDown"),
  );
  same(
    "Page Up from the newest lands on each answer's first step before, and stays at the first",
    places([...firsts.slice(0, -1).reverse(), firsts[0]]),
    await landings("End", "PageUp"),
  );
  const button = (name) => page.click(`#timeline [data-control=${name}]`);
  check(
    "at the first answer its button is disabled",
    await page.isDisabled("#timeline [data-control=previous-answer]"),
  );
  await button("next-answer");
  await button("next-answer");
  same("the next answer's button goes as Page Down does", String(firsts[2].at), String((await shown(page)).at));
  await button("previous-answer");
  same("the previous answer's button goes as Page Up does", String(firsts[1].at), String((await shown(page)).at));
  // By the keyboard alone: the button that disables itself at the last
  // answer leaves the focus on the picture, not at the page's start.
  await page.focus("#timeline [data-control=next-answer]");
  for (let n = 0; n < firsts.length; n++) await page.keyboard.press("Enter");
  check(
    "at the last answer, Next answer leaves the focus on the picture",
    (await page.evaluate(() => document.activeElement.id)) === "picture",
    await page.evaluate(() => document.activeElement.outerHTML.slice(0, 80)),
  );

  // Right after the last answer, Play starts at its first step.
  await button("last");
  await button("play");
  const playing = await shown(page);
  await button("play");
  same("Play after an answer plays it from its first step", String(firsts.at(-1).at), String(playing.at));
  check(
    "the answer shown is on the timeline",
    playing.answer === 6 &&
      (await page.getAttribute("#timeline", "data-answer")) === String((await shown(page)).answer),
    JSON.stringify(playing),
  );
  // Elsewhere it plays on from the step shown.
  await page.focus("#picture");
  await page.keyboard.press("Home");
  await page.keyboard.press("ArrowRight");
  await button("play");
  const from = await shown(page);
  await button("play");
  check("Play elsewhere plays on from the step shown", from.at === 2, JSON.stringify(from));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();

  // Answers pasted at once: the steps the program takes for the first
  // belong to it, not to the last typed.
  const ahead = await sortchainAfter("3\n");
  await pasteInto(ahead, "5\n3\n7\n");
  await ahead.waitForFunction(
    () =>
      document.body.dataset.state === "waiting" &&
      document.getElementById("screen-text").textContent.includes("Node 7"),
  );
  const pasted = (await walkWithKeys(ahead)).filter((step) => step.text.includes("the new node holds 5"));
  same(
    "a pasted answer's steps name it, however far ahead the others were typed",
    JSON.stringify([2]),
    JSON.stringify(pasted.map((step) => step.answer)),
  );
  check("and their words name it as typed", /answer 2 \((`3`, )?`5`\)/.test(pasted[0]?.text), pasted[0]?.text);
  await ahead.close();
}

// Looking back leaves the program as it was; the next answer shows the
// newest step again.
async function live() {
  const page = await sortchainAfter(additions);
  await page.focus("#picture");
  await page.keyboard.press("Home");
  const before = await shown(page);
  await page.click("#terminal");
  await typeLines(page, answersPart("sortchain", session, 6, 7));
  await settle(page);
  const after = await shown(page);
  check(
    "looking back changed nothing of the program",
    (await page.textContent("#screen-text")).endsWith(
      "Select choice: 7\nNo. of nodes: 3\n1. Add to head\n2. Remove from head\n" +
        "3. Add node \n4. Delete node\n5. Delete all nodes\n6. Is the list empty?\n7. Get number of nodes\n" +
        "8. Display all nodes\n9. Quit\nSelect choice: ",
    ),
    (await page.textContent("#screen-text")).slice(-300),
  );
  check(
    "an answer typed shows the newest step again",
    after.at === after.count && after.count > before.count,
    JSON.stringify({ before, after }),
  );
  same("the newest step is the list as the program holds it", JSON.stringify(lists[3]), JSON.stringify(after.values));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The link carries the step shown, and its replay opens there; a step
// past the last opens at the newest.
async function link() {
  const page = await sortchainAfter(additions);
  await page.focus("#picture");
  await page.keyboard.press("Home");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  const original = await shown(page);
  const href = await page.getAttribute("#share", "href");
  same("the link carries the step shown", "&step=" + original.at, href.slice(href.lastIndexOf("&")));
  const { replay, screen, replayed } = await replayOf(page);
  same("the link replays to the same screen", screen, replayed);
  await replay.waitForFunction(() => document.body.dataset.playback === "done");
  const opened = await shown(replay);
  same("the replay opens at the link's step, as it was drawn", JSON.stringify(original), JSON.stringify(opened));

  const past = await openPage("?program=sortchain&input=" + encodeURIComponent(additions) + "&step=999");
  await past.waitForFunction(() => document.body.dataset.playback === "done");
  const newest = await shown(past);
  check(
    "a step past the last opens at the newest",
    newest.at === newest.count && newest.count === original.count,
    JSON.stringify(newest),
  );
  check(
    "the page threw no error",
    page.errors.length + replay.errors.length + past.errors.length === 0,
    [...page.errors, ...replay.errors, ...past.errors].join("\n"),
  );
  for (const each of [page, replay, past]) await each.close();
}

// A link of 2,001 answers (1,000 nodes added in order to sortchain, each
// walking the whole list, then counted) naming a step 200,000 in: more
// step pictures than the timeline keeps, yet it opens at that very step,
// having described only the pictures it keeps; while it replays, a line
// says how far it is and the controls wait.
async function long() {
  let answers = "";
  for (let value = 1; value <= 1000; value++) answers += "3\n" + value + "\n";
  answers += "7\n";
  // Each state of the progress line, as the page sets it: a poll from the
  // test could fall between them when the replay is quick or the machine
  // loaded, and never see the line.
  const watch = () => {
    window.progressSeen = [];
    document.addEventListener("DOMContentLoaded", () => {
      const timeline = document.getElementById("timeline");
      const note = () => {
        const line = timeline.querySelector("[data-control=progress]");
        if (!line || line.hidden) return;
        window.progressSeen.push({
          said: line.textContent,
          enabled: [...timeline.querySelectorAll("button, input")].filter((c) => !c.disabled).length,
        });
      };
      new MutationObserver(note).observe(timeline, {
        subtree: true,
        childList: true,
        attributes: true,
        characterData: true,
      });
    });
  };
  const page = await openPage(
    "?program=sortchain&input=" + encodeURIComponent(answers) + "&step=200000",
    undefined,
    watch,
  );
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 120000 });
  const seen = await page.evaluate(() => window.progressSeen);
  check("while it replays, the progress line shows", seen.length > 0, "never shown");
  const replaying = seen[seen.length - 1] ?? { said: "", enabled: -1 };
  check(
    "while it replays, the progress line says how far it is",
    /^ Replaying the link: answer [\d,]+ of 2,001$/.test(replaying.said),
    replaying.said,
  );
  same(
    "while it replays, the timeline's controls wait",
    "",
    seen
      .filter(({ enabled }) => enabled !== 0)
      .map(({ said, enabled }) => `${enabled} enabled at "${said}"`)
      .join("\n"),
  );
  const opened = await shown(page);
  same("the link opens at its step exactly", "200000", String(opened.at));
  check(
    "there, a step of an answer adding a node",
    /, answer \d+ \((`3`, )?`\d+`\)(, in addNode\(\d+\))?: current moves to/.test(opened.text),
    opened.text,
  );
  const cut = await page.textContent("#timeline [data-control=cut]");
  check("no picture was described only to be let go", !cut.includes("let go"), cut);
  check("the progress line is gone", await page.isHidden("#timeline [data-control=progress]"));
  check("the controls are back", await page.isEnabled("#timeline [data-control=back]"));
  await page.focus("#picture");
  await page.keyboard.press("ArrowLeft");
  same("the step before it is kept", "199999", String((await shown(page)).at));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();

  // A link whose program ends before its last answers: the controls do
  // not wait for them.
  const quits = await openPage(
    "?program=sortchain&input=" + encodeURIComponent(answers.split("\n").slice(0, 1000).join("\n") + "\n9\n3\n5\n"),
  );
  await quits.waitForFunction(() => document.body.dataset.state === "ended", null, { timeout: 60000 });
  check("once the program ends, the progress line is gone", await quits.isHidden("#timeline [data-control=progress]"));
  check("and the controls are back", await quits.isEnabled("#timeline [data-control=back]"));
  await quits.close();
}

await runChecks({ walk, answers, live, link, long });
