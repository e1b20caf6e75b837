// The page and what reaches its terminal from a program's output.
// Usage: node pageSize.mjs CHECK, one of links, replies.
import {
  answersPart,
  check,
  openPage,
  openReplayed,
  pasteInto,
  same,
  settle,
  startProgram,
  terminalRows,
  typeLines,
  runChecks,
} from "./harness.mjs";

// A name that namering lists back is output the terminal reads, and a name
// can hold a terminal link (OSC 8, ESC ] 8 ; ; ADDRESS BEL ... ESC ] 8 ; ; BEL).
// The session's four names link to a web address, a script, a file and a
// plain web address; its first three answers create the ring and list it.
async function links() {
  const page = await openPage();
  await startProgram(page, "namering");
  await typeLines(page, answersPart("namering", "names-holding-terminal-links-are-listed-back-byte-for-byte", 0, 3));
  await settle(page);
  // The terminal draws a link's text underlined, dashed (xterm's style 5).
  const drawn = await page.$$eval("#terminal .xterm-rows span.xterm-underline-5", (spans) =>
    spans.map((span) => span.textContent).join(" "),
  );
  same("only the web addresses are drawn as links", "web plain", drawn);
  const shown = await page.textContent("#terminal .xterm-rows");
  check("the text of the other links stays on the screen", shown.includes("script") && shown.includes("file"), shown);
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The answers the page has sent the program, as its link carries them.
async function sent(page) {
  return new URL(await page.getAttribute("#share", "href")).searchParams.get("input");
}

// Only what the learner types or pastes reaches the program, never what
// the terminal emulator would answer.  A link types a query as a C1
// control (CSI as U+009B), which echoes in a visible form; namering lists
// back names holding every query the emulator answers and the modes that
// make it report the mouse, the focus and a paste's edges; the learner
// then clicks, leaves the terminal and comes back, pastes and types.
async function replies() {
  const typed = await openReplayed("sortchain", "\u009b6n\n");
  await typed.click("#terminal");
  await typeLines(typed, "7\n");
  await settle(typed);
  same("sortchain reads the 7 typed after a C1 query, and nothing else", "\u009b6n\n7\n", await sent(typed));
  const rows = await terminalRows(typed);
  check(
    "the C1 control echoes in a visible form",
    rows.includes("Select choice: <U+009B>6n") && rows.includes("No. of nodes: 0"),
    rows.join("\n"),
  );
  await typed.close();

  const names = [
    "\x1b[6n\x1b[5n\x1b[?6n\x1b[c\x1b[>c",
    "\x1b[?25$p\x1b[4$p\x1bP$qm\x1b\\\x1b]11;?\x07\x1b]4;1;?\x07\x1b]10;?\x07",
    "\x1b[?9h\x1b[?1000h\x1b[?1003h\x1b[?1004h\x1b[?2004h",
    "\u009b6n\u009d11;?\u0007",
  ];
  const listed = "1\n" + names.join(" ") + " *\n7\n";
  const page = await openReplayed("namering", listed);
  await page.click("#terminal");
  await page.keyboard.press("Escape");
  await page.click("#terminal", { position: { x: 40, y: 20 } });
  await pasteInto(page, "7\n");
  await settle(page);
  await typeLines(page, "8\n");
  same("what namering lists back makes the terminal send nothing", listed + "7\n8\n", await sent(page));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

await runChecks({ links, replies });
