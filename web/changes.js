// What changed between two pictures of a program, computed from their
// descriptions alone (the form is documented at the top of drawing.js).
// The renderer marks these changes, the page announces them, the timeline
// and the predictions read them: this is the one place that decides them.
//
// changes(previous, description) gives an array of
//
//   { part,            the part's title
//     kind,            "added" | "removed" | "value" | "relinked" | "moved"
//     id,              the item's id (items, and the item a link leaves)
//     marker,          the marker's name (markers), local: true for a
//                      local variable's
//     fact,            the fact's name (facts)
//     link,            the link's kind, "next" or "back" (links)
//     from, to,        what it was and what it is: a value, or the id a
//                      link or a marker points to (null for null)
//     text }           the change in words, as a learner would say it
//
// in the order of the parts, and within a part: items, links, markers,
// facts.  Items are matched by "id", links by the id they leave and their
// kind, markers by name (a local apart from the structure's own), facts by
// name, parts by title.  Nodes without ids cannot be matched: of such a
// part only the facts are compared.  A local variable's marker that goes
// with its step is no change.
//
// A window of a long structure shows only part of it: an item that leaves
// the window, or enters it, is not a change, nor is a marker that stays
// at its place as the window moves.  An item is added or removed
// only where the other picture shows the place it stands at, or it is
// apart (drawn beside the structure) in one of them.

// The items of a part with their absolute indexes, which descriptions
// without "index" or "id" take from the items' order.
export function itemsOf(part) {
  return (part.items ?? []).map((item, order) => {
    const index = Number.isInteger(item.index) ? item.index : order;
    return { ...item, index, id: item.id === undefined || item.id === null ? String(index) : String(item.id) };
  });
}

export function markerKey(marker) {
  return (marker.local ? "local " : "") + marker.name;
}

export function linkKey(fromId, kind) {
  return fromId + " " + (kind ?? "next");
}

// A local variable's marker says so in its changes.
const localOf = (marker) => (marker.local ? { local: true } : {});

export const isCells = (part) => part.shape === "cells" || part.shape === "table";

// How a learner names an item: a cell by its place, as the program
// indexes it (a table's by row and column), a node by its value.
export function itemName(part, item) {
  if (part.shape === "table" && part.columns > 0)
    return `${part.title}[${Math.floor(item.index / part.columns)}][${item.index % part.columns}]`;
  if (isCells(part)) return `${part.title}[${item.index}]`;
  return item.value === null || item.value === undefined ? "a node" : item.value;
}

export function valueName(value) {
  return value === null || value === undefined ? "empty" : value;
}

// What a part shows, by id: its items, where each link goes and where each
// marker stands, all by the ids of the items they reach.
function indexOf(part) {
  const items = itemsOf(part);
  const byIndex = new Map(items.map((item) => [item.index, item]));
  const byId = new Map(items.map((item) => [item.id, item]));
  const target = (at) => (at === null || at === undefined ? null : (byIndex.get(at)?.id ?? "#" + at));
  const links = new Map();
  for (const link of part.links ?? []) {
    const from = byIndex.get(link.from);
    if (from) links.set(linkKey(from.id, link.kind), { from, kind: link.kind ?? "next", to: target(link.to) });
  }
  const markers = new Map(
    (part.markers ?? []).map((marker) => [markerKey(marker), { marker, at: target(marker.at), index: marker.at }]),
  );
  const facts = new Map((part.facts ?? []).map((fact) => [fact.name, fact]));
  const inside = items.filter((item) => !item.apart).map((item) => item.index);
  const low = inside.length ? Math.min(...inside) : 0;
  const high = inside.length ? Math.max(...inside) : -1;
  // Whether the whole structure is in view, or else which places are.
  const whole = inside.length >= (part.count ?? 0);
  return { part, items, byId, byIndex, links, markers, facts, low, high, whole };
}

// An end outside the window, whose item is not known.
const unknown = (id) => id !== null && id.startsWith("#");

// Whether a picture shows the place index (of the other picture's item),
// so that the item's absence from it means it is not there.  A window
// that reaches the structure's end shows the places past it: nothing
// stood there.
function shows(view, index) {
  const toEnd = view.high >= (view.part.count ?? 0) - 1;
  return view.whole || (index >= view.low && (index <= view.high || toEnd));
}

function partChanges(before, after) {
  const title = after.part.title;
  const found = [];
  const add = (change) => found.push({ part: title, ...change });
  // A cell is its place; a node is known only by its id.
  const known = (view) => isCells(view.part) || (view.part.items ?? []).every((item) => item.id !== undefined);
  if (!known(before) || !known(after)) {
    factChanges(before, after, add);
    return found;
  }
  // Where a link or a marker points, in words.
  const nameOf = (view, id) => {
    if (id === null) return "null";
    const item = view.byId.get(id);
    return item ? itemName(view.part, item) : "an item not shown";
  };

  for (const item of after.items) {
    const old = before.byId.get(item.id);
    if (!old) {
      if (item.apart || shows(before, item.index))
        add({
          kind: "added",
          id: item.id,
          to: item.value ?? null,
          text: isCells(after.part) ? itemName(after.part, item) + " added" : valueName(item.value) + " added",
        });
    } else if ((old.value ?? null) !== (item.value ?? null)) {
      add({
        kind: "value",
        id: item.id,
        from: old.value ?? null,
        to: item.value ?? null,
        text: `${itemName(after.part, item)} now ${valueName(item.value)} (was ${valueName(old.value)})`,
      });
    }
  }
  for (const old of before.items) {
    if (!after.byId.has(old.id) && (old.apart || shows(after, old.index)))
      add({ kind: "removed", id: old.id, from: old.value ?? null, text: itemName(before.part, old) + " removed" });
  }

  for (const [key, link] of after.links) {
    const old = before.links.get(key);
    const owner = itemName(after.part, link.from) + "'s " + link.kind;
    // A new item's arrows are part of it; an arrow that pointed at null
    // and now reaches a node is a new one.
    if (!old || (old.to === null && link.to !== null)) {
      if (before.byId.has(link.from.id))
        add({
          kind: "added",
          id: link.from.id,
          link: link.kind,
          to: link.to,
          text: `${owner} points to ${nameOf(after, link.to)}`,
        });
    } else if (old.to !== link.to && !unknown(old.to) && !unknown(link.to)) {
      add({
        kind: "relinked",
        id: link.from.id,
        link: link.kind,
        from: old.to,
        to: link.to,
        text: `${owner} now points to ${nameOf(after, link.to)} (was ${nameOf(before, old.to)})`,
      });
    }
  }
  for (const [key, old] of before.links) {
    // A link goes with the item it leaves; only one whose item stays is
    // a change of its own.
    if (!after.links.has(key) && after.byId.has(old.from.id))
      add({
        kind: "removed",
        id: old.from.id,
        link: old.kind,
        from: old.to,
        text: `${itemName(before.part, old.from)}'s ${old.kind} removed`,
      });
  }

  for (const [key, { marker, at }] of after.markers) {
    const old = before.markers.get(key);
    // At null, a label says what null means to the program ("top is -1").
    const atNull = at === null && marker.label ? marker.label : null;
    if (!old) {
      add({
        kind: "added",
        marker: marker.name,
        ...localOf(marker),
        to: at,
        text: atNull ?? `${marker.name} at ${nameOf(after, at)}`,
      });
    } else if (old.at !== at && !((unknown(old.at) || unknown(at)) && old.index === marker.at)) {
      // A marker at the same place, drawn in one window and not in the
      // other, stays where it was.
      add({
        kind: "moved",
        marker: marker.name,
        ...localOf(marker),
        from: old.at,
        to: at,
        text: atNull ?? `${marker.name} moves to ${nameOf(after, at)}`,
      });
    }
  }
  // A local variable's marker goes with its step: that is no change.
  for (const [key, { marker, at }] of before.markers) {
    if (!after.markers.has(key) && !marker.local)
      add({ kind: "removed", marker: marker.name, ...localOf(marker), from: at, text: `${marker.name} gone` });
  }

  factChanges(before, after, add);
  return found;
}

function factChanges(before, after, add) {
  for (const [name, fact] of after.facts) {
    const old = before.facts.get(name);
    if (old && old.value !== fact.value)
      add({
        kind: "value",
        fact: name,
        from: old.value,
        to: fact.value,
        text: `${name} now ${fact.value} (was ${old.value})`,
      });
  }
}

// Parts are matched by title; a part of the same title seen again is
// matched with the next of that title.
function partsByTitle(description) {
  const parts = new Map();
  for (const part of description?.parts ?? []) {
    if (!part || typeof part.title !== "string") continue;
    const list = parts.get(part.title) ?? [];
    list.push(part);
    parts.set(part.title, list);
  }
  return parts;
}

export function changes(previous, description) {
  if (!previous || !description) return [];
  const before = partsByTitle(previous);
  const found = [];
  const seen = new Map();
  for (const part of description.parts ?? []) {
    if (!part || typeof part.title !== "string") continue;
    const nth = seen.get(part.title) ?? 0;
    seen.set(part.title, nth + 1);
    const old = before.get(part.title)?.[nth];
    if (old) found.push(...partChanges(indexOf(old), indexOf(part)));
  }
  return found;
}

// The changes in one short sentence for a screen reader: the first few,
// and how many more.
export function inBrief(found, most = 6) {
  if (found.length === 0) return "";
  const told = found
    .slice(0, most)
    .map((change) => change.text)
    .join("; ");
  const more = found.length - most;
  return told + (more > 0 ? `; and ${more} more change${more === 1 ? "" : "s"}` : "") + ".";
}
