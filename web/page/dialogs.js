// The page's script, part 4 of 5: the coefficient dialogs, the further loads and the holes in the web.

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

// The live-load row chosen, named under its button; the further loads and the holes under theirs.
function showChosenRows() {
  if (!state.tables) return;
  const category = form.elements.live_category.value;
  let text = "";
  for (const page of state.tables.dialogs.live.pages) {
    const row = page.rows.find((r) => r.fields.live_category === category);
    if (row) text = (page.title ? page.title + ": " : "") + [row.caption, row.description.split("\n")[0]].filter(Boolean).join(" ");
  }
  $("#live-category-text").textContent = text;
  const listed = (rows, counted, unnamed) => rows.length
    ? counted + rows.length + " (" + rows.map((row, i) => row.name || unnamed + " " + (i + 1)).join(", ") + ")"
    : "Не заданы";
  $("#extra-loads-text").textContent = listed(state.loads, "Задано нагрузок: ", "Нагрузка");
  $("#holes-text").textContent = listed(state.holes, "Задано отверстий: ", "Отверстие");
}

// --- The table dialogs: the further loads and the holes ---

// A dialog that edits a copy of the design's rows as a table: the rows made by rowOf, numbered, added at the
// end and removed where the focus was last; "OK" hands them to closed as {key: text} by keys (the first key's
// control is where a row takes the focus), "Отмена" and Escape leave the design's rows as they were.
function tableDialog({ dialog, add, remove, keys, most, rowOf, closed }) {
  const body = $("tbody", dialog);
  const message = $(".message", dialog);
  let current = null;  // the row the focus was in last

  const focusRow = (row) => {
    if (row) $(`[name="${keys[0]}"]`, row).focus();
  };
  const numberRows = () => {
    Array.from(body.rows).forEach((row, i) => { $("th", row).textContent = String(i + 1); });
    add.disabled = body.rows.length >= most;
    remove.disabled = body.rows.length === 0;
  };
  body.addEventListener("focusin", (event) => {
    const row = event.target.closest("tr");
    if (current) current.classList.remove("current");
    current = row;
    if (current) current.classList.add("current");
  });
  add.addEventListener("click", () => {
    if (body.rows.length >= most) return;
    const row = rowOf({});
    body.append(row);
    numberRows();
    focusRow(row);
  });
  remove.addEventListener("click", () => {
    const row = current && current.isConnected ? current : body.rows[body.rows.length - 1];
    if (!row) return;
    const index = row.sectionRowIndex;
    row.remove();
    current = null;
    numberRows();
    if (body.rows.length) {
      focusRow(body.rows[Math.min(index, body.rows.length - 1)]);
    } else {
      add.focus();
    }
  });
  dialog.addEventListener("close", () => {
    if (dialog.returnValue !== "ok") return;
    closed(Array.from(body.rows).map((row) =>
      Object.fromEntries(keys.map((key) => [key, $(`[name="${key}"]`, row).value]))));
  });

  // Opens on the rows; a refusal {message, key, row} shows its message and takes the focus to its cell.
  return (rows, refusal) => {
    body.replaceChildren(...rows.map(rowOf));
    current = null;
    numberRows();
    message.textContent = refusal ? refusal.message : "";
    dialog.returnValue = "";
    dialog.showModal();
    const cell = refusal && body.rows[refusal.row] && $(`[name="${refusal.key}"]`, body.rows[refusal.row]);
    if (cell) {
      cell.setAttribute("aria-invalid", "true");
      cell.setAttribute("aria-describedby", message.id);
      cell.focus();
      if (cell.select) cell.select();
    }
  };
}

// Closed with "OK": the rows are the design's.
function rowsChanged() {
  showChosenRows();
  formChanged();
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

const openLoadsDialog = tableDialog({
  dialog: $("#loads-dialog"), add: $("#add-load"), remove: $("#remove-load"), keys: loadKeys, most: kMaxLoads,
  rowOf: loadRow,
  closed: (rows) => {
    state.loads = rows;
    rowsChanged();
  },
});

// --- The holes in the web ---

// "shape" is the page's own: a design file tells a round hole by its diameter, a rectangular one by its width
// and height.
const holeKeys = ["shape", "x", "diameter", "width", "height", "name"];

function holeRow(hole) {
  const row = $("#hole-row").content.firstElementChild.cloneNode(true);
  for (const key of holeKeys) $(`[name="${key}"]`, row).value = hole[key] ?? (key === "shape" ? "round" : "");
  $('[name="shape"]', row).addEventListener("change", () => showHoleShape(row));
  showHoleShape(row);
  return row;
}

// The shape enables its sizes; the other shape's keep what was typed, unread.
function showHoleShape(row) {
  const round = $('[name="shape"]', row).value === "round";
  $('[name="diameter"]', row).disabled = !round;
  for (const key of ["width", "height"]) $(`[name="${key}"]`, row).disabled = round;
}

const openHolesDialog = tableDialog({
  dialog: $("#holes-dialog"), add: $("#add-hole"), remove: $("#remove-hole"), keys: holeKeys, most: kMaxHoles,
  rowOf: holeRow,
  closed: (rows) => {
    state.holes = rows;
    rowsChanged();
  },
});
