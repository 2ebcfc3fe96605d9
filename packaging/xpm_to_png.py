#!/usr/bin/env python3
"""Writes the PNG of an XPM picture, for the hicolor icon theme.

Usage: xpm_to_png.py INPUT.xpm OUTPUT.png

The windows carry their icon as an XPM; desktops want a PNG. This reads the XPM's strings
(values, colours, pixels), takes colours written as #RRGGBB or None (transparent), and
writes an 8-bit RGBA PNG with no time stamp or other text, so that the same XPM always gives
the same bytes.
"""
import re
import struct
import sys
import zlib


def read_xpm(text):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', re.sub(r"/\*.*?\*/", "", text, flags=re.S))
    width, height, colours, chars = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1:1 + colours]:
        key, visuals = entry[:chars], entry[chars:].split()
        # The visual of colour displays: the value after "c".
        value = visuals[visuals.index("c") + 1]
        if value.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            raise ValueError(f"colour {value!r}: only #RRGGBB and None are read")
    rows = strings[1 + colours:1 + colours + height]
    if len(rows) != height or any(len(row) != width * chars for row in rows):
        raise ValueError("the pixel rows do not match the stated width and height")
    pixels = [[palette[row[x * chars:(x + 1) * chars]] for x in range(width)] for row in rows]
    return width, height, pixels


def png_bytes(width, height, pixels):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="ascii") as xpm:
        width, height, pixels = read_xpm(xpm.read())
    with open(target, "wb") as png:
        png.write(png_bytes(width, height, pixels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
