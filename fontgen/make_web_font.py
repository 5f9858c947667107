#!/usr/bin/python3
"""Makes the web page's display font from the display font.

The desktop's display font draws the Cyrillic letters at U+00C0..U+00FF, the
code points of their Windows-1251 codes.  The page shows real Cyrillic text,
so its copy draws them at U+0410..U+044F instead, and is packed as WOFF2.

Usage: make_web_font.py DISPLAY-FONT.ttf OUTPUT.woff2
"""

import sys

from fontTools.ttLib import TTFont

WIN1251_LETTERS = range(0xC0, 0x100)
CYRILLIC_A = 0x0410


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    font = TTFont(sys.argv[1])
    for table in font["cmap"].tables:
        for code in WIN1251_LETTERS:
            glyph = table.cmap.pop(code, None)
            if glyph is not None:
                table.cmap[CYRILLIC_A + code - 0xC0] = glyph
    font.flavor = "woff2"
    font.save(sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
