#!/usr/bin/python3
"""Builds the display font "Zanesennyj" from Liberation Sans.

Tipor3 keeps its Cyrillic captions as Windows-1251 byte codes and shows each
byte as the Latin-1 character of the same code.  The display font therefore
draws the Cyrillic letter of code N at code point U+00N: U+00C0..U+00FF carry
the glyphs of U+0410..U+044F (А..я), and ASCII stays as the source draws it.
Liberation Sans has Arial's metrics, for which the windows are laid out.

Usage: make_display_font.py SOURCE.ttf SOURCE-COPYRIGHT OUTPUT.ttf LICENCE.txt
SOURCE-COPYRIGHT is Debian's copyright file of the source font, whose
SIL-OFL-1.1 paragraph holds the licence text that must go with the font.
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

# Name IDs 0, 13 and 14 (copyright, licence, licence URL) stay: the OFL asks
# for the copyright notice and the licence with every copy.  "Liberation" is
# a Reserved Font Name, so no name a user sees carries it.
NEW_NAMES = {
    1: FAMILY,
    2: STYLE,
    3: f"{FAMILY} {STYLE}",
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
    # The FontForge timestamp table cannot be subset; dropping it is fine.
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


def ofl_text(debian_copyright: str) -> str:
    """The licence text of the License: SIL-OFL-1.1 paragraph, unfolded."""
    lines = []
    inside = False
    for line in debian_copyright.splitlines():
        if line.startswith("License:"):
            inside = line.split(":", 1)[1].strip() == "SIL-OFL-1.1"
            continue
        if not inside:
            continue
        if not line.startswith(" "):
            break
        body = line[1:]
        lines.append("" if body.strip() == "." else body)
    if not lines:
        raise SystemExit("no SIL-OFL-1.1 licence text in the source's copyright file")
    # The file spells the definition's two dashes as question marks.
    return "\n".join(lines).replace(" ? ", " \u2014 ").replace(" ?\n", " \u2014\n").strip() + "\n"


def copyright_notice(debian_copyright: str) -> str:
    """The Copyright field of the first Files paragraph, with its Reserved Font Names."""
    lines = []
    inside = False
    for line in debian_copyright.splitlines():
        if line.startswith("Copyright:"):
            inside = True
            first = line.split(":", 1)[1].strip()
            if first:
                lines.append(first)
            continue
        if inside:
            if not line.startswith(" "):
                break
            lines.append(line.strip())
    if not lines:
        raise SystemExit("no copyright notice in the source's copyright file")
    return "\n".join(lines)


def licence_text(notice: str, ofl: str) -> str:
    return (
        f"The font {FAMILY} (font.ttf) is a Modified Version of Liberation Sans:\n"
        "its Cyrillic letters are placed at the code points U+00C0..U+00FF.\n\n"
        f"{notice}\n\n{ofl}"
    )


def main(argv: list[str]) -> int:
    if len(argv) != 5:
        print("usage: make_display_font.py SOURCE.ttf SOURCE-COPYRIGHT OUTPUT.ttf LICENCE.txt", file=sys.stderr)
        return 2
    source, source_copyright, output, licence = argv[1:]
    with open(source_copyright, encoding="utf-8", errors="replace") as text:
        debian_copyright = text.read()
    notice = copyright_notice(debian_copyright)
    ofl = ofl_text(debian_copyright)
    # A fixed timestamp keeps the build reproducible.
    font = TTFont(source, recalcTimestamp=False)
    remap_cyrillic(font)
    keep_only_needed_glyphs(font)
    rename(font)
    font.save(output, reorderTables=True)
    with open(licence, "w", encoding="utf-8") as out:
        out.write(licence_text(notice, ofl))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
