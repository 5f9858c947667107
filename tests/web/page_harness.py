"""What the page's tests share: the site served on loopback, and a headless
browser driven from outside, as a user's clicks and keys reach a page."""

import functools
import http.server
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys


class Site:
    """The static site served from its folder on 127.0.0.1, with every
    request it is asked logged.  With HOLD (a byte count and an event) the
    page's first bytes are sent at once and the rest once the event is set,
    as a slow network would deliver them."""

    def __init__(self, folder, hold=None):
        self.requests = []
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                site.requests.append(self.path)

            def do_GET(self):
                if hold is None or self.path not in ("/", "/index.html"):
                    return super().do_GET()
                with open(os.path.join(folder, "index.html"), "rb") as f:
                    body = f.read()
                cut, go_on = hold
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[:cut])
                self.wfile.flush()
                go_on.wait(30)
                self.wfile.write(body[cut:])

        handler = functools.partial(Handler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def as_root():
    return hasattr(os, "geteuid") and os.geteuid() == 0


def chromium_flags(profile):
    """Headless Chromium with a new, empty profile that reaches no other
    host on its own."""
    flags = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-default-apps", "--window-size=800,640",
             f"--user-data-dir={profile}"]
    # Chromium starts as root only without its sandbox; users are not root.
    if as_root():
        flags.append("--no-sandbox")
    return flags


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Failure(Exception):
    pass


def wait_for(what, check, seconds=10.0):
    """Waits for CHECK to hold, for at most SECONDS; fails saying WHAT."""
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        try:
            last = check()
            if last:
                return last
        except Exception as error:  # an element not there yet
            last = error
        time.sleep(0.05)
    raise Failure(f"{what}: still {last!r}")


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Page:
    """The page in headless Chromium, driven through WebDriver with real input events."""

    def __init__(self, site, profile, url=None, flags=(), ready=True, load_strategy="normal"):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        options.page_load_strategy = load_strategy
        for flag in list(chromium_flags(profile)) + list(flags):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.site = site
        self.driver.get(url or site.origin + "/")
        if ready:
            self.wait_until_ready()

    def wait_until_ready(self):
        """The page's code has bound itself to the document."""
        wait_for("the page's code", lambda: self.driver.execute_script(
            "return !!(window.tipor3 && window.tipor3.ready)"), 20)

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def click(self, id_):
        """A real click, pointer moved onto the element's middle and pressed."""
        ActionChains(self.driver).move_to_element(self.element(id_)).click().perform()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt_alone(self):
        ActionChains(self.driver).key_down(Keys.ALT).key_up(Keys.ALT).perform()

    def text(self, id_):
        return self.driver.execute_script("return document.getElementById(arguments[0]).textContent", id_)

    def shown(self, id_):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); return !!e && e.getClientRects().length > 0", id_)

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def title(self):
        return self.driver.title

    def background(self, id_):
        return self.driver.execute_script(
            "return getComputedStyle(document.getElementById(arguments[0])).backgroundColor", id_)

    def window_at(self, x, y):
        """The id of the page's window the user sees at X, Y."""
        return self.driver.execute_script(
            "const e = document.elementFromPoint(arguments[0], arguments[1]); const w = e && e.closest('dialog');"
            "return w ? w.id : null", x, y)

    def visible_point(self, id_):
        """A point of the window ID_ that no other window covers."""
        return self.driver.execute_script("""
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            for (let y = r.top + 30; y < r.bottom - 2; y += 6)
                for (let x = r.left + 4; x < r.right - 4; x += 6) {
                    const e = document.elementFromPoint(x, y);
                    if (e && e.closest('dialog') && e.closest('dialog').id === arguments[0] && !e.closest('button'))
                        return [x, y];
                }
            return null;""", id_)

    def on_top(self, x_id):
        """The ids of the element the user sees at the middle of X_ID's place and of its parents."""
        return self.driver.execute_script("""
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            const ids = [];
            for (let e = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2); e; e = e.parentElement)
                if (e.id) ids.push(e.id);
            return ids;""", x_id)


def chromium_page(site, profile, **options):
    return Page(site, profile, **options)
