// The page's script, part 5 of 5: typing and the keys, the controls' handlers, the start, and window.balka
// for scripts.

// --- Typing ---

// The numeric fields take what is typed, pasted or dropped through the window's key filter.
function filterNumericInput(event) {
  const input = event.target;
  if (!(input instanceof HTMLInputElement) || !numericInput(input) || input.closest(".field.numbers")) return;
  if (!["insertText", "insertFromPaste", "insertFromDrop", "insertReplacementText"].includes(event.inputType)) return;
  const text = event.data ?? (event.dataTransfer ? event.dataTransfer.getData("text/plain") : "");
  if (text === null) return;
  event.preventDefault();
  const change = ask("numericInsertion", input.value, input.selectionStart ?? input.value.length,
    input.selectionEnd ?? input.value.length, text);
  if (change.text === undefined) return;
  input.value = change.text;
  input.setSelectionRange(change.caret, change.caret);
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

document.addEventListener("beforeinput", filterNumericInput);

form.addEventListener("input", formChanged);
form.addEventListener("change", (event) => {
  if (event.target.name === "set") {
    fillMarks();
    showSection();
  } else if (event.target.name === "mark") {
    showSection();
  }
  formChanged();
});

// Enter in a field runs "Проверка".
form.addEventListener("keydown", (event) => {
  if (event.key === "Enter" && event.target instanceof HTMLInputElement && !event.isComposing) {
    event.preventDefault();
    checkSection();
  }
});

document.addEventListener("keydown", (event) => {
  if (!(event.ctrlKey || event.metaKey) || event.altKey || document.querySelector("dialog[open]")) return;
  if (event.key === "s" || event.key === "ы") {
    event.preventDefault();
    saveDesign();
  } else if (event.key === "o" || event.key === "щ") {
    event.preventDefault();
    $("#design-file").click();
  }
});

// A design file dropped on the page opens; a text dropped into a field goes into the field.
document.addEventListener("dragover", (event) => {
  if (event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files")) event.preventDefault();
});
document.addEventListener("drop", (event) => {
  const file = event.dataTransfer && event.dataTransfer.files[0];
  if (!file) return;
  event.preventDefault();
  openDesignFile(file);
});

// --- Wiring ---

$("#check-section").addEventListener("click", checkSection);
$("#open-report").addEventListener("click", openReport);
$("#select-sections").addEventListener("click", selectSections);
$("#open-catalogue-table").addEventListener("click", openCatalogueTable);
$("#about").addEventListener("click", () => $("#about-dialog").showModal());
$("#new-design").addEventListener("click", newDesign);
$("#open-design").addEventListener("click", () => $("#design-file").click());
$("#design-file").addEventListener("change", (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file) openDesignFile(file);
});
$("#save-design").addEventListener("click", saveDesign);
$("#open-catalogue").addEventListener("click", () => {
  showCatalogueDialog();
  $("#catalogue-dialog").showModal();
});
$("#choose-catalogue").addEventListener("click", () => $("#catalogue-file").click());
$("#catalogue-file").addEventListener("change", (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file) useCatalogueFile(file);
});
$("#sample-catalogue").addEventListener("click", useSampleCatalogue);
$("#edit-loads").addEventListener("click", () => openLoadsDialog(state.loads, null));
$("#edit-holes").addEventListener("click", () => openHolesDialog(state.holes, null));
for (const button of $$("[data-dialog]")) {
  button.addEventListener("click", () => openCoefficientDialog(button.dataset.dialog));
}

// --- Start ---

// The page usable: the catalogue read, the form shown as it was left.
function start() {
  loadCatalogue();
  const tables = ask("formTables");
  state.tables = tables;
  placeSectionLabels();
  $("#about-logo").src = pictureUrl("LOGO");
  let kept = null;
  try {
    kept = JSON.parse(localStorage.getItem(kStoredForm) || "null");
  } catch (error) {
    kept = null;
  }
  if (kept && kept.fields) {
    state.fileName = kept.file || "";
    showFields(kept.fields);
  } else {
    showFields(ask("startupFields").fields);
  }
  showDesignName();
  if (state.catalogue.problems.length) {
    showFailure("Сортамент: " + state.catalogue.problems.join("\n"));
  }
  $("#loading").remove();
  document.body.dataset.ready = "";
  performance.mark("balka-ready");
}

const started = ready.then(start);
started.catch((error) => {
  $("#loading").textContent = "Программа не запустилась: " + String(error && error.message || error);
});

// --- For scripts: balka-cli's JSON ---

async function scriptRequest(request, design, catalogue) {
  await started;
  const answer = ask(request, String(design), catalogue == null ? "" : String(catalogue));
  const failure = answer.error || answer.refusal;
  if (failure) {
    const error = new Error(failure.message);
    error.status = failure.status || 2;
    throw error;
  }
  return answer;
}

window.balka = {
  ready: started.then(() => undefined),
  check: (design, catalogue) => scriptRequest("cliCheck", design, catalogue).then((answer) => answer.json),
  select: (design, catalogue) => scriptRequest("cliSelect", design, catalogue).then((answer) => answer.json),
  report: (design, catalogue) =>
    scriptRequest("cliReport", design, catalogue).then((answer) => ({ html: answer.html, pictures: answer.pictures })),
};
