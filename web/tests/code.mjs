// The code pane in the page: each program's files, every line shown the
// repository's line of that number and none a mark; a line chosen by
// keyboard alone that no step stands on says so.
// Usage: node code.mjs CHECK, one of lines, keyboard.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { check, openPage, programs, runChecks, same, startProgram } from "./harness.mjs";

const root = join(import.meta.dirname, "..", "..");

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

async function lines() {
  const page = await openPage();
  for (const program of programs) {
    await startProgram(page, program);
    const files = await shownLines(page);
    check(
      program + " shows its main.cpp",
      files.some(({ path }) => path === program + "/main.cpp"),
    );
    for (const { path, lines } of files) {
      const file = readFileSync(join(root, path), "utf8").split("\n");
      const wrong = lines.filter(([number, text]) => file[number - 1] !== text);
      same(path + ": every line shown is the file's line", "", wrong.map(([n, t]) => n + ": " + t).join("\n"));
      const seam = lines.filter(([, text]) =>
        /SHOW_[A-Z]+\(|friend class Picture|picture::Watch|"(pictureStep|Watched|picture)\.h"/.test(text),
      );
      same(path + ": no mark or seam line is shown", "", seam.map(([n, t]) => n + ": " + t).join("\n"));
    }
  }
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

async function keyboard() {
  const page = await openPage();
  await startProgram(page, "sortchain");
  await shownLines(page);
  await page.focus("#code");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  const said = await page.textContent("#code-said");
  check(
    "Enter on a line no step stands on says so",
    /^No step after this one stands at line 1 of sortchain\//.test(said),
    said,
  );
  await page.keyboard.press("ArrowDown");
  same("Down moves to the next line", "line 2, ", (await page.textContent("#code-said")).slice(0, 8));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

await runChecks({ lines, keyboard });
