#!/usr/bin/python3
"""Damages a TrueType font behind checksums made to match, as a careless
tool or a bad copy might leave it: the table directory and every table's
checksum agree, but the font draws nothing.

    damage_font.py FONT OUTPUT glyphs|loca|cmap

glyphs: every glyph's outline zeroed; loca: every glyph's place made
empty; cmap: no character map left for Unicode.
"""

import struct
import sys


def checksum(table):
    padded = table + b"\0" * (-len(table) % 4)
    return sum(struct.unpack(f">{len(padded) // 4}I", padded)) & 0xFFFFFFFF


def main(source, output, kind):
    with open(source, "rb") as f:
        data = bytearray(f.read())
    records = {}
    for i in range(struct.unpack(">H", data[4:6])[0]):
        record = 12 + 16 * i
        offset, length = struct.unpack(">II", data[record + 8:record + 16])
        records[bytes(data[record:record + 4]).decode("latin-1")] = (record, offset, length)
    name = {"glyphs": "glyf", "loca": "loca", "cmap": "cmap"}[kind]
    record, offset, length = records[name]
    if kind in ("glyphs", "loca"):
        data[offset:offset + length] = bytes(length)
    else:
        for i in range(struct.unpack(">H", data[offset + 2:offset + 4])[0]):
            data[offset + 4 + 8 * i:offset + 8 + 8 * i] = struct.pack(">HH", 1, 99)
    data[record + 4:record + 8] = struct.pack(">I", checksum(bytes(data[offset:offset + length])))
    with open(output, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
