// A class of thirty hands in one exercise made in the real page: each
// learner opens its link, adds a value of their own to the list the
// set-up built, and performs each step, some right throughout, some with
// a named mistake, then hands in.  Two files are then edited by hand to
// claim full marks, one is cut short, and one is of another exercise.
// dsdemos-transcript results scores every other file as the page judged
// it, names those four with why, and its CSV and page say what its text
// says.  Checks: thirty.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, env, nativePictures, openPage, out, runChecks, same, settle, typeLines } from "./harness.mjs";
import { stepAsked } from "../stepExercise.js";

// The set-up builds 1 3 7 9; each learner then adds a value of their own.
const setup = "3\n1\n3\n3\n3\n7\n3\n9\n";
const values = [0, 2, 4, 5, 6, 8];
const title = "Insert in order";
const linkOf = (exercise, input) =>
  `?program=sortchain&input=${encodeURIComponent(input)}&perform=1&exercise=${encodeURIComponent(exercise)}` +
  "&instructions=" +
  encodeURIComponent("Do each step of the insert.");

// The fields of each step the native program takes for the value, as the
// program sets them: its own pictures, from a run of its own.
async function programSteps(value) {
  const pictures = await nativePictures("sortchain", `${setup}3\n${value}\n`);
  const waits = pictures.flatMap(({ kind }, at) => (kind === "wait" ? [at] : []));
  const steps = [];
  for (let at = waits[9] + 1; at < pictures.length && pictures[at].kind === "step"; at++) {
    const fields = stepAsked(pictures[at - 1].description, pictures[at].description);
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

// One learner's session, handed in: the verdicts the page gave.
async function handIn(folder, exercise, value, kind) {
  const page = await openPage(linkOf(exercise, setup));
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 60000 });
  await page.click("#terminal");
  await typeLines(page, `3\n${value}\n`);
  const verdicts = [];
  for (const fields of await programSteps(value)) {
    const open = await page.evaluate(
      () => !document.getElementById("step-panel").hidden && !document.getElementById("step-exercise").hidden,
    );
    if (!open) break;
    const answer = mistaken(kind, fields) ?? Object.fromEntries(fields.map((field) => [field.name, field.is]));
    for (const [name, given] of Object.entries(answer)) {
      const field = `#step-exercise [name="${name}"]`;
      if ((await page.$eval(field, (element) => element.tagName)) === "SELECT") await page.selectOption(field, given);
      else await page.fill(field, given);
    }
    const done = await page.$eval("#step-counts", (count) => count.dataset.done);
    await page.click("#step-exercise [type=submit]");
    await page.waitForFunction((before) => document.getElementById("step-counts").dataset.done !== before, done);
    verdicts.push(
      await page.evaluate(() => {
        const verdict = document.getElementById("step-verdict");
        return { right: verdict.dataset.right === "yes", mistake: verdict.dataset.misconception ?? "" };
      }),
    );
  }
  await typeLines(page, "9\n");
  await settle(page);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#hand-in")]);
  mkdirSync(folder, { recursive: true });
  const path = join(folder, download.suggestedFilename());
  writeFileSync(path, readFileSync(await download.path()));
  check(`${path}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
  await page.close();
  return { path, verdicts };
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
    learners.push({ folder: join(root, `s${String(n + 1).padStart(2, "0")}`), exercise: title, value, kind });
  }
  learners.push({ folder: join(root, "s30"), exercise: "Insert at the head", value: 5, kind: "right" });
  // Three at a time, each in a page of its own.
  const handed = [];
  for (let at = 0; at < learners.length; at += 3)
    handed.push(
      ...(await Promise.all(
        learners.slice(at, at + 3).map(({ folder, exercise, value, kind }) => handIn(folder, exercise, value, kind)),
      )),
    );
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
  same("some files are not scored: exit status 1", 1, status);
  same(
    "the class's exercise and its count",
    `${title} (sortchain): 26 of 30 files scored\n`,
    text.split("\n")[0] + "\n",
  );
  const apart = new Set([...edited, truncated, stranger]);
  const rows = readFileSync(csv, "latin1").split("\r\n");
  const page = readFileSync(html, "latin1");
  for (const { path, verdicts } of handed) {
    if (apart.has(path)) continue;
    const right = verdicts.filter((verdict) => verdict.right).length;
    same(`${path} is scored as the page judged it`, true, text.includes(`  ${path}  ${right}/${verdicts.length}\n`));
    check(
      `${path}: its CSV row says the same`,
      rows.some((row) => row.startsWith(`${path},${right},${verdicts.length},`)),
    );
    check(
      `${path}: its page row says the same`,
      page.includes(`<td>${path}</td><td class="n">${right}</td><td class="n">${verdicts.length}</td>`),
    );
  }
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
  same("the page counts as the text does", true, page.includes("<p>26 of 30 files scored</p>"));
  check("the page needs no script", !page.includes("<script"));
}

await runChecks({ thirty: thirtyCheck });
