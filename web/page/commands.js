// The page's script, part 3 of 5: the result pane, the commands, design files and the user's catalogue.

// --- The result pane ---

// A document of the core in the pane, its styles kept to it; the verdict line of a check stands above it.
function showDocument(html) {
  const page = new DOMParser().parseFromString(html, "text/html");
  const verdictLine = $$("p", page.body).find((p) => p.textContent.trim().startsWith("Вывод:"));
  $("#verdict").replaceChildren(...(verdictLine ? [document.adoptNode(verdictLine)] : []));
  paneRoot.replaceChildren(...$$("style", page.head).map((style) => document.adoptNode(style)),
    ...Array.from(page.body.childNodes).map((node) => document.adoptNode(node)));
  state.pageShown = true;
  $("#stale").hidden = true;
  showResult();
}

// Where the result stands below the form, the page moves to it.
function showResult() {
  const result = $(".result-column");
  if (result.getBoundingClientRect().top >= window.innerHeight) result.scrollIntoView({ block: "start" });
}

function clearResult() {
  $("#verdict").replaceChildren();
  paneRoot.replaceChildren();
  state.pageShown = false;
  state.selectionRows = [];
  $("#stale").hidden = true;
}

paneRoot.addEventListener("click", (event) => {
  const link = event.target.closest("a[href]");
  if (!link) return;
  event.preventDefault();
  const row = /^#section-(\d+)$/.exec(link.getAttribute("href"));
  const section = row && state.selectionRows[Number(row[1])];
  if (!section) return;
  fillSets(section.set);
  fillMarks(section.mark);
  showSection();
  keep();
  checkSection();
});

// --- Commands ---

function stamp() {
  const now = new Date();
  return JSON.stringify({
    year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate(),
    hour: now.getHours(), minute: now.getMinutes(), file: state.fileName,
  });
}

function checkSection() {
  clearMessages();
  const answer = ask("check", JSON.stringify(readFields()), stamp());
  if (accepted(answer)) showDocument(answer.pane);
}

// A document of its own in a new tab; null when the browser would not open one.
function openTab() {
  return window.open("", "_blank");
}

function writeTab(tab, html, title) {
  const head = '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; style-src \'unsafe-inline\'; img-src data:">';
  const page = html.replace(/<head>/i, "<head>" + head).replace(/<title>[^<]*<\/title>/i, "<title>" + escapeHtml(title) + "</title>");
  tab.document.open();
  tab.document.write(page);
  tab.document.close();
}

function escapeHtml(text) {
  return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

function openReport() {
  clearMessages();
  const tab = openTab();
  const answer = ask("report", JSON.stringify(readFields()), stamp());
  if (!accepted(answer)) {
    if (tab) tab.close();
    return;
  }
  showDocument(answer.pane);
  if (tab) {
    writeTab(tab, answer.html, answer.title || "Отчет");
  } else {
    showDocument(answer.html);  // the browser opens no tab: the report takes the pane
  }
}

function selectSections() {
  clearMessages();
  const answer = ask("select", JSON.stringify(readFields()), stamp());
  if (!accepted(answer)) return;
  showDocument(answer.html);
  state.selectionRows = answer.rows;
}

function openCatalogueTable() {
  const tab = openTab();
  const answer = ask("catalogueTable");
  if (!accepted(answer)) {
    if (tab) tab.close();
  } else if (tab) {
    writeTab(tab, answer.html, "Сортамент");
  } else {
    showDocument(answer.html);
  }
}

// --- Design files ---

// OK or Отмена of a question; resolves true for OK.
function confirmed(question) {
  const dialog = $("#confirm-dialog");
  $("#confirm-text").textContent = question;
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => resolve(dialog.returnValue === "ok"), { once: true });
    dialog.returnValue = "";
    dialog.showModal();
  });
}

async function newDesign() {
  if (!(await confirmed("Очистить форму? Все введенные данные будут заменены значениями нового расчета."))) return;
  const answer = ask("startupFields");
  if (!accepted(answer)) return;
  state.fileName = "";
  showFields(answer.fields);
  clearMessages();
  clearResult();
  showDesignName();
  keep();
}

async function openDesignFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  // Read by its own name, which the core's messages then show.
  const name = file.name.replace(/[\\/]/g, "_") || kUnsavedName;
  state.core.FS.chdir(kOpenedFolder);
  state.core.FS.writeFile(name, bytes);
  const answer = ask("fieldsOfDesign", name);
  state.core.FS.unlink(name);
  if (!accepted(answer)) return;
  state.fileName = name;
  showFields(answer.fields);
  clearMessages();
  clearResult();
  showDesignName();
  keep();
}

function saveDesign() {
  clearMessages();
  const name = state.fileName || kUnsavedName;
  const answer = ask("designOfFields", JSON.stringify(readFields()), name);
  if (!accepted(answer)) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([answer.text], { type: "text/plain;charset=utf-8" }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  state.fileName = name;
  showDesignName();
  keep();
}

// --- The user's catalogue ---

function showCatalogueDialog() {
  $("#catalogue-source").textContent = state.catalogueName
    ? "Сортамент из файла «" + state.catalogueName + "», сохранен в браузере до следующего открытия страницы."
    : "Образец сортамента программы.";
  $("#catalogue-problems").replaceChildren(...state.catalogue.problems.map((problem) => {
    const item = document.createElement("li");
    item.textContent = problem;
    return item;
  }));
}

// The form's set and mark after the catalogue changed: kept where the new one has them.
function catalogueChanged() {
  const fields = readFields();
  showFields(fields);
  keep();
  clearResult();
  showCatalogueDialog();
}

async function useCatalogueFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  // Read from a file of its own: one that cannot be read leaves the catalogue in use as it is.
  const candidate = kUserCatalogue + ".new";
  state.core.FS.writeFile(candidate, bytes);
  const failure = useCatalogue(candidate);
  if (failure) {
    state.core.FS.unlink(candidate);
    $("#catalogue-source").textContent = failure.message;
    return;
  }
  state.core.FS.rename(candidate, kUserCatalogue);
  state.catalogueName = file.name;
  try {
    localStorage.setItem(kStoredCatalogue, JSON.stringify({ name: file.name, bytes: base64(bytes) }));
  } catch (error) {
    state.catalogue.problems.push("Сортамент не сохранен в браузере (хранилище недоступно или переполнено): при следующем открытии страницы будет образец.");
  }
  catalogueChanged();
}

function useSampleCatalogue() {
  try {
    localStorage.removeItem(kStoredCatalogue);
  } catch (error) {
    // nothing kept
  }
  state.catalogueName = "";
  useCatalogue(kSampleCatalogue);
  catalogueChanged();
}
