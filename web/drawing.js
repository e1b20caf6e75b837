// Draws a program's picture: the description its C++ code gives of the
// structure as it stands in the program's memory, as SVG.
//
// The description (JSON, as picture::describe() writes it):
//
//   { "program": "sortchain",
//     "step": "current moves to 3",       optional: a step's picture, and the
//                                         step in words (none at a wait), which
//                                         the timeline shows
//     "parts": [ part, ... ] }            one part for each structure, in order
//
//   part = {
//     "shape":   "chain" | "ring" | "cells" | "table",
//     "title":   "list",                  what the structure is
//     "count":   1000,                    items the structure holds; those
//                                         outside "items" are not shown
//     "columns": 3,                       a table's width (tables only)
//     "items":   [ { "value": "42",       the value as the program writes it,
//                                         or null for a cell that holds none
//                    "index": 7,          its place in the structure
//                    "id": "0x5a3c10",    its identity from picture to picture:
//                                         a node's address, a cell's index
//                    "apart": true,       optional: a node the structure does
//                                         not reach (a new one, not yet linked;
//                                         one taken out); these follow the
//                                         others, indexes from "count" on
//                    "note": "1" } ],     optional: a line under the item (a
//                                         position, an address, a letter's value)
//     "links":   [ { "from": 0, "to": 1,  the indexes of the two ends; "to"
//                    "kind": "next" } ],  may be null, or outside the items shown.
//                                         "next" is drawn forward, "back" backward
//     "markers": [ { "name": "head",      a pointer or index of the program's
//                    "at": 0,             at an item, or null
//                    "local": true,       optional: a local variable of the step
//                    "label": "..." } ],  optional: the text shown for it
//     "facts":   [ { "name": "capacity", "value": "10", "label": "..." } ]
//   }
//
// An item's index is its place from the structure's start: the head of a
// list, the first record of a ring, the front of a queue, the top node of a
// linked stack, cell 0 of an array; a table's cells count row by row.  At
// most a window of the structure is described, which may start anywhere.
// Descriptions without "index" or "id" take both from the items' order.
//
// What is drawn, for a test or a screen reader to read back:
// - every item: an element with data-index, data-id and data-value (empty
//   for a cell that holds none, which has data-free as well), data-note
//   and data-apart where it has them;
// - every arrow: an element with data-from, data-kind and data-to (none
//   for a null end);
// - every marker: an element with data-marker and data-at (none for null),
//   data-local for a local variable's;
// - every fact: an element with data-fact and data-value;
// - the items left out: an element with data-hidden, their number, before
//   or after the window (data-side);
// - with the picture before it given, each change (see changes.js) as
//   data-change on the element changed: "added", "value", "relinked",
//   "moved"; what was removed is listed under the drawing, data-change
//   "removed".  A change is shown by an outline and a word as well as by
//   colour, so that it reads in print and without colour vision.
//
// Chains and rings are drawn as boxes in rows with arrows between them;
// cells and tables as boxes side by side.  A node apart whose link leads
// into a row stands in it before the node it leads to, the link that
// passes it curving under it; other apart nodes stand in a row below,
// their markers' names under them.  Markers at one box share one tick,
// their names on one line.  No arrow crosses another, nor a word.
// Colours follow the page's text colour, so the picture reads in a dark
// theme and in print.  Text is 14 px (notes 12 px): a long value is cut
// with an ellipsis and given whole in its title, and the rows are as wide
// as the container allows.  A picture taller than its container is drawn
// smaller, down to 70% (data-scale on the picture), before the container
// scrolls.  From one picture to the next in a container, what stands in
// both (an item by its id, a marker by its name, an arrow by the item it
// leaves) slides to its new place, unless reduced motion is asked for.

import { changes, itemsOf, linkKey, markerKey } from "./changes.js";
import { notShown, partInWords, shownName } from "./pictureText.js";

const NS = "http://www.w3.org/2000/svg";
const BOX_HEIGHT = 32;
const CHAR_WIDTH = 8.6;
// A change's word is 12 px to the values' 14.
const WORD_SCALE = 12 / 14;
const MARKER_LINE = 16;
const NOTE_LINE = 18;
const MARGIN = 60;
// Where a marker's stem stands, from its box's left edge.
const STEM = 8;
// The longest value written whole in its box, in characters.
const LONGEST = 12;

// Presentation attributes rather than a style sheet: a sheet in every
// redraw would have the whole page's style worked out again each time.
// A line of the given width; each attribute once, as markup allows.
const line = (width = 1.5) => `fill="none" stroke="currentColor" stroke-width="${width}"`;
const LINE = line();
const SMALL = 'font-size="12" opacity="0.8"';

// What a change is called beside the element it marks.
const CHANGE_WORDS = { added: "new", value: "changed", relinked: "relinked", moved: "moved" };

function escape(text) {
  return String(text)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

const characters = (text) => [...String(text)];

function textWidth(text) {
  return characters(text).length * CHAR_WIDTH;
}

// A value as its box shows it: whole, or cut with an ellipsis.
function fitted(text) {
  const all = characters(text);
  return all.length <= LONGEST ? String(text) : all.slice(0, LONGEST - 1).join("") + "…";
}

// How the boxes of one part stand: a slot for each item shown, and one
// for each run of items left out, before and after, where arrows into
// them end.  Apart items stand in a row of their own below.
function layout(part, items, width, scale, worded, markersChanged) {
  const linked = part.shape === "chain" || part.shape === "ring";
  const inside = items.filter((item) => !item.apart).sort((a, b) => a.index - b.index);
  const apart = items.filter((item) => item.apart);
  const low = inside.length ? inside[0].index : 0;
  const high = inside.length ? inside[inside.length - 1].index : -1;
  const hiddenBefore = low;
  const hiddenAfter = Math.max(0, part.count - high - 1);

  const widest = Math.max(2, ...items.map((item) => textWidth(fitted(item.value ?? ""))));
  const noted = items.some((item) => item.note);
  const noteWidest = Math.max(0, ...items.map((item) => textWidth(fitted(item.note ?? ""))));
  const gap = linked ? 40 : 0;
  // Cells stand side by side: each is as wide as a change's word under
  // it, so that the words of two cells changed together do not run into
  // each other.
  const wordWidest = linked ? 0 : textWidth(CHANGE_WORDS.value) * WORD_SCALE + 4;
  const boxWidth = Math.ceil(Math.max(40, widest + 16, noted ? noteWidest + 8 : 0, wordWidest));
  // Links want room at the sides for null and the way round.
  const margin = linked ? MARGIN : 16;
  const fits = Math.max(1, Math.floor((width - 2 * margin) / (boxWidth + gap)));
  // At most 8 nodes or 10 cells a row as drawn at full size, more in a
  // picture drawn smaller.
  const most = Math.floor((linked ? 8 : 10) / scale);
  const perRow = part.shape === "table" ? Math.max(1, part.columns || 1) : Math.min(fits, most);

  const shown = new Map(items.map((item) => [item.index, item]));
  // A step's picture (one with the step's locals) keeps its boxes where the
  // step before had them, whichever of its markers move, stack or turn
  // null: room for a line of markers for each but one, for the null ones' line
  // and for the words under the boxes.  A wait's picture takes only the
  // room its markers need.
  const stepping = part.markers.some((marker) => marker.local);
  const nullLine = stepping || part.markers.some((marker) => marker.at === null || marker.at === undefined);
  // Under each box: its note, then the word of its change; the words of
  // the runs left out stand there too, clear of the arrows below.
  const hidden = low > 0 || part.count - high - 1 > 0;
  const under = (noted ? NOTE_LINE : 0) + (worded || stepping || hidden ? NOTE_LINE : 0);

  // A node apart whose link leads into the row (a new one about to go in,
  // one taken out and about to be freed) stands in the row before the
  // node it leads to, the nodes after it moved on to make room, and the
  // link that passes it by curves under it.  Other apart items stand in a
  // row of their own below.
  const nextOf = new Map(
    part.links.filter((link) => (link.kind ?? "next") === "next").map((link) => [link.from, link.to]),
  );
  const inRow = new Map();
  const reachedApart = new Set(apart.map((item) => nextOf.get(item.index)));
  // Where links go both ways, a null link back from the next node would
  // run into it: there it stands below.
  const twoWays = part.links.some((link) => link.kind === "back");
  for (const item of linked && !twoWays ? apart : []) {
    const to = nextOf.get(item.index);
    if (shown.has(to) && !shown.get(to).apart && !inRow.has(to) && !reachedApart.has(item.index)) inRow.set(to, item);
  }
  const below = apart.filter((item) => ![...inRow.values()].includes(item));
  // Room under a row for a link that passes by the node apart in it.
  const lane = inRow.size > 0 ? 16 : 0;

  // The slots in order: [before], the items inside, [after]; then the
  // apart items in a row of their own.
  const slots = [];
  if (hiddenBefore > 0) slots.push({ hidden: hiddenBefore, side: "before" });
  for (const item of inside) {
    if (inRow.has(item.index)) slots.push({ item: inRow.get(item.index), apart: true });
    slots.push({ item });
  }
  if (hiddenAfter > 0) slots.push({ hidden: hiddenAfter, side: "after" });
  const rows = Math.max(1, Math.ceil(slots.length / perRow));
  slots.forEach((slot, order) => {
    Object.assign(slot, { order, row: Math.floor(order / perRow), x: margin + (order % perRow) * (boxWidth + gap) });
  });
  // Those below in the order their links take them, each run from a node
  // no other of them leads to.
  const belowAt = new Map(below.map((item) => [item.index, item]));
  const led = new Set(below.map((item) => nextOf.get(item.index)).filter((to) => belowAt.has(to)));
  const ordered = [];
  for (const start of [...below.filter((item) => !led.has(item.index)), ...below])
    for (let item = start; item && !ordered.includes(item); item = belowAt.get(nextOf.get(item.index)))
      ordered.push(item);
  ordered.forEach((item, order) => {
    slots.push({
      item,
      apart: true,
      below: true,
      order: slots.length,
      row: rows,
      x: margin + order * (boxWidth + gap),
    });
  });
  const boxOf = new Map(slots.filter((slot) => slot.item).map((slot) => [slot.item.index, slot]));
  const groups = markerGroups(part, boxOf, markersChanged);
  const levelsOf = (chosen) => Math.max(0, ...chosen.map((group) => group.level + 1));
  const levels = Math.max(stepping ? part.markers.length - 1 : 0, levelsOf(groups.filter((group) => !group.box.below)));
  const namesBelow = levelsOf(groups.filter((group) => group.box.below));
  const markerSpace = MARKER_LINE * levels + (levels ? 10 : 0);
  const top = 8 + (nullLine ? MARKER_LINE + 8 : 0) + markerSpace;
  const rowHeight = markerSpace + BOX_HEIGHT + under + lane + (linked ? 24 : 6);
  // The row below has its names under it: it needs no room for names over
  // it, only for the arrows between it and the rows above.
  const belowY = top + (rows - 1) * rowHeight + BOX_HEIGHT + under + lane + 34;
  for (const slot of slots) slot.y = slot.below ? belowY : top + slot.row * rowHeight;
  const columns = Math.min(perRow, Math.max(1, slots.length - below.length));

  // Where an index stands: its own box, or the run left out that holds it.
  const before = slots.find((slot) => slot.side === "before");
  const after = slots.find((slot) => slot.side === "after");
  const boxAt = (index) => boxOf.get(index) ?? (index < low ? before : after) ?? null;
  const lastInRow = (slot) => !slots.some((other) => other.row === slot.row && other.order === slot.order + 1);
  // Below the last row's boxes and notes: the way back for a ring's link.
  const lastY = below.length ? belowY : top + (rows - 1) * rowHeight;
  const bottom = lastY + BOX_HEIGHT + under + lane + 10 + (namesBelow ? MARKER_LINE * namesBelow + 4 : 0);
  return {
    slots,
    boxAt,
    lastInRow,
    width: boxWidth,
    linked,
    noted,
    under,
    lane,
    margin,
    groups,
    // As wide as the boxes, the words beside them and the null markers'.
    svgWidth: Math.ceil(
      Math.max(
        margin * 2 + Math.max(columns, below.length) * (boxWidth + gap),
        ...slots.filter((slot) => slot.hidden).map((slot) => slot.x + textWidth(hiddenWords(slot)) + margin),
        margin * 2 + nullMarkersWidth(part),
        ...groups.map((group) => group.end + 10),
      ),
    ),
    svgHeight: bottom + 12,
    bottom,
  };
}

// The null markers stand on one line over the boxes, each as wide as its
// text with the word of a change.
const NULL_GAP = 16;
const nullText = (marker) => (marker.label ? shownName(marker) : `${shownName(marker)} = null`);
const nullWidth = (marker) => textWidth(nullText(marker) + " (moved)");

function nullMarkersWidth(part) {
  return part.markers
    .filter((marker) => marker.at === null || marker.at === undefined)
    .reduce((sum, marker, order) => sum + (order ? NULL_GAP : 0) + nullWidth(marker), 0);
}

// The arrow's path, where a null end's label stands, and where a word
// about it may stand.
function route(link, place, lanes) {
  const { width } = place;
  const from = place.boxAt(link.from);
  const back = link.kind === "back";
  const lane = lanes ? (back ? 2 / 3 : 1 / 3) : 1 / 2;
  const y = from.y + BOX_HEIGHT * lane;
  // A word stands this far above the line it is about, clear of it.
  const over = 7;
  // A null end, or one no box stands for, ends in a word.
  if (link.to === null || link.to === undefined || !place.boxAt(link.to)) {
    if (back)
      return {
        d: `M${from.x} ${y} H${from.x - 22}`,
        nullAt: [from.x - 26, y, "end"],
        // Over the null, in the margin: the word is wider than the arrow.
        wordAt: [from.x - 56, from.y - 4, "start"],
      };
    // Over the arrow and its null, clear of both.
    return {
      d: `M${from.x + width} ${y} H${from.x + width + 22}`,
      nullAt: [from.x + width + 26, y, "start"],
      wordAt: [from.x + width + 4, y - 12, "start"],
    };
  }
  const to = place.boxAt(link.to);
  const base = from.y + BOX_HEIGHT;
  const sameRow = to.row === from.row;
  // Nothing stands to the right of the last box of a row: an arrow on to
  // another row leaves it by its side, clear of the words under it.
  // In the row below, past the names under the box as well.
  const namesUnder = from.below ? (place.groups.find((group) => group.box === from)?.end ?? 0) + 6 : 0;
  const side = place.lastInRow(from) ? Math.max(from.x + width + 14, namesUnder) : null;
  // Between two boxes side by side the word is wider than the gap: it
  // stands under the gap, on the line of the boxes' words.
  const wordLine = base + (place.noted ? NOTE_LINE : 0) + 16;
  if (sameRow && to.order === from.order + 1)
    return { d: `M${from.x + width} ${y} H${to.x}`, wordAt: [(from.x + width + to.x) / 2, wordLine], between: true };
  // Back to the box before, a lane of its own where links go both ways;
  // else under the row.
  if (sameRow && to.order === from.order - 1 && lanes)
    return { d: `M${from.x} ${y} H${to.x + width}`, wordAt: [(from.x + to.x + width) / 2, wordLine], between: true };
  const fromX = from.x + width * (back ? 0.15 : 0.85);
  if (sameRow && to.order > from.order) {
    // Past the boxes between it and its target (a node apart, standing
    // where it goes in or was taken out): down into the row's lane, under
    // their words, and up into the target, its corners rounded.
    const deep = base + place.under + 6 + (back ? 4 : 0);
    const toX = to.x + width * (back ? 0.65 : 0.35);
    return {
      d: `M${fromX} ${base} V${deep - 6} Q${fromX} ${deep} ${fromX + 6} ${deep} H${toX - 6} Q${toX} ${deep} ${toX} ${deep - 6} V${base}`,
      wordAt: [(fromX + toX) / 2, deep + 13],
    };
  }
  if (from.below !== to.below) {
    // Between the row below, whose names stand under its boxes, and a
    // box above it: from the top of one to the bottom of the other, the
    // same way along each box, straight where they stand one over the
    // other, else across the room between the rows.
    const along = width * (back ? 0.35 : 0.65);
    const [up, down] = from.below ? [from, to] : [to, from];
    const across = down.y + BOX_HEIGHT + place.under + place.lane + (from.below ? 10 : 18);
    const [fromY, toY] = from.below ? [from.y, to.y + BOX_HEIGHT] : [base, to.y];
    const d =
      up.x === down.x
        ? `M${from.x + along} ${fromY} V${toY}`
        : `M${from.x + along} ${fromY} V${across} H${to.x + along} V${toY}`;
    // The word beside the box on the side of its line, clear of the other
    // way's.
    const [wordX, anchor] = back ? [Math.min(from.x, to.x) - 4, "end"] : [Math.max(from.x, to.x) + width + 4, "start"];
    return { d, wordAt: [wordX, (Math.min(fromY, toY) + Math.max(fromY, toY)) / 2, anchor] };
  }
  const leave = side === null ? `M${fromX} ${base}` : `M${from.x + width} ${y} H${side}`;
  const below = base + place.under + place.lane + 12 + (back ? 6 : 0);
  if (to.row > from.row || (to.row === from.row && to.order > from.order)) {
    // On to a later row: through the space below this one, and into the
    // first box of a row by its side, clear of the names over it.
    if (to.x === place.margin) {
      const inX = to.x - 12 - (back ? 6 : 0);
      const toY = to.y + BOX_HEIGHT * lane;
      return { d: `${leave} V${below} H${inX} V${toY} H${to.x}`, wordAt: [(fromX + inX) / 2, below - over] };
    }
    const toX = to.x + width * 0.5;
    return { d: `${leave} V${below} H${toX} V${to.y}`, wordAt: [(fromX + toX) / 2, below - over] };
  }
  // Back to an earlier item: below the last row and up into it, or up
  // the left margin into the first box of a row.
  const under = place.bottom + (back ? 8 : 0);
  if (from.below) {
    // The row below has its names under it: over it instead.
    const above = to.y - 12 - (back ? 6 : 0);
    const toX = to.x + width * 0.5;
    const start = side === null ? `M${fromX} ${from.y}` : `M${from.x + width} ${y} H${side}`;
    return { d: `${start} V${above} H${toX} V${to.y}`, wordAt: [(fromX + toX) / 2, above - over] };
  }
  if (sameRow && to.x !== place.margin) {
    const toX = to.x + width * 0.5;
    return { d: `${leave} V${under} H${toX} V${base}`, wordAt: [(fromX + toX) / 2, under - over] };
  }
  const left = place.margin - 24 - (back ? 8 : 0);
  const toY = to.y + BOX_HEIGHT * lane;
  return {
    d: `${leave} V${under} H${left} V${toY} H${to.x}`,
    wordAt: [(fromX + left) / 2, under - over],
  };
}

function changeAttribute(change) {
  return change ? ` data-change="${change.kind}"` : "";
}

// The word beside a changed element.
function changeWord(change, x, y, anchor = "middle") {
  if (!change) return "";
  return `<text class="change-word" x="${x}" y="${y}" text-anchor="${anchor}" font-size="12" font-style="italic">${CHANGE_WORDS[change.kind]}</text>`;
}

function drawLink(link, place, lanes, marks) {
  if (!place.boxAt(link.from)?.item) return "";
  const change = marks.links.get(linkKey(place.boxAt(link.from).item.id, link.kind));
  const way = route(link, place, lanes);
  const ends = `data-from="${link.from}"` + (link.to === null || link.to === undefined ? "" : ` data-to="${link.to}"`);
  const kind = escape(link.kind ?? "next");
  const dashes = kind === "back" ? ' stroke-dasharray="5 3"' : "";

  let svg = `<g class="link ${kind}" ${ends} data-kind="${kind}"${changeAttribute(change)}>`;
  svg += `<path d="${way.d}" ${line(change ? 3 : 1.5)}${dashes} marker-end="url(#${place.arrow})"/>`;
  if (way.nullAt) {
    const [x, y, anchor] = way.nullAt;
    const end = link.to === null || link.to === undefined ? "null" : "not shown";
    svg += `<text class="null" x="${x}" y="${y + 4}" text-anchor="${anchor}" ${SMALL}>${end}</text>`;
  }
  // Under the gap beside a box that has a word of its own the two would
  // run together: the thick arrow alone says the link changed.
  const beside = way.between ? [place.boxAt(link.from), place.boxAt(link.to)] : [];
  if (!beside.some((box) => box?.item && marks.items.has(box.item.id))) svg += changeWord(change, ...way.wordAt);
  return svg + "</g>";
}

function drawItem(slot, place, marked, marks) {
  const { item, x, y } = slot;
  const free = item.value === null || item.value === undefined;
  const change = marks.items.get(item.id);
  const classes = ["item", free ? "free" : "", marked.has(item.index) ? "marked" : "", item.apart ? "apart" : ""]
    .filter(Boolean)
    .join(" ");
  let attributes = `data-index="${item.index}" data-id="${escape(item.id)}" `;
  attributes += free ? 'data-value="" data-free=""' : `data-value="${escape(item.value)}"`;
  if (item.note) attributes += ` data-note="${escape(item.note)}"`;
  if (item.apart) attributes += ' data-apart=""';
  let svg = `<g class="${classes}" ${attributes}${changeAttribute(change)}>`;
  // What a box cuts is given whole in its title.
  const cut =
    (!free && fitted(item.value) !== String(item.value)) || (item.note && fitted(item.note) !== String(item.note));
  if (cut) svg += `<title>${escape(free ? "empty" : item.value)}${item.note ? escape(": " + item.note) : ""}</title>`;
  const look = free ? ' stroke-dasharray="4 3" opacity="0.6"' : item.apart ? ' stroke-dasharray="6 2"' : "";
  const edge = line(marked.has(item.index) && !free ? 3 : 1.5);
  svg += `<rect x="${x}" y="${y}" width="${place.width}" height="${BOX_HEIGHT}" rx="${place.linked ? 4 : 0}" ${edge}${look}/>`;
  if (!free)
    svg += `<text class="value" x="${x + place.width / 2}" y="${y + 21}" text-anchor="middle">${escape(fitted(item.value))}</text>`;
  if (item.note)
    svg += `<text class="note" x="${x + place.width / 2}" y="${y + BOX_HEIGHT + 14}" text-anchor="middle" ${SMALL}>${escape(fitted(item.note))}</text>`;
  if (change) {
    // A second outline around the box, and the change's word under it.
    svg += `<rect class="change-outline" x="${x - 4}" y="${y - 4}" width="${place.width + 8}" height="${BOX_HEIGHT + 8}" rx="6" ${line(2)}/>`;
    svg += changeWord(change, x + place.width / 2, y + BOX_HEIGHT + (place.noted ? NOTE_LINE : 0) + 16);
  }
  return svg + "</g>";
}

function markerAttributes(marker, change) {
  const local = marker.local ? ' data-local=""' : "";
  const label = marker.label ? ` data-label="${escape(marker.label)}"` : "";
  return `class="marker${marker.local ? " local" : ""}" data-marker="${escape(marker.name)}"${local}${label}${changeAttribute(change)}`;
}

// The structure's own markers stand in bold with a solid line, a local
// variable's in italics with a dashed one.  Markers at one box share one
// tick into it, their names on one line ("head, current"); a line that
// would run into a stem to its right stands a line higher.
function drawMarkers(part, place, marks) {
  let svg = "";
  let nullX = place.margin;
  const font = (marker) => (marker.local ? 'font-style="italic"' : 'font-weight="bold"');
  const word = (change) =>
    change
      ? `<tspan font-size="12" font-style="italic" font-weight="normal"> (${CHANGE_WORDS[change.kind]})</tspan>`
      : "";
  const placed = new Map();
  for (const group of place.groups)
    group.entries.forEach((entry, order) => placed.set(entry.marker, { group, entry, order }));
  for (const marker of part.markers) {
    const change = marks.markers.get(markerKey(marker));
    if (marker.at === null || marker.at === undefined) {
      const text = escape(nullText(marker));
      svg += `<g ${markerAttributes(marker, change)} ${font(marker)}><text x="${nullX}" y="20">${text}${word(change)}</text></g>`;
      nullX += nullWidth(marker) + NULL_GAP;
      continue;
    }
    if (!placed.has(marker)) continue;
    const { group, entry, order } = placed.get(marker);
    const { box, level, entries } = group;
    // The row below has its names under its boxes, clear of the arrows
    // that come down to it.
    const y = box.below
      ? box.y + BOX_HEIGHT + place.under + 14 + MARKER_LINE * level
      : box.y - 12 - MARKER_LINE * level;
    const end = box.below ? box.y + BOX_HEIGHT + 2 : box.y - 2;
    const stem = box.x + STEM;
    svg += `<g ${markerAttributes(marker, change)} data-at="${marker.at}" ${font(marker)}>`;
    if (order === 0)
      svg += `<path d="M${stem + 4} ${y - 4} H${stem} V${end}" ${LINE}${marker.local ? ' stroke-dasharray="3 2"' : ""}/>`;
    const comma = order < entries.length - 1 ? "," : "";
    svg += `<text x="${entry.x}" y="${y}">${escape(shownName(marker))}${word(change)}${comma}</text></g>`;
  }
  return svg;
}

// The markers at each box drawn, as one line of names after one stem, and
// the line each stands on: lines are laid from the right, each on the
// lowest level where it runs into no stem of a line laid before it.
function markerGroups(part, boxOf, changed) {
  const byBox = new Map();
  for (const marker of part.markers) {
    const box = boxOf.get(marker.at);
    if (marker.at === null || marker.at === undefined || !box?.item) continue;
    if (!byBox.has(box)) byBox.set(box, []);
    byBox.get(box).push(marker);
  }
  const groups = [...byBox].map(([box, markers]) => {
    let x = box.x + STEM + 6;
    const entries = markers.map((marker, order) => {
      const entry = { marker, x };
      x += textWidth(shownName(marker) + (order < markers.length - 1 ? ", " : ""));
      if (changed.has(markerKey(marker))) x += textWidth(" (moved)") * WORD_SCALE;
      return entry;
    });
    return { box, entries, start: box.x + STEM, end: x, level: 0 };
  });
  const fromTheRight = [...groups].sort((a, b) => a.box.row - b.box.row || b.start - a.start);
  fromTheRight.forEach((group, order) => {
    const inTheWay = fromTheRight
      .slice(0, order)
      .filter((laid) => laid.box.row === group.box.row && laid.start >= group.start && laid.start <= group.end + 4);
    group.level = Math.max(0, ...inTheWay.map((laid) => laid.level + 1));
  });
  return groups;
}

const hiddenWords = ({ hidden, side }) => `${hidden} ${side === "before" ? "before" : "more"}, not shown`;

function drawHidden(slot, place) {
  const { x, y, hidden, side } = slot;
  return (
    `<g class="hidden" data-hidden="${hidden}" data-side="${side}">` +
    `<rect x="${x}" y="${y}" width="${place.width}" height="${BOX_HEIGHT}" ${LINE} stroke-dasharray="2 3"/>` +
    `<text x="${x + place.width / 2}" y="${y + 21}" text-anchor="middle">…</text>` +
    `<text x="${x}" y="${y + BOX_HEIGHT + 14}" ${SMALL}>${hiddenWords(slot)}</text></g>`
  );
}

// Under the drawing: the facts, the markers outside the window, and what
// the change removed.
function drawList(part, shown, marks) {
  const entries = [];
  for (const fact of part.facts) {
    const change = marks.facts.get(fact.name);
    const label = fact.label ? ` data-label="${escape(fact.label)}"` : "";
    const word = change
      ? ` <em class="change-word">(${CHANGE_WORDS[change.kind]}, was ${escape(change.from)})</em>`
      : "";
    entries.push(
      `<li data-fact="${escape(fact.name)}" data-value="${escape(fact.value)}"${label}${changeAttribute(change)}>` +
        `${escape(shownName(fact))}: ${escape(fact.value)}${word}</li>`,
    );
  }
  for (const marker of part.markers) {
    if (marker.at !== null && marker.at !== undefined && !shown.has(marker.at)) {
      const change = marks.markers.get(markerKey(marker));
      entries.push(
        `<li ${markerAttributes(marker, change)} data-at="${marker.at}">` +
          `${escape(shownName(marker))} at ${escape(notShown(part, marker.at))}</li>`,
      );
    }
  }
  for (const change of marks.removed) {
    const what =
      change.marker !== undefined
        ? `data-marker="${escape(change.marker)}"`
        : `data-id="${escape(change.id)}"` + (change.link ? ` data-kind="${escape(change.link)}"` : "");
    entries.push(
      `<li class="removed" ${what} data-change="removed">removed: ${escape(change.text.replace(/ (removed|gone)$/, ""))}</li>`,
    );
  }
  return entries.length ? `<ul class="picture-facts">${entries.join("")}</ul>` : "";
}

// A key to the arrows the part draws, and to its local variables.
function drawLegend(part) {
  const kinds = [...new Set(part.links.map((link) => link.kind ?? "next"))];
  const sample = (kind) =>
    `<svg width="36" height="10" aria-hidden="true"><path d="M2 5 H34" ${LINE}${kind === "back" ? ' stroke-dasharray="5 3"' : ""}/></svg>`;
  const words = { next: "solid: a next link", back: "dashed: a back link" };
  const keys = kinds.map((kind) => `<span>${sample(kind)} ${escape(words[kind] ?? kind)}</span>`);
  if (part.markers.some((marker) => marker.local))
    keys.push(
      "<span><i>italic</i>: a local variable of the step</span>",
      "<span><b>bold</b>: the structure's own</span>",
    );
  return keys.length ? `<p class="picture-legend">${keys.join(" ")}</p>` : "";
}

// Each picture's arrowhead has an id of its own in the page.
let pictures = 0;

function drawPart(part, found, width, scale) {
  const items = itemsOf(part);
  const place = layout(
    part,
    items,
    width,
    scale,
    found.some((change) => change.kind !== "removed" && change.id !== undefined),
    new Set(
      found
        .filter((change) => change.kind !== "removed" && change.marker !== undefined)
        .map((change) => markerKey({ name: change.marker, local: change.local })),
    ),
  );
  pictures += 1;
  place.arrow = `picture-arrow-${pictures}`;
  const marks = { items: new Map(), links: new Map(), markers: new Map(), facts: new Map(), removed: [] };
  for (const change of found) {
    if (change.kind === "removed") marks.removed.push(change);
    else if (change.fact !== undefined) marks.facts.set(change.fact, change);
    else if (change.marker !== undefined)
      marks.markers.set(markerKey({ name: change.marker, local: change.local }), change);
    else if (change.link !== undefined) marks.links.set(linkKey(change.id, change.link), change);
    else marks.items.set(change.id, change);
  }
  const shown = new Set(items.map((item) => item.index));
  const marked = new Set(part.markers.map((marker) => marker.at).filter((at) => shown.has(at)));
  const lanes = part.links.some((link) => link.kind === "back");
  let body =
    `<defs><marker id="${place.arrow}" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" markerHeight="7" ` +
    'markerUnits="userSpaceOnUse" orient="auto"><path d="M0 0 L10 5 L0 10 Z"/></marker></defs>';
  for (const slot of place.slots) body += slot.item ? drawItem(slot, place, marked, marks) : drawHidden(slot, place);
  body += part.links.map((link) => drawLink(link, place, lanes, marks)).join("");
  body += drawMarkers(part, place, marks);
  const svg =
    `<svg xmlns="${NS}" viewBox="0 0 ${place.svgWidth} ${place.svgHeight}" width="${Math.ceil(place.svgWidth * scale)}" ` +
    `height="${Math.ceil(place.svgHeight * scale)}" role="img" aria-label="${escape(partInWords(part))}" ` +
    `fill="currentColor" font-family="monospace" font-size="14">${body}</svg>`;
  return (
    `<figure class="picture-part" data-part="${escape(part.title)}" data-shape="${escape(part.shape)}" data-count="${part.count}">` +
    `<figcaption>${escape(part.title)}</figcaption>${svg}` +
    `<div class="picture-notes">${drawLegend(part)}${drawList(part, shown, marks)}</div></figure>`
  );
}

function wellFormed(part) {
  return (
    part &&
    typeof part.title === "string" &&
    Array.isArray(part.items) &&
    Array.isArray(part.links) &&
    Array.isArray(part.markers) &&
    Array.isArray(part.facts) &&
    Number.isInteger(part.count)
  );
}

// The markup of a picture: one figure for each part, its changes since
// previous (a description, or none) marked.  width: how wide it may be;
// scale: how much smaller than its 14 px text it is drawn.
export function markup(description, previous = null, width = 900, scale = 1) {
  if (!description || !Array.isArray(description.parts)) return '<p class="picture-none">Nothing to draw yet.</p>';
  const parts = description.parts.filter(wellFormed);
  const found = previous
    ? changes({ ...previous, parts: (previous.parts ?? []).filter(wellFormed) }, { ...description, parts })
    : [];
  return (
    `<div class="picture" data-program="${escape(description.program ?? "")}" data-scale="${scale}">` +
    `${parts
      .map((part) =>
        drawPart(
          part,
          found.filter((change) => change.part === part.title),
          width / scale,
          scale,
        ),
      )
      .join("")}</div>`
  );
}

// A structure taller than its box is drawn smaller, down to this, in rows
// as much wider, before the box scrolls.
const SMALLEST = 0.7;
const SHRINK = 0.1;

// How long an item takes to slide to its new place, in ms.
const SLIDE_MS = 250;

// Fills container with the picture of description, or a short note when
// there is none (null), marking what changed since previous.  What stands
// in both the picture before and this one slides from where it stood.
// From a step to the next in a box of the same size the picture grows no
// larger: its boxes stay put while a node apart joins the others; a wait's
// picture, and one in a box grown taller or wider, is fitted anew.
export function draw(container, description, previous = null) {
  const drawn = drawnIn.get(container);
  const stepAfterStep = description?.step !== undefined && drawn?.description?.step !== undefined;
  const grown = drawn && (container.clientWidth > drawn.width || container.clientHeight > drawn.height);
  drawIn(container, description, previous, stepAfterStep && !grown ? drawn.scale : 1);
  if (!drawn && typeof ResizeObserver === "function") new ResizeObserver(() => refit(container)).observe(container);
}

// What each box was last given, at what scale and for what room: a box
// that changes its size (a window turned, resized) has its picture drawn
// again for its new room, fitted anew.
const drawnIn = new WeakMap();

function refit(container) {
  const drawn = drawnIn.get(container);
  if (container.clientWidth === 0 || (drawn.width === container.clientWidth && drawn.height === container.clientHeight))
    return;
  drawIn(container, drawn.description, drawn.previous, 1);
}

function drawIn(container, description, previous, startScale) {
  const from = sliding() ? places(container) : null;
  const width = container.clientWidth || 900;
  const height = container.clientHeight;
  let scale = startScale;
  container.innerHTML = markup(description, previous, width, scale);
  // Smaller by as much as it is too tall, to a tenth, and a tenth more
  // while it still is.
  while (height > 0 && container.scrollHeight > height && scale > SMALLEST) {
    const guess = Math.floor((scale * height * 10) / container.scrollHeight) / 10;
    scale = Math.max(SMALLEST, Math.min(guess, Math.round((scale - SHRINK) * 10) / 10));
    container.innerHTML = markup(description, previous, width, scale);
  }
  drawnIn.set(container, { description, previous, scale, width: container.clientWidth, height });
  keepInView(container);
  if (from) slide(container, from);
}

// A box that scrolls keeps what the picture is about in view: the step's
// locals and what changed, once they stand outside the part shown (a long
// list on a phone).  Where they are in view the box stays where it is, so
// that a picture does not move under the learner from step to step.
function keepInView(container) {
  // A box that does not scroll, or has no layout, has nothing to bring in view.
  if (!(container.scrollHeight > container.clientHeight)) return;
  const about = [...container.querySelectorAll("svg [data-marker][data-local], svg [data-change]")]
    .map((element) => element.getBoundingClientRect())
    .filter((box) => box.height > 0);
  if (about.length === 0) return;
  const shown = container.getBoundingClientRect();
  const top = Math.min(...about.map((box) => box.top));
  const bottom = Math.max(...about.map((box) => box.bottom));
  if (top >= shown.top && bottom <= shown.bottom) return;
  container.scrollTop += top - shown.top - Math.max(0, (shown.height - (bottom - top)) / 2);
}

function sliding() {
  return typeof matchMedia === "function" && !matchMedia("(prefers-reduced-motion: reduce)").matches;
}

// What can slide, by a key that names it from picture to picture: an item
// by its identity, a marker by its name, an arrow by the item it leaves
// and its kind, each within its part.
function movable(container) {
  const found = new Map();
  for (const figure of container.querySelectorAll(".picture-part")) {
    const part = figure.dataset.part;
    const svg = figure.querySelector("svg");
    if (!svg) continue;
    const ids = new Map([...svg.querySelectorAll(".item")].map((item) => [item.dataset.index, item.dataset.id]));
    for (const item of svg.querySelectorAll(".item")) found.set(`${part} item ${item.dataset.id}`, item);
    for (const marker of svg.querySelectorAll(".marker[data-at]"))
      found.set(`${part} marker ${marker.dataset.marker} ${"local" in marker.dataset}`, marker);
    for (const link of svg.querySelectorAll(".link")) {
      const id = ids.get(link.dataset.from);
      if (id !== undefined) found.set(`${part} link ${id} ${link.dataset.kind}`, link);
    }
  }
  return found;
}

// Where each movable element stands on the screen, and an arrow's path.
function places(container) {
  const at = new Map();
  for (const [key, element] of movable(container)) {
    const box = element.getBoundingClientRect();
    at.set(key, { x: box.x, y: box.y, d: element.querySelector("path")?.getAttribute("d") });
  }
  return at;
}

// Each element starts where it stood and slides to its place; an arrow's
// path swings from its old course to its new.
function slide(container, from) {
  const moved = [];
  for (const [key, element] of movable(container)) {
    const was = from.get(key);
    if (!was) continue;
    const svg = element.ownerSVGElement;
    const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width || 1;
    if (key.includes(" link ")) {
      const path = element.querySelector("path");
      const d = path?.getAttribute("d");
      if (!was.d || !d || was.d === d) continue;
      path.style.d = `path("${was.d}")`;
      moved.push(() => {
        path.style.transition = `d ${SLIDE_MS}ms ease-in-out`;
        path.style.d = "";
      });
      continue;
    }
    const box = element.getBoundingClientRect();
    const dx = (was.x - box.x) / scale;
    const dy = (was.y - box.y) / scale;
    if (Math.abs(dx) < 0.5 && Math.abs(dy) < 0.5) continue;
    element.style.transform = `translate(${dx}px, ${dy}px)`;
    moved.push(() => {
      element.style.transition = `transform ${SLIDE_MS}ms ease-in-out`;
      element.style.transform = "";
    });
  }
  if (moved.length === 0) return;
  // The start is laid out before the slide begins.
  container.getBoundingClientRect();
  requestAnimationFrame(() => moved.forEach((start) => start()));
}
