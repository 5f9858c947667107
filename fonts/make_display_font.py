#!/usr/bin/python3
"""Builds the display font "Zanesennyj" from DejaVu Sans.

Tipor3 keeps its Cyrillic captions as Windows-1251 byte codes and shows each
byte as the Latin-1 character of the same code.  The display font therefore
draws the Cyrillic letter of code N at code point U+00N: U+00C0..U+00FF carry
the glyphs of U+0410..U+044F (А..я), and ASCII stays as DejaVu Sans draws it.

Usage: make_display_font.py SOURCE.ttf OUTPUT.ttf LICENCE.txt
"""

import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Zanesennyj"
STYLE = "Regular"

ASCII = range(0x20, 0x7F)
WIN1251_LETTERS = range(0xC0, 0x100)
CYRILLIC_A = 0x0410

# Name IDs 0, 13 and 14 (copyright, licence, licence URL) must stay: DejaVu's
# licence allows modified fonts only with these notices intact.
NEW_NAMES = {
    1: FAMILY,
    2: STYLE,
    3: f"{FAMILY} {STYLE}; derived from DejaVu Sans",
    4: FAMILY,
    6: FAMILY,
}
DROPPED_NAMES = (16, 17)


def remap_cyrillic(font: TTFont) -> None:
    cmap = font["cmap"]
    cmap.tables = [t for t in cmap.tables if t.isUnicode()]
    for table in cmap.tables:
        for code in WIN1251_LETTERS:
            table.cmap[code] = table.cmap[CYRILLIC_A + code - 0xC0]


def keep_only_needed_glyphs(font: TTFont) -> None:
    # DejaVu's FontForge timestamp table cannot be subset; dropping it is fine.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(ASCII) + list(WIN1251_LETTERS))
    subsetter.subset(font)


def rename(font: TTFont) -> None:
    name = font["name"]
    for name_id in DROPPED_NAMES:
        name.removeNames(nameID=name_id)
    for name_id, text in NEW_NAMES.items():
        name.removeNames(nameID=name_id)
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)


def licence_text(font: TTFont) -> str:
    name = font["name"]
    copyright_notice = name.getDebugName(0) or ""
    licence = name.getDebugName(13) or ""
    url = name.getDebugName(14) or ""
    return (
        f"The font {FAMILY} (font.ttf) is derived from DejaVu Sans: its Cyrillic\n"
        "letters are placed at the code points U+00C0..U+00FF.\n\n"
        f"{copyright_notice.strip()}\n\n{licence.strip()}\n\n{url.strip()}\n"
    )


def main(argv: list[str]) -> int:
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, output, licence = argv[1:]
    # A fixed timestamp keeps the build reproducible.
    font = TTFont(source, recalcTimestamp=False)
    remap_cyrillic(font)
    keep_only_needed_glyphs(font)
    rename(font)
    font.save(output, reorderTables=True)
    with open(licence, "w", encoding="utf-8") as out:
        out.write(licence_text(font))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
