#!/usr/bin/python3
"""The page in headless Firefox ESR, driven from outside through Firefox's
own remote protocol (Marionette), whose clicks go through the browser's
input handling as a user's do: keys compose and re-title the page.

    firefox_test.py SITE-FOLDER
"""

import json
import os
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
            wait_for("the keys on the page", lambda: browser.element("Command1"))
            expect(browser.title() == "tIPOR 3.0 BY MIRNEL", f"the page starts titled {browser.title()!r}")
            browser.click("Command1")   # Й
            wait_for("the title after Й", lambda: browser.title() == "q")
            browser.click("Command14")  # the space key
            browser.click("Command38")  # Я
            wait_for("the keystrokes after the space key and Я", lambda: browser.text("Label3") == "q  z")
            expect(browser.text("Label2") == "Й Я", f"the composed text reads {browser.text('Label2')!r}")
            expect(browser.title().replace(" ", "") == "qz", f"the title reads {browser.title()!r}")
            browser.click("Command40")  # CLEAN
            wait_for("the title after CLEAN", lambda: browser.title() == "" and browser.text("Label3") == "")
            print("ok: in Firefox, keys compose Cyrillic and the keystrokes, re-title the page, and CLEAN empties them")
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
