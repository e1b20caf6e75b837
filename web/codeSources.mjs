// The sources a program's code pane shows, read from the repository by
// the page's build (assemble.mjs): its classes' headers and sources, its
// main.cpp and the shared dialogue files they include, each coloured as
// C++ by highlight.js, line by line with the file's own numbers.  The
// picture's seam is left out: its files (picture.cpp, Watched.h, the
// step locals' declarations in StepLocals.h), the step, call and wait
// marks, the includes of the picture's headers, the watch line and the
// friend line with the comments just above them; the numbers of the rest
// stay the file's.
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

// highlight.js's core with its C++ alone, from the npm folder given.
export async function highlighter(nodeModules) {
  const from = (path) => import(pathToFileURL(join(nodeModules, "highlight.js/lib", path)).href);
  const [{ default: hljs }, { default: cpp }] = await Promise.all([from("core.js"), from("languages/cpp.js")]);
  hljs.registerLanguage("cpp", cpp);
  return (text) => hljs.highlight(text, { language: "cpp" }).value;
}

// The picture's own headers, beside a program's classes and among the
// shared dialogues (the element reading's step locals), and its source.
const seamHeaders = ["picture", "pictureStep", "Watched", "StepLocals", "elementReading"];
const seamFiles = new Set(["picture.cpp", ...seamHeaders.map((name) => name + ".h")]);
const seamIncludes = new RegExp('^\\s*#include "(' + seamHeaders.join("|") + ')\\.h"');
// A mark is a macro of the picture's, SHOW_ and capitals, as a statement.
const markStart = /^\s*SHOW_[A-Z_]+\(/;
const seamLine = /^\s*(friend class Picture;|picture::Watch\b)/;
const comment = /^\s*\/\//;

// The numbers (from 1) of the lines of text that are the picture's seam.
export function seamLines(text) {
  const lines = text.split("\n");
  const seam = new Set();
  for (let at = 0; at < lines.length; at++) {
    const line = lines[at];
    if (seamIncludes.test(line)) seam.add(at + 1);
    else if (markStart.test(line)) {
      // A mark clang-format wrapped runs to the line ending its statement.
      let end = at;
      while (end < lines.length - 1 && !/\);\s*$/.test(lines[end])) end++;
      for (let n = at; n <= end; n++) seam.add(n + 1);
      at = end;
    } else if (seamLine.test(line)) {
      seam.add(at + 1);
      for (let above = at - 1; above >= 0 && comment.test(lines[above]); above--) seam.add(above + 1);
    }
  }
  return seam;
}

// highlight.js's markup cut into lines, each with the spans open at its
// start opened again and those open at its end closed, so that a comment
// or string over several lines is coloured on each.
export function markupLines(html) {
  const lines = [];
  const open = [];
  let line = "";
  for (const piece of html.split(/(<span [^>]*>|<\/span>|\n)/)) {
    if (piece === "\n") {
      lines.push(line + "</span>".repeat(open.length));
      line = open.join("");
    } else {
      if (piece.startsWith("<span ")) open.push(piece);
      else if (piece === "</span>") open.pop();
      line += piece;
    }
  }
  lines.push(line);
  return lines;
}

// The files the pane shows of the program in folder, repository-relative:
// each class's header then its source, main.cpp, then the shared
// dialogue files (lib/dialogue/) any of them includes, but the seam's.
export function shownFiles(root, program) {
  const own = readdirSync(join(root, program))
    .filter((name) => /\.(h|cpp)$/.test(name) && !seamFiles.has(name) && !name.endsWith("_test.cpp"))
    .sort((a, b) => {
      const key = (name) => [name === "main.cpp" ? 1 : 0, name.replace(/\.\w+$/, ""), name.endsWith(".cpp") ? 1 : 0];
      const [x, y] = [key(a), key(b)];
      return x[0] - y[0] || x[1].localeCompare(y[1]) || x[2] - y[2];
    })
    .map((name) => program + "/" + name);
  // A shared file may include another (arrayEntry.cpp, elementRead.h).
  const shown = [...own];
  for (let at = 0; at < shown.length; at++) {
    for (const [, header] of readFileSync(join(root, shown[at]), "utf8").matchAll(/^#include "(\w+)\.h"/gm)) {
      for (const file of ["lib/dialogue/" + header + ".h", "lib/dialogue/" + header + ".cpp"])
        if (!seamFiles.has(header + ".h") && existsSync(join(root, file)) && !shown.includes(file)) shown.push(file);
    }
  }
  return shown;
}

// What the pane is handed for one program: [{ path, lines: [[number,
// markup], ...] }], the seam's lines left out; highlight: highlighter()'s.
export function shownSources(root, program, highlight) {
  return shownFiles(root, program).map((path) => {
    const text = readFileSync(join(root, path), "utf8").replace(/\n$/, "");
    const seam = seamLines(text);
    const lines = markupLines(highlight(text))
      .map((markup, at) => [at + 1, markup])
      .filter(([number]) => !seam.has(number));
    return { path, lines };
  });
}
