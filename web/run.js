// Running one program of the suite: a fresh WebAssembly instance of it,
// whose console reads from the line discipline and hands its output and
// its picture to the page (web/consoleDeviceWeb.cpp is the other side).
import { fromBase64, parts, undo } from "./pack.js";

// A long run of answers typed ahead (or typed by a link's replay at each
// wait, at once) yields to the page this often, so that it keeps
// answering while the program works through them.  A message, not a
// timer: a timer set from a timer waits 4 ms at least.
const sliceMs = 8;

// One long answer (a walk of a long list, a step at each node) yields at
// its steps this often: no task takes 200 ms, and yet the page, which
// draws the newest picture at each frame it is given while a person
// waits, does not draw the walk's pictures one after another.
const answerSliceMs = 100;

const clockEvery = 8;

const yieldToPage = () =>
  new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });

// Each program is one classic script (a page loaded from file:// may load
// no module file, nor fetch any other), which hands the page its build
// packed (see pack.js) against the shared build in programs/shared.js.
// The build is emscripten's factory script and its WebAssembly; the
// transcript writer (session.js) is loaded the same way.
const factories = new Map();

export function factoryOf(name) {
  if (!factories.has(name))
    factories.set(
      name,
      unpack(name).catch((error) => {
        factories.delete(name);
        throw error;
      }),
    );
  return factories.get(name);
}

let shared = null;

async function unpack(name) {
  shared ??= unpacked("shared", new Uint8Array()).catch((error) => {
    shared = null;
    throw error;
  });
  const { script, wasm } = parts(await unpacked(name, shared));
  // Compiled once, beside the script's evaluation, for every run.
  const compiling = WebAssembly.compile(wasm);
  const factory = new Function(`${script}\nreturn dsdemos_${name};\n//# sourceURL=programs/${name}.js`)();
  const module = await compiling;
  return (options) =>
    factory({
      ...options,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), options.onAbort);
        return {};
      },
    });
}

// The build that programs/NAME.js holds, its difference undone against
// the build it differs from (against, or a promise of it).
async function unpacked(name, against) {
  const inflating = packed(name);
  inflating.catch(() => {});
  const from = await against;
  const bytes = await inflating;
  return readable(name, () => undo(bytes, from));
}

// What read(), reading programs/NAME.js, gives; a file cut short or
// damaged ends with a message that names it (its base64, its deflate
// stream and its difference each refuse one, in words of their own).
async function readable(name, read) {
  try {
    return await read();
  } catch (error) {
    throw new Error(`programs/${name}.js is cut short or damaged: build the page again`, { cause: error });
  }
}

// The bytes that programs/NAME.js holds, inflated.
async function packed(name) {
  const scripts = () => window.dsdemos_packed ?? {};
  if (!(name in scripts()))
    await new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "programs/" + name + ".js";
      script.onload = () => (name in scripts() ? resolve() : reject(new Error(name + " did not load")));
      script.onerror = () => reject(new Error("cannot load programs/" + name + ".js"));
      document.head.append(script);
    });
  return readable(name, async () => {
    const bytes = fromBase64(scripts()[name]);
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Uint8Array(await new Response(inflated).arrayBuffer());
  });
}

// Starts the program.  input: the line discipline (read, close, and
// take: what a read gets at once, or null); output(stream, bytes),
// stream 1 or 2, the bytes a view of the program's memory that holds
// them only for the call; picture(kind, text), kind "wait" at a refill of its
// input, "step" at a step mark, "end" at its end; wants(kind), asked at
// each refill, whether the "wait" picture and the steps until the next
// refill are wanted (all, unless given), true or false, or for the steps
// how many of them to pass before the rest are taken: a wait not wanted
// comes with an empty text, and steps passed as one picture "passed",
// their number the text; ended(end), once, end being { status } or
// { signal }.
// Returns stop(signal), which ends the program where it waits.
export async function run(name, { input, output, picture, wants, ended }) {
  let over = false;
  const finish = (end) => {
    if (over) return;
    over = true;
    input.close();
    ended(end);
  };
  let sliceStart = performance.now();
  // The clock is read at every clockEvery'th question only: a paste asks
  // at each answer's read, output and wait, and reading it then was a
  // good share of the answer's cost.
  let questions = 0;
  const due = (ms = sliceMs) => ++questions % clockEvery === 0 && performance.now() - sliceStart > ms;
  // Set where take found the page's turn come: the read that follows
  // gives it, as its own question would come at the wrong count.
  let turnDue = false;
  const giveTurn = async () => {
    turnDue = false;
    await yieldToPage();
    sliceStart = performance.now();
  };
  const read = async (size) => {
    if (turnDue || due()) await giveTurn();
    const asked = performance.now();
    const bytes = await input.read(size);
    // A read that waited this long gave the page its turn.
    if (performance.now() - asked > sliceMs) sliceStart = performance.now();
    return bytes;
  };
  // What a read would get at once (answers typed ahead), or null: the
  // read waits, or the page's turn has come.
  const take = (size) => {
    if (over || !input.take) return null;
    turnDue = due();
    return turnDue ? null : input.take(size);
  };
  const main = { running: true };
  const factory = await factoryOf(name);
  const instance = await factory({
    noInitialRun: true,
    dsdemos: {
      read,
      take,
      // Not once main is over: the exit handlers, which write the last
      // output, are run from here, where the program cannot be unwound.
      due: () => main.running && due(answerSliceMs),
      yield: giveTurn,
      write: (stream, bytes) => {
        if (!over) output(stream, bytes);
      },
      picture: (kind, text) => {
        if (!over) picture(kind, text);
      },
      wants: (kind) => !over && (wants === undefined || wants(kind)),
    },
    print: () => {},
    printErr: (text) => console.debug(name + ": " + text),
    onExit: (status) => finish({ status }),
    onAbort: () => finish({ signal: "SIGABRT" }),
  });
  runMain(instance, finish, main);
  return (signal) => finish({ signal });
}

// Emscripten ends a program by throwing its ExitStatus.
async function runMain(instance, finish, main) {
  try {
    const status = await instance.ccall("main", "number", [], [], { async: true });
    main.running = false;
    instance._exit(status);
  } catch (error) {
    main.running = false;
    if (error?.name !== "ExitStatus") return finish({ signal: "SIGABRT" });
    // An exit called during a wait's run leaves the runtime alive and
    // its exit handlers, which write the last output, not run.
    try {
      instance.___funcs_on_exit();
    } finally {
      finish({ status: error.status });
    }
  }
}
