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


def format95_table(count, size, keys, offset):
    """The estimate of a 9.5 file (keys: lengths of keys without duplicates): pages of 1024 to
    16384 bytes, a 10-byte data page header, 2 directory pages, records of at least 4 bytes, and
    at most the logical pages of its records a page; wider fields, a first line that names the
    format and its inputs, "-" in the "Answer" line where a column has no best cell, and a line
    "Most": the most records a column's marked cells hold within the largest file."""
    lengths = [size + offset + j for j in range(5)]

    def largest(page, per_page):
        steps = [(2048, 1), (1024, 2), (512, 4), (256, 8), (128, 16), (64, 32), (32, 64),
                 (16, 128), (0, 256)]
        pages = next(m for start, m in steps if per_page >= start) * 2**20
        return min(256 * 2**30, pages * page)

    def one(page, L, records):
        """(FileSize, SpareBytes, within the largest file) of one cell with this many records."""
        slot = L + 2
        if L < 4 or slot > page - 10 or any((page - 12) // (k + 8) < 8 for k in keys):
            return 0, 0, False
        index = sum(2 * -(-records // ((page - 12) // (k + 8))) for k in keys)
        per_page = (page - 10) // slot
        data = -(-records // per_page)
        total = data + index
        total += max(2, -(-4 * total // (2 * (page - 8)))) + 2 + (len(keys) + 1) + 2
        return total * page, ((page - 10) - per_page * slot) // per_page, \
            total * page <= largest(page, per_page)

    def most(page, L):
        """The most records within the largest file: a plain binary search over the count."""
        within, beyond = 0, 2**53
        while beyond - within > 1:
            middle = (within + beyond) // 2
            if one(page, L, middle)[2]:
                within = middle
            else:
                beyond = middle
        return within

    def grouped(n):
        return f"{n:,}"

    pages = [1024, 2048, 4096, 8192, 16384]
    rows = {}
    for page in pages:
        rows[page] = [one(page, L, count) for L in lengths]
    best, minimum = [None] * 5, None
    for page in pages:
        for j, (fsize, spare, within) in enumerate(rows[page]):
            if fsize == 0 or not within:
                continue
            if best[j] is None or best[j][0] > fsize or (best[j][0] == fsize and best[j][1] < spare):
                best[j] = (fsize, spare)
            minimum = fsize if minimum is None else min(minimum, fsize)
    words = ("key " if len(keys) == 1 else "keys ") + ", ".join(str(k) for k in keys) \
        if keys else "no keys"
    inputs = f"File format 9.5: {grouped(count)} records of {grouped(size)} bytes, fixed length; "
    lines = ["", inputs + words, "Block " + "".join(field(15, L) + " " * 6 for L in lengths)]
    most_of_column = [None] * 5
    for page in pages:
        line = field(6, page)
        for j, (fsize, spare, within) in enumerate(rows[page]):
            marker = " "
            if fsize and not within:
                marker = "!"
            elif fsize and best[j] and fsize == minimum and spare == best[j][1]:
                marker = "*"
            elif fsize and best[j] and (fsize, spare) == best[j]:
                marker = "#"
            if marker in ("*", "#"):
                most_of_column[j] = max(most_of_column[j] or 0, most(page, lengths[j]))
            line += field(15, fsize, marker) + field(6, spare)
        lines.append(line)
    lines.append("")
    answer = "Answer"
    for j, L in enumerate(lengths):
        if best[j] is None:
            answer += " " * 14 + "-" + " " * 5 + "-"
        else:
            proposed = L + best[j][1]
            answer += field(15, proposed) + field(6, proposed - size)
    lines.append(answer)
    lines.append("Most  " + "".join(
        ("-" if m is None else grouped(m)).rjust(15) + " " * 6 for m in most_of_column))
    assert [len(x) for x in lines[2:]] == [111] * 6 + [0, 111, 111] and len(lines[1]) <= 111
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

# Files of the 9.5 format: (count, size, key lengths) of one table.
FORMAT_CASES = {
    # --file-format 9.5 --count 1000 --size 100 --key 10
    "format_95_first_table.txt": (1000, 100, [10]),
}

if __name__ == "__main__":
    write = "--write" in sys.argv
    ok = True
    texts = {name: report(*args) for name, args in CASES.items()}
    texts.update({name: format95_table(*args, 0) for name, args in FORMAT_CASES.items()})
    for name, text in texts.items():
        if write:
            with open(name, "w", newline="\n") as f:
                f.write(text)
        else:
            with open(name, newline="\n") as f:
                same = f.read() == text
            print(("same     " if same else "DIFFERS  ") + name)
            ok = ok and same
    sys.exit(0 if ok else 1)
