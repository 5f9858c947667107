#!/usr/bin/python3
"""Makes the page one file that opens from a server, from a sub-path and as
a file: the markup written from the layout, with the display font and the
icon as data URLs, the guard and the program inlined, and a
Content-Security-Policy that allows exactly those scripts and that style.

    assemble_page.py MARKUP GUARD SCRIPT FONT ICON OUTPUT
"""

import base64
import hashlib
import sys


def data_url(path, kind):
    with open(path, "rb") as f:
        return f"data:{kind};base64," + base64.b64encode(f.read()).decode("ascii")


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def between(text, start, end):
    first = text.index(start) + len(start)
    return text[first:text.index(end, first)]


def main(markup, guard, script, font, icon, output):
    with open(markup, encoding="utf-8") as f:
        page = f.read()
    with open(guard, encoding="utf-8") as f:
        guard_text = f.read()
    with open(script, encoding="utf-8") as f:
        script_text = f.read()
    if "</script" in script_text or "</script" in guard_text:
        sys.exit("a script holds the end of a script element")
    page = page.replace("@FONT@", data_url(font, "font/woff2")).replace("@ICON@", data_url(icon, "image/png"))
    page = page.replace("@GUARD@", guard_text).replace("@SCRIPT@", script_text)
    style = between(page, "<style>", "</style>")
    # The program's WebAssembly is inside it, which its code reads through
    # a fetch of its data URL.
    policy = ("default-src 'none'; "
              f"script-src 'wasm-unsafe-eval' {digest(guard_text)} {digest(script_text)}; "
              f"style-src {digest(style)}; font-src data:; img-src data:; connect-src data:; "
              "base-uri 'none'; form-action 'none'")
    page = page.replace("@CSP@", policy)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
