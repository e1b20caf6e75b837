// Draws a program's picture: the description its C++ code gives of the
// structure as it stands in the program's memory, as SVG.
//
// The description (JSON, as picture::describe() writes it):
//
//   { "program": "sortchain",
//     "parts": [ part, ... ] }            one part for each structure, in order
//
//   part = {
//     "shape":   "chain" | "ring" | "cells" | "table",
//     "title":   "list",                  what the structure is
//     "count":   1000,                    items the structure holds; those past
//                                         "items" are not shown
//     "columns": 3,                       a table's width (tables only)
//     "items":   [ { "value": "42",       the value as the program writes it,
//                                         or null for a cell that holds none
//                    "note": "1" } ],     optional: a line under the item (a
//                                         position, an address, a letter's value)
//     "links":   [ { "from": 0, "to": 1,  the indexes of the two ends; "to"
//                    "kind": "next" } ],  may be null, or past the items shown.
//                                         "next" is drawn forward, "back" backward
//     "markers": [ { "name": "head",      a pointer or index of the program's
//                    "at": 0 } ],         at an item, or null
//     "facts":   [ { "name": "capacity", "value": "10" } ]
//   }
//
// An item's index is its place from the structure's start: the head of a
// list, the first record of a ring, the front of a queue, the top node of a
// linked stack, cell 0 of an array; a table's cells count row by row.
//
// What is drawn, for a test or a screen reader to read back:
// - every item: an element with data-index and data-value (empty for a
//   cell that holds none, which has data-free as well);
// - every arrow: an element with data-from and data-to (none for a null end);
// - every marker: an element with data-marker and data-at (none for null);
// - the items left out: an element with data-hidden, their number.
//
// Chains and rings are drawn as boxes in rows with arrows between them;
// cells and tables as boxes side by side.  Colours follow the page's text
// colour, so the picture reads in a dark theme and in print.

const NS = 'http://www.w3.org/2000/svg';
const BOX_HEIGHT = 32;
const CHAR_WIDTH = 8.6;
const MARKER_LINE = 16;
const NOTE_LINE = 18;
const MARGIN = 60;

// Presentation attributes rather than a style sheet: a sheet in every
// redraw would have the whole page's style worked out again each time.
const LINE = 'fill="none" stroke="currentColor" stroke-width="1.5"';
const SMALL = 'font-size="12" opacity="0.8"';

function escape(text) {
  return String(text)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;');
}

function textWidth(text) {
  return [...String(text)].length * CHAR_WIDTH;
}

// How the boxes of one part stand: each item's box, and one box more for
// the items left out, where arrows into them end.
function layout(part) {
  const items = part.items;
  const linked = part.shape === 'chain' || part.shape === 'ring';
  const widest = Math.max(2, ...items.map((item) => textWidth(item.value ?? '')));
  const noted = items.some((item) => item.note);
  const noteWidest = Math.max(0, ...items.map((item) => textWidth(item.note ?? '')));
  const width = Math.ceil(Math.max(40, widest + 16, noted ? noteWidest + 8 : 0));
  const gap = linked ? 40 : 0;
  const perRow = part.shape === 'table' ? Math.max(1, part.columns || 1) : linked ? 8 : 10;
  const markersAt = new Map();
  for (const marker of part.markers) {
    if (marker.at !== null && marker.at < items.length) {
      markersAt.set(marker.at, (markersAt.get(marker.at) || 0) + 1);
    }
  }
  const markerSpace = MARKER_LINE * Math.max(0, ...markersAt.values()) + (markersAt.size ? 10 : 0);
  const nullMarkers = part.markers.filter((marker) => marker.at === null).length;
  const top = 8 + MARKER_LINE * nullMarkers + markerSpace;
  const rowHeight = markerSpace + BOX_HEIGHT + (noted ? NOTE_LINE : 0) + (linked ? 30 : 6);
  const boxes = [];
  const slots = items.length + (part.count > items.length ? 1 : 0);
  for (let index = 0; index < slots; index += 1) {
    const row = Math.floor(index / perRow);
    const column = index % perRow;
    boxes.push({ x: MARGIN + column * (width + gap), y: top + row * rowHeight, row });
  }
  const rows = Math.max(1, Math.ceil(slots / perRow));
  const columns = Math.min(perRow, Math.max(1, slots));
  // Below the last row's boxes and notes: the way back for a ring's link.
  const bottom = top + (rows - 1) * rowHeight + BOX_HEIGHT + (noted ? NOTE_LINE : 0) + 10;
  return {
    boxes,
    width,
    gap,
    top,
    rowHeight,
    markerSpace,
    linked,
    svgWidth: MARGIN * 2 + columns * (width + gap),
    svgHeight: bottom + 12,
    bottom,
  };
}

// The arrow's path, and where a null end's label stands.
function route(link, part, place) {
  const { boxes, width } = place;
  const from = boxes[link.from];
  const back = link.kind === 'back';
  const bothKinds = part.links.some((other) => other.kind === 'back');
  const lane = bothKinds ? (back ? 2 / 3 : 1 / 3) : 1 / 2;
  const y = from.y + BOX_HEIGHT * lane;
  if (link.to === null) {
    if (back) {
      return { d: `M${from.x} ${y} H${from.x - 22}`, nullAt: [from.x - 26, y, 'end'] };
    }
    return { d: `M${from.x + width} ${y} H${from.x + width + 22}`, nullAt: [from.x + width + 26, y, 'start'] };
  }
  const to = boxes[Math.min(link.to, boxes.length - 1)];
  if (to.row === from.row && link.to === link.from + 1) {
    return { d: `M${from.x + width} ${y} H${to.x}` };
  }
  if (to.row === from.row && link.to === link.from - 1) {
    return { d: `M${from.x} ${y} H${to.x + width}` };
  }
  const fromX = from.x + width * (back ? 0.35 : 0.65);
  const below = from.y + BOX_HEIGHT + 12 + (back ? 6 : 0);
  if (link.to > link.from) {
    // On to a later row: through the space below this one.
    const toX = to.x + width * 0.5;
    return { d: `M${fromX} ${from.y + BOX_HEIGHT} V${below} H${toX} V${to.y}` };
  }
  // Back to an earlier item: below the last row and up the left margin.
  const under = place.bottom + (back ? 8 : 0);
  const left = MARGIN - 24 - (back ? 8 : 0);
  const toY = to.y + BOX_HEIGHT * lane;
  return { d: `M${fromX} ${from.y + BOX_HEIGHT} V${under} H${left} V${toY} H${to.x}` };
}

function drawLink(link, part, place) {
  if (link.from >= place.boxes.length || link.from >= part.items.length) {
    return '';
  }
  const way = route(link, part, place);
  const ends = `data-from="${link.from}"` + (link.to === null ? '' : ` data-to="${link.to}"`);
  const dashes = link.kind === 'back' ? ' stroke-dasharray="5 3"' : '';
  let svg = `<path class="link ${escape(link.kind)}" ${ends} data-kind="${escape(link.kind)}" d="${way.d}" ${LINE}${dashes} marker-end="url(#${place.arrow})"/>`;
  if (way.nullAt) {
    const [x, y, anchor] = way.nullAt;
    svg += `<text class="null" x="${x}" y="${y + 4}" text-anchor="${anchor}" ${SMALL}>null</text>`;
  }
  return svg;
}

function drawItem(item, index, part, place, marked) {
  const box = place.boxes[index];
  const free = item.value === null || item.value === undefined;
  const classes = ['item', free ? 'free' : '', marked.has(index) ? 'marked' : ''].filter(Boolean).join(' ');
  const value = free ? 'data-value="" data-free=""' : `data-value="${escape(item.value)}"`;
  let svg = `<g class="${classes}" data-index="${index}" ${value}>`;
  const look = free ? ' stroke-dasharray="4 3" opacity="0.6"' : marked.has(index) ? ' stroke-width="3"' : '';
  svg += `<rect x="${box.x}" y="${box.y}" width="${place.width}" height="${BOX_HEIGHT}" rx="${place.linked ? 4 : 0}" ${LINE}${look}/>`;
  if (!free) {
    svg += `<text x="${box.x + place.width / 2}" y="${box.y + 21}" text-anchor="middle">${escape(item.value)}</text>`;
  }
  if (item.note) {
    svg += `<text class="note" x="${box.x + place.width / 2}" y="${box.y + BOX_HEIGHT + 14}" text-anchor="middle" ${SMALL}>${escape(item.note)}</text>`;
  }
  return svg + '</g>';
}

function drawMarkers(part, place) {
  let svg = '';
  const stacked = new Map();
  let nulls = 0;
  for (const marker of part.markers) {
    const name = escape(marker.name);
    if (marker.at === null) {
      const y = 8 + MARKER_LINE * nulls + 12;
      nulls += 1;
      svg += `<g class="marker" data-marker="${name}" font-weight="bold"><text x="${MARGIN}" y="${y}">${name} = null</text></g>`;
    } else if (marker.at < part.items.length) {
      const box = place.boxes[marker.at];
      const level = stacked.get(marker.at) || 0;
      stacked.set(marker.at, level + 1);
      const x = box.x + place.width / 2;
      const y = box.y - 10 - MARKER_LINE * level;
      svg += `<g class="marker" data-marker="${name}" data-at="${marker.at}" font-weight="bold">`;
      svg += `<text x="${x}" y="${y - 4}" text-anchor="middle">${name}</text>`;
      if (level === 0) {
        svg += `<path d="M${x} ${y} V${box.y - 2}" ${LINE}/>`;
      }
      svg += '</g>';
    }
  }
  return svg;
}

function drawHidden(part, place) {
  const hidden = part.count - part.items.length;
  if (hidden <= 0) {
    return '';
  }
  const box = place.boxes[place.boxes.length - 1];
  return (
    `<g class="hidden" data-hidden="${hidden}">` +
    `<rect x="${box.x}" y="${box.y}" width="${place.width}" height="${BOX_HEIGHT}" ${LINE} stroke-dasharray="2 3"/>` +
    `<text x="${box.x + place.width / 2}" y="${box.y + 21}" text-anchor="middle">…</text>` +
    `<text x="${box.x}" y="${box.y + BOX_HEIGHT + 14}" ${SMALL}>${hidden} more not shown</text></g>`
  );
}

// Each picture's arrowhead has an id of its own in the page.
let pictures = 0;

function drawPart(part) {
  const place = layout(part);
  pictures += 1;
  place.arrow = `picture-arrow-${pictures}`;
  const marked = new Set(part.markers.map((marker) => marker.at).filter((at) => at !== null));
  let body =
    `<defs><marker id="${place.arrow}" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" markerHeight="7" ` +
    'markerUnits="userSpaceOnUse" orient="auto"><path d="M0 0 L10 5 L0 10 Z"/></marker></defs>';
  body += part.items.map((item, index) => drawItem(item, index, part, place, marked)).join('');
  body += drawHidden(part, place);
  body += part.links.map((link) => drawLink(link, part, place)).join('');
  body += drawMarkers(part, place);
  const label = `${part.title}: ${part.count} ${part.shape === 'cells' || part.shape === 'table' ? 'cells' : 'items'}`;
  const svg =
    `<svg xmlns="${NS}" viewBox="0 0 ${place.svgWidth} ${place.svgHeight}" width="${place.svgWidth}" ` +
    `height="${place.svgHeight}" role="img" aria-label="${escape(label)}" style="max-width: 100%; height: auto" ` +
    `fill="currentColor" font-family="monospace" font-size="14">${body}</svg>`;
  const outside = part.markers
    .filter((marker) => marker.at !== null && marker.at >= part.items.length)
    .map((marker) => `<li data-marker="${escape(marker.name)}" data-at="${marker.at}">${escape(marker.name)} at item ${marker.at}, not shown</li>`);
  const facts = part.facts.map(
    (fact) => `<li data-fact="${escape(fact.name)}">${escape(fact.name)}: ${escape(fact.value)}</li>`,
  );
  const list = facts.length || outside.length ? `<ul class="picture-facts">${facts.join('')}${outside.join('')}</ul>` : '';
  return (
    `<figure class="picture-part" data-part="${escape(part.title)}" data-shape="${escape(part.shape)}" data-count="${part.count}">` +
    `<figcaption>${escape(part.title)}</figcaption>${svg}${list}</figure>`
  );
}

function wellFormed(part) {
  return (
    part &&
    typeof part.title === 'string' &&
    Array.isArray(part.items) &&
    Array.isArray(part.links) &&
    Array.isArray(part.markers) &&
    Array.isArray(part.facts) &&
    Number.isInteger(part.count)
  );
}

// The markup of a picture: one figure for each part.
export function markup(description) {
  if (!description || !Array.isArray(description.parts)) {
    return '<p class="picture-none">Nothing to draw yet.</p>';
  }
  const parts = description.parts.filter(wellFormed);
  return `<div class="picture" data-program="${escape(description.program ?? '')}">${parts.map(drawPart).join('')}</div>`;
}

// Fills container with the picture of description, or a short note when
// there is none (null).
export function draw(container, description) {
  container.innerHTML = markup(description);
}
