// Builds the page from web/: index.html with the page's modules inlined
// through an import map of data: addresses, since a page opened from
// file:// may load no module file; the terminal emulator's script and
// style beside it.  Modules import each other by bare file name.
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [source, nodeModules, page] = process.argv.slice(2);
mkdirSync(page, { recursive: true });

const imports = {};
for (const file of readdirSync(source).filter((name) => name.endsWith(".js")).sort())
  imports[file] = "data:text/javascript;base64," + readFileSync(join(source, file)).toString("base64");
const modules = '<script type="importmap">' + JSON.stringify({ imports }) + "</script>\n"
  + '<script type="module">import "page.js";</script>';

const html = readFileSync(join(source, "index.html"), "utf8");
if (!html.includes("<!-- modules -->"))
  throw new Error("index.html has no place for the modules");
writeFileSync(join(page, "index.html"), html.replace("<!-- modules -->", () => modules));
copyFileSync(join(source, "page.css"), join(page, "page.css"));
copyFileSync(join(nodeModules, "@xterm/xterm/lib/xterm.js"), join(page, "xterm.js"));
copyFileSync(join(nodeModules, "@xterm/xterm/css/xterm.css"), join(page, "xterm.css"));
