// What the page saves replays: dsdemos-transcript check passes every
// session saved, whatever was pasted or typed.  Checks: paste, hostile.
import {
  check,
  openPage,
  pasteInto,
  replaysNatively,
  runChecks,
  savedTranscript,
  settle,
  typeLines,
} from "./harness.mjs";

// Saved, then replayed with the native program.
async function savedAndReplayed(page, what) {
  const transcript = await savedTranscript(page);
  replaysNatively(what, "sortchain", transcript);
  return transcript;
}

// Answers pasted ahead of the program: the session is saved piped, as a
// terminal would show those answers elsewhere, both while the program
// waits and once it has ended.
async function paste() {
  const page = await openPage("?program=sortchain");
  await settle(page);
  await pasteInto(page, "3\n5\n3\n1\n3\n9\n8\n");
  await settle(page);
  const waiting = await savedAndReplayed(page, "saved waiting after a paste");
  check("a session after a paste is saved piped", waiting.startsWith("$ sortchain\n[piped]\n"), waiting);
  await pasteInto(page, "7\n9\n");
  check("the program ends", (await settle(page)) === "ended");
  await savedAndReplayed(page, "saved ended after a paste");

  // Typed a line at a time, at each prompt: the terminal's layout.
  const typed = await openPage("?program=sortchain");
  await typed.click("#terminal");
  await typeLines(typed, "3\n5\n8\n");
  const session = await savedAndReplayed(typed, "typed at each prompt");
  check("a session typed at each prompt is not saved piped", !session.includes("[piped]"), session);
  check("the page threw no error", page.errors.length + typed.errors.length === 0, page.errors.join("\n"));
  for (const each of [page, typed]) await each.close();
}

// Answers a terminal acts on or echoes otherwise, typed at the prompt or
// pasted with the rest: each session saved replays.
const hostile = [
  ["a null byte", "\x00"],
  ["Ctrl-A", "\x01"],
  ["Ctrl-D inside an answer", "\x04"],
  ["Ctrl-D, then more", "\x041"],
  ["a bell", "\x07"],
  ["Ctrl-H", "\x08"],
  ["a tab", "\t"],
  ["Ctrl-L", "\f"],
  ["Ctrl-O", "\x0f"],
  ["Ctrl-Q", "\x11"],
  ["Ctrl-R", "\x12"],
  ["Ctrl-S", "\x13"],
  ["Ctrl-U", "\x15"],
  ["Ctrl-V", "\x16"],
  ["Ctrl-W", "\x17"],
  ["Ctrl-Z", "\x1a"],
  ["Escape", "\x1b"],
  ["a colour sequence", "\x1b[31m"],
  ["Ctrl-\\", "\x1c"],
  ["Delete", "\x7f"],
  ["a C1 control", "\u009b6n"],
  ["a character beyond ASCII", "\u00e9"],
  ["an emoji", "\u{1F600}"],
  ["a carriage return", "\r\n"],
  ["a line longer than a terminal's", "7".repeat(5000)],
];

async function hostileAnswers() {
  for (const [name, answer] of hostile) {
    for (const pasted of [false, true]) {
      const what = `${name} ${pasted ? "pasted" : "typed"}`;
      const page = await openPage("?program=sortchain");
      await settle(page);
      if (pasted) {
        await pasteInto(page, "3\n1" + answer + "2\n8\n");
      } else {
        for (const line of ["3\n", "1" + answer + "2\n", "8\n"]) {
          await pasteInto(page, line);
          await settle(page);
        }
      }
      await settle(page);
      await savedAndReplayed(page, what);
      check(`${what}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
      await page.close();
    }
  }
}

await runChecks({ paste, hostile: hostileAnswers });
