#!/usr/bin/python3
"""The page in headless Firefox ESR, driven from outside through Firefox's
own remote protocol (Marionette), whose clicks and keys go through the
browser's input handling as a user's do: served and opened as a file, keys
compose and re-title the page exactly, the live region says what was
typed, a window moves by its title bar, closing it gives the focus back,
and Shift+Alt selects nothing where Alt alone selects the menu bar.

    firefox_test.py SITE-FOLDER
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile

from page_harness import Failure, Site, expect, free_port, wait_for


class Marionette:
    """The least client of Marionette's protocol: length-prefixed JSON."""

    def __init__(self, port):
        self.socket = wait_for("Firefox's remote protocol", lambda: socket.create_connection(("127.0.0.1", port)), 60)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # the server's greeting

    def receive(self):
        while b":" not in self.buffer:
            self.buffer += self.socket.recv(65536)
        length, _, rest = self.buffer.partition(b":")
        while len(rest) < int(length):
            rest += self.socket.recv(65536)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def call(self, command, parameters=None):
        self.next_id += 1
        message = json.dumps([0, self.next_id, command, parameters or {}]).encode()
        self.socket.sendall(str(len(message)).encode() + b":" + message)
        _, _, error, result = self.receive()
        if error:
            raise Failure(f"{command}: {error}")
        return result

    def element(self, id_):
        found = self.call("WebDriver:FindElement", {"using": "css selector", "value": f"#{id_}"})["value"]
        return next(iter(found.values()))

    def click(self, id_):
        self.call("WebDriver:ElementClick", {"id": self.element(id_)})

    def script(self, source, *args):
        return self.call("WebDriver:ExecuteScript", {"script": source, "args": list(args)})["value"]

    def text(self, id_):
        return self.script("return document.getElementById(arguments[0]).textContent", id_)

    def title(self):
        return self.call("WebDriver:GetTitle")["value"]

    def focused(self):
        return self.script("return document.activeElement.id")

    def keys(self, *steps):
        """Key actions: ("down", KEY) and ("up", KEY), in order."""
        actions = [{"type": "key" + kind.capitalize(), "value": key} for kind, key in steps]
        self.call("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.call("WebDriver:ReleaseActions")

    def drag(self, id_, dx, dy):
        """Drags by the title bar of the window ID_ with the mouse."""
        bar = self.call("WebDriver:FindElement", {"using": "css selector", "value": f"#{id_} .titlebar span"})["value"]
        origin = {"element-6066-11e4-a52e-4f735466cecf": next(iter(bar.values()))}
        actions = [{"type": "pointerMove", "origin": origin, "x": 0, "y": 0}, {"type": "pointerDown", "button": 0},
                   {"type": "pointerMove", "origin": "pointer", "x": dx, "y": dy}, {"type": "pointerUp", "button": 0}]
        self.call("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": actions}]})
        self.call("WebDriver:ReleaseActions")

    def corner(self, id_):
        return [round(v) for v in self.script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect(); return [r.left, r.top]", id_)]

    def ready(self):
        wait_for("the page's code", lambda: self.script("return !!(window.tipor3 && window.tipor3.ready)"), 20)


NBSP = "\u00a0"
ALT, SHIFT = "\ue00a", "\ue008"


def compose(browser):
    expect(browser.title() == f"tIPOR{NBSP}3.0{NBSP}BY{NBSP}MIRNEL", f"the page starts titled {browser.title()!r}")
    browser.click("Command1")   # Й
    wait_for("the title after Й", lambda: browser.title() == "q")
    browser.click("Command14")  # the space key
    browser.click("Command38")  # Я
    wait_for("the keystrokes after the space key and Я", lambda: browser.text("Label3") == "q  z")
    expect(browser.text("Label2") == "Й Я", f"the composed text reads {browser.text('Label2')!r}")
    expect(browser.title() == f"q{NBSP}{NBSP}z", f"the title reads {browser.title()!r}")
    browser.click("Command20")  # Ж
    wait_for("the live region's words", lambda: browser.text("announcer") == "Ж, ;")
    browser.click("Command40")  # CLEAN
    wait_for("the title after CLEAN", lambda: browser.title() == "" and browser.text("Label3") == "")
    print("ok: in Firefox, keys compose Cyrillic and the keystrokes, re-title the page with both spaces, the live "
          "region says 'Ж, ;', and CLEAN empties them")


def windows_and_keys(browser):
    browser.script("document.getElementById('Command5').focus()")
    browser.click("mnuHelp")
    browser.click("mnu2")  # Proga
    wait_for("the usage-help window", lambda: browser.focused() == "Form2_Command1")
    start = browser.corner("Form2")
    browser.drag("Form2", 50, 30)
    wait_for("the window dragged", lambda: browser.corner("Form2") == [start[0] + 50, start[1] + 30])
    browser.click("Form2_Command1")
    wait_for("the focus given back", lambda: browser.focused() == "Command5")
    browser.keys(("down", SHIFT), ("down", ALT), ("up", ALT), ("up", SHIFT))
    expect(browser.focused() == "Command5", f"Shift+Alt selected {browser.focused()!r}")
    browser.keys(("down", ALT), ("up", ALT))
    wait_for("Alt alone selecting the menu bar", lambda: browser.focused() == "mnuMMN")
    print("ok: in Firefox the usage-help window moves by its title bar, its OK gives the focus back, and Alt alone "
          "selects the menu bar where Shift+Alt does not")


def main():
    site = Site(sys.argv[1])
    port = free_port()
    with tempfile.TemporaryDirectory() as profile:
        # A new profile that reaches no other host on its own.
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in {"marionette.port": port, "browser.shell.checkDefaultBrowser": False,
                                "app.update.disabledForTesting": True, "datareporting.policy.dataSubmissionEnabled": False,
                                "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
                                "browser.safebrowsing.update.enabled": False, "extensions.update.enabled": False,
                                "browser.startup.homepage_override.mstone": "ignore",
                                "toolkit.telemetry.reportingpolicy.firstRun": False}.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        firefox = subprocess.Popen(["firefox-esr", "--headless", "--marionette", "--no-remote", "--profile", profile],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1"})
        try:
            browser = Marionette(port)
            browser.call("WebDriver:NewSession", {"capabilities": {}})
            browser.call("WebDriver:Navigate", {"url": site.origin + "/"})
            browser.ready()
            compose(browser)
            windows_and_keys(browser)
            # Opened as a file, from a copy of the page alone.
            with tempfile.TemporaryDirectory() as elsewhere:
                copy = os.path.join(elsewhere, "tipor3.html")
                shutil.copyfile(os.path.join(sys.argv[1], "index.html"), copy)
                browser.call("WebDriver:Navigate", {"url": "file://" + copy})
                browser.ready()
                browser.click("Command1")
                wait_for("the title after Й, opened as a file", lambda: browser.title() == "q")
            print("ok: in Firefox a copy of the page opened as a file works")
            browser.call("WebDriver:DeleteSession")
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            firefox.terminate()
            try:
                firefox.wait(10)
            except subprocess.TimeoutExpired:
                firefox.kill()
            site.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
