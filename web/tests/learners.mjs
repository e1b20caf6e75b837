// The page for every learner: by keyboard alone, through a screen reader,
// in a phone's window, and through the odd turns of a session.  Usage:
// node learners.mjs CHECK, one of axe, phone, keyboard, address, reader,
// faults, replays.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import {
  programs,
  out,
  check,
  same,
  openPage,
  state,
  settle,
  resize,
  typeLines,
  startProgram,
  pasteInto,
  savedTranscript,
  replaysNatively,
  terminalRows,
  accessibilityViolations,
  runChecks,
  transcriptAnswers,
  answersPart,
} from "./harness.mjs";

const sizes = [
  [1600, 900],
  [390, 844],
];

async function noViolations(page, what) {
  const violations = await accessibilityViolations(page);
  check(`${what}: axe-core finds no violation`, violations.length === 0, violations.join("\n"));
}

// The landing page, and each program's page waiting for its first answer
// with the picture drawn, at a wide and at a phone's window.
async function axe() {
  for (const [width, height] of sizes) {
    const page = await openPage();
    await resize(page, width, height);
    await noViolations(page, `the landing page at ${width} x ${height}`);
    for (const program of programs) {
      await startProgram(page, program);
      await settle(page);
      await noViolations(page, `${program} at ${width} x ${height}`);
    }
    check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// Where each part of the page stands, in CSS pixels.
function layout(page) {
  return page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
    return {
      pageWidth: document.documentElement.scrollWidth,
      viewport: innerWidth,
      terminal: box("#terminal .xterm"),
      screen: box("#terminal .xterm-screen"),
      picture: box("#run figure"),
      columns: Number(document.getElementById("terminal").dataset.columns),
    };
  });
}

// At a phone's width the panes stand one above the other and the terminal
// takes the width it has; at a wide window they stand side by side, the
// terminal 80 columns wide.  Neither scrolls sideways.  The page replays
// the first four answers of a session of rankline's.
async function phone() {
  const answers = answersPart("rankline", "5-then-7-inserted-and-listed", 0, 4);
  const page = await openPage("?program=rankline&input=" + encodeURIComponent(answers));
  for (const [width, height] of [
    [1600, 900],
    [800, 1000],
    [390, 844],
  ]) {
    await page.waitForFunction(() => document.body.dataset.playback === "done");
    await resize(page, width, height);
    const at = await layout(page);
    const where = `at ${width} x ${height}`;
    check(`${where}: the page does not scroll sideways`, at.pageWidth <= at.viewport, JSON.stringify(at));
    check(
      `${where}: the terminal stands inside the window`,
      at.terminal.right <= at.viewport && at.screen.right <= at.viewport,
      JSON.stringify(at),
    );
    if (width >= 1600) {
      check(
        `${where}: the picture stands beside the terminal, which has 80 columns`,
        at.picture.left >= at.terminal.right && at.columns === 80,
        JSON.stringify(at),
      );
    } else {
      check(
        `${where}: the picture stands below the terminal`,
        at.picture.top >= at.terminal.bottom,
        JSON.stringify(at),
      );
    }
    if (width === 390) {
      check(
        `${where}: the terminal has as many columns as fit`,
        at.columns >= 30 && at.columns < 45,
        JSON.stringify(at),
      );
      await page.screenshot({ path: join(out, "screenshot-phone.png"), fullPage: true });
    }
  }
  // The menu line wider than the phone's terminal wraps, and nothing of it is lost.
  const rows = await terminalRows(page);
  const columns = await page.getAttribute("#terminal", "data-columns");
  check(
    "a line longer than the terminal wraps onto the rows below, none longer than the terminal",
    rows.join("").replaceAll(" ", "").includes("1.INSERT2.REMOVE3.SEEFRONTELEMENT4.SEEFULLQUEUE5.EXITEnteryouchoice") &&
      rows.every((row) => row.length <= columns),
    `${columns} columns:\n${rows.join("\n")}`,
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// Which control has the focus: "terminal" for the terminal's own input,
// "pane" for the terminal left by Escape.
const focused = (page) =>
  page.evaluate(() => {
    const at = document.activeElement;
    if (at.id === "terminal") return "pane";
    if (at.closest("#terminal")) return "terminal";
    return at.id || at.dataset.program || at.textContent.trim() || at.tagName;
  });

// Every control a person could reach on the page as it stands.
const controls = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("a[href], button, summary, input, select, textarea, [tabindex]")]
      .filter((control) => control.tabIndex >= 0 && !control.disabled && control.getClientRects().length > 0)
      .map((control) =>
        control.closest("#terminal")
          ? "terminal"
          : control.id || control.dataset.program || control.textContent.trim() || control.tagName,
      ),
  );

// Presses the key until the focus is back in the terminal: the controls
// it went through, in order.
async function walk(page, key, most) {
  const reached = [];
  for (let presses = 0; presses < most; presses++) {
    await page.keyboard.press(key);
    reached.push(await focused(page));
    if (reached.at(-1) === "terminal") break;
  }
  return reached;
}

// Tab, from where the focus is, until the control is reached.
async function tabTo(page, control) {
  for (let presses = 0; presses < 50 && (await focused(page)) !== control; presses++) await page.keyboard.press("Tab");
  check(`Tab reaches ${control}`, (await focused(page)) === control, await focused(page));
}

// sortchain's answers that add 0, 1, ... count - 1 at the head.
const addedAtHead = (count) => Array.from({ length: count }, (_, node) => `1\n${node}\n`).join("");

async function typeAnswer(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
  return settle(page);
}

// Escape leaves the terminal, and Tab then walks every control of the page
// round to the terminal again; the focus comes back to the terminal after
// each button of the pane.  The keys are the test, so it types its own
// answers, one key at a time around each control.
async function keyboard() {
  const page = await openPage();
  await startProgram(page, "sortchain");
  await settle(page);
  await typeAnswer(page, "3");
  const expected = await controls(page);
  await page.keyboard.type("3");
  for (const key of ["Tab", "Shift+Tab"]) {
    await page.keyboard.press("Escape");
    check(
      `Escape leaves the terminal for its pane (before ${key})`,
      (await focused(page)) === "pane",
      await focused(page),
    );
    const reached = await walk(page, key, 3 * expected.length);
    const missed = expected.filter((control) => !reached.includes(control));
    check(
      `${key} after Escape reaches every control, then the terminal again`,
      missed.length === 0 && reached.at(-1) === "terminal",
      `missed: ${missed.join(", ")}\nreached: ${reached.join(", ")}`,
    );
  }
  await page.keyboard.type("4");
  await page.keyboard.press("Enter");
  await settle(page);
  check(
    "the program read the line typed before and after Escape, and no escape nor tab",
    (await page.textContent("#screen-text")).includes("Enter data: 34\nNode 34 added\n"),
    await page.textContent("#screen-text"),
  );

  // Save, by keyboard: the download, then the keys reach the program again.
  await page.keyboard.press("Escape");
  await tabTo(page, "save");
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
  check("Enter on Save saves the session", (await download.suggestedFilename()) === "sortchain.t");
  check("after Save the focus is on the terminal again", (await focused(page)) === "terminal", await focused(page));
  await typeAnswer(page, "9");
  check("the keys after Save reach the program", (await state(page)) === "ended");

  // Run again, by keyboard.
  await page.keyboard.press("Escape");
  await tabTo(page, "again");
  await page.keyboard.press("Enter");
  await settle(page);
  check(
    "after Run again the focus is on the terminal again",
    (await focused(page)) === "terminal",
    await focused(page),
  );
  await typeAnswer(page, "7");
  check(
    "the keys after Run again reach the new run",
    (await page.textContent("#screen-text")).includes("No. of nodes: 0"),
  );

  // The link, by keyboard: its replay opens with the focus in its terminal.
  await page.keyboard.press("Escape");
  await tabTo(page, "share");
  await Promise.all([page.waitForURL(/input=/), page.keyboard.press("Enter")]);
  await page.waitForFunction(() => document.body.dataset.playback === "done");
  check(
    "after following the link the focus is on the terminal",
    (await focused(page)) === "terminal",
    await focused(page),
  );
  await typeAnswer(page, "9");
  check("the keys after the link reach the replayed program", (await state(page)) === "ended");
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

const title = (page) =>
  page.evaluate(() => (document.getElementById("run").hidden ? "" : document.getElementById("title").textContent));

// Choosing a program puts it in the address: reload runs it again, Back
// goes to the program before, then to the landing page.
async function address() {
  const page = await openPage();
  await startProgram(page, "sortchain");
  await settle(page);
  await startProgram(page, "namering");
  await settle(page);
  same("the address names the program chosen", "?program=namering", new URL(page.url()).search);
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  await settle(page);
  same("reload runs the program the address names", "namering", await title(page));
  await page.goBack();
  await settle(page);
  same("Back runs the program chosen before", "sortchain", await title(page));
  const rows = await terminalRows(page);
  check("Back starts the program afresh", rows[0] === "1. Add to head", rows.slice(0, 3).join("\n"));
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("run").hidden);
  same("Back at the first program goes to the landing page", "", await title(page));
  await page.goForward();
  await settle(page);
  same("Forward runs it again", "sortchain", await title(page));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// A screen reader hears the session from the page's log: after each
// answer, the screen's text since the last, so each prompt and the answer
// typed after it, in order; an emoji typed goes to the program as well.
// Its own answers: a transcript is ASCII, and the emoji is the point.
async function reader() {
  const page = await openPage();
  await startProgram(page, "namering");
  await settle(page);
  await typeAnswer(page, "1");
  await typeAnswer(page, "Ann \u{1F600} *");
  await typeAnswer(page, "8");
  const entries = await page.$$eval("#spoken p", (items) => items.map((item) => item.textContent));
  same(
    "the log's entries, one after the other, are the screen's text",
    await page.textContent("#screen-text"),
    entries.join(""),
  );
  check("the log has an entry for each wait and the end", entries.length === 4, JSON.stringify(entries));
  check(
    "each entry after the first opens with the answer typed",
    entries[1].startsWith("1\n") && entries[2].startsWith("Ann \u{1F600} *\n") && entries[3].startsWith("8\n"),
    JSON.stringify(entries),
  );
  check("the log is one a screen reader reads", (await page.getAttribute("#spoken", "role")) === "log");
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The faults of a session, each as a person meets it.
async function faults() {
  const page = await openPage();
  // Another program chosen while one waits, and while one still loads.
  await startProgram(page, "sortchain");
  await settle(page);
  await startProgram(page, "rankline");
  await startProgram(page, "twoends");
  await settle(page);
  let rows = await terminalRows(page);
  check(
    "a program chosen while another waits starts on a clean terminal",
    !rows.some((row) => row.includes("[signal")) && rows[0].startsWith("1.INSERT  2.DELETE"),
    rows.slice(0, 3).join("\n"),
  );
  check(
    "the new program's session text has nothing of the old one's",
    !(await page.textContent("#screen-text")).includes("[signal"),
  );

  // Ctrl-U and Ctrl-W, and Backspace after a character outside the BMP.
  await startProgram(page, "sortchain");
  await settle(page);
  const lines = [
    [["12 34", "Control+U", "5"], "Enter data: `5\n", "Ctrl-U erases the line"],
    [["7 8", "Control+W", "9"], "Enter data: `7 9\n", "Ctrl-W erases the last word"],
    [["6\u{1F600}", "Backspace"], "Enter data: `6\n", "Backspace erases a character outside the BMP whole"],
  ];
  for (const [keys] of lines) {
    await typeAnswer(page, "3");
    for (const key of keys) {
      if (/^[A-Z][a-z]+(\+[A-Z])?$/.test(key)) await page.keyboard.press(key);
      else await page.keyboard.type(key);
    }
    await page.keyboard.press("Enter");
    await settle(page);
  }
  const saved = await savedTranscript(page);
  for (const [, line, what] of lines)
    check(what + ", and the program reads what is left", saved.includes(line), saved.slice(-1200));

  // A last line with no line end, and the status line after it.
  for (const session of ["1-to-5", "a-value-a-line-the-last-without-a-line-end"]) {
    const typed = transcriptAnswers("sumfive", session);
    await startProgram(page, "sumfive");
    await typeLines(page, typed);
    while ((await settle(page)) !== "ended") await page.keyboard.press("Control+D");
    rows = await terminalRows(page);
    same(
      `sumfive, ${JSON.stringify(typed)}: the status stands on a row of its own`,
      "The sum of array elements are: 15\n[exit 0]",
      rows.slice(-2).join("\n"),
    );
  }

  // Ctrl-C in the middle of a long paste: the program reads no more.
  await startProgram(page, "sortchain");
  await settle(page);
  await pasteInto(page, addedAtHead(3000));
  await page.keyboard.press("Control+C");
  await page.waitForFunction(() => document.body.dataset.state === "ended", null, { timeout: 20000 }).catch(() => {});
  const atEnd = await page.textContent("#screen-text");
  // Time for a program that read on to show it.
  await page.waitForTimeout(500);
  check("after Ctrl-C during a paste the page stays ended", (await state(page)) === "ended", await state(page));
  same("after Ctrl-C during a paste nothing more is shown", atEnd, await page.textContent("#screen-text"));
  check("the session ends in ^C and the signal", atEnd.endsWith("^C\n[signal SIGINT]\n"), atEnd.slice(-100));
  check("the status says how it ended", (await page.textContent("#status")).includes("SIGINT"));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();

  // An address that names no program says so, on the landing page.
  for (const query of ["?program=nosuch", "?program=SORTCHAIN", "?program="]) {
    const landing = await openPage(query);
    const name = new URLSearchParams(query).get("program");
    check(
      `${query}: the landing page says that no program has that name`,
      (await landing.isVisible("#notice")) &&
        (await landing.textContent("#notice")).includes(name ? `\u201c${name}\u201d` : "names no program") &&
        (await landing.isHidden("#run")),
      await landing.textContent("#notice"),
    );
    await landing.close();
  }

  // A browser without Uint8Array.fromBase64 decodes the programs with the
  // page's own decoder.
  const older = await openPage("?program=pilechain", undefined, () => delete Uint8Array.fromBase64);
  await settle(older);
  check(
    "without Uint8Array.fromBase64 the program runs",
    (await older.evaluate(() => Uint8Array.fromBase64 === undefined)) &&
      (await older.textContent("#screen-text")).includes("Enter your choice"),
    await older.textContent("#screen-text"),
  );
  check("the page without it threw no error", older.errors.length === 0, older.errors.join("\n"));
  await older.close();
}

// Sessions saved from the page that dsdemos-transcript check replays clean
// against the native program: one saved while the program waits, one
// ended by Ctrl-C, and one of addrwalk, whose addresses are the platform's.
// The first two are the start of a session of sortchain's: its first four
// answers, then its first two and Ctrl-C.
async function replays() {
  const session = "each-prompt-arrives-before-its-answer";
  const page = await openPage();
  await startProgram(page, "sortchain");
  await typeLines(page, answersPart("sortchain", session, 0, 4));
  await settle(page);
  const waiting = await savedTranscript(page);
  check(
    "saved while the program waits, the session ends in [waiting]",
    waiting.endsWith("Select choice: \\c\n[waiting]\n"),
    waiting.slice(-80),
  );
  replaysNatively("a session saved while the program waits", "sortchain", waiting);

  await startProgram(page, "sortchain");
  await typeLines(page, answersPart("sortchain", session, 0, 2));
  await settle(page);
  await page.keyboard.type("12");
  await page.keyboard.press("Control+C");
  await settle(page);
  const interrupted = await savedTranscript(page);
  check(
    "a session ended by Ctrl-C has it after the typed text",
    interrupted.endsWith("Select choice: `12^C\n[signal SIGINT]\n"),
    interrupted.slice(-80),
  );
  replaysNatively("a session ended by Ctrl-C", "sortchain", interrupted);

  // Saved while pasted answers still run: saved once the program waits.
  await startProgram(page, "sortchain");
  await settle(page);
  await pasteInto(page, addedAtHead(1000) + "7\n");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  const whole = readFileSync(await download.path(), "latin1");
  check(
    "a session saved during a paste holds all the paste brought, and the program waiting",
    whole.endsWith(
      "No. of nodes: 1000\n1. Add to head\n2. Remove from head\n3. Add node \n4. Delete node\n" +
        "5. Delete all nodes\n6. Is the list empty?\n7. Get number of nodes\n8. Display all nodes\n9. Quit\n" +
        "Select choice: \\c\n[waiting]\n",
    ),
    whole.slice(-300),
  );

  await startProgram(page, "addrwalk");
  await settle(page);
  const walked = await savedTranscript(page);
  check(
    "addrwalk's addresses stand between \\{ and \\}",
    /\\\{0x[0-9a-f]+\\\}/.test(walked) && !/[^{]0x[0-9a-f]/.test(walked),
    walked,
  );
  replaysNatively("a session of addrwalk", "addrwalk", walked);
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

await runChecks({ axe, phone, keyboard, address, reader, faults, replays });
