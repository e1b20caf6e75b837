// The code pane in the page, with the steps the programs describe: for
// every program along its representative session, every step's lit line
// is the one the native program says the step stands at, and is the
// repository's line of that number, and no line shown is a mark or other
// line of the picture's seam; sortchain's add of 60 lit at the loop's
// step and its call named, a line chosen taking the timeline to its step;
// a link's &line; the programs that read nothing opening at their first
// step; the pane by keyboard alone.
// Usage: node code.mjs CHECK, one of lines, sortchain, link, keyboard.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import {
  accessibilityViolations,
  check,
  nativePictures,
  openPage,
  openReplayed,
  programs,
  representative,
  runChecks,
  same,
  transcriptAnswers,
} from "./harness.mjs";

const root = join(import.meta.dirname, "..", "..");
const fileLines = new Map();
const lineOf = (path, number) => {
  if (!fileLines.has(path)) fileLines.set(path, readFileSync(join(root, path), "utf8").split("\n"));
  return fileLines.get(path)[number - 1];
};
const seam =
  /SHOW_[A-Z]+\(|STEP_LOCAL\(|friend class Picture|picture::Watch|"(pictureStep|Watched|StepLocals|picture)\.h"/;

// Each file is laid out when it is first shown: every one is, in turn.
async function shownLines(page) {
  await page.waitForSelector("#code [data-file]", { state: "attached" });
  for (const button of await page.$$("#code .code-files button")) await button.click();
  return page.$$eval("#code [data-file]", (files) =>
    files.map((file) => ({
      path: file.dataset.file,
      lines: [...file.querySelectorAll("[data-line]")].map((line) => [
        Number(line.dataset.line),
        line.querySelector("code").textContent,
      ]),
    })),
  );
}

// What the pane shows at the step the timeline is at.
const paneAt = (page) =>
  page.evaluate(() => {
    const lit = document.querySelectorAll('#code [aria-current="step"]');
    const line = lit[0];
    return {
      step: Number(document.getElementById("timeline").dataset.at),
      lit: lit.length,
      file: line?.closest("[data-file]").dataset.file ?? null,
      line: line ? Number(line.dataset.line) : null,
      text: line?.querySelector("code").textContent ?? null,
      locals: line ? [...line.querySelectorAll("mark.local")].map((mark) => mark.textContent) : [],
      changed: line ? [...line.querySelectorAll("mark.local[data-change]")].map((mark) => mark.textContent) : [],
      before: [...document.querySelectorAll("#code .line.before")].map(
        (before) => before.closest("[data-file]").dataset.file + ":" + before.dataset.line,
      ),
      call: document.getElementById("call").textContent,
      said: document.getElementById("code-said").textContent,
      timeline: document.querySelector('#timeline [data-control="text"]').textContent,
    };
  });

// Every step of the timeline in turn, from the first, as the pane shows it.
async function walked(page) {
  await page.focus("#picture");
  await page.keyboard.press("Home");
  const count = Number(await page.getAttribute("#timeline", "data-count"));
  const shown = [];
  for (let step = 1; step <= count; step++) {
    if (step > 1) await page.keyboard.press("ArrowRight");
    shown.push(await paneAt(page));
  }
  return shown;
}

async function lines() {
  for (const program of programs) {
    const session = representative(program);
    const answers = transcriptAnswers(program, session);
    const native = await nativePictures(program, answers);
    // A link that names a step keeps every step of its replay.
    const page = await openReplayed(program, answers, "&step=1");
    for (const { path, lines } of await shownLines(page)) {
      const wrong = lines.filter(([number, text]) => lineOf(path, number) !== text);
      same(path + ": every line shown is the file's line", "", wrong.map(([n, t]) => n + ": " + t).join("\n"));
      const marks = lines.filter(([, text]) => seam.test(text));
      same(path + ": no mark or seam line is shown", "", marks.map(([n, t]) => n + ": " + t).join("\n"));
    }
    const shown = await walked(page);
    same(`${program}: the timeline holds every picture of ${session}`, String(native.length), String(shown.length));
    let lit = 0;
    for (const pane of shown) {
      const { description } = native[pane.step - 1] ?? {};
      const at = description?.at;
      const where = `${program} step ${pane.step}`;
      if (!at) {
        check(`${where}: no line lit where the program stands nowhere`, pane.lit === 0, JSON.stringify(pane));
        continue;
      }
      lit++;
      same(`${where}: the line lit is where the step stands`, `${at.file}:${at.line}`, `${pane.file}:${pane.line}`);
      same(`${where}: one line lit`, "1", String(pane.lit));
      same(`${where}: the line lit is the repository's`, lineOf(at.file, at.line), pane.text ?? "");
      check(`${where}: the line lit is no mark`, !seam.test(pane.text ?? ""), pane.text);
      const calls = description.calls ?? [];
      check(
        `${where}: #call names the calls`,
        pane.call.startsWith(calls.join(" \u2192 ")) && (calls.length === 0 || pane.call !== ""),
        `  calls: ${JSON.stringify(calls)}\n  #call: ${pane.call}`,
      );
    }
    console.log(`${program}: ${shown.length} pictures of ${session}, ${lit} with their line lit`);
    check(`${program}: some step of ${session} has its line lit`, lit > 0);
    check(`${program}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// 10, 30, 50, 70 and 90 added, then 60.
const addsThen60 = "3\n10\n3\n30\n3\n50\n3\n70\n3\n90\n3\n60\n";
const loopLine = { file: "sortchain/LinkedList.cpp", text: "        current = current->link;" };

async function sortchain() {
  const page = await openReplayed("sortchain", addsThen60, "&step=1");
  await shownLines(page);
  const shown = await walked(page);
  const moves = shown.filter(
    (pane) => pane.call.startsWith("addNode(60)") && pane.timeline.endsWith(": current moves to 70, previous to 50"),
  );
  same("the add of 60 has one step that moves current to 70", "1", String(moves.length));
  const [at70] = moves;
  if (!at70) return;
  same("at it the loop's line is lit", `${loopLine.file} ${loopLine.text}`, `${at70.file} ${at70.text}`);
  same("#call reads addNode(60) and the answers that started it", "addNode(60) \u2014 answer 12: 3 then 60", at70.call);
  same("the locals the step moved are marked in the line", "current current", at70.locals.join(" "));
  same(
    "the line is said with the step",
    `line ${at70.line}, current = current->link: current moves to 70, previous to 50`,
    at70.said,
  );
  check(
    "the timeline's line says the answers and the call",
    at70.timeline.includes(", answer 12 (`3`, `60`), in addNode(60): "),
    at70.timeline,
  );
  // Back at that step, each local marked in the line is one in the picture.
  await page.keyboard.press("Home");
  for (let step = 1; step < at70.step; step++) await page.keyboard.press("ArrowRight");
  const view = await page.evaluate(
    () =>
      new Promise((resolve) =>
        requestAnimationFrame(() =>
          requestAnimationFrame(() => {
            const pane = document.getElementById("code").getBoundingClientRect();
            const lit = document.querySelector('#code [aria-current="step"]').getBoundingClientRect();
            resolve({ inView: lit.top >= pane.top && lit.bottom <= pane.bottom });
          }),
        ),
      ),
  );
  check("the lit line is scrolled into the pane's view", view.inView);
  const inPicture = await page.$$eval("#picture .marker[data-local]", (markers) =>
    markers.map((marker) => marker.dataset.marker),
  );
  check(
    "each local marked in the line is a local marked in the picture",
    at70.locals.every((name) => inPicture.includes(name)),
    `  line: ${at70.locals}\n  picture: ${inPicture}`,
  );
  const moved = await page.$$eval("#picture .marker[data-local][data-change]", (markers) =>
    markers.map((marker) => marker.dataset.marker),
  );
  check("the picture marks current as moved", moved.includes("current"), String(moved));
  same("and the line marks it as changed too", "current current", at70.changed.join(" "));
  // The lit line, its locals marked, readable in either theme.
  for (const colorScheme of ["light", "dark"]) {
    await page.emulateMedia({ colorScheme });
    const violations = await accessibilityViolations(page);
    check(
      `the lit line in the ${colorScheme} theme: axe-core finds no violation`,
      violations.length === 0,
      violations.join("\n"),
    );
  }
  await page.emulateMedia({ colorScheme: "light" });
  const before = shown[shown.indexOf(at70) - 1];
  same(
    "the line lit before it stays faintly marked, unless it is the same",
    before.line === at70.line ? "" : `${before.file}:${before.line}`,
    at70.before.join(" "),
  );
  const round = shown.find((pane) => pane.step > at70.step && pane.line !== at70.line);
  same("past the loop, its line is the one faintly marked", `${loopLine.file}:${at70.line}`, round.before.join(" "));

  // From the last step, the loop's line chosen: back to the last step at it.
  await page.focus("#picture");
  await page.keyboard.press("End");
  await page.click(`#code .code-files button[title="${loopLine.file}"]`);
  await page.click(`#code [data-file="${loopLine.file}"] [data-line="${at70.line}"]`);
  const back = await paneAt(page);
  const lastAt = shown.filter((pane) => pane.line === at70.line && pane.file === loopLine.file).at(-1);
  same("choosing the line from the last step goes to the last step at it", String(lastAt.step), String(back.step));
  same("that step is the move to 70", String(at70.step), String(back.step));
  // Shift: the step before at it; again: the next one.
  await page.click(`#code [data-file="${loopLine.file}"] [data-line="${at70.line}"]`, { modifiers: ["Shift"] });
  const earlier = (await paneAt(page)).step;
  check("Shift goes to the step before at the line", earlier < back.step && shown[earlier - 1].line === at70.line);
  await page.click(`#code [data-file="${loopLine.file}"] [data-line="${at70.line}"]`);
  same("and without it to the next", String(back.step), String((await paneAt(page)).step));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

async function link() {
  // &line opens at the first step on that line; one no step stands at
  // says so, and the newest step is shown.
  const shown = await (async () => {
    const page = await openReplayed("sortchain", addsThen60, "&step=1");
    await shownLines(page);
    const all = await walked(page);
    await page.close();
    return all;
  })();
  const first = shown.find((pane) => pane.file === loopLine.file && pane.text === loopLine.text);
  const page = await openReplayed("sortchain", addsThen60, `&line=${loopLine.file}:${first.line}`);
  await page.waitForSelector('#code [aria-current="step"]', { state: "attached" });
  const opened = await paneAt(page);
  same("&line opens at the first step on the line", String(first.step), String(opened.step));
  same("with the line lit", `${loopLine.file}:${first.line}`, `${opened.file}:${opened.line}`);
  await page.close();
  const none = await openReplayed("sortchain", addsThen60, "&line=sortchain/LinkedList.cpp:1");
  await none.waitForSelector('#code [aria-current="step"]', { state: "attached" });
  const newest = await paneAt(none);
  same("a line no step stands at opens at the newest step", String(shown.length), String(newest.step));
  same("and says so", "No step of the timeline stands at line 1 of sortchain/LinkedList.cpp.", newest.said);
  await none.close();

  // The programs that read nothing open at their first step, code lit.
  for (const program of ["addrwalk", "greeter"]) {
    const page = await openReplayed(program, "");
    await page.waitForSelector('#code [aria-current="step"]', { state: "attached" });
    const pane = await paneAt(page);
    const kinds = await page.evaluate(() => document.getElementById("timeline").dataset.count);
    check(
      `${program} opens at its first step, not its end`,
      pane.step === 1 && Number(kinds) > 1,
      JSON.stringify(pane),
    );
    check(`${program}: its line lit and its call named`, pane.lit === 1 && pane.call !== "", JSON.stringify(pane));
    check(`${program}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// By keyboard alone: Escape out of the terminal, Tab to the pane, Up
// and Down from the lit line, Enter on a line no step stands on says so,
// Enter on the loop's line goes to the next step at it, Shift+Enter back.
async function keyboard() {
  const page = await openReplayed("sortchain", addsThen60, "&line=sortchain/LinkedList.cpp:43");
  await page.waitForSelector('#code [aria-current="step"]', { state: "attached" });
  const start = await paneAt(page);
  same(
    "the link opens at addNode(10)'s first step",
    "sortchain/LinkedList.cpp:43 addNode(10)",
    `${start.file}:${start.line} ${start.call.split(" ")[0]}`,
  );
  await page.keyboard.press("Escape");
  let tabs = 0;
  while (!(await page.evaluate(() => document.activeElement?.id === "code")) && tabs++ < 60)
    await page.keyboard.press("Tab");
  check("Tab reaches the pane", tabs <= 60);
  const said = () => page.textContent("#code-said");
  await page.keyboard.press("ArrowUp");
  same("Up moves from the lit line to the one above and says it", "line 42, Node* previous = nullptr;", await said());
  await page.keyboard.press("Enter");
  same(
    "Enter on a line no step stands on says so",
    "No step of the timeline stands at line 42 of sortchain/LinkedList.cpp.",
    await said(),
  );
  // 43, then 45 (44 is a mark, not shown), 46, 47, 48.
  for (let down = 0; down < 5; down++) await page.keyboard.press("ArrowDown");
  same("Down passes over the mark's line", "line 48, current = current->link;", await said());
  await page.keyboard.press("Enter");
  const next = await paneAt(page);
  check(
    "Enter goes to the next step at the line",
    next.line === 48 && next.call.startsWith("addNode(30)"),
    JSON.stringify(next),
  );
  await page.keyboard.press("Enter");
  const after = await paneAt(page);
  check("and again to the one after", after.line === 48 && after.step > next.step, JSON.stringify(after));
  await page.keyboard.press("Shift+Enter");
  same("Shift+Enter goes back to the one before", String(next.step), String((await paneAt(page)).step));
  check("the pane keeps the focus", await page.evaluate(() => document.activeElement?.id === "code"));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

await runChecks({ lines, sortchain, link, keyboard });
