// Builds the page from web/: index.html with the page's modules inlined
// through an import map of data: addresses, since a page opened from
// file:// may load no module file; the terminal emulator's script and
// style, and its fit addon's script, beside it; and the programs linked in
// `built`, packed (pack.js) into a script each under programs/, the first
// one's build shared; and under code/ the sources each program's code pane
// shows.  Modules import each other by relative address ("./steps.js").
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";

import { highlighter, shownSources } from "./codeSources.mjs";
import { difference, joined } from "./pack.js";

const [source, nodeModules, page, built, ...programs] = process.argv.slice(2);
mkdirSync(join(page, "programs"), { recursive: true });
mkdirSync(join(page, "code"), { recursive: true });

// A module at a data: address has no base that a relative import could be
// resolved against: its imports of "./NAME.js" name the map's NAME.js.
const mapped = (text) => text.replace(/^((?:import|export)\b[^;]*?\bfrom\s*)"\.\/([\w-]+\.js)";/gm, '$1"$2";');
const imports = {};
for (const file of readdirSync(source)
  .filter((name) => name.endsWith(".js"))
  .sort())
  imports[file] =
    "data:text/javascript;base64," + Buffer.from(mapped(readFileSync(join(source, file), "utf8"))).toString("base64");
const modules =
  '<script type="importmap">' +
  JSON.stringify({ imports }) +
  "</script>\n" +
  '<script type="module">import "page.js";</script>';

const html = readFileSync(join(source, "index.html"), "utf8");
if (!html.includes("<!-- modules -->")) throw new Error("index.html has no place for the modules");
writeFileSync(
  join(page, "index.html"),
  html.replace("<!-- modules -->", () => modules),
);
copyFileSync(join(source, "page.css"), join(page, "page.css"));
copyFileSync(join(nodeModules, "@xterm/xterm/lib/xterm.js"), join(page, "xterm.js"));
copyFileSync(join(nodeModules, "@xterm/xterm/css/xterm.css"), join(page, "xterm.css"));
copyFileSync(join(nodeModules, "@xterm/addon-fit/lib/addon-fit.js"), join(page, "addon-fit.js"));

// Each script hands its program's difference, deflated, to the page.
const buildOf = (name) =>
  joined(readFileSync(join(built, name + ".js"), "utf8"), readFileSync(join(built, name + ".wasm")));
const store = (name, bytes) =>
  writeFileSync(
    join(page, "programs", name + ".js"),
    `(self.dsdemos_packed ??= {})[${JSON.stringify(name)}] = "${deflateRawSync(bytes, { level: 9 }).toString("base64")}";\n`,
  );
const shared = buildOf(programs[0]);
store("shared", difference(shared, new Uint8Array()));
for (const name of programs) store(name, difference(buildOf(name), shared));

// Each program's sources, coloured, for the code pane (code.js), in a
// script of their own that the page loads as it loads the program.
// The transcript writer, packed as a program is, has no dialogue to show.
const highlight = await highlighter(nodeModules);
for (const name of programs.filter((name) => existsSync(join(source, "..", name, "main.cpp"))))
  writeFileSync(
    join(page, "code", name + ".js"),
    `(self.dsdemos_code ??= {})[${JSON.stringify(name)}] = ${JSON.stringify(shownSources(join(source, ".."), name, highlight))};\n`,
  );
