#!/usr/bin/env python3
"""Derives the expected reports in this folder from the rules of the report, independently of the
C++ code under test: a second, plain reading of the arithmetic and the layout, written out step by
step. Run it from this folder to check the files; `--write` rewrites them (LF line ends).

Integer rules: "\\" truncates towards zero and "mod" takes the sign of the dividend; "floor"
rounds down; the cases below stay far from the 16- and 32-bit limits (asserted).
"""
import sys


def tdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def tmod(a, b):
    return a - b * tdiv(a, b)


def in16(v):
    assert -32768 <= v <= 32767, v
    return v


def key_pages(count, page, length, overhead):
    per_page = in16(tdiv(in16(page - 12), in16(length + overhead)))
    pages = 2 * (count // per_page)  # floor
    if tmod(count, per_page) != 0:
        pages += 2
    return pages


def allocation_pages(total, page):
    divisor = in16(2 * (page - 8))
    quadruple = 4 * total
    assert -2**31 <= quadruple < 2**31
    units = tdiv(quadruple, divisor)
    if tmod(quadruple, divisor) != 0:
        units += 1
    return max(units, 2)


def cell(count, page, length, dup_keys, extra, key_count, index_pages):
    """(FileSize, SpareBytes); (0, 0) when the cell does not fit."""
    if length == 0 or page - 6 - 2 - extra < length + 8 * dup_keys:
        return 0, 0
    slot = length + 2 + 8 * dup_keys + extra
    per_page = tdiv(page - 6, slot)
    data = tdiv(count, per_page) + (1 if tmod(count, per_page) != 0 else 0)
    total = data + index_pages
    total = total + allocation_pages(total, page) + 2 + (key_count + 1)
    return total * page, tdiv((page - 6) - per_page * slot, per_page)


def field(width, value, marker=""):
    text = ("-" if value < 0 else " ") + str(abs(value))
    return (" " * width + marker + text)[-width:]


def table(count, size, variable, keys, offset):
    """keys: list of (length, duplicates); lines of one table, without line ends."""
    extra = 4 if variable else 0
    dup_keys = sum(1 for _, dup in keys if dup)
    lengths = [size + offset + j for j in range(5)]

    def row_cells(page):
        index = sum(key_pages(count, page, length, 12 if dup else 8) for length, dup in keys)
        return [cell(count, page, L, dup_keys, extra, len(keys), index) for L in lengths]

    rows = {512 * i: row_cells(512 * i) for i in range(1, 9)}
    best = [(999999999, 0)] * 5
    minimum = 999999999
    for page in sorted(rows):
        for j, (fsize, spare) in enumerate(rows[page]):
            if fsize == 0:  # does not fit (a fitting cell is never 0 bytes here)
                continue
            if best[j][0] > fsize or (best[j][0] == fsize and best[j][1] < spare):
                best[j] = (fsize, spare)
            minimum = min(minimum, fsize)

    lines = ["", "Block" + "".join("    " + field(7, L) + "    " for L in lengths)]
    for page in sorted(rows):
        line = field(5, page)
        for j, (fsize, spare) in enumerate(rows[page]):
            if fsize == minimum and spare == best[j][1]:
                marker = "*"
            elif fsize == best[j][0] and spare == best[j][1]:
                marker = "#"
            else:
                marker = " "
            line += field(11, fsize, marker) + field(4, spare)
        lines.append(line)
    lines.append("")
    answer = "Answer"
    for j, L in enumerate(lengths):
        proposed = L + best[j][1]
        answer += field(10, proposed) + field(4, proposed - size) + " "
    lines.append(answer)
    assert [len(x) for x in lines] == [0, 80] + [80] * 8 + [0, 81]
    return lines


def report(count, size, variable, keys, tables):
    lines = []
    for n in range(tables):
        lines += table(count, size, variable, keys, 5 * n)
    return "".join(line + "\n" for line in lines)


CASES = {
    # --count 1000 --size 100 --key 10
    "first_table.txt": (1000, 100, False, [(10, False)], 1),
    # the same with --next 2
    "three_tables.txt": (1000, 100, False, [(10, False)], 3),
    # --count 2000000 --size 3000 --key 10: ten-digit sizes and four-digit spares
    "wide_fields.txt": (2000000, 3000, False, [(10, False)], 1),
    # --count 2000 --size 1 --key 10: two rows tie in every column
    "ties.txt": (2000, 1, False, [(10, False)], 1),
    # --count 50000 --size 200 --type variable --key 10 --dup-key 24 --key 6 --next 1
    "three_keys_variable.txt": (50000, 200, True, [(10, False), (24, True), (6, False)], 2),
}

if __name__ == "__main__":
    write = "--write" in sys.argv
    ok = True
    for name, args in CASES.items():
        text = report(*args)
        if write:
            with open(name, "w", newline="\n") as f:
                f.write(text)
        else:
            with open(name, newline="\n") as f:
                same = f.read() == text
            print(("same     " if same else "DIFFERS  ") + name)
            ok = ok and same
    sys.exit(0 if ok else 1)
