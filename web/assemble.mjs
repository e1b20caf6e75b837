// Builds the page from web/: index.html with the page's modules inlined
// through an import map of data: addresses, since a page opened from
// file:// may load no module file; the terminal emulator's script and
// style, and its fit addon's script, beside it; and the programs linked in `built`, packed (pack.js)
// into a script each under programs/, the first one's build shared.
// Modules import each other by bare file name.
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";

import { difference, joined } from "./pack.js";

const [source, nodeModules, page, built, ...programs] = process.argv.slice(2);
mkdirSync(join(page, "programs"), { recursive: true });

const imports = {};
for (const file of readdirSync(source)
  .filter((name) => name.endsWith(".js"))
  .sort())
  imports[file] = "data:text/javascript;base64," + readFileSync(join(source, file)).toString("base64");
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
