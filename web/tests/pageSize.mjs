// The page and what reaches its terminal from a program's output.
// Usage: node pageSize.mjs CHECK, one of links, replies.
import {
  answersPart,
  check,
  openPage,
  openReplayed,
  pasteInto,
  resize,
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
// One more name opens a web link and, inside it, a script's: the text
// after the script's is no part of the web link.  Each linked text is
// clicked; the page opens only the web addresses.
async function links() {
  const page = await openPage("", undefined, () => {
    window.opened = [];
    window.open = (address) => {
      window.opened.push(address);
      return null;
    };
  });
  // Tall enough that the terminal's rows hold the whole listing.
  await resize(page, 1280, 1200);
  await startProgram(page, "namering");
  const nested = "\x1b]8;;https://example.org/open\x07in\x1b]8;;javascript:alert(2)\x07out\x1b]8;;\x07";
  const answers = answersPart("namering", "names-holding-terminal-links-are-listed-back-byte-for-byte", 0, 3);
  await typeLines(page, answers.replace(" *\n", " " + nested + " *\n"));
  await settle(page);
  const words = ["web", "script", "file", "plain", "in", "out"];
  // The terminal draws a link's text underlined, dashed (xterm's style 5),
  // text of the same look in one span: the middle of each word's cells,
  // the last that shows it, found before a pointer over a link redraws it.
  const places = await page.$$eval(
    "#terminal .xterm-rows span.xterm-underline-5",
    (spans, words) =>
      words.map((word) => {
        const span = spans.findLast((each) => each.textContent.includes(word));
        const box = span.getBoundingClientRect();
        const cell = box.width / span.textContent.length;
        return { x: box.x + (span.textContent.lastIndexOf(word) + word.length / 2) * cell, y: box.y + box.height / 2 };
      }),
    words,
  );
  const opened = [];
  for (const [i, { x, y }] of places.entries()) {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
    opened.push(words[i] + " " + (await page.evaluate(() => window.opened.splice(0).join(" ") || "nothing")));
  }
  same(
    "only the web addresses open",
    "web https://example.org/, script nothing, file nothing, plain http://example.org/plain, in https://example.org/open, out nothing",
    opened.join(", "),
  );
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
  // Tall enough that the terminal's rows hold both menus.
  await resize(typed, 1280, 1200);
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
