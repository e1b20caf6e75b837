// The page's modules import each other by bare file name ("changes.js"),
// which the page's import map resolves; under node this hook does the
// same, to the files of web/.  Register it before importing them:
//   register("./bareNames.mjs", import.meta.url)  (from web/tests/)
export async function resolve(specifier, context, next) {
  if (/^[\w-]+\.js$/.test(specifier)) return next(new URL("../" + specifier, import.meta.url).href, context);
  return next(specifier, context);
}
