// What every browser test of the page shares: the browser, opening the
// page, typing at it as a person does, and the native programs to compare
// with.  A test file gives runChecks() its checks by name, and runs one of
// them: node FILE CHECK.  The rest comes from the environment (see
// web/CMakeLists.txt): DSDEMOS_PAGE, DSDEMOS_NATIVE_BUILD,
// DSDEMOS_TRANSCRIPT, DSDEMOS_CHROMIUM, DSDEMOS_NODE_MODULES, DSDEMOS_OUT,
// DSDEMOS_PROGRAMS.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";
import { screenOf, withoutCommand } from "./transcript.mjs";

export { kilobytes, median, sizeOf } from "./chromium.mjs";

export const env = process.env;
const require = createRequire(join(env.DSDEMOS_NODE_MODULES, "/"));
export const programs = env.DSDEMOS_PROGRAMS.split(",");
export const pageUrl = pathToFileURL(env.DSDEMOS_PAGE).href;
export const out = env.DSDEMOS_OUT;
mkdirSync(out, { recursive: true });

export const failures = [];
export function check(what, ok, detail = "") {
  if (!ok) failures.push(what + (detail ? "\n" + detail : ""));
}

function firstDifference(expected, got) {
  let at = 0;
  while (at < expected.length && expected[at] === got[at]) at++;
  const line = expected.slice(0, at).split("\n").length;
  return (
    `first difference at line ${line}:\n  expected: ${JSON.stringify(expected.slice(at, at + 60))}\n` +
    `  got:      ${JSON.stringify(got.slice(at, at + 60))}`
  );
}

export function same(what, expected, got) {
  check(what, expected === got, expected === got ? "" : firstDifference(expected, got));
}

// The native program's transcript for the same answers, at a pseudo-terminal.
export function nativeTranscript(program, answers) {
  return execFileSync(env.DSDEMOS_TRANSCRIPT, ["record", join(env.DSDEMOS_NATIVE_BUILD, program, program)], {
    input: answers,
    encoding: "latin1",
    timeout: 60000,
  });
}

// Every picture the native program built with its picture shows for the
// answers, as { kind, description } in order: "wait" at each wait, "step"
// at each step, "end" at its end.  Each answer is given once the program
// waits for it, blocked reading its input, as a person types at a
// terminal, so that its waits are the page's; a wait before the program
// names its structure has no picture, so it is the read that tells.
export function nativePictures(program, answers) {
  const file = join(env.DSDEMOS_NATIVE_BUILD, program, program + "_pictured");
  const lines = answers.split(/(?<=\n)/).filter((line) => line !== "");
  return new Promise((resolve, reject) => {
    const child = spawn(file, [], { stdio: ["pipe", "ignore", "pipe"] });
    const pictures = [];
    let pending = "";
    let readsAtAnswer = -1;
    child.stdin.on("error", () => {});
    child.stderr.setEncoding("utf8");
    child.stderr.on("data", (chunk) => {
      pending += chunk;
      for (let end; (end = pending.indexOf("\n")) >= 0; pending = pending.slice(end + 1)) {
        const match = pending.slice(0, end).match(/^picture (\w+): (.*)$/);
        if (match) pictures.push({ kind: match[1], description: match[2] ? JSON.parse(match[2]) : null });
      }
    });
    // Blocked in read(2) on its input, with every answer given so far read.
    const poll = setInterval(() => {
      try {
        const call = readFileSync(`/proc/${child.pid}/syscall`, "latin1").split(" ");
        const reads = Number(readFileSync(`/proc/${child.pid}/io`, "latin1").match(/syscr: (\d+)/)[1]);
        if (call[0] !== readCall || Number(call[1]) !== 0 || reads <= readsAtAnswer) return;
        readsAtAnswer = reads;
        if (lines.length) child.stdin.write(lines.shift());
        else child.stdin.end();
      } catch {
        // Gone, or not yet there: its close ends the wait.
      }
    }, 5);
    child.on("error", reject);
    child.on("close", () => {
      clearInterval(poll);
      resolve(pictures);
    });
  });
}

// The number of read(2) in /proc/PID/syscall.
const readCall = process.arch === "arm64" ? "63" : "0";

const programTable = () => join(env.DSDEMOS_NATIVE_BUILD, "tests", "program-table");

// The name of the representative session of the program's row in the
// table: its first.
export const representative = (program) =>
  execFileSync(programTable(), ["representative", program], { encoding: "latin1" }).trim();

// That session, as the table writes it.
export function tableSession(program) {
  const folder = join(env.DSDEMOS_OUT, "table", program);
  mkdirSync(folder, { recursive: true });
  execFileSync(programTable(), ["sessions", program, folder]);
  return readFileSync(join(folder, `${program}-${representative(program)}`), "latin1");
}

// The answers of the transcript NAME.t in the program's transcripts/.
export function transcriptAnswers(program, name) {
  return execFileSync(programTable(), ["answers", program, name], {
    encoding: "latin1",
  });
}

// Part of those answers, line by line: from the first-th to before the
// end-th (counted from the end where negative), for a test that types
// only the start of a session, or replays its start and types the rest.
export function answersPart(program, name, first, end) {
  return transcriptAnswers(program, name)
    .split(/(?<=\n)/)
    .slice(first, end)
    .join("");
}

export const browser = await launchChromium(env.DSDEMOS_NODE_MODULES, env.DSDEMOS_CHROMIUM);

// The page opened at a link of a program's answers, its replay done.
export async function openReplayed(program, answers, query = "") {
  const page = await openPage("?program=" + program + "&input=" + encodeURIComponent(answers) + query);
  await page.waitForFunction(() => document.body.dataset.playback === "done", null, { timeout: 20000 });
  await settle(page);
  return page;
}

// at: another build of the page, such as a test-only one; before: a
// function run in the page before its own scripts.
export async function openPage(query = "", at = pageUrl, before = null) {
  const page = await browser.newPage({ acceptDownloads: true });
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  if (before) await page.addInitScript(before);
  await page.goto(at + query);
  await page.waitForSelector("body[data-ready]");
  return page;
}

export const state = (page) => page.evaluate(() => document.body.dataset.state);

// Settled: the program waits for an answer or has ended, and the
// terminal's screen shows all it wrote (the terminal draws at a frame of
// its own, after the page has brought it up to date).
export async function settle(page) {
  await page.waitForFunction(
    () =>
      ["waiting", "ended"].includes(document.body.dataset.state) &&
      document.getElementById("terminal").hasAttribute("data-drawn"),
    null,
    { timeout: 20000 },
  );
  return state(page);
}

// The window at a new size, once the page has laid itself out for it: its
// observers of size run after the frame's callbacks, so two frames on,
// and the terminal's screen drawn at its new width.
export async function resize(page, width, height) {
  await page.setViewportSize({ width, height });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.waitForSelector("#terminal[data-drawn]", { state: "attached", timeout: 20000 });
}

// Types the answers key by key, each line once the program waits for it;
// a last line without its line end is sent with Ctrl-D, and Ctrl-D ends
// input wherever the program waits after the last answer.
export async function typeLines(page, answers, afterStep = async () => {}) {
  const lines = answers.split(/(?<=\n)/).filter((line) => line !== "");
  for (const line of lines) {
    if ((await settle(page)) === "ended") break;
    const text = line.replace(/\n$/, "");
    await page.keyboard.type(text);
    await page.keyboard.press(line.endsWith("\n") ? "Enter" : "Control+D");
    await afterStep(line);
  }
}

export async function typeSession(page, answers, afterStep) {
  await typeLines(page, answers, afterStep);
  while ((await settle(page)) !== "ended") await page.keyboard.press("Control+D");
}

export async function startProgram(page, program) {
  await page.click(`#programs a[data-program="${program}"]`);
  await page.click("#terminal");
}

export async function savedTranscript(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  return readFileSync(await download.path(), "latin1");
}

// addrwalk prints the addresses of its cells, which are the platform's own;
// a transcript may mark each between \{ and \}.
export const addresses = (program, text) =>
  program === "addrwalk" ? text.replace(/(\\\{)?0x[0-9a-f]+(\\\})?/g, "0xADDRESS") : text;

// dsdemos-transcript check replays a saved session against the native
// program, piped and at a pseudo-terminal.
export function replaysNatively(what, program, transcript) {
  const file = join(out, program + ".t");
  writeFileSync(file, transcript, "latin1");
  try {
    execFileSync(env.DSDEMOS_TRANSCRIPT, ["check", file, join(env.DSDEMOS_NATIVE_BUILD, program, program)], {
      encoding: "latin1",
      timeout: 60000,
      stdio: "pipe",
    });
  } catch (error) {
    failures.push(
      `${what}: dsdemos-transcript check of the saved session failed\n${error.stdout ?? ""}${error.stderr ?? ""}`,
    );
  }
}

export async function sessionMatches(page, program, answers, what) {
  const native = addresses(program, nativeTranscript(program, answers));
  await typeSession(page, answers);
  const saved = await savedTranscript(page);
  same(
    `${what}: the saved session equals the native program's transcript`,
    withoutCommand(native),
    withoutCommand(addresses(program, saved)),
  );
  replaysNatively(what, program, saved);
  same(
    `${what}: the page's transcript text equals the native screen`,
    screenOf(native),
    addresses(program, await page.textContent("#screen-text")),
  );
}

// A paste, as the terminal emulator takes it from the clipboard.
export async function pasteInto(page, text) {
  await page.evaluate((pasted) => {
    const textarea = document.querySelector("#terminal textarea");
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    textarea.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

// 100 KB of answers that add nodes to sortchain at their places, then
// count them and quit; with the count of nodes they add.
export function hundredKilobytes() {
  let answers = "";
  let nodes = 0;
  for (; answers.length < 100 * 1024; nodes++) answers += `3\n${(nodes * 7919) % 100000}\n`;
  return { answers: answers + "7\n9\n", nodes };
}

// Follows the page's link to its session in a new page; the replay's
// screen, once it has caught up, is returned with that page.
export async function replayOf(page) {
  const href = await page.getAttribute("#share", "href");
  const screen = await page.textContent("#screen-text");
  const replay = await openPage(new URL(href).search);
  await replay
    .waitForFunction((text) => document.getElementById("screen-text").textContent === text, screen, { timeout: 20000 })
    .catch(() => {});
  return { replay, screen, replayed: await replay.textContent("#screen-text") };
}

// The terminal's rows as its screen shows them, the blank ones left out.
export function terminalRows(page) {
  return page.$$eval("#terminal .xterm-rows > div", (rows) =>
    rows.map((row) => row.textContent.trimEnd()).filter((row) => row !== ""),
  );
}

// What axe-core finds wrong on the page as it stands, one line a rule.
const axeScript = require.resolve("axe-core/axe.min.js");
export async function accessibilityViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axeScript });
  const violations = await page.evaluate(async () =>
    (await window.axe.run(document)).violations.map(
      (rule) => `${rule.id}: ${rule.help} (${rule.nodes.map((node) => node.target.join(" ")).join(", ")})`,
    ),
  );
  return violations;
}

// Runs the check named on the command line, one of checks', and reports.
export async function runChecks(checks) {
  const which = process.argv[2];
  try {
    if (!checks[which]) throw new Error("usage: node " + process.argv[1] + " " + Object.keys(checks).join("|"));
    await checks[which]();
  } catch (error) {
    failures.push(String(error.stack ?? error));
  } finally {
    await browser.close();
  }
  if (failures.length > 0) {
    console.error(failures.join("\n\n"));
    process.exit(1);
  }
  console.log(which + ": all checks passed");
}

// Sets the fields of the step form (name → value), checks the step, and
// gives the verdict as #step-verdict says it.
export async function doStep(page, answer) {
  for (const [name, value] of Object.entries(answer)) {
    const field = `#step-exercise [name="${name}"]`;
    if ((await page.$eval(field, (element) => element.tagName)) === "SELECT") await page.selectOption(field, value);
    else await page.fill(field, value);
  }
  const before = await page.$eval("#step-counts", (count) => count.dataset.attempts);
  await page.click("#step-exercise [type=submit]");
  await page.waitForFunction((made) => document.getElementById("step-counts").dataset.attempts !== made, before);
  return page.evaluate(() => {
    const verdict = document.getElementById("step-verdict");
    return {
      right: verdict.dataset.right,
      misconception: verdict.dataset.misconception ?? null,
      left: verdict.dataset.attemptsLeft ?? null,
      text: verdict.textContent,
    };
  });
}
