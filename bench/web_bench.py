#!/usr/bin/python3
"""Measures the web page's first paint against a static HTML page showing the
same 38 keys in the same font, loaded alternately in headless Chromium,
each load in a new tab of one browser with the cache off, and prints the
medians, their ratio and the median of each round's own ratio, and the
weight of every file the page loads, gzipped.

    web_bench.py SITE-FOLDER [ROUNDS]    (15 rounds unless given)
"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

from page_harness import Site, chromium_flags, wait_for  # noqa: E402

# The keys' places in the page, as the layout gives them: row tops and the
# first slot's left, in pixels.
ROWS = [(56, 32, "ЙЦУКЕНГШЩЗХЪ"), (104, 64, "ФЫВАПРОЛДЖЭ"), (152, 88, "ЯЧСМИТЬБЮ.")]

STATIC = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>static</title>
<link rel="preload" href="zanesennyj.woff2" as="font" type="font/woff2" crossorigin>
<style>
@font-face {{ font-family: Zanesennyj; src: url(zanesennyj.woff2) format("woff2"); font-display: block; }}
body {{ margin: 0; }} button {{ position: absolute; width: 41px; height: 41px; padding: 0;
  font: 27px Zanesennyj, sans-serif; background: rgb(192,255,192); border: 2px outset #f4f4f4; }}
.b {{ background: rgb(255,224,192); }}
</style></head><body>
{buttons}
</body></html>
"""


def static_page(folder):
    buttons = []
    for top, left, letters in ROWS:
        for i, letter in enumerate(letters):
            buttons.append(f'<button lang="ru" style="left:{left + 48 * i}px;top:{top + 19}px">{letter}</button>')
    for left, mark, width in ((40, "!", 41), (88, ";", 41), (136, " ", 377), (520, "?", 41), (568, ",", 41)):
        buttons.append(f'<button class="b" style="left:{left}px;top:{219}px;width:{width}px">{mark}</button>')
    with open(os.path.join(folder, "static.html"), "w", encoding="utf-8") as f:
        f.write(STATIC.format(buttons="\n".join(buttons)))


def first_paint(driver, url):
    """Milliseconds from navigation to the first contentful paint, in a fresh tab."""
    driver.switch_to.new_window("tab")
    driver.get(url)
    paint = wait_for("the first paint", lambda: driver.execute_script(
        "const p = performance.getEntriesByName('first-contentful-paint')[0]; return p ? p.startTime : 0"))
    keys = driver.execute_script("return document.querySelectorAll('button').length")
    driver.close()
    driver.switch_to.window(driver.window_handles[0])
    return paint, keys


def main():
    site_folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with tempfile.TemporaryDirectory() as work:
        site = os.path.join(work, "site")
        shutil.copytree(site_folder, site)
        static_page(site)
        server = Site(site)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in chromium_flags(os.path.join(work, "profile")):
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        page, static = [], []
        try:
            for i in range(rounds):
                order = [("page", "/"), ("static", "/static.html")]
                if i % 2:
                    order.reverse()
                for name, path in order:
                    paint, keys = first_paint(driver, server.origin + path)
                    (page if name == "page" else static).append(paint)
                    if name == "page" and keys < 38:
                        raise SystemExit(f"the page's first paint came with {keys} buttons")
        finally:
            driver.quit()
            server.close()
    ratios = [p / s for p, s in zip(page, static)]
    print(f"first contentful paint, median of {rounds} interleaved loads each, headless Chromium:")
    print(f"  static page of 38 buttons  {statistics.median(static):7.1f} ms")
    print(f"  Tipor3's page              {statistics.median(page):7.1f} ms")
    print(f"  ratio {statistics.median(page) / statistics.median(static):.2f}, paired {statistics.median(ratios):.2f}"
          f" (goal: at most 1.5)")
    total = 0
    print("what the page loads, gzip -9:")
    for name in ("index.html", "tipor3.js", "tipor3.wasm", "zanesennyj.woff2"):
        with open(os.path.join(site_folder, name), "rb") as f:
            size = len(gzip.compress(f.read(), 9))
        total += size
        print(f"  {name:18} {size / 1000:6.1f} kB")
    print(f"  {'together':18} {total / 1000:6.1f} kB (goal: at most 100 kB)")


if __name__ == "__main__":
    main()
