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


class Site:
    """The static site served from its folder on 127.0.0.1, with every
    request it is asked logged."""

    def __init__(self, folder):
        self.requests = []
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                site.requests.append(self.path)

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
