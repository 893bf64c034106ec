"use strict";
// The page of Балка: the window's form over the core compiled to WebAssembly (balka_core.js, the module
// BalkaCore). The script lays out what the core answers and sends it what is typed; every check, number,
// message and document is the core's (web/web_session.h). Nothing leaves the machine: what is typed is kept in
// the browser's storage, designs are read from files chosen or dropped and saved as downloads.

(() => {
  const $ = (selector, root = document) => root.querySelector(selector);
  const $$ = (selector, root = document) => Array.from(root.querySelectorAll(selector));

  const kStoredForm = "balka.form";
  const kStoredCatalogue = "balka.catalogue";
  const kSampleCatalogue = "/resource/sortament.ini";
  const kUserCatalogue = "/balka/user/sortament.ini";
  const kOpenedFolder = "/balka/opened";
  const kUnsavedName = "балка.ini";
  const kMaxLoads = 20;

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

  // --- The fields ---

  const numericInput = (control) => control.matches(".field.number input, .field.numbers input, #loads-table input.number");
  const controls = () => $$("[data-ini]", form);

  // The fields as the core reads them: {section: {key: text}}, the further loads as [load N].
  function readFields() {
    const fields = {};
    for (const control of controls()) {
      const section = (fields[control.dataset.ini] ||= {});
      if (control.type === "radio") {
        if (control.checked) section[control.name] = control.value;
      } else if (control.type === "checkbox") {
        section[control.name] = control.checked ? "yes" : "no";
      } else {
        section[control.name] = control.value;
      }
    }
    state.loads.forEach((load, i) => { fields["load " + (i + 1)] = { ...load }; });
    return fields;
  }

  // A number of a design file shown with the separator of the user's language, as the window shows it.
  const shownNumber = (text) => String(text).replace(/[.,]/g, separator);

  function showFields(fields) {
    const set = (fields.section || {}).set;
    fillSets(set);
    fillMarks((fields.section || {}).mark);
    for (const control of controls()) {
      if (control.name === "set" || control.name === "mark") continue;
      const value = (fields[control.dataset.ini] || {})[control.name];
      if (control.type === "radio") {
        control.checked = control.value === (value || "1");
      } else if (control.type === "checkbox") {
        control.checked = value === "yes";
      } else if (control.tagName === "SELECT") {
        if (value !== undefined) control.value = value;
      } else {
        control.value = value === undefined ? "" : numericInput(control) ? shownNumber(value) : value;
      }
    }
    const loadNumber = (key) => Number(key.slice(5));
    state.loads = Object.keys(fields)
      .filter((key) => /^load \d+$/.test(key))
      .sort((a, b) => loadNumber(a) - loadNumber(b))
      .map((key) => {
        const load = { ...fields[key] };
        for (const name of Object.keys(load)) {
          if (name !== "type" && name !== "name") load[name] = shownNumber(load[name]);
        }
        return load;
      });
    afterFieldsChanged();
  }

  function afterFieldsChanged() {
    enableControls();
    showSection();
    showChosenRows();
    showScheme();
  }

  // --- Enabling, as the window's controls enable each other ---

  function enableControls() {
    const value = (name) => form.elements.namedItem(name);
    const spans = Number(form.elements.spans.value || 1);
    const positive = (name) => {
      const number = Number(value(name).value.trim().replace(separator, "."));
      return value(name).value.trim() !== "" && number > 0;
    };
    const enable = (name, on) => {
      value(name).disabled = !on;
    };
    enable("span_b", spans >= 2);
    enable("span_c", spans >= 3);
    const inclined = value("inclined").checked;
    enable("angle", inclined);
    enable("permanent_on_slope", inclined);
    const continuous = value("continuous_restraint").checked;
    enable("point_restraint", !continuous);
    enable("restraint_spacing", !continuous && value("point_restraint").checked);
    // Several parts to load: two or three spans, or a span with an overhang.
    const severalParts = spans >= 2 || positive("overhang_left") || positive("overhang_right");
    enable("bottom_restraint_spacing", severalParts);
    enable("live_load_patterns", severalParts);
  }

  // --- The catalogue and the section ---

  function fillSets(chosen) {
    const list = form.elements.set;
    list.replaceChildren(...state.catalogue.sets.map((set) => new Option(set.name, set.name)));
    if (chosen !== undefined && state.catalogue.sets.some((set) => set.name === chosen)) list.value = chosen;
  }

  function chosenSet() {
    return state.catalogue.sets.find((set) => set.name === form.elements.set.value);
  }

  function fillMarks(chosen) {
    const set = chosenSet();
    const list = form.elements.mark;
    list.replaceChildren(...(set ? set.sections : []).map((section) => new Option(section.mark, section.mark)));
    if (chosen !== undefined && set && set.sections.some((section) => section.mark === chosen)) list.value = chosen;
  }

  function showSection() {
    const set = chosenSet();
    const section = set && set.sections.find((s) => s.mark === form.elements.mark.value);
    const image = $("#section-image");
    if (set) image.src = pictureUrl(set.picture);
    image.hidden = !set;
    const texts = section ? {
      LAB_b: section.b, LAB_hp: section.hf, LAB_ts: section.ts, LAB_h: section.h,
      LAB_stenka: section.web, LAB_polka: section.flange,
    } : {};
    for (const label of $$(".section-label")) {
      label.textContent = texts[label.dataset.label] ?? "";
    }
  }

  function placeSectionLabels() {
    for (const place of state.tables.section_labels) {
      const label = $(`.section-label[data-label="${place.label}"]`);
      Object.assign(label.style, {
        left: place.x + "px", top: place.y + "px", width: place.width + "px", height: place.height + "px",
        justifyContent: { left: "flex-start", center: "center", right: "flex-end" }[place.align],
      });
    }
  }

  function useCatalogue(path) {
    const answer = ask("useCatalogue", path);
    if (answer.error) return answer.error;
    state.catalogue = answer;
    return null;
  }

  // The user's catalogue kept from an earlier visit, else the sample.
  function loadCatalogue() {
    let stored = null;
    try {
      stored = JSON.parse(localStorage.getItem(kStoredCatalogue) || "null");
    } catch (error) {
      stored = null;
    }
    if (stored) {
      const bytes = Uint8Array.from(atob(stored.bytes), (c) => c.charCodeAt(0));
      state.core.FS.writeFile(kUserCatalogue, bytes);
      if (!useCatalogue(kUserCatalogue)) {
        state.catalogueName = stored.name;
        return;
      }
    }
    state.catalogueName = "";
    useCatalogue(kSampleCatalogue);
  }

  // --- The scheme ---

  let schemeTimer = 0;
  function showScheme() {
    clearTimeout(schemeTimer);
    schemeTimer = setTimeout(() => {
      // Drawn at twice its size at least: a phone shows it wider than the window does.
      const answer = ask("schemePicture", JSON.stringify(readFields()), Math.max(window.devicePixelRatio || 1, 2));
      if (answer.picture) $("#scheme-picture").src = answer.picture;
    }, 60);
  }

  // --- Keeping what is typed ---

  function keep() {
    try {
      localStorage.setItem(kStoredForm, JSON.stringify({ fields: readFields(), file: state.fileName }));
    } catch (error) {
      // Storage off or full: the form stays as it is, and "Сохранить" still writes the file.
    }
  }

  function showDesignName() {
    const name = state.fileName || "новый расчет";
    $("#design-name").textContent = "— " + name;
    document.title = "Балка 1.0 — " + name;
  }

  function formChanged() {
    clearMessages();
    enableControls();
    showScheme();
    keep();
    $("#stale").hidden = !state.pageShown;
  }

  // --- Messages next to the fields ---

  function clearMessages() {
    for (const message of $$(".message[data-for]")) message.remove();
    for (const control of $$("[aria-invalid]")) {
      control.removeAttribute("aria-invalid");
      control.removeAttribute("aria-describedby");
    }
    $("#loads-message").textContent = "";
  }

  function showMessageBy(control, message) {
    const id = "message-" + (control.id || control.name);
    const text = document.createElement("p");
    text.className = "message";
    text.id = id;
    text.dataset.for = control.name;
    text.setAttribute("role", "alert");
    text.textContent = message;
    (control.closest(".field, label.check") || control).after(text);
    control.setAttribute("aria-invalid", "true");
    control.setAttribute("aria-describedby", id);
  }

  function showRefusal(refusal) {
    clearMessages();
    if (refusal.load !== null && refusal.load !== undefined) {
      openLoadsDialog(refusal);
      return;
    }
    const control = refusal.key ? form.elements.namedItem(refusal.key) : null;
    if (control && !(control instanceof RadioNodeList)) {
      showMessageBy(control, refusal.message);
      control.focus();
      if (control.select) control.select();
    } else {
      showFailure(refusal.message);
    }
  }

  function showFailure(message) {
    $("#verdict").replaceChildren();
    const text = document.createElement("p");
    text.setAttribute("role", "alert");
    text.style.cssText = "color: #a00000; white-space: pre-wrap";
    text.textContent = message;
    paneRoot.replaceChildren(text);
    showResult();
  }

  // An answer of a command: true when it is a result to show.
  function accepted(answer) {
    if (answer.refusal) {
      showRefusal(answer.refusal);
      return false;
    }
    if (answer.error) {
      showFailure(answer.error.message);
      return false;
    }
    return true;
  }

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

  // --- The coefficient dialogs ---

  let openDialog = null;  // {kind, table, page, rows: [[radio …] per page]}

  function checkedChoice() {
    const radio = $("#coefficient-dialog input[name=coefficient-row]:checked");
    return radio ? radio.value.split(":").map(Number) : [0, 0];
  }

  function showDialogPage(page) {
    openDialog.page = page;
    $$("#coefficient-dialog .pages button").forEach((tab, i) => tab.setAttribute("aria-selected", String(i === page)));
    $$("#coefficient-dialog .dialog-page").forEach((panel, i) => { panel.hidden = i !== page; });
  }

  function buildDialog(kind) {
    const table = state.tables.dialogs[kind];
    const dialog = $("#coefficient-dialog");
    $("#coefficient-title").textContent = table.caption;
    $(".dialog-heading", dialog).textContent = table.heading;
    $(".dialog-note", dialog).innerHTML = table.note;
    const tabs = table.pages.length > 1 ? table.pages.map((page, i) => {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.setAttribute("role", "tab");
      tab.textContent = page.title;
      tab.addEventListener("click", () => showDialogPage(i));
      return tab;
    }) : [];
    $(".pages", dialog).replaceChildren(...tabs);
    $(".dialog-table", dialog).replaceChildren(...table.pages.map((page, p) => {
      const panel = document.createElement("div");
      panel.className = "dialog-page";
      page.rows.forEach((row, r) => {
        for (const heading of page.headings.filter((h) => h.row === r)) {
          const text = document.createElement("div");
          text.className = "heading";
          text.textContent = (heading.number ? heading.number + " " : "") + heading.text;
          panel.append(text);
        }
        const line = document.createElement("label");
        line.className = "row";
        const radio = document.createElement("input");
        radio.type = "radio";
        radio.name = "coefficient-row";
        radio.value = p + ":" + r;
        const text = document.createElement("span");
        text.className = "description";
        text.textContent = [row.caption, row.description].filter(Boolean).join(" ");
        const labels = document.createElement("span");
        labels.className = "labels";
        labels.innerHTML = row.labels.join("<br>");
        line.append(radio, text, labels);
        panel.append(line);
      });
      return panel;
    }));
    return table;
  }

  function openCoefficientDialog(kind) {
    const table = buildDialog(kind);
    openDialog = { kind, table };
    const fields = readFields();
    let choice = state.dialogRows[kind] || [0, 0];
    let note = "";
    const rowWhere = (test) => {
      for (let p = 0; p < table.pages.length; ++p) {
        const r = table.pages[p].rows.findIndex(test);
        if (r >= 0) return [p, r];
      }
      return null;
    };
    if (kind === "service_class") {
      choice = rowWhere((row) => row.fields.service_class === fields.options.service_class) || choice;
    } else if (kind === "deflection") {
      const row = table.rows_of_items[fields.options.deflection];
      if (row !== undefined) choice = [0, row];
    } else if (kind === "permanent_yf") {
      const answer = ask("permanentFactorRowOf", JSON.stringify(fields), choice[1]);
      if (answer.row !== undefined) {
        choice = [0, answer.row];
      } else {
        note = "В окне задан коэффициент γ<sub>f</sub> = " + escapeHtml(fields.loads.permanent_yf) +
          ", которого нет в таблице. «OK» заменит его значением отмеченной строки, «Отмена» оставит.";
      }
    } else if (kind === "live") {
      choice = rowWhere((row) => row.fields.live_category === fields.loads.live_category) || choice;
      const answer = ask("liveLoadChoiceOf", JSON.stringify(fields));
      if (answer.page !== undefined) {
        choice = [answer.page, answer.row];
      } else {
        note = "В окне заданы q = " + escapeHtml(fields.loads.live) + " кгс/м², γ<sub>f</sub> = " +
          escapeHtml(fields.loads.live_yf) + ", k<sub>д</sub> = " + escapeHtml(fields.loads.live_kd) +
          " — такой строки нет в таблице. «OK» заменит их значениями отмеченной строки, «Отмена» оставит.";
      }
    }
    $("#coefficient-dialog .typed-values").innerHTML = note;
    const radio = $(`#coefficient-dialog input[value="${choice[0]}:${choice[1]}"]`);
    if (radio) radio.checked = true;
    showDialogPage(choice[0]);
    const dialog = $("#coefficient-dialog");
    dialog.returnValue = "";
    dialog.showModal();
    if (radio) radio.focus();
  }

  $("#coefficient-dialog").addEventListener("close", () => {
    const dialog = $("#coefficient-dialog");
    if (!openDialog || dialog.returnValue !== "ok") return;
    const [page, row] = checkedChoice();
    const values = openDialog.table.pages[page].rows[row].fields;
    for (const [name, value] of Object.entries(values)) {
      form.elements.namedItem(name).value = value;
    }
    state.dialogRows[openDialog.kind] = [page, row];
    showChosenRows();
    formChanged();
  });

  // The live-load row chosen, named under its button.
  function showChosenRows() {
    if (!state.tables) return;
    const category = form.elements.live_category.value;
    let text = "";
    for (const page of state.tables.dialogs.live.pages) {
      const row = page.rows.find((r) => r.fields.live_category === category);
      if (row) text = (page.title ? page.title + ": " : "") + [row.caption, row.description.split("\n")[0]].filter(Boolean).join(" ");
    }
    $("#live-category-text").textContent = text;
    $("#extra-loads-text").textContent = state.loads.length
      ? "Задано нагрузок: " + state.loads.length + " (" + state.loads.map((load, i) => load.name || "Нагрузка " + (i + 1)).join(", ") + ")"
      : "Не заданы";
  }

  // --- The further loads ---

  const loadKeys = ["type", "x", "width", "from", "to", "permanent", "live", "permanent_yf", "live_yf", "live_kd", "name"];

  function loadRow(load) {
    const row = $("#load-row").content.firstElementChild.cloneNode(true);
    for (const key of loadKeys) {
      const control = $(`[name="${key}"]`, row);
      control.value = load[key] ?? (key === "type" ? "point" : key === "permanent" || key === "live" ? "0" : "");
    }
    $('[name="permanent_yf"]', row).placeholder = form.elements.permanent_yf.value;
    $('[name="live_yf"]', row).placeholder = form.elements.live_yf.value;
    $('[name="live_kd"]', row).placeholder = form.elements.live_kd.value;
    $('[name="type"]', row).addEventListener("change", () => showLoadType(row));
    showLoadType(row);
    return row;
  }

  // The kind enables its position cells and names its unit; the other kind's keep what was typed.
  function showLoadType(row) {
    const point = $('[name="type"]', row).value === "point";
    for (const key of ["x", "width"]) $(`[name="${key}"]`, row).disabled = !point;
    for (const key of ["from", "to"]) $(`[name="${key}"]`, row).disabled = point;
    $(".unit", row).textContent = point ? "кгс" : "кгс/м";
  }

  function numberLoadRows() {
    $$("#loads-table tbody tr").forEach((row, i) => { $("th", row).textContent = String(i + 1); });
    $("#add-load").disabled = $$("#loads-table tbody tr").length >= kMaxLoads;
  }

  function openLoadsDialog(refusal) {
    const body = $("#loads-table tbody");
    body.replaceChildren(...state.loads.map(loadRow));
    numberLoadRows();
    const dialog = $("#loads-dialog");
    dialog.returnValue = "";
    dialog.showModal();
    if (refusal) {
      $("#loads-message").textContent = refusal.message;
      const row = body.rows[refusal.load];
      const cell = row && $(`[name="${refusal.key}"]`, row);
      if (cell) {
        cell.setAttribute("aria-invalid", "true");
        cell.setAttribute("aria-describedby", "loads-message");
        cell.focus();
        if (cell.select) cell.select();
      }
    }
  }

  $("#add-load").addEventListener("click", () => {
    const body = $("#loads-table tbody");
    if (body.rows.length >= kMaxLoads) return;
    const row = loadRow({});
    body.append(row);
    numberLoadRows();
    $('[name="type"]', row).focus();
  });

  $("#remove-load").addEventListener("click", () => {
    const body = $("#loads-table tbody");
    const focused = document.activeElement && document.activeElement.closest("#loads-table tbody tr");
    const row = focused || body.rows[body.rows.length - 1];
    if (!row) return;
    const index = row.sectionRowIndex;
    row.remove();
    numberLoadRows();
    const next = body.rows[Math.min(index, body.rows.length - 1)];
    if (next) $('[name="type"]', next).focus();
  });

  $("#loads-dialog").addEventListener("close", () => {
    if ($("#loads-dialog").returnValue !== "ok") return;
    state.loads = $$("#loads-table tbody tr").map((row) =>
      Object.fromEntries(loadKeys.map((key) => [key, $(`[name="${key}"]`, row).value])));
    showChosenRows();
    formChanged();
  });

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
  $("#edit-loads").addEventListener("click", () => openLoadsDialog(null));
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
})();
