#!/usr/bin/env python3
"""What a user of the web page waits for, in headless Chromium on this machine (scripts/dev.sh bench):

- the page usable after it is opened from the disk, cold (a browser profile of its own each time);
- "Проверка" with its result pane, the full report with every picture, "Подбор" of the sample catalogue;
- window.balka.check() of a design, to set beside the native core's time for the same check (the desktop
  benchmark check_report_bench, "Проверка" with its report).

    web_page_bench.py --page build/web/balka.html --designs tests/web/designs [--repeat 7]

Each figure is the median of its runs, in milliseconds.
"""

import argparse
import pathlib
import shutil
import statistics
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

FLAGS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run", "--lang=ru", "--window-size=1280,720")


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in (*FLAGS, f"--user-data-dir={profile}"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(300)
    return driver


def open_page(driver, page):
    driver.get(page.resolve().as_uri())
    end = time.monotonic() + 60
    while time.monotonic() < end:
        ready = driver.execute_script(
            "const mark = performance.getEntriesByName('balka-ready')[0]; return mark ? mark.startTime : null")
        if ready is not None:
            return ready
        time.sleep(0.02)
    raise RuntimeError("the page did not get ready")


# Runs the command of a button and waits until the browser has painted its result.
CLICK = """
    const done = arguments[arguments.length - 1];
    const start = performance.now();
    document.getElementById(arguments[0]).click();
    requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
"""

API = """
    const done = arguments[arguments.length - 1];
    const start = performance.now();
    window.balka[arguments[0]](arguments[1]).then(() => done(performance.now() - start),
                                                   (error) => done(-1));
"""


def median(runs):
    return statistics.median(runs)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True, type=pathlib.Path)
    parser.add_argument("--designs", required=True, type=pathlib.Path)
    parser.add_argument("--repeat", type=int, default=7)
    arguments = parser.parse_args()

    ready = []
    for _ in range(3):
        profile = tempfile.mkdtemp(prefix="balka-bench-")
        driver = start_browser(profile)
        try:
            ready.append(open_page(driver, arguments.page))
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)
    print(f"page usable after opening (cold):  {median(ready):7.0f} ms   (target 1500)")

    profile = tempfile.mkdtemp(prefix="balka-bench-")
    driver = start_browser(profile)
    try:
        open_page(driver, arguments.page)
        designs = {name: (arguments.designs / name).read_text(encoding="utf-8")
                   for name in ("plain.ini", "arrangements.ini", "overhangs.ini")}
        driver.execute_async_script(API, "check", designs["plain.ini"])  # the fonts' glyphs rendered once
        for name in ("plain.ini", "arrangements.ini"):
            driver.execute_script("window.localStorage.clear()")
            open_page(driver, arguments.page)
            driver.execute_script("""
                const chooser = document.getElementById('design-file');
                const file = new File([arguments[0]], arguments[1]);
                const transfer = new DataTransfer();
                transfer.items.add(file);
                chooser.files = transfer.files;
                chooser.dispatchEvent(new Event('change'));
            """, designs[name], name)
            time.sleep(0.5)
            runs = [driver.execute_async_script(CLICK, "check-section") for _ in range(arguments.repeat)]
            print(f"\"Проверка\" with its pane, {name:17} {median(runs):7.1f} ms   (target 100)")
        runs = [driver.execute_async_script(API, "report", designs["arrangements.ini"]) for _ in range(3)]
        print(f"full report with its pictures, 3 spans: {median(runs):7.0f} ms   (target 1500)")
        open_page(driver, arguments.page)
        runs = [driver.execute_async_script(CLICK, "select-sections") for _ in range(arguments.repeat)]
        print(f"\"Подбор\" of the sample catalogue:      {median(runs):7.1f} ms   (target 300)")
        for name in ("plain.ini", "arrangements.ini", "overhangs.ini"):
            runs = [driver.execute_async_script(API, "check", designs[name]) for _ in range(arguments.repeat)]
            print(f"window.balka.check(), {name:17}  {median(runs):7.1f} ms   (target 4 x the native core)")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
