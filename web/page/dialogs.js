// The page's script, part 4 of 5: the coefficient dialogs and the further loads.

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
