#!/usr/bin/env python3
"""The desktop's icons are the windows' picture.

Usage: check_icons.py XPM_TO_PNG WINDOW_XPM ICON_PNG ICON_SVG WINDOW_PNG_64

- the converter writes the pixels of a small XPM exactly (a case written out here);
- the committed 32 x 32 PNG holds every pixel of the windows' XPM;
- the scalable SVG, drawn by hand, rendered at 32 x 32 pixels by librsvg, gives the same
  colour as the XPM in at least 90 % of the pixels (the rest are edges of curves, which a
  renderer smooths and a pixel picture cannot);
- the windows' 64 x 64 picture is the SVG rendered at that size by librsvg: nearly every pixel
  the same (another version of librsvg may smooth an edge a little differently).
"""
import importlib.util
import struct
import subprocess
import sys
import tempfile
import zlib

SMALL_XPM = '''/* XPM */
static const char *small[] = {
"3 2 3 1",
"  c None",
". c #FF8000",
"X c #00007f",
" .X",
"X. "};
'''
# Row by row, (red, green, blue, alpha): None is transparent black.
SMALL_PIXELS = [[(0, 0, 0, 0), (255, 128, 0, 255), (0, 0, 127, 255)],
                [(0, 0, 127, 255), (255, 128, 0, 255), (0, 0, 0, 0)]]
MOST_DIFFERENT = 0.10
# Of the 64 x 64 picture against a fresh rendering: the share of pixels that may differ, and by
# how much in a channel at most before a pixel counts as different.
MOST_DIFFERENT_RENDERED = 0.01
CHANNEL_TOLERANCE = 16


def read_png(path):
    """Width, height and RGBA rows of an 8-bit RGBA PNG, with the row filters undone."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    at, compressed = 8, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), f"{path}: not 8-bit RGBA"
        elif kind == b"IDAT":
            compressed += body
    raw, stride = zlib.decompress(compressed), width * 4
    rows, above = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = above[i], above[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
        above = line
    return width, height, rows


def alike(painted, rendered):
    """Both transparent, or both opaque in nearly the same colour."""
    if painted[3] == 0:
        return rendered[3] < 128
    return rendered[3] >= 128 and max(abs(painted[i] - rendered[i]) for i in range(3)) < 64


def main():
    converter_path, window_xpm, icon_png, icon_svg, window_png_64 = sys.argv[1:6]
    module_spec = importlib.util.spec_from_file_location("xpm_to_png", converter_path)
    converter = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(converter)
    failures = []

    with tempfile.TemporaryDirectory() as scratch:
        with open(f"{scratch}/small.xpm", "w", encoding="ascii") as small:
            small.write(SMALL_XPM)
        subprocess.run([sys.executable, converter_path, f"{scratch}/small.xpm",
                        f"{scratch}/small.png"], check=True)
        if read_png(f"{scratch}/small.png") != (3, 2, SMALL_PIXELS):
            failures.append("the converter does not write the small XPM's pixels")

        width, height, painted = converter.read_xpm(open(window_xpm, encoding="ascii").read())
        if (width, height) != (32, 32):
            failures.append(f"the window icon is {width} x {height}, not 32 x 32")
        if read_png(icon_png) != (width, height, painted):
            failures.append(f"{icon_png} does not hold the pixels of {window_xpm}")

        subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height),
                        "--output", f"{scratch}/svg.png", icon_svg], check=True)
        _, _, rendered = read_png(f"{scratch}/svg.png")
        different = sum(not alike(painted[y][x], rendered[y][x])
                        for y in range(height) for x in range(width))
        share = different / (width * height)
        print(f"the scalable icon at {width} x {height} differs from the window icon in "
              f"{different} of {width * height} pixels ({share:.1%})")
        if share > MOST_DIFFERENT:
            failures.append(f"the scalable icon is not the window icon's picture: more than "
                            f"{MOST_DIFFERENT:.0%} of its pixels differ")

        subprocess.run(["rsvg-convert", "--width", "64", "--height", "64",
                        "--output", f"{scratch}/svg64.png", icon_svg], check=True)
        _, _, rendered = read_png(f"{scratch}/svg64.png")
        width, height, committed = read_png(window_png_64)
        if (width, height) != (64, 64):
            failures.append(f"{window_png_64} is {width} x {height}, not 64 x 64")
        else:
            different = sum(
                max(abs(a - b) for a, b in zip(committed[y][x], rendered[y][x])) > CHANNEL_TOLERANCE
                for y in range(64) for x in range(64))
            print(f"{window_png_64} differs from the scalable icon at 64 x 64 in {different} "
                  f"of {64 * 64} pixels")
            if different > MOST_DIFFERENT_RENDERED * 64 * 64:
                failures.append(f"{window_png_64} is not the scalable icon drawn at 64 x 64: "
                                f"{different} pixels differ")

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
