// The pictures of a session, kept in order in bounded memory: the
// timeline's store.
//
// Every picture the program gives is a step, numbered from 1 in the order
// they came, each an entry { number, answer, kind } (answer: the number
// of answers read before it; kind "wait", "step" or "end").  One picture
// differs from the one before it in a few places, so each is kept as the
// pieces of the one before's text it changed, and one in keyEvery whole.  Memory is bounded:
// at most maxSteps pictures of kind "step" and maxCharacters of pictures
// in all.  Past either, the oldest step pictures go first (the pictures
// at waits stay), then the oldest pictures at waits, the newest always
// kept; the numbers of the rest stay as they were.

export const bounds = { maxSteps: 100000, maxCharacters: 4000000 };

// Let go in batches, down to this share of a bound, so that keeping stays
// cheap however long the session.
const thinTo = 0.75;

// Per picture kept, besides its text: the entry and its place; and per
// edit of one.
const entryCost = 64;
const editCost = 24;

const keyEvery = 32;

// An entry holds its text whole, or as edits of the text of base, the
// entry before it: edits is [keep, skip, put, keep, skip, put, ...], each
// three "keep keep characters of base's text, skip skip of them, put the
// string put", and the rest of base's text after the last.
export function textOf(entry) {
  const changes = [];
  for (; entry.text === undefined; entry = entry.base) changes.push(entry);
  let text = entry.text;
  for (let at = changes.length - 1; at >= 0; at--) text = patched(text, changes[at].edits);
  return text;
}

function patched(text, edits) {
  let result = "";
  let at = 0;
  for (let i = 0; i < edits.length; i += 3) {
    result += text.slice(at, at + edits[i]) + edits[i + 2];
    at += edits[i] + edits[i + 1];
  }
  return result + text.slice(at);
}

// A description's pieces run each from a { to the next: an item, a link,
// a marker, a fact.  A step changes a few of them in place.
const pieceEnd = (text, start) => {
  const end = text.indexOf("{", start + 1);
  return end < 0 ? text.length : end;
};

// Compared as strings, which the engine does at once.
function samePiece(a, aStart, aEnd, b, bStart, bEnd) {
  return aEnd - aStart === bEnd - bStart && a.substring(aStart, aEnd) === b.substring(bStart, bEnd);
}

// How many characters from a's aAt on are the same as from b's bAt on, or
// fewer: compared a stretch at a time, the stretch doubled while they are
// the same and halved where they are not, down to about a piece's length.
function sameStart(a, aAt, b, bAt) {
  const most = Math.min(a.length - aAt, b.length - bAt);
  let same = 0;
  for (let stretch = 64; stretch >= 64 && same < most; ) {
    const size = Math.min(stretch, most - same);
    if (a.substring(aAt + same, aAt + same + size) === b.substring(bAt + same, bAt + same + size)) {
      same += size;
      stretch *= 2;
    } else {
      stretch >>= 1;
    }
  }
  return same;
}

// The length of the whole pieces from text's at on that are the same as
// base's from baseAt on, in place: a step keeps most of its picture as it
// was, and so it is passed over at once.
function samePieces(text, at, baseText, baseAt) {
  const same = sameStart(text, at, baseText, baseAt);
  if (at + same === text.length && baseAt + same === baseText.length) return same;
  // A piece the same ends where the next begins, inside what is the same.
  const end = text.lastIndexOf("{", at + same - 1);
  return end > at ? end - at : 0;
}

// A string cut from another holds on to the whole of it, and so does one
// joined from pieces of others: what is kept is copied.  A string joined
// to another and cut again is, once, and that is far cheaper than
// writing it out and reading it back.
const copied = (text) => (" " + text).slice(1);

// The edits that make text of baseText, piece by piece in place.
function edits(baseText, text) {
  const result = [];
  if (text === baseText) return result;
  let kept = 0;
  let at = 0;
  let baseAt = 0;
  // Pieces changed one after another make one edit, put in one cut.
  let putFrom = -1;
  let skip = 0;
  const put = () => {
    result.push(kept, skip, copied(text.slice(putFrom, at)));
    kept = 0;
    skip = 0;
    putFrom = -1;
  };
  while (at < text.length) {
    const end = pieceEnd(text, at);
    const baseEnd = baseAt < baseText.length ? pieceEnd(baseText, baseAt) : baseAt;
    if (samePiece(text, at, end, baseText, baseAt, baseEnd)) {
      if (putFrom >= 0) put();
      const same = end - at + samePieces(text, end, baseText, baseEnd);
      kept += same;
      at += same;
      baseAt += same;
      continue;
    }
    if (putFrom < 0) putFrom = at;
    skip += baseEnd - baseAt;
    at = end;
    baseAt = baseEnd;
  }
  if (putFrom >= 0) put();
  // What the base holds past the end of text goes.
  if (baseAt < baseText.length) result.push(kept, baseText.length - baseAt, "");
  return result;
}

// Makes entry hold text as edits of base's text, or whole.
function keep(entry, text, base, baseText) {
  entry.text = undefined;
  entry.edits = undefined;
  entry.base = base;
  entry.depth = base ? base.depth + 1 : 0;
  if (!base || entry.depth >= keyEvery) {
    entry.text = copied(text);
    entry.base = null;
    entry.depth = 0;
    entry.cost = text.length + entryCost;
    return;
  }
  entry.edits = edits(baseText, text);
  let cost = entryCost;
  for (let i = 2; i < entry.edits.length; i += 3) cost += entry.edits[i].length + editCost;
  entry.cost = cost;
}

export function descriptionOf(entry) {
  if (!entry) return null;
  try {
    return JSON.parse(textOf(entry));
  } catch (error) {
    console.warn("picture " + entry.number + ": " + error.message);
    return null;
  }
}

export class Steps {
  constructor({ maxSteps, maxCharacters } = bounds) {
    this.maxSteps = maxSteps;
    this.maxCharacters = maxCharacters;
    this.entries = [];
    this.count = 0;
    this.steps = 0;
    this.characters = 0;
    this.newestText = "";
    // Step pictures before this number are let go; the pictures at waits
    // from entries[0] on are kept.
    this.stepsFrom = 1;
    // Pictures counted and never kept: the page did not take them.
    this.passed = 0;
  }

  pass(count = 1) {
    this.count += count;
    this.passed += count;
  }

  record(kind, text, answer) {
    const entry = { number: ++this.count, answer, kind };
    keep(entry, text, this.newest(), this.newestText);
    this.newestText = text;
    this.entries.push(entry);
    this.characters += entry.cost;
    if (kind === "step") this.steps++;
    if (this.steps > this.maxSteps || this.characters > this.maxCharacters) this.thin();
    return entry;
  }

  newest() {
    return this.entries[this.entries.length - 1] ?? null;
  }

  entry(number) {
    const entry = this.entries[this.placeOf(number)];
    return entry?.number === number ? entry : null;
  }

  // The place of the first kept entry numbered number or later.
  placeOf(number) {
    let low = 0;
    let high = this.entries.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (this.entries[middle].number < number) low = middle + 1;
      else high = middle;
    }
    return low;
  }

  // Lets go of the oldest pictures down to thinTo of the bounds.  As the
  // pictures kept are held against others then, what that costs is known
  // only after: it is done again while it is still too much.
  thin() {
    const tooMany = () => this.steps > this.maxSteps * thinTo || this.characters > this.maxCharacters * thinTo;
    while (tooMany() && this.entries.length > 1) {
      let steps = this.steps;
      let characters = this.characters;
      // The oldest step pictures first.
      for (const entry of this.entries.slice(0, -1)) {
        if (steps <= this.maxSteps * thinTo && characters <= this.maxCharacters * thinTo) break;
        this.stepsFrom = Math.max(this.stepsFrom, entry.number + 1);
        if (entry.kind === "step") {
          steps--;
          characters -= entry.cost;
          entry.dropped = true;
        }
      }
      // Then the oldest of the rest, the newest always kept.
      const rest = this.entries.filter((entry) => !entry.dropped);
      for (let at = 0; characters > this.maxCharacters * thinTo && at < rest.length - 1; at++) {
        characters -= rest[at].cost;
        rest[at].dropped = true;
      }
      this.entries = this.rebased();
      this.steps = this.entries.filter((entry) => entry.kind === "step").length;
      this.characters = this.entries.reduce((sum, entry) => sum + entry.cost, 0);
    }
    this.stepsFrom = Math.max(this.stepsFrom, this.entries[0].number);
  }

  // The entries not dropped, each held against the one now before it.
  // Those before the first dropped one stay as they are; from the whole
  // picture kept last before it, every text is worked out once, in order.
  rebased() {
    const first = this.entries.findIndex((entry) => entry.dropped);
    if (first < 0) return this.entries;
    let start = Math.max(first - 1, 0);
    while (start > 0 && this.entries[start].text === undefined) start--;
    const kept = this.entries.slice(0, start);
    let text = "";
    let before = kept[kept.length - 1] ?? null;
    let beforeText = "";
    let beforeDropped = false;
    for (let at = start; at < this.entries.length; at++) {
      const entry = this.entries[at];
      text = entry.text ?? patched(text, entry.edits);
      if (entry.dropped) {
        beforeDropped = true;
        continue;
      }
      if (beforeDropped || (entry.base && entry.base.depth + 1 !== entry.depth)) keep(entry, text, before, beforeText);
      kept.push(entry);
      before = entry;
      beforeText = text;
      beforeDropped = false;
    }
    return kept;
  }
}
