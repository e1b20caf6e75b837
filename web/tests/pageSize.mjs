// The page and what reaches its terminal from a program's output.
// Usage: node pageSize.mjs CHECK, one of links.
import { answersPart, check, openPage, same, settle, startProgram, typeLines, runChecks } from "./harness.mjs";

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

await runChecks({ links });
