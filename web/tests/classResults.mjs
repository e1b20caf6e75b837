// A class of thirty hands in one exercise made in the real page: each
// learner opens its link, adds a value of their own to the list the
// set-up built, and performs each step, some right throughout, some with
// a named mistake, then hands in.  Two files are then edited by hand to
// claim full marks, one is cut short, and one is of another exercise.
// dsdemos-transcript results scores every other file as the page judged
// it, names those four with why, and its CSV and page say what its text
// says.  A smaller class predicts the list instead, with two attempts at
// each question.  Checks: thirty, predictions.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, doStep, env, nativePictures, openPage, out, runChecks, same, settle, typeLines } from "./harness.mjs";
import { stepQuestion } from "../stepExercise.js";

// The set-up builds 1 3 7 9; each learner then adds a value of their own.
const setup = "3\n1\n3\n3\n3\n7\n3\n9\n";
const values = [0, 2, 4, 5, 6, 8];
const title = "Insert in order";
const linkOf = (exercise, input, does = "perform=1") =>
  `?program=sortchain&input=${encodeURIComponent(input)}&${does}&exercise=${encodeURIComponent(exercise)}` +
  "&instructions=" +
  encodeURIComponent("Do each step of the insert.");

// The fields of each step the native program takes for the value, as the
// program sets them: its own pictures, from a run of its own.
async function programSteps(value) {
  const pictures = await nativePictures("sortchain", `${setup}3\n${value}\n`);
  const waits = pictures.flatMap(({ kind }, at) => (kind === "wait" ? [at] : []));
  const steps = [];
  for (let at = waits[9] + 1; at < pictures.length && pictures[at].kind === "step"; at++) {
    const fields = stepQuestion(pictures[at - 1].description, pictures[at].description)?.fields;
    if (fields) steps.push(fields);
  }
  return steps;
}

// A learner's mistake at one of the steps, or null for none: the new node
// is 4, and the node before it is the one whose link the program turns
// last; turned first, the rest of the list is lost.  At the head, the
// head left where it was.
function mistaken(kind, fields) {
  const link = fields.find((field) => field.name === "link:4" && field.was !== field.is);
  if (kind === "link" && link && Number(link.is) > 0) return { [`link:${Number(link.is) - 1}`]: "4" };
  const head = fields.find((field) => field.name === "marker:head" && field.was !== field.is);
  if (kind === "head" && head) return {};
  return null;
}

// Opens the exercise's link as a learner, types the value, lets `learner`
// answer what is asked, quits (or not: the session is handed in while the
// program waits) and hands in: the verdicts it gave back.
async function handIn(folder, link, value, learner, quit = true) {
  const page = await openPage(link);
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 60000 });
  await page.click("#terminal");
  await typeLines(page, `3\n${value}\n`);
  const verdicts = await learner(page);
  if (quit) await typeLines(page, "9\n");
  await settle(page);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#hand-in")]);
  mkdirSync(folder, { recursive: true });
  const path = join(folder, download.suggestedFilename());
  writeFileSync(path, readFileSync(await download.path()));
  check(`${path}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
  await page.close();
  return { path, verdicts };
}

// Each step of the value's insert performed, right or with the kind's
// mistake: the page's verdict of each.
const performer = (value, kind) => async (page) => {
  const verdicts = [];
  for (const fields of await programSteps(value)) {
    const open = await page.evaluate(
      () => !document.getElementById("step-panel").hidden && !document.getElementById("step-exercise").hidden,
    );
    if (!open) break;
    const answer = mistaken(kind, fields) ?? Object.fromEntries(fields.map((field) => [field.name, field.is]));
    const { right, misconception } = await doStep(page, answer);
    verdicts.push({ right: right === "yes", mistake: misconception ?? "" });
  }
  return verdicts;
};

// The list predicted after the value is added, in the attempts given (a
// wrong one, then Try again): the page's verdict of the last.
const predictor = (attempts) => async (page) => {
  await page.waitForSelector("#prediction-panel:not([hidden])", { timeout: 20000 });
  let right = false;
  for (const [at, values] of attempts.entries()) {
    if (at > 0) await page.click("#prediction [data-action=again]");
    await page.fill("#prediction [name=values]", values);
    await page.click("#prediction [type=submit]");
    await page.waitForSelector("#verdict[data-right]");
    right = (await page.getAttribute("#verdict", "data-right")) === "yes";
  }
  await page.click("#prediction-done");
  return [{ right, mistake: "" }];
};

// The learners' pages, three at a time.
async function handInAll(learners) {
  const handed = [];
  for (let at = 0; at < learners.length; at += 3)
    handed.push(...(await Promise.all(learners.slice(at, at + 3).map((hand) => hand()))));
  return handed;
}

// results over the class's folder, with its CSV and its page.
function resultsOf(root) {
  const csv = join(root, "grades.csv");
  const html = join(root, "class.html");
  let text = "";
  let status = 0;
  try {
    text = execFileSync(env.DSDEMOS_TRANSCRIPT, ["results", "--csv", csv, "--html", html, root], {
      encoding: "latin1",
      timeout: 120000,
    });
  } catch (error) {
    text = error.stdout ?? "";
    status = error.status;
  }
  return { text, status, rows: readFileSync(csv, "latin1").split("\r\n"), page: readFileSync(html, "latin1") };
}

// Each learner scored as the page judged them, in the text, the CSV and
// the page alike: the questions right (a question by its last attempt)
// of those answered.
function scoredAsJudged({ text, rows, page }, { path, verdicts }) {
  const right = verdicts.filter((verdict) => verdict.right).length;
  check(`${path} is scored as the page judged it`, text.includes(`  ${path}  ${right}/${verdicts.length}\n`), text);
  check(
    `${path}: its CSV row says the same`,
    rows.some((row) => row.startsWith(`${path},${right},${verdicts.length},`)),
  );
  check(
    `${path}: its page row says the same`,
    page.includes(`<td>${path}</td><td class="n">${right}</td><td class="n">${verdicts.length}</td>`),
  );
}

async function thirtyCheck() {
  const root = join(out, "class");
  rmSync(root, { recursive: true, force: true });
  // Learner n adds values[n % 6]; every third makes a mistake where the
  // value allows one: a link turned first, or at the head the head left.
  const learners = [];
  for (let n = 0; n < 29; n++) {
    const value = values[n % values.length];
    const kind = n % 3 !== 0 ? "right" : value === 0 ? "head" : "link";
    const folder = join(root, `s${String(n + 1).padStart(2, "0")}`);
    learners.push(() => handIn(folder, linkOf(title, setup), value, performer(value, kind)));
  }
  learners.push(() => handIn(join(root, "s30"), linkOf("Insert at the head", setup), 5, performer(5, "right")));
  const handed = await handInAll(learners);
  const mistakes = handed.flatMap(({ verdicts }) => verdicts.filter(({ mistake }) => mistake).map((v) => v.mistake));
  check(
    "the class made both named mistakes",
    mistakes.includes("link-overwritten-first") && mistakes.includes("pointer-not-moved"),
    mistakes.join(" "),
  );

  // Two who made a mistake claim full marks; one file is cut short.
  const edited = [0, 3].map((n) => handed[n].path);
  for (const path of edited) {
    const text = readFileSync(path, "latin1");
    check(`${path} has a wrong step to claim`, /^\[performed \d+ wrong/m.test(text));
    writeFileSync(path, text.replace(/^\[performed (\d+) wrong[^\]]*\]/gm, "[performed $1 right]"), "latin1");
  }
  const truncated = handed[7].path;
  const whole = readFileSync(truncated, "latin1");
  writeFileSync(truncated, whole.slice(0, Math.floor(whole.length * 0.6)), "latin1");
  const stranger = handed[29].path;

  const results = resultsOf(root);
  const { text, status, rows, page } = results;
  same("some files are not scored: exit status 1", "1", String(status));
  same(
    "the class's exercise and its count",
    `${title} (sortchain): 26 of 30 files scored\n`,
    text.split("\n")[0] + "\n",
  );
  const apart = new Set([...edited, truncated, stranger]);
  for (const learner of handed) if (!apart.has(learner.path)) scoredAsJudged(results, learner);
  const notScored = text.slice(text.indexOf("\nnot scored:\n"));
  const why = [
    [edited[0], "is written right; judged again, it is wrong ("],
    [edited[1], "is written right; judged again, it is wrong ("],
    [truncated, "truncated: it ends before its status line"],
    [stranger, "from another exercise: Insert at the head (sortchain)"],
  ];
  for (const [path, reason] of why) {
    check(`${path} is named with why`, notScored.includes(`  ${path}: `) && notScored.includes(reason), notScored);
    check(
      `${path}: its CSV row says why`,
      rows.some((row) => row.startsWith(path + ",") && row.includes("not scored")),
    );
    check(`${path}: the page names it`, page.includes(`<li>${path}: `));
  }
  const named = (text.match(/mistakes: (.*)/g) ?? []).join("\n");
  for (const mistake of ["link-overwritten-first", "pointer-not-moved"])
    check(`the class's ${mistake} is counted`, named.includes(mistake), text);
  check("the page counts as the text does", page.includes("<p>26 of 30 files scored</p>"));
  check("the page needs no script", !page.includes("<script"));
}

// Twelve learners predict the list after adding their value, two
// attempts at it: right at once, right at the second, or wrong twice;
// half hand in while the program still waits.
async function predictionsCheck() {
  const root = join(out, "predictions");
  rmSync(root, { recursive: true, force: true });
  const built = "3\n5\n3\n1\n";
  const learners = [];
  for (let n = 0; n < 12; n++) {
    const value = [0, 3, 7][n % 3];
    const list = [1, 5, value].sort((a, b) => a - b).join(" ");
    const backwards = [1, 5, value].sort((a, b) => b - a).join(" ");
    // The page takes no attempt the same as the last, nor the list as it
    // was: the second wrong one has the first two the wrong way round.
    const [first, second, ...rest] = list.split(" ");
    const swapped = [second, first, ...rest].join(" ");
    const attempts = [[list], [backwards, list], [backwards, swapped]][Math.floor(n / 3) % 3];
    const link = linkOf("Predict the list", built, "predict=1&attempts=2");
    const folder = join(root, `p${String(n + 1).padStart(2, "0")}`);
    learners.push(() => handIn(folder, link, value, predictor(attempts), n % 2 === 0));
  }
  const handed = await handInAll(learners);
  const waiting = handed.filter(({ path }) => readFileSync(path, "latin1").endsWith("\n[waiting]\n")).length;
  same("half the sessions were handed in waiting", "6", String(waiting));
  const results = resultsOf(root);
  same("every file is scored: exit status 0", "0", String(results.status));
  const right = handed.filter(({ verdicts }) => verdicts[0].right).length;
  check(
    "the question's count",
    results.text.includes(`  predicted after answer 6: ${right} of 12 right\n`),
    results.text,
  );
  check("its wrong answers are counted", /\n {4}wrong answers: "list: /.test(results.text), results.text);
  for (const learner of handed) scoredAsJudged(results, learner);
}

await runChecks({ thirty: thirtyCheck, predictions: predictionsCheck });
