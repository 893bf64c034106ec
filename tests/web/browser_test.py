#!/usr/bin/env python3
"""The web page in a real browser: Debian's chromium, driven by its chromedriver through python3-selenium,
opens build/web/balka.html from the disk and is held to balka-cli: the script API gives balka-cli's JSON for
the same design files, a design typed into the form gives balka-cli's verdict, a refused input its message
next to its field; a design opened and saved is the same design; the report has as many formula pictures as
balka-cli's; the page fits the screens it is made for and asks nothing of the network.

    browser_test.py --page build/web/balka.html --cli build/bin/balka-cli --designs tests/web/designs

Exits 77 (CTest's "skipped") when the page or the browser is missing, unless BALKA_REQUIRE_WEB_PAGE is set
(scripts/dev.sh test sets it, having built the page).
"""

import argparse
import difflib
import html.parser
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIPPED = 77
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

arguments = None
browser = None


def missing(what):
    print(f"browser_test: {what}", file=sys.stderr)
    sys.exit(1 if os.environ.get("BALKA_REQUIRE_WEB_PAGE") else SKIPPED)


def design_path(name):
    return (pathlib.Path(arguments.designs) / name).resolve()


def run_cli(*args):
    """balka-cli in a Russian locale (its decimal comma, as the browser's Russian), writing into a folder of
    its own; the completed process and that folder."""
    out = pathlib.Path(tempfile.mkdtemp(prefix="balka-web-test-"))
    env = dict(os.environ, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8", QT_QPA_PLATFORM="offscreen")
    process = subprocess.run([arguments.cli, *args, "--out", str(out)], capture_output=True, text=True, env=env)
    return process, out


def unified_difference(expected, actual):
    lines = difflib.unified_diff(expected.splitlines(), actual.splitlines(), "balka-cli", "page", lineterm="", n=2)
    return "\n".join(list(lines)[:40])


# The elementary functions (atan, cos, …) of the browser's C library may round a value the other way than
# glibc's: a number then differs in its last bits, and in nothing else.
MOST_ULPS = 4


def json_differences(expected, actual, place="$"):
    """Where two JSON values differ: the same keys in the same order, the same texts, flags and nulls, numbers
    the same but for their last bits."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        if list(expected) != list(actual):
            return [f"{place}: keys {list(expected)} != {list(actual)}"]
        return [d for key in expected for d in json_differences(expected[key], actual[key], f"{place}.{key}")]
    if isinstance(expected, list) and isinstance(actual, list):
        if len(expected) != len(actual):
            return [f"{place}: {len(expected)} items != {len(actual)}"]
        return [d for i, (e, a) in enumerate(zip(expected, actual)) for d in json_differences(e, a, f"{place}[{i}]")]
    numbers = (int, float)
    if isinstance(expected, numbers) and isinstance(actual, numbers) and not isinstance(expected, bool) \
            and not isinstance(actual, bool) and type(expected) is type(actual):
        if expected == actual or abs(expected - actual) <= MOST_ULPS * math.ulp(max(abs(expected), abs(actual))):
            return []
    elif type(expected) is type(actual) and expected == actual:
        return []
    return [f"{place}: {expected!r} != {actual!r}"]


def words(text):
    return " ".join(text.split())


class DocumentRows(html.parser.HTMLParser):
    """The paragraphs and the tables' rows of an HTML document, as texts with their blanks folded: paragraphs
    [text …], tables [[[cell text …] per row] per table]."""

    def __init__(self, document):
        super().__init__()
        self.paragraphs, self.tables = [], []
        self.text = None
        self.feed(document)

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.tables[-1].append([])
        elif tag in ("td", "th", "p"):
            self.text = []

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.text is not None:
            self.tables[-1][-1].append(words("".join(self.text)))
            self.text = None
        elif tag == "p" and self.text is not None:
            self.paragraphs.append(words("".join(self.text)))
            self.text = None

    def handle_data(self, data):
        if self.text is not None:
            self.text.append(data)


class Browser:
    """Chromium with a profile and a download folder of its own, logging every request."""

    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="balka-browser-"))
        self.downloads = self.folder / "downloads"
        self.downloads.mkdir()
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run", "--lang=ru",
                     f"--user-data-dir={self.folder / 'profile'}", "--window-size=1280,900"):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {
            "download.default_directory": str(self.downloads), "download.prompt_for_download": False,
            "intl.accept_languages": "ru"})
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_script_timeout(120)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(self.downloads)})
        self.requests = []

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.folder, ignore_errors=True)

    def screen(self, width, height, scale=1.0):
        """The page's viewport as a screen of width x height CSS pixels (a zoom is a scale over fewer)."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": width < 600})

    def open_page(self, clear_storage=True):
        """The page, fresh from the disk, ready for input; what it kept from earlier visits dropped."""
        self.driver.get(pathlib.Path(arguments.page).resolve().as_uri())
        if clear_storage:
            self.driver.execute_script("localStorage.clear()")
            self.driver.refresh()
        self.wait_until("return document.body.dataset.ready !== undefined")

    def wait_until(self, condition, seconds=30):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.driver.execute_script(condition):
                return
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for: {condition}")

    def closing(self, dialog, action):
        """action() closes the dialog; returns once the page has handled the dialog's close, which the browser
        sends as a task of its own after the click (the page's listeners come first: ours is added last)."""
        self.driver.execute_script("""
            const dialog = document.querySelector(arguments[0]);
            dialog.dataset.closeHandled = "";
            dialog.addEventListener("close", () => { dialog.dataset.closeHandled = "yes"; }, {once: true});
        """, dialog)
        action()
        self.wait_until(f"return document.querySelector({json.dumps(dialog)}).dataset.closeHandled === 'yes'")

    def api(self, method, *args):
        """window.balka[method](*args): {"value": …} or {"error": message, "status": n}."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const [method, ...args] = Array.from(arguments).slice(0, -1);
            window.balka.ready.then(() => window.balka[method](...args)).then(
                (value) => done({value}), (error) => done({error: error.message, status: error.status}));
        """, method, *args)

    def element(self, selector):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def button(self, caption):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.XPATH, f'//button[normalize-space()="{caption}"]')

    def open_file(self, path):
        """A design file chosen with "Открыть…"."""
        chooser = self.element("#design-file")
        self.driver.execute_script("arguments[0].hidden = false", chooser)
        chooser.send_keys(str(path))
        self.driver.execute_script("arguments[0].hidden = true", chooser)
        self.wait_until(f"return document.title.includes({json.dumps(path.name)})")

    def pane(self):
        """The result pane's document, its verdict line put back where it stood, as DocumentRows."""
        return DocumentRows(self.driver.execute_script(
            "return document.querySelector('#verdict').innerHTML + document.querySelector('#pane').shadowRoot.innerHTML"))

    def collect_requests(self):
        """The addresses the browser was asked to fetch since the last call."""
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                self.requests.append(message["params"]["request"]["url"])


def setUpModule():
    global browser
    browser = Browser()


def tearDownModule():
    browser.quit()


class ScriptApiTest(unittest.TestCase):
    """window.balka returns exactly balka-cli's JSON."""

    @classmethod
    def setUpClass(cls):
        browser.screen(1280, 720)
        browser.open_page()

    def assert_same_json(self, command, design):
        process, _ = run_cli(command, str(design_path(design)), "--json")
        self.assertIn(process.returncode, (0, 1), process.stderr)
        answer = browser.api(command, design_path(design).read_text(encoding="utf-8"))
        self.assertNotIn("error", answer, answer)
        if answer["value"] == process.stdout:
            return
        # Written the same way, line for line, and the same but for the last bits of a few numbers.
        self.assertEqual(len(answer["value"].splitlines()), len(process.stdout.splitlines()),
                         unified_difference(process.stdout, answer["value"]))
        differences = json_differences(json.loads(process.stdout), json.loads(answer["value"]))
        self.assertEqual(differences, [], f"{command} {design}")

    def test_check_gives_the_json_of_balka_cli(self):
        for design in ("plain.ini", "arrangements.ini", "overhangs.ini", "inclined.ini", "holes.ini"):
            with self.subTest(design=design):
                self.assert_same_json("check", design)

    def test_select_gives_the_json_of_balka_cli(self):
        for design in ("plain.ini", "overhangs.ini", "holes.ini"):
            with self.subTest(design=design):
                self.assert_same_json("select", design)

    def test_a_refused_input_fails_with_the_message_of_balka_cli(self):
        process, _ = run_cli("check", str(design_path("refused.ini")), "--json")
        self.assertEqual(process.returncode, 2)
        self.assertEqual(process.stdout, "")
        answer = browser.api("check", design_path("refused.ini").read_text(encoding="utf-8"))
        self.assertEqual(answer.get("error"), process.stderr.strip())
        self.assertEqual(answer.get("status"), 2)

    def test_a_design_file_that_cannot_be_read_fails_naming_its_line(self):
        answer = browser.api("check", "[scheme]\nspans = 4\n")
        self.assertEqual(answer.get("status"), 2)
        self.assertIn("строка 2", answer.get("error", ""))

    def test_the_report_has_the_formula_pictures_of_balka_cli(self):
        for design in ("plain.ini", "overhangs.ini"):
            with self.subTest(design=design):
                process, out = run_cli("check", str(design_path(design)))
                self.assertIn(process.returncode, (0, 1), process.stderr)
                pictures = len(list(out.glob("f*.bmp")))
                self.assertGreater(pictures, 20)
                answer = browser.api("report", design_path(design).read_text(encoding="utf-8"))
                self.assertEqual(answer["value"]["pictures"], pictures)
                html = answer["value"]["html"]
                # Every picture is in the document: the formulas, the diagrams and the scheme.
                self.assertGreaterEqual(html.count('src="data:image/bmp;base64,'), pictures)
                self.assertEqual(html.count('src="data:image/jpeg;base64,'), 1)
                self.assertNotRegex(html, r'src="(?!data:)')


class FormTest(unittest.TestCase):
    """The page's form, commands and files, as a user works them."""

    def setUp(self):
        browser.screen(1280, 720)
        browser.open_page()

    def type_into(self, name, text):
        field = browser.element(f'#form [name="{name}"]')
        field.clear()
        field.send_keys(text)

    def choose(self, name, text):
        from selenium.webdriver.support.ui import Select
        Select(browser.element(f'#form select[name="{name}"]')).select_by_visible_text(text)

    def test_a_design_typed_into_the_form_gets_the_verdict_of_balka_cli(self):
        # plain.ini, typed.
        browser.element('#form input[name="spans"][value="1"]').click()
        for name, text in (("span_a", "4,2"), ("step", "0,6"), ("permanent", "150"), ("permanent_yf", "1,1"),
                           ("live", "200"), ("live_yf", "1,3"), ("live_kd", "0,35"),
                           ("object", "Жилой дом, ул. Лесная, 5"), ("element", "Балка перекрытия Б-1"),
                           ("designer", "Иванов И. И.")):
            self.type_into(name, text)
        self.choose("service_class", "Класс 2")
        self.choose("deflection", "L/300")
        self.choose("set", "Набор 2")
        self.choose("mark", "ДБ-300")
        # The live-load row of the design, chosen in its dialog.
        browser.button("Выбрать временную нагрузку").click()
        browser.element('#coefficient-dialog input[value="0:2"]').click()
        browser.closing("#coefficient-dialog", browser.element("#coefficient-dialog button[value=ok]").click)
        self.type_into("live", "200")
        self.type_into("live_yf", "1,3")
        self.type_into("live_kd", "0,35")
        browser.button("Проверка").click()
        verdict = browser.element("#verdict").text

        process, _ = run_cli("check", str(design_path("plain.ini")), "--json")
        result = json.loads(process.stdout)
        governing = result["summary"][result["governing"]]
        self.assertTrue(verdict.startswith("Вывод: " + ("проходит" if process.returncode == 0 else "не проходит")
                                           + "; определяющая проверка «" + governing["check"]), verdict)
        text, _ = run_cli("check", str(design_path("plain.ini")))
        governing_line = next(line for line in text.stdout.splitlines() if line.startswith("Определяющая проверка"))
        percent = governing_line[governing_line.rindex("(") + 1:governing_line.rindex(")")]
        self.assertIn("использование " + percent, verdict)
        # The form saved is plain.ini's design: balka-cli checks it the same.
        saved = self.save()
        saved_run, _ = run_cli("check", str(saved), "--json")
        self.assertEqual(saved_run.stdout, process.stdout)

    def test_a_refused_input_shows_its_message_next_to_its_field(self):
        process, _ = run_cli("check", str(design_path("refused.ini")))
        from selenium.webdriver.common.keys import Keys
        self.type_into("span_a", "0")
        browser.element('#form [name="span_a"]').send_keys(Keys.ENTER)  # Enter runs "Проверка"
        field = browser.element('#form [name="span_a"]')
        message = browser.element("#" + field.get_attribute("aria-describedby"))
        self.assertEqual(message.text, process.stderr.strip())
        self.assertEqual(field.get_attribute("aria-invalid"), "true")
        self.assertEqual(browser.driver.switch_to.active_element, field)
        # Mended, the message goes.
        self.type_into("span_a", "5")
        self.assertEqual(len(browser.driver.find_elements("css selector", ".message[data-for]")), 0)

    def test_the_numeric_fields_take_what_the_window_takes(self):
        self.type_into("span_a", "4.a5")  # a letter is refused, a full stop becomes the separator
        self.assertEqual(browser.element('#form [name="span_a"]').get_attribute("value"), "4,5")

    def save(self):
        for old in browser.downloads.iterdir():
            old.unlink()
        browser.button("Сохранить").click()
        end = time.monotonic() + 20
        while time.monotonic() < end:
            files = [f for f in browser.downloads.iterdir() if not f.name.endswith(".crdownload")]
            if files:
                return files[0]
            time.sleep(0.05)
        raise AssertionError("nothing was saved")

    def test_a_design_opened_and_saved_is_the_same_design(self):
        for design in ("overhangs.ini", "arrangements.ini", "inclined.ini", "holes.ini"):
            with self.subTest(design=design):
                original = design_path(design)
                browser.open_file(original)
                saved = self.save()
                self.assertEqual(saved.name, original.name)
                sections = [line for line in saved.read_text(encoding="utf-8").splitlines() if line.startswith("[")]
                holes = [line for line in original.read_text(encoding="utf-8").splitlines() if line.startswith("[hole")]
                self.assertEqual([line for line in sections if line.startswith("[hole")], sorted(holes))
                # Saved again after opening, it is written the same.
                kept = browser.folder / ("kept-" + design)
                shutil.copy(saved, kept)
                browser.open_file(kept)
                again = self.save()
                self.assertEqual(again.read_text(encoding="utf-8"), kept.read_text(encoding="utf-8"))
                # And it is the design of the file opened.
                first, _ = run_cli("check", str(original), "--json")
                second, _ = run_cli("check", str(kept), "--json")
                self.assertEqual(second.stdout, first.stdout)

    def test_a_design_file_that_cannot_be_read_is_named_and_the_form_kept(self):
        self.type_into("span_a", "6")
        bad = browser.folder / "плохой.ini"
        bad.write_text("[scheme]\nspans = 4\n", encoding="utf-8")
        chooser = browser.element("#design-file")
        browser.driver.execute_script("arguments[0].hidden = false", chooser)
        chooser.send_keys(str(bad))
        browser.wait_until("return document.querySelector('#pane').shadowRoot.textContent.includes('плохой.ini')")
        self.assertEqual(browser.element('#form [name="span_a"]').get_attribute("value"), "6")

    def test_a_catalogue_of_the_users_is_kept_until_the_sample_is_asked_for(self):
        catalogue = browser.folder / "мой сортамент.ini"
        catalogue.write_bytes("[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1\n[Набор 1 Балка 1]\n"
                              "Марка=Т-1\nПолка=Древесина\nСтенка=OSB-3\nСорт=1\nh=300\nb=60\nhf=45\nts=10\n"
                              .encode("cp1251"))  # a catalogue of Windows, as the desktop reads it
        marks = "return Array.from(document.querySelectorAll('#mark option')).map((o) => o.value)"
        chooser = browser.element("#catalogue-file")
        browser.driver.execute_script("arguments[0].hidden = false", chooser)
        chooser.send_keys(str(catalogue))
        browser.wait_until(marks + ".includes('Т-1')")
        browser.open_page(clear_storage=False)
        self.assertEqual(browser.driver.execute_script(marks), ["Т-1"])
        browser.button("Сортамент…").click()
        self.assertIn("мой сортамент.ini", browser.element("#catalogue-source").text)
        browser.button("Образец").click()
        browser.closing("#catalogue-dialog", browser.element("#catalogue-dialog button[value=close]").click)
        self.assertEqual(browser.driver.execute_script(marks)[0], "ЛБ-200")
        browser.open_page(clear_storage=False)
        self.assertEqual(browser.driver.execute_script(marks)[0], "ЛБ-200")

    def test_new_asks_before_it_clears_the_form(self):
        self.type_into("span_a", "7")
        for answer, kept in (("cancel", "7"), ("ok", "5")):
            browser.button("Новый").click()
            browser.closing("#confirm-dialog", browser.element(f"#confirm-dialog button[value={answer}]").click)
            self.assertEqual(browser.element('#form [name="span_a"]').get_attribute("value"), kept)

    def test_a_further_load_refused_shows_its_message_by_its_cell(self):
        browser.driver.execute_script("document.getElementById('edit-loads').click()")
        browser.button("Добавить").click()
        cell = browser.element('#loads-table tbody tr:first-child [name="x"]')
        cell.send_keys("9")  # beyond the beam of 5 m
        browser.closing("#loads-dialog", browser.element("#loads-dialog button[value=ok]").click)
        self.assertIn("Задано нагрузок: 1", browser.element("#extra-loads-text").text)
        browser.button("Проверка").click()
        self.assertTrue(browser.element("#loads-dialog").get_attribute("open") is not None)
        cell = browser.element('#loads-table tbody tr:first-child [name="x"]')
        self.assertEqual(browser.driver.switch_to.active_element, cell)
        message = browser.element("#loads-message").text
        design = browser.folder / "load.ini"
        design.write_text("[load 1]\ntype = point\nx = 9\n", encoding="utf-8")
        process, _ = run_cli("check", str(design))
        self.assertEqual(process.returncode, 2)
        self.assertEqual(message, process.stderr.strip())
        browser.closing("#loads-dialog", browser.element("#loads-dialog button[value=cancel]").click)

    def type_holes(self, holes):
        """Rows added to the holes dialog, each (shape, {cell: text}), and Enter in the last cell typed: "OK"."""
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support.ui import Select
        browser.button("Отверстия…").send_keys(Keys.ENTER)  # from the keyboard: the commands' row hides it from a click
        for number, (shape, cells) in enumerate(holes, start=1):
            browser.element("#add-hole").click()
            row = f"#holes-table tbody tr:nth-child({number})"
            Select(browser.element(row + ' [name="shape"]')).select_by_visible_text(shape)
            for name, text in cells.items():
                cell = browser.element(f'{row} [name="{name}"]')
                cell.send_keys(text)
        browser.closing("#holes-dialog", lambda: cell.send_keys(Keys.ENTER))
        self.assertIsNone(browser.element("#holes-dialog").get_attribute("open"))

    def test_holes_typed_into_their_dialog_get_the_verdict_and_rows_of_balka_cli(self):
        browser.open_file(design_path("plain.ini"))
        self.type_holes((("Круглое", {"x": "1,2", "diameter": "150", "name": "Канализация"}),
                         ("Прямоугольное", {"x": "2,6", "width": "250", "height": "120"})))
        self.assertEqual(browser.element("#holes-text").text, "Задано отверстий: 2 (Канализация, Отверстие 2)")
        browser.button("Проверка").click()
        page = browser.pane()

        design = browser.folder / "typed-holes.ini"
        design.write_text(design_path("plain.ini").read_text(encoding="utf-8") +
                          "\n[hole 1]\nx = 1.2\ndiameter = 150\nname = Канализация\n"
                          "\n[hole 2]\nx = 2.6\nwidth = 250\nheight = 120\n", encoding="utf-8")
        process, out = run_cli("check", str(design))
        self.assertIn(process.returncode, (0, 1), process.stderr)
        cli = DocumentRows((out / "window_report.html").read_text(encoding="utf-8"))
        verdict = [p for p in cli.paragraphs if p.startswith("Вывод:")]
        self.assertEqual(len(verdict), 1)
        self.assertEqual(words(browser.element("#verdict").text), verdict[0])
        # The holes' rows of the summary, and the chart of allowed holes under the diagrams.
        hole_rows = lambda document: [row for table in document.tables for row in table
                                      if any(cell.startswith("Отв. ") for cell in row)]
        self.assertEqual(len(hole_rows(cli)), 4)
        self.assertEqual(hole_rows(page), hole_rows(cli))
        self.assertIn("Допустимые отверстия: участки центра круглого отверстия, мм вдоль оси балки", page.paragraphs)
        self.assertEqual(page.tables[-1], cli.tables[-1])
        self.assertEqual(page.tables[-1][1][0], "50")

    def test_a_hole_refused_shows_its_message_by_its_cell(self):
        self.type_holes((("Круглое", {"x": "2", "diameter": "500"}),))  # deeper than the web of any section
        browser.button("Проверка").click()
        self.assertTrue(browser.element("#holes-dialog").get_attribute("open") is not None)
        cell = browser.element('#holes-table tbody tr:first-child [name="diameter"]')
        self.assertEqual(browser.driver.switch_to.active_element, cell)
        self.assertEqual(cell.get_attribute("aria-invalid"), "true")
        message = browser.element("#" + cell.get_attribute("aria-describedby")).text
        design = browser.folder / "hole.ini"
        design.write_text("[hole 1]\nx = 2\ndiameter = 500\n", encoding="utf-8")
        process, _ = run_cli("check", str(design))
        self.assertEqual(process.returncode, 2)
        self.assertEqual(message, process.stderr.strip())
        # A hole whose size is not typed yet is asked for it by its cell, as the window asks.
        from selenium.webdriver.support.ui import Select
        Select(browser.element('#holes-table tbody tr:first-child [name="shape"]')).select_by_visible_text("Прямоугольное")
        browser.closing("#holes-dialog", browser.element("#holes-dialog button[value=ok]").click)
        browser.button("Проверка").click()
        cell = browser.element('#holes-table tbody tr:first-child [name="width"]')
        self.assertEqual(browser.driver.switch_to.active_element, cell)
        self.assertEqual(browser.element("#holes-message").text, "Отверстие 1: введите значение ширины.")
        browser.closing("#holes-dialog", browser.element("#holes-dialog button[value=cancel]").click)

    def test_what_is_typed_is_kept_for_the_next_visit(self):
        self.type_into("span_a", "7,25")
        browser.element('#form input[name="spans"][value="2"]').click()
        self.type_holes((("Прямоугольное", {"x": "3", "width": "200", "height": "100", "name": "Короб"}),))
        browser.open_page(clear_storage=False)
        self.assertEqual(browser.element('#form [name="span_a"]').get_attribute("value"), "7,25")
        self.assertTrue(browser.element('#form input[name="spans"][value="2"]').is_selected())
        self.assertEqual(browser.element("#holes-text").text, "Задано отверстий: 1 (Короб)")

    def test_every_field_has_a_label(self):
        unlabelled = browser.driver.execute_script("""
            return Array.from(document.querySelectorAll('input:not([type=hidden]):not([type=file]), select'))
                .filter((c) => c.labels.length === 0 && !c.getAttribute('aria-label'))
                .map((c) => c.name || c.id);
        """)
        self.assertEqual(unlabelled, [])

    def test_the_report_opens_in_a_tab_of_its_own(self):
        browser.open_file(design_path("plain.ini"))
        page = browser.driver.current_window_handle
        browser.button("Отчет").click()
        end = time.monotonic() + 30
        while len(browser.driver.window_handles) < 2 and time.monotonic() < end:
            time.sleep(0.05)  # the driver may learn of the new tab a little after the click
        tabs = [handle for handle in browser.driver.window_handles if handle != page]
        self.assertEqual(len(tabs), 1)
        browser.driver.switch_to.window(tabs[0])
        try:
            self.assertEqual(browser.driver.title, "Жилой дом, ул. Лесная, 5 — Балка перекрытия Б-1")
            # The pictures are decoded after the page is written: every one of them, in time.
            browser.wait_until("return document.images.length > 20 && Array.from(document.images)"
                               ".every((i) => i.complete && i.naturalWidth > 0)")
        finally:
            browser.driver.close()
            browser.driver.switch_to.window(page)

    def test_a_row_of_the_selection_checks_its_section(self):
        browser.button("Подбор").click()
        link = browser.driver.execute_script("""
            const link = document.querySelector('#pane').shadowRoot.querySelector('a[href="#section-6"]');
            link.click();
            return link.textContent;
        """)
        self.assertEqual(browser.element('#form [name="mark"]').get_attribute("value"), link)
        self.assertTrue(browser.element("#verdict").text.startswith("Вывод:"))


class ScreenTest(unittest.TestCase):
    """The page fits a 1280 x 720 screen at 100 % and 150 % (853 x 480 CSS pixels), and a phone 390 pixels
    wide, with the widest of the result pane's tables: the chart of allowed holes."""

    def test_no_screen_scrolls_sideways(self):
        for width, height, scale in ((1280, 720, 1.0), (853, 480, 1.5), (390, 844, 3.0)):
            with self.subTest(width=width, scale=scale):
                browser.screen(width, height, scale)
                browser.open_page()
                browser.open_file(design_path("holes.ini"))
                for command in ("Проверка", "Подбор"):
                    browser.button(command).click()
                    sizes = browser.driver.execute_script(
                        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
                    self.assertLessEqual(sizes[0], sizes[1], f"{command} at {width} px")
                if width < 1000:
                    # No room for two columns: the form above the result.
                    form_bottom = browser.driver.execute_script(
                        "return document.querySelector('#form').getBoundingClientRect().bottom")
                    result_top = browser.driver.execute_script(
                        "return document.querySelector('.result-column').getBoundingClientRect().top")
                    self.assertLessEqual(form_bottom, result_top)
        browser.screen(1280, 720)


class NetworkTest(unittest.TestCase):
    """Nothing leaves the machine."""

    def test_the_page_asks_nothing_of_the_network(self):
        browser.screen(1280, 720)
        browser.collect_requests()
        browser.requests.clear()
        browser.open_page()
        page = browser.driver.current_window_handle
        for command in ("Проверка", "Подбор", "Отчет", "Сортамент"):
            browser.button(command).click()
        for handle in browser.driver.window_handles:
            if handle != page:
                browser.driver.switch_to.window(handle)
                browser.driver.close()
        browser.driver.switch_to.window(page)
        browser.api("check", design_path("overhangs.ini").read_text(encoding="utf-8"))
        browser.collect_requests()
        self.assertTrue(browser.requests, "the log holds the page's own requests")
        outside = [url for url in browser.requests if not url.startswith(("file:", "data:", "blob:", "about:"))]
        self.assertEqual(outside, [])


def main():
    global arguments
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--designs", required=True)
    arguments, rest = parser.parse_known_args()
    if not pathlib.Path(arguments.page).is_file():
        missing(f"{arguments.page} is missing: build it with scripts/dev.sh web")
    for program in (CHROMIUM, CHROMEDRIVER):
        if not pathlib.Path(program).is_file():
            missing(f"{program} is missing: install Debian's chromium and chromium-driver")
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing("selenium is missing: install Debian's python3-selenium")
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
