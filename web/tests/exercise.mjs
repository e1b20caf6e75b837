// An exercise is a link: "Make an exercise" makes one from the session so
// far, with its QR code; the link opens with its title and instructions,
// the set-up replayed, ready at its first question; Hand in saves the
// session with the exercise's and the predictions' lines, and the native
// tool still passes it.  Checks: link.
import {
  accessibilityViolations,
  check,
  openPage,
  replaysNatively,
  runChecks,
  same,
  settle,
  typeLines,
  nativePictures,
} from "./harness.mjs";
import { exerciseRecords } from "./transcript.mjs";
import { differences } from "../prediction.js";

const title = "Insert in order";
const instructions = "Predict the list after each answer, then check it.";

async function linkCheck() {
  // The set-up: 5 and 1 added in order, typed at the terminal.
  const maker = await openPage("?program=sortchain");
  await maker.click("#terminal");
  await typeLines(maker, "3\n5\n3\n1\n");
  await settle(maker);
  await maker.click("#make-exercise");
  check("the form opens as a dialog", await maker.isVisible("#exercise-maker form"));
  same("its program is the one running", "sortchain", await maker.inputValue("#exercise-maker [name=program]"));
  await maker.click("#exercise-maker [data-action=take]");
  same("the session's answers are taken as the set-up", "3\n5\n3\n1", await maker.inputValue("#exercise-setup"));
  await maker.fill("#exercise-maker [name=title]", title);
  await maker.fill("#exercise-instructions-field", instructions + "\n");
  await maker.fill("#exercise-maker [name=attempts]", "2");
  await maker.click("#exercise-maker [type=submit]");
  const link = await maker.inputValue("#exercise-maker [name=link]");
  same("the link and the field say the same", link, await maker.getAttribute(".exercise-made a", "href"));
  const qr = await maker.$eval(".exercise-qr svg", (svg) => ({
    label: svg.getAttribute("aria-label"),
    square: /^0 0 (\d+) \1$/.test(svg.getAttribute("viewBox")),
    modules: (svg.querySelector("path").getAttribute("d").match(/M/g) ?? []).length,
  }));
  check(
    "a QR code of the link is drawn as SVG, with its words",
    qr.square && qr.modules > 100 && qr.label,
    JSON.stringify(qr),
  );
  same("the dialog as made is accessible", "", (await accessibilityViolations(maker)).join("\n"));
  const query = new URL(link).searchParams;
  same(
    "the link replays the set-up and predicts",
    "sortchain 3\n5\n3\n1\n 1",
    [query.get("program"), query.get("input"), query.get("predict")].join(" "),
  );

  // The learner opens it: the brief, the set-up replayed, then a question.
  const learner = await openPage(link.slice(link.indexOf("?")));
  await learner.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  await settle(learner);
  check("the exercise's brief is shown", await learner.isVisible("#exercise-brief"));
  same("with its title", "Exercise: " + title, await learner.textContent("#exercise-title"));
  same("and its instructions", instructions, await learner.textContent("#exercise-instructions"));
  check("predicting is on", await learner.isChecked("#predict"));
  check("no question while the set-up replays", await learner.isHidden("#prediction-panel"));
  await learner.click("#terminal");
  await typeLines(learner, "3\n3\n");
  await learner.waitForSelector("#prediction-panel:not([hidden])");
  same("the first answer asks the first question", "1 5", await learner.inputValue("#prediction [name=values]"));
  // Two attempts at each question: a wrong one offers Try again, naming
  // the places that differ but not what the program holds; the second
  // wrong one shows the program's answer.
  const attempt = async (values) => {
    await learner.fill("#prediction [name=values]", values);
    await learner.click("#prediction [type=submit]");
    await learner.waitForSelector("#verdict[data-right]");
    const verdict = await learner.$eval("#verdict", (element) => ({
      right: element.dataset.right,
      left: element.dataset.attemptsLeft ?? "none",
      text: element.textContent,
    }));
    return { ...verdict, shown: await learner.isVisible("#prediction .comparison") };
  };
  const first = await attempt("3 1 5");
  same("a wrong first attempt offers another", "no 1", `${first.right} ${first.left}`);
  check("and says where, not what the program holds", !first.shown && !/holds 1|holds 3/.test(first.text), first.text);
  check("Try again is offered", await learner.isVisible("#prediction [data-action=again]"));
  same("the page with Try again offered is accessible", "", (await accessibilityViolations(learner)).join("\n"));
  await learner.click("#prediction [data-action=again]");
  same("Try again gives the form back", "values", await learner.evaluate(() => document.activeElement.name));
  const second = await attempt("1 3 5");
  same("the second attempt, right, is told so", "yes none true", `${second.right} ${second.left} ${second.shown}`);
  await learner.click("#prediction-done");
  await typeLines(learner, "3\n7\n");
  await learner.waitForSelector("#prediction-panel:not([hidden])");
  await attempt("1 3 7 5");
  await learner.click("#prediction [data-action=again]");
  const last = await attempt("7 5 3 1");
  same(
    "the last attempt, wrong, shows the program's answer",
    "no none true",
    `${last.right} ${last.left} ${last.shown}`,
  );
  same("the count: each question made once", "Predictions: 2 made, 1 right", await learner.textContent("#predictions"));
  await learner.click("#prediction-done");
  await settle(learner);
  same("the page as opened is accessible", "", (await accessibilityViolations(learner)).join("\n"));

  const [download] = await Promise.all([learner.waitForEvent("download"), learner.click("#hand-in")]);
  same("Hand in names the file for the exercise", "insert-in-order.t", download.suggestedFilename());
  const { readFileSync } = await import("node:fs");
  const handedIn = readFileSync(await download.path(), "latin1");
  const exerciseLines = [
    "[exercise program] sortchain",
    "[exercise title] " + title,
    "[exercise instructions] " + instructions,
    "[exercise setup] 3",
    "[exercise setup] 5",
    "[exercise setup] 3",
    "[exercise setup] 1",
    "[exercise does] predict",
    "[exercise values] fixed",
    "[exercise attempts] 2",
  ];
  same(
    "the exercise's lines follow the command",
    "$ sortchain\n" + exerciseLines.join("\n") + "\n",
    handedIn.slice(0, handedIn.indexOf("1. Add")),
  );
  const records = exerciseRecords(handedIn);
  same(
    "each prediction stands with its verdict after the answer it followed",
    "6 wrong, 6 right, 8 wrong, 8 wrong",
    records.map(({ after, right }) => `${after} ${right ? "right" : "wrong"}`).join(", "),
  );
  same(
    "its text reads back as the prediction made",
    JSON.stringify([{ title: "list", values: ["3", "1", "5"], markers: [{ name: "head", at: 0 }] }]),
    JSON.stringify(records[0]?.said),
  );
  // Judged again on the native program's picture at the wait after answer
  // N, as dsdemos-transcript results does.
  const pictures = await nativePictures("sortchain", "3\n5\n3\n1\n3\n3\n3\n7\n");
  const waits = pictures.filter(({ kind }) => kind === "wait");
  for (const { after, right, said } of records)
    same(
      `the prediction after answer ${after} is judged alike on the native program's wait after it`,
      right,
      differences(said, waits[after].description).length === 0,
    );
  replaysNatively("the handed-in session", "sortchain", handedIn);
  check("the pages threw no error", maker.errors.length + learner.errors.length === 0, [
    ...maker.errors,
    ...learner.errors,
  ]);
  for (const page of [maker, learner]) await page.close();
}

await runChecks({ link: linkCheck });
