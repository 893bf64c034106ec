// The page's script, part 1 of 5: its constants and state, and the requests to the core compiled to WebAssembly
// (balka_core.js, the module BalkaCore). The parts run in one scope, in the order of web/assemble_page.cmake.
//
// The page of Балка is the window's form over the core: the script lays out what the core answers and sends it
// what is typed; every check, number, message and document is the core's (web/web_session.h). Nothing leaves
// the machine: what is typed is kept in the browser's storage, designs are read from files chosen or dropped
// and saved as downloads.

const $ = (selector, root = document) => root.querySelector(selector);
const $$ = (selector, root = document) => Array.from(root.querySelectorAll(selector));

const kStoredForm = "balka.form";
const kStoredCatalogue = "balka.catalogue";
const kSampleCatalogue = "/resource/sortament.ini";
const kUserCatalogue = "/balka/user/sortament.ini";
const kOpenedFolder = "/balka/opened";
const kUnsavedName = "балка.ini";
const kMaxLoads = 20;
const kMaxHoles = 20;

// The decimal separator of the user's language, as the window takes its locale's.
const separator = (() => {
  const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
  return part && part.value === "," ? "," : ".";
})();

const state = {
  core: null,
  session: null,
  catalogue: { sets: [], problems: [] },
  catalogueName: "",  // the user's catalogue file, "" for the sample
  tables: null,       // the coefficient dialogs and the section labels
  fileName: "",       // the design's file, "" for a design in no file
  loads: [],          // the further loads, [{type, x, width, …}] as typed
  holes: [],          // the holes in the web, [{shape: "round" or "rectangular", x, diameter, …}] as typed
  selectionRows: [],  // the rows of the selection table shown
  pageShown: false,   // the pane shows a result of the form
  dialogRows: {},     // the row each coefficient dialog last closed on
};

const form = $("#form");
const paneRoot = $("#pane").attachShadow({ mode: "open" });

// --- The core ---

const ready = BalkaCore().then((core) => {
  state.core = core;
  state.session = core.makeSession(separator);
  core.FS.mkdirTree(kOpenedFolder);
  core.FS.mkdirTree(kUserCatalogue.replace(/\/[^/]*$/, ""));
  return state.session;
});

// The answer of a request to the core, an object; a failure of the program itself is one too.
function ask(request, ...args) {
  try {
    return JSON.parse(state.session[request](...args));
  } catch (error) {
    return { error: { message: "Внутренняя ошибка программы: " + String(error && error.message || error), status: 4 } };
  }
}

// --- Files of the core's memory ---

function base64(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

function pictureUrl(name) {
  return "data:image/png;base64," + base64(state.core.FS.readFile("/pictures/" + name + ".png"));
}
