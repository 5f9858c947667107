#!/usr/bin/python3
"""Measures what a user meets on a first visit to the web page: each load in
a new headless Chromium with an empty profile (nothing cached), the page
against a static HTML page of the same 38 keys with the display font as a
file of its own, loaded in turn, on loopback and through the browser's
network emulation at 150 ms round trip and 1.6 Mbit/s.  A third page, the
page's own document without its scripts and templates, shows what drawing
its main window costs by itself.  For each it prints the medians of the
first contentful paint and of the moment the keys are readable (Й on screen
with its font loaded), their ratios to the static page (of the medians, and
the median of each round's own), and the weight of the page, gzipped.

    web_bench.py SITE-FOLDER [ROUNDS]    (9 rounds unless given)
"""

import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile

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

# Runs in every document before its own scripts: notes the frame in which
# the first key shows in the display font.
WATCH = """
(() => {
    const look = () => {
        const key = document.querySelector('button[lang=ru]');
        if (key && document.fonts.check('27px Zanesennyj', 'Й')) { window.__readable = performance.now(); return; }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
})();
"""

SLOW = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 1.6e6 / 8}


def static_page(folder, font):
    buttons = []
    for top, left, letters in ROWS:
        for i, letter in enumerate(letters):
            buttons.append(f'<button lang="ru" style="left:{left + 48 * i}px;top:{top + 19}px">{letter}</button>')
    for left, mark, width in ((40, "!", 41), (88, ";", 41), (136, " ", 377), (520, "?", 41), (568, ",", 41)):
        buttons.append(f'<button class="b" style="left:{left}px;top:{219}px;width:{width}px">{mark}</button>')
    with open(os.path.join(folder, "static.html"), "w", encoding="utf-8") as f:
        f.write(STATIC.format(buttons="\n".join(buttons)))
    shutil.copyfile(font, os.path.join(folder, "zanesennyj.woff2"))


def window_alone(folder):
    """The page's document as it arrives, without its scripts, templates and
    the sentence for browsers without them: its main window, drawn by the
    browser alone."""
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        page = f.read()
    for element in ("script", "template", "noscript"):
        page = re.sub(rf"<{element}[ >].*?</{element}>\n?", "", page, flags=re.S)
    with open(os.path.join(folder, "window.html"), "w", encoding="utf-8") as f:
        f.write(page)


def first_visit(url, work, network):
    """Milliseconds from navigation to the first contentful paint and to readable keys, in a new browser."""
    profile = tempfile.mkdtemp(dir=work)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in chromium_flags(profile):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        if network:
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", network)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        driver.get(url)
        paint = wait_for("the first paint", lambda: driver.execute_script(
            "const p = performance.getEntriesByName('first-contentful-paint')[0]; return p ? p.startTime : 0"), 30)
        readable = wait_for("readable keys", lambda: driver.execute_script("return window.__readable || 0"), 30)
        return paint, readable
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def report(name, page, static, window):
    for what, index in (("first contentful paint", 0), ("keys readable", 1)):
        s = [v[index] for v in static]
        line = f"  {name:9} {what:22} static {statistics.median(s):7.1f} ms"
        for label, loads in (("page", page), ("window alone", window)):
            p = [v[index] for v in loads]
            paired = statistics.median(a / b for a, b in zip(p, s))
            line += (f"  {label} {statistics.median(p):7.1f} ms ratio {statistics.median(p) / statistics.median(s):.2f}"
                     f" (paired {paired:.2f})")
        print(line)


def main():
    site_folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    # The static page's font: the page's own, as the web build makes it beside the site.
    font = os.path.join(site_folder, "..", "fontgen", "zanesennyj.woff2")
    with tempfile.TemporaryDirectory() as work:
        site = os.path.join(work, "site")
        shutil.copytree(site_folder, site)
        static_page(site, font)
        window_alone(site)
        server = Site(site)
        results = {}
        try:
            for network_name, network in (("loopback", None), ("slow", SLOW)):
                page, static, window = [], [], []
                for i in range(rounds):
                    order = [(page, "/"), (static, "/static.html"), (window, "/window.html")]
                    if i % 2:
                        order.reverse()
                    for into, path in order:
                        into.append(first_visit(server.origin + path, work, network))
                results[network_name] = (page, static, window)
        finally:
            server.close()
    print(f"first visits, nothing cached, median of {rounds} interleaved loads each, headless Chromium "
          "(slow: 150 ms round trip, 1.6 Mbit/s):")
    for network_name, (page, static, window) in results.items():
        report(network_name, page, static, window)
    print("  goals for readable keys: at most 1.20 on loopback, at most 1.00 on the slow network")
    with open(os.path.join(site_folder, "index.html"), "rb") as f:
        size = len(gzip.compress(f.read(), 9))
    with open(font, "rb") as f:
        static_font = len(gzip.compress(f.read(), 9))
    print(f"the page is one file of {size / 1000:.1f} kB gzip -9 (goal: at most 100 kB); the static page's "
          f"font alone {static_font / 1000:.1f} kB")


if __name__ == "__main__":
    main()
