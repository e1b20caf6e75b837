// Running one program of the suite: a fresh WebAssembly instance of it,
// whose console reads from the line discipline and hands its output and
// its picture to the page (lib/consoleDeviceWeb.cpp is the other side).

// A long run of answers typed ahead yields to the page this often, so
// that it keeps answering while the program works through them.
const sliceMs = 8;

const yieldToPage = () => new Promise((resolve) => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => resolve();
  channel.port2.postMessage(null);
});

// Each program is one classic script (a page loaded from file:// may load
// no module file): it defines the factory dsdemos_NAME.
function factoryOf(name) {
  const global = "dsdemos_" + name;
  if (window[global])
    return Promise.resolve(window[global]);
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "programs/" + name + ".js";
    script.onload = () => window[global] ? resolve(window[global]) : reject(new Error(name + " did not load"));
    script.onerror = () => reject(new Error("cannot load programs/" + name + ".js"));
    document.head.append(script);
  });
}

// Starts the program.  input: the line discipline; output(stream, bytes),
// stream 1 or 2; picture(kind, text), kind "wait" at a refill of its
// input, "step" at a step mark, "end" at its end; wants(kind), asked at
// each refill, whether the "wait" picture and the steps until the next
// refill are wanted (all, unless given); ended(end), once, end being { status } or { signal }.
// Returns stop(signal), which ends the program where it waits.
export async function run(name, { input, output, picture, wants, ended }) {
  let over = false;
  const finish = (end) => {
    if (over)
      return;
    over = true;
    input.close();
    ended(end);
  };
  let sliceStart = performance.now();
  const read = async (size) => {
    if (performance.now() - sliceStart > sliceMs) {
      await yieldToPage();
      sliceStart = performance.now();
    }
    const bytes = await input.read(size);
    if (!input.hasInput())
      sliceStart = performance.now();
    return bytes;
  };
  const factory = await factoryOf(name);
  const instance = await factory({
    noInitialRun: true,
    dsdemos: {
      read,
      write: (stream, bytes) => { if (!over) output(stream, bytes); },
      picture: (kind, text) => { if (!over) picture(kind, text); },
      wants: (kind) => !over && (wants === undefined || wants(kind)),
    },
    print: () => {},
    printErr: (text) => console.debug(name + ": " + text),
    onExit: (status) => finish({ status }),
    onAbort: () => finish({ signal: "SIGABRT" }),
  });
  runMain(instance, finish);
  return (signal) => finish({ signal });
}

// Emscripten ends a program by throwing its ExitStatus.
async function runMain(instance, finish) {
  try {
    const status = await instance.ccall("main", "number", [], [], { async: true });
    instance._exit(status);
  } catch (error) {
    if (error?.name !== "ExitStatus")
      return finish({ signal: "SIGABRT" });
    // An exit called during a wait's run leaves the runtime alive and
    // its exit handlers, which write the last output, not run.
    try {
      instance.___funcs_on_exit();
    } finally {
      finish({ status: error.status });
    }
  }
}
