// The page's terminal: the terminal emulator in its pane, as wide as the
// pane holds, Escape leaving it for the rest of the page, and only what
// the learner types or pastes reaching the program.  The emulator
// draws its screen at an animation frame after it is given text; the
// pane carries data-drawn while the screen shows all it was given, for
// whoever reads the screen back (the browser tests).
import { c1Controls, shownAs } from "./lineDiscipline.js";

// The widest the terminal grows, as wide as the programs' menus, and the
// least it shrinks to.
const widestColumns = 80;
const narrowestColumns = 20;
const fewestRows = 5;

export class Terminal {
  // pane: the element the terminal stands in; room: the element whose
  // width it may take the share of that the style sheet gives it
  // (--terminal-share); keys(data): what the learner typed or pasted.
  constructor(pane, room, keys) {
    this.pane = pane;
    this.room = room;
    this.wanted = widestColumns;
    this.xterm = new window.Terminal({
      convertEol: true,
      scrollback: 10000,
      cols: widestColumns,
      rows: 24,
      fontFamily: "ui-monospace, monospace",
      // A click moves no cursor by sending arrow keys.
      altClickMovesCursor: false,
      // A program's output can make a link of its text (OSC 8): the
      // emulator offers only web addresses as links, and one opens, when
      // activated, in a tab of its own that cannot reach the page.
      linkHandler: {
        activate: (event, address) => {
          if (isWebAddress(address)) window.open(address, "_blank", "noopener");
        },
      },
    });
    this.fit = new window.FitAddon.FitAddon();
    this.xterm.loadAddon(this.fit);
    this.xterm.open(pane);
    this.xterm.onData(keys);
    answerNothing(this.xterm.parser);
    this.decoder = new TextDecoder();
    this.plain = true;
    this.unparsed = 0;
    this.changes = 0;
    this.changed();
    this.leaveOnEscape();
    const fitting = new ResizeObserver(() => this.fitColumns());
    fitting.observe(room);
    fitting.observe(pane);
  }

  // What a program writes is UTF-8, cut anywhere; a C1 control in it
  // shows as the line discipline echoes one, and does nothing.
  write(bytes) {
    const text = this.decoder.decode(bytes, { stream: true }).replace(c1Controls, shownAs);
    this.unparsed++;
    this.changed();
    this.xterm.write(this.seenPart(text), () => {
      this.unparsed--;
      this.changed();
    });
  }

  // Of a long batch (a paste's output), the lines that would scroll out of
  // the scrollback before it ends are dropped unparsed: parsing them was
  // most of the emulator's work, and the screen and scrollback come out
  // the same.  Only while nothing written since the reset could change
  // the emulator's state but for its text and cursor (plain text, line
  // ends, tabs, backspaces): the batch is cut at a line feed followed by
  // more line feeds than the rows kept, so every row kept, and the cursor,
  // is the batch's own after that line feed either way.
  seenPart(text) {
    if (this.plain) this.plain = !stateful.test(text);
    const kept = this.xterm.options.scrollback + this.xterm.rows + 1;
    if (!this.plain || text.length <= kept) return text;
    let cut = text.length;
    for (let lineFeeds = 0; lineFeeds < kept; lineFeeds++) {
      cut = text.lastIndexOf("\n", cut - 1);
      if (cut <= 0) return text;
    }
    return text.slice(cut);
  }

  // A fresh screen, as wide as the program's widest line.
  reset(columns = widestColumns) {
    this.plain = true;
    this.decoder = new TextDecoder();
    this.wanted = columns;
    this.xterm.reset();
    this.fitColumns();
    this.changed();
  }

  focus() {
    this.xterm.focus();
  }

  // The emulator parses what it is given in a task of its own, and draws
  // the rows it changed at the next animation frame, in a callback asked
  // for by then: one asked for after that runs after it.
  changed() {
    delete this.pane.dataset.drawn;
    const change = ++this.changes;
    requestAnimationFrame(() => {
      if (change === this.changes && this.unparsed === 0) this.pane.dataset.drawn = "";
    });
  }

  // No program of the suite reads an escape, so Escape alone leaves the
  // terminal: the focus stands on the terminal's pane, from where Tab goes
  // on to the controls after it and Shift+Tab to those before it.  Until it
  // moves on, the terminal's input is out of Tab's way.
  leaveOnEscape() {
    this.xterm.attachCustomKeyEventHandler((e) => {
      if (e.key !== "Escape" || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return true;
      if (e.type === "keydown") this.leave();
      return false;
    });
    this.pane.addEventListener("blur", () => {
      this.xterm.textarea.tabIndex = 0;
    });
  }

  leave() {
    this.xterm.textarea.tabIndex = -1;
    this.pane.focus();
  }

  // As many columns as the program writes, where the terminal's share of
  // the room's width holds them, so that it is never cut off, and its
  // scrollbar beside the last column, not over it: the fit addon tells how
  // many columns a width of the pane holds, and the pane takes the least
  // width that holds them.  As many rows as the pane's height holds.
  fitColumns() {
    const share = Number(getComputedStyle(this.room).getPropertyValue("--terminal-share")) || 1;
    const room = Math.floor(this.room.clientWidth * share);
    if (room === 0) return;
    const columnsAt = (width) => {
      this.pane.style.width = width + "px";
      return this.fit.proposeDimensions()?.cols ?? 0;
    };
    const fits = columnsAt(room);
    const columns = Math.max(narrowestColumns, Math.min(this.wanted, fits));
    let wide = room;
    if (fits >= columns) {
      // wide holds them, narrow does not.
      let narrow = 0;
      while (wide - narrow > 1) {
        const middle = Math.floor((narrow + wide) / 2);
        if (columnsAt(middle) >= columns) wide = middle;
        else narrow = middle;
      }
    }
    this.pane.style.width = wide + "px";
    const rows = Math.max(fewestRows, this.fit.proposeDimensions()?.rows ?? this.xterm.rows);
    if (columns !== this.xterm.cols || rows !== this.xterm.rows) {
      this.xterm.resize(columns, rows);
      this.changed();
    }
    this.pane.dataset.columns = columns;
  }
}

// What changes the emulator's state beyond its text and cursor: an escape
// and the other controls (C1 ones are shown as text by then).
const stateful = /[\x00-\x07\x0b\x0c\x0e-\x1f\x7f]/;

// The emulator answers a program's queries as if the answer were typed,
// and once output turns them on, reports the mouse, the focus and where a
// paste begins and ends the same way.  Those sequences are taken here,
// before the emulator acts on them: none is answered, none turned on.
// These are all the pinned version answers: device attributes (primary,
// secondary), device status and the cursor's position, a mode's state, a
// status string, and colours; its reports of the window's size stay off,
// as its options have them.  A mode setting that turns on a report is
// dropped whole, with any other mode it names.
const queries = [
  { final: "c" },
  { prefix: ">", final: "c" },
  { final: "n" },
  { prefix: "?", final: "n" },
  { intermediates: "$", final: "p" },
  { prefix: "?", intermediates: "$", final: "p" },
];
// X10, normal, highlight, button and any-event mouse tracking, focus
// events, bracketed paste.
const reportingModes = [9, 1000, 1001, 1002, 1003, 1004, 2004];
const colourQueries = [4, 10, 11, 12];

function answerNothing(parser) {
  for (const query of queries) parser.registerCsiHandler(query, () => true);
  parser.registerCsiHandler({ prefix: "?", final: "h" }, (modes) =>
    modes.some((mode) => reportingModes.includes(mode)),
  );
  parser.registerDcsHandler({ intermediates: "$", final: "q" }, () => true);
  for (const osc of colourQueries) parser.registerOscHandler(osc, (data) => data.split(";").includes("?"));
}

function isWebAddress(text) {
  try {
    return ["http:", "https:"].includes(new URL(text).protocol);
  } catch {
    return false;
  }
}
