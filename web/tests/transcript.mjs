// Reading the suite's transcript format back into the screen it stands
// for: output, errors and answers as they show, then the end.

// The first line, naming the program, is optional in the format.
export function withoutCommand(transcript) {
  return transcript.startsWith("$ ") ? transcript.slice(transcript.indexOf("\n") + 1) : transcript;
}

// One transcript line as the screen shows it: output, and typed text
// from each backtick to ^D or to the line's end; the marks around an
// address do not show.
function shownLine(line) {
  let shown = "";
  let typed = false;
  for (let at = 0; at < line.length; at++) {
    const c = line[at];
    if (c === "`") {
      typed = true;
    } else if (typed && c === "^" && line[at + 1] === "D") {
      typed = false;
      at++;
    } else if (c !== "\\") {
      shown += c;
    } else {
      const next = line[++at];
      if (next === "x") {
        shown += String.fromCharCode(parseInt(line.slice(at + 1, at + 3), 16));
        at += 2;
      } else if (next === "r") {
        shown += "\r";
      } else if (next === "c" && at === line.length - 1) {
        return { shown, endsLine: false };
      } else if (next !== "{" && next !== "}") {
        shown += next;
      }
    }
  }
  return { shown, endsLine: true };
}

// The screen's text: bytes read as UTF-8, as the page shows them.
export function screenOf(transcript) {
  const lines = withoutCommand(transcript).split("\n");
  lines.pop();
  const end = lines.pop();
  let screen = "";
  for (const line of lines) {
    const { shown, endsLine } = shownLine(line.startsWith("! ") ? line.slice(2) : line);
    screen += shown + (endsLine ? "\n" : "");
  }
  if (screen && !screen.endsWith("\n")) screen += "\n";
  const bytes = Uint8Array.from(screen, (c) => c.charCodeAt(0));
  return new TextDecoder().decode(bytes) + end + "\n";
}

// The page's lines of an exercise, "[predicted N right|wrong[ MISTAKE]]
// TEXT" and "[performed ...] TEXT", each as { performed, after, right,
// mistake, said }: said, the TEXT's JSON read back.
export function exerciseRecords(transcript) {
  const records = [];
  for (const line of transcript.split("\n")) {
    const match = line.match(/^\[(predicted|performed) (\d+) (right|wrong)(?: ([a-z0-9-]+))?\] (.*)$/);
    if (!match) continue;
    const bytes = Uint8Array.from(shownLine(match[5]).shown, (c) => c.charCodeAt(0));
    records.push({
      performed: match[1] === "performed",
      after: Number(match[2]),
      right: match[3] === "right",
      mistake: match[4] ?? "",
      said: JSON.parse(new TextDecoder().decode(bytes)),
    });
  }
  return records;
}
