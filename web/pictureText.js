// A picture in words, for a screen reader and for anyone who cannot see
// the drawing: each structure with its markers, then its values in order,
// e.g. "list, 3 nodes: head at 1; 1, 5, 9, then null".  Values are given
// whole, however long.

import { isCells, itemName, itemsOf, valueName } from "./changes.js";

const plural = (count, word) => `${count} ${word}${count === 1 ? "" : "s"}`;

// A fact's or marker's text as the page shows it: its label where it has
// one, with the member's own name kept.
export function shownName(entry) {
  const label = entry.label;
  if (typeof label !== "string" || label === "" || label === entry.name) return entry.name;
  return label.includes(entry.name) ? label : `${label} (${entry.name})`;
}

// A place past the drawn window: a cell as the code names it (a table's
// by row and column), a node by its index.
export const notShown = (part, at) => (isCells(part) ? itemName(part, { index: at }) : `item ${at}`) + ", not shown";

// The values in order, with each run of empty cells said once.
function valuesInWords(items) {
  const words = [];
  for (let at = 0; at < items.length; at++) {
    if (items[at].value !== null && items[at].value !== undefined) {
      words.push(items[at].value);
      continue;
    }
    let run = 1;
    while (at + run < items.length && (items[at + run].value === null || items[at + run].value === undefined)) run++;
    words.push(run === 1 ? "empty" : `${run} empty cells`);
    at += run - 1;
  }
  return words;
}

export function partInWords(part) {
  const items = itemsOf(part);
  const byIndex = new Map(items.map((item) => [item.index, item]));
  const inside = items.filter((item) => !item.apart);
  const apart = items.filter((item) => item.apart);
  const cells = isCells(part);
  const count = part.count ?? inside.length;
  const where = (at) => {
    if (at === null || at === undefined) return "null";
    const item = byIndex.get(at);
    return item ? itemName(part, item) : notShown(part, at);
  };
  const next = (item) =>
    (part.links ?? []).find((link) => link.from === item.index && (link.kind ?? "next") === "next");

  // A null marker's label says what null means to the program.
  const markers = (part.markers ?? []).map((marker) => {
    const name = shownName(marker);
    if (marker.at === null || marker.at === undefined) return name === marker.name ? `${name} is null` : name;
    return `${name} at ${where(marker.at)}`;
  });
  const rowsOf = part.shape === "table" && part.columns > 0 && count > 0 ? ` in rows of ${part.columns}` : "";
  const heading = `${part.title}, ${count === 0 ? "empty" : plural(count, cells ? "cell" : "node")}${rowsOf}`;

  let values = "";
  if (inside.length > 0) {
    // A table's rows, each in order, one after the other.
    const columns = part.shape === "table" && part.columns > 0 ? part.columns : inside.length;
    const rows = [];
    for (let at = 0; at < inside.length; at += columns)
      rows.push(valuesInWords(inside.slice(at, at + columns)).join(", "));
    const words = [rows.join("; ")];
    const first = inside[0].index;
    const last = inside[inside.length - 1];
    const before = first > 0 ? `${plural(first, cells ? "cell" : "node")} not shown, then ` : "";
    const after = count - last.index - 1;
    let then = "";
    const link = next(last);
    if (after > 0) then = `, and ${after} more not shown`;
    else if (link && (link.to === null || link.to === undefined)) then = ", then null";
    else if (link && link.to <= last.index) then = `, then back to ${where(link.to)}`;
    values = before + words.join(", ") + then;
  }
  const apartWords = apart.map((item) => {
    const link = next(item);
    return `${valueName(item.value)} apart` + (link ? `, its next ${where(link.to)}` : "");
  });
  const facts = (part.facts ?? []).map((fact) => `${shownName(fact)}: ${fact.value}`);
  const rest = [values, ...apartWords, ...facts].filter(Boolean);
  return heading + (markers.length || rest.length ? ": " : "") + [...markers, ...rest].join("; ");
}

export function inWords(description) {
  const parts = (description?.parts ?? []).filter(
    (part) => part && typeof part.title === "string" && Array.isArray(part.items),
  );
  if (parts.length === 0) return "Nothing to draw yet.";
  return parts.map(partInWords).join(". ");
}
