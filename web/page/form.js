// The page's script, part 2 of 5: the form's fields, their enabling, the catalogue and the section, the
// scheme, what is kept of them, and the messages next to them.

// --- The fields ---

const numericInput = (control) => control.matches(".field.number input, .field.numbers input, .rows-table input.number");
const controls = () => $$("[data-ini]", form);

// The fields as the core reads them: {section: {key: text}}, the further loads as [load N], the holes as
// [hole N] with the sizes of their shape.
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
  state.holes.forEach((hole, i) => {
    const sizes = hole.shape === "round" ? { diameter: hole.diameter } : { width: hole.width, height: hole.height };
    fields["hole " + (i + 1)] = { x: hole.x, ...sizes, name: hole.name };
  });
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
  // The rows of [load N] or [hole N] in their numbers' order, numbers shown as typed.
  const numbered = (kind, texts) => Object.keys(fields)
    .map((key) => new RegExp("^" + kind + " (\\d+)$").exec(key))
    .filter(Boolean)
    .sort((a, b) => Number(a[1]) - Number(b[1]))
    .map((match) => {
      const row = { ...fields[match[0]] };
      for (const name of Object.keys(row)) {
        if (!texts.includes(name)) row[name] = shownNumber(row[name]);
      }
      return row;
    });
  state.loads = numbered("load", ["type", "name"]);
  state.holes = numbered("hole", ["name"]).map((hole) =>
    ({ shape: "width" in hole || "height" in hole ? "rectangular" : "round", ...hole }));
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
  for (const message of $$("dialog .message")) message.textContent = "";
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
  // A further load's or a hole's: its dialog opens with the focus in its cell.
  const table = refusal.load != null ? [openLoadsDialog, state.loads, refusal.load]
    : refusal.hole != null ? [openHolesDialog, state.holes, refusal.hole] : null;
  if (table) {
    const [open, rows, row] = table;
    open(rows, { message: refusal.message, key: refusal.key, row });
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
