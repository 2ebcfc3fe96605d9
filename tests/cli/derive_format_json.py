#!/usr/bin/env python3
"""Compares `vandrel-report --output json` of the file formats with a second, plain derivation of
the format estimate, written from the README's "File formats" and nothing of the C++ code: over
random inputs drawn with a fixed seed, every format and every format input, it checks every cell,
every row's PageSize and IndexPages, the best cells, the proposed lengths, and which tables are
refused (exit status 3) or are a usage error (exit status 2).

Members of the JSON that this derivation does not know are ignored, so that members added later
do not fail it; what it knows must be there and agree.

Usage: derive_format_json.py VANDREL_REPORT [--cases N] [--seed S] [--jobs J]
"""
import argparse
import concurrent.futures
import json
import os
import random
import subprocess
import sys

MOST_INT64 = 2**63 - 1
MOST_RECORDS = 2**53 - 1
# The most records a file of any of these formats holds: "up to 4 billion records", counted in
# 32 bits.
MOST_FILE_RECORDS = 2**32 - 1
MOST_RECORD_SIZE = 65535
GIB = 2**30
M = 2**20

# The README's table of formats: page sizes, data page header, bytes a variable-length record
# adds, records a page at most (None: no cap), largest file; the formats up to 9.0 also bound
# the keys by the key segments of the page size, and 8.x and later have 2 directory pages.
CLASSIC_PAGES = [512 * i for i in range(1, 9)]
FORMATS = {
    "6.x": dict(pages=CLASSIC_PAGES, header=6, variable=8, cap=None, largest=4 * GIB,
                segments=True, directory=0),
    "7.x": dict(pages=CLASSIC_PAGES, header=6, variable=8, cap=256, largest=64 * GIB,
                segments=True, directory=0),
    "8.x": dict(pages=CLASSIC_PAGES, header=8, variable=10, cap=256, largest=64 * GIB,
                segments=True, directory=2),
    "9.0": dict(pages=CLASSIC_PAGES, header=8, variable=10, cap=256, largest=128 * GIB,
                segments=True, directory=2),
    "9.5": dict(pages=[1024, 2048, 4096, 8192, 16384], header=10, variable=10, cap=None,
                largest=256 * GIB, segments=False, directory=2),
}
KEY_SEGMENTS = {512: 8, 1024: 23, 1536: 24, 2048: 54, 2560: 54, 3072: 54, 3584: 54, 4096: 119}
# The most reserved duplicate pointers: room for a record in the format's largest page.
MOST_RESERVED = {"6.x": 510, "7.x": 510, "8.x": 510, "9.0": 510, "9.5": 2046}


def ceil_div(a, b):
    return -(-a // b)


def logical_pages(per_page):
    """The most logical pages of a 9.5 file by the records of a data page."""
    for least, pages in [(2048, 1), (1024, 2), (512, 4), (256, 8), (128, 16), (64, 32), (32, 64),
                         (16, 128), (0, 256)]:
        if per_page >= least:
            return pages * M
    raise AssertionError(per_page)


def largest_file(name, page, per_page):
    fmt = FORMATS[name]
    if name == "9.5":
        return min(fmt["largest"], logical_pages(per_page) * page)
    return fmt["largest"]


# --- The parts that the format JSON's next changes touch: switch these when they land. ---

def shortest_fitting_record():
    """The shortest record length that can fit a data page: the guides' shortest record."""
    return 4


def row_index_pages(pages, every_key_indexable):
    """A row's IndexPages as the JSON writes it: None (null) where some key has no index at the
    page size, because it has fewer than 8 entries a page or the keys pass the segments."""
    return pages if every_key_indexable else None


def proposed_values(length, size, best):
    """A column's ProposedLength and ProposedDifference: its length plus the best cell's spare
    bytes; (None, None) without a best cell, where the column proposes nothing."""
    if best is None:
        return None, None
    proposed = length + best[1]
    return proposed, proposed - size


# --- The estimate of one table. ---

def record_overhead(inp):
    """Bytes every record adds to its length in a data page."""
    fmt = FORMATS[inp["format"]]
    linked = sum(1 for kind, _, _ in inp["keys"] if kind == "linked")
    overhead = 2 + 8 * linked + 8 * inp["reserved"] + 8 * inp["system"]
    if inp["variable"]:
        overhead += fmt["variable"]
        if inp["truncation"]:
            overhead += 4 if inp["vats"] else 2
    return overhead


def index_row(inp, page):
    """(IndexPages, every key indexable, keys within the page's segments) at one page size."""
    fmt = FORMATS[inp["format"]]
    pages, indexable = 0, True
    for kind, length, distinct in inp["keys"]:
        per_page = (page - 12) // (length + (12 if kind == "linked" else 8))
        if per_page < 8:
            indexable = False
        # A key whose distinct values were given keeps them, or fewer with fewer records.
        entries = (min(distinct, inp["count"]) if kind == "linked" and distinct is not None
                   else inp["count"])
        pages += 2 * ceil_div(entries, per_page)
    within_segments = not fmt["segments"] or len(inp["keys"]) <= KEY_SEGMENTS[page]
    return pages, indexable, within_segments


def derive_cell(inp, page, length, overhead, index):
    """A cell's members, or None when its file is beyond 64 bits (the table is refused)."""
    fmt = FORMATS[inp["format"]]
    pages, indexable, within_segments = index
    usable = page - fmt["header"]
    slot = length + overhead
    # Why a cell does not fit: more records than a file holds first, then its record, then a
    # key's entries, then the segments.
    fault = ("recordCount" if inp["count"] > MOST_FILE_RECORDS else
             "record" if not (length >= shortest_fitting_record() and slot <= usable) else
             "keyEntries" if not indexable else "keySegments" if not within_segments else None)
    if fault is not None:
        return dict(fits=False, SlotSize=0, RecordsPerPage=0, DataPages=0, AllocationPages=0,
                    TotalPages=0, FileSize=0, SpareBytes=0, withinLimit=None, fault=fault)
    per_page = usable // slot
    if fmt["cap"] is not None:
        per_page = min(per_page, fmt["cap"])
    data = ceil_div(inp["count"], per_page)
    allocation = max(2, ceil_div(4 * (data + pages), 2 * (page - 8)))
    other = 2 + (len(inp["keys"]) + 1) + fmt["directory"] + inp["acs"] + inp["ri"]
    total = data + pages + allocation + other
    size = total * page
    if size > MOST_INT64:
        return None
    return dict(fits=True, SlotSize=slot, RecordsPerPage=per_page, DataPages=data,
                AllocationPages=allocation, TotalPages=total, FileSize=size,
                SpareBytes=(usable - per_page * slot) // per_page,
                withinLimit=size <= largest_file(inp["format"], page, per_page))


def derive_table(inp, number):
    """The members of table `number` (from 1), or None when the table is refused."""
    fmt = FORMATS[inp["format"]]
    lengths = [inp["size"] + 5 * (number - 1) + j for j in range(5)]
    overhead = record_overhead(inp)
    rows = []
    for page in fmt["pages"]:
        index = index_row(inp, page)
        cells = [derive_cell(inp, page, length, overhead, index) for length in lengths]
        if None in cells:
            return None
        rows.append(dict(PageSize=page,
                         IndexPages=row_index_pages(index[0], index[1] and index[2]),
                         cells=cells))
    best = [None] * 5
    for j in range(5):
        for row in rows:
            c = row["cells"][j]
            # The smallest file, then the most spare bytes, among the cells within the limit.
            if c["withinLimit"] and (best[j] is None or
                                     (c["FileSize"], -c["SpareBytes"]) < (best[j][0], -best[j][1])):
                best[j] = (c["FileSize"], c["SpareBytes"])
    sizes = [b[0] for b in best if b]
    minimum = min(sizes) if sizes else None
    for row in rows:
        for j, c in enumerate(row["cells"]):
            c["marker"] = " "
            if c["fits"] and not c["withinLimit"]:
                c["marker"] = "!"
            elif c["fits"] and best[j] == (c["FileSize"], c["SpareBytes"]):
                c["marker"] = "*" if c["FileSize"] == minimum else "#"
    proposed = [proposed_values(lengths[j], inp["size"], best[j]) for j in range(5)]
    extra = {}
    # No page size holds the count: nothing within the limit, and some cell beyond it or
    # refused for its record count.
    if minimum is None and any(c["marker"] == "!" or c.get("fault") == "recordCount"
                               for row in rows for c in row["cells"]):
        extra["beyondFormat"] = True
    return dict(table=number, FileFormat=inp["format"], RecordCount=inp["count"],
                RecordSize=inp["size"], VariableExtra=fmt["variable"] if inp["variable"] else 0,
                RecordLength=lengths, rows=rows, BestSize=[b[0] if b else None for b in best],
                BestSpare=[b[1] if b else 0 for b in best], MinimumSize=minimum,
                ProposedLength=[p[0] for p in proposed],
                ProposedDifference=[p[1] for p in proposed], **extra)


def derive_run(case):
    """(exit status, the tables written): 2 for a usage error, 3 when a table is refused."""
    inp = case["inputs"]
    if not inp["variable"] and (case["truncation_given"] or case["vats_given"]):
        return 2, []
    if inp["refused"]:
        return 3, []
    tables = []
    for number in range(1, case["next"] + 2):
        table = derive_table(inp, number)
        if table is None:
            return 3, tables
        if number == 1:
            add_most_beyond(inp, table)
        tables.append(table)
    return 0, tables


def add_most_beyond(inp, table):
    """The mostRecords of each cell of a table that the count passes: one beyond the largest
    file, or refused for its record count, by a search of the counts."""
    for row in table["rows"]:
        for j, cell in enumerate(row["cells"]):
            if cell["marker"] == "!" or cell.get("fault") == "recordCount":
                most = most_records_within(inp, row["PageSize"], table["RecordLength"][j])
                if most is not None or cell["fits"]:
                    cell["mostRecords"] = most


# --- Random inputs, with the text a user would type for each. ---

def grouped(value):
    return f"{value:,}"


def number_text(rng, value):
    """One of the texts the README's "Reading numbers" gives for a whole number in a format."""
    forms = [str(value), str(value), grouped(value), f" {value} ", f"\t{grouped(value)}\n"]
    if 0 < value < 0x8000:
        forms.append(f"&H{value:X}")
    if value % 1000 == 0 and value > 0:
        forms.append(f"{value // 1000}e3")
    if value % 10 == 0:
        forms.append(f"{value * 10}e-1")
    return rng.choice(forms)


# Texts that are no number in a format, or not whole.
NOT_WHOLE_NUMBERS = ["20abc", "abc", "1.000.000", "1,00,000", "1234,567", "0,500", "1,000,",
                     "1e", "&H", "2.5", "25e-1", "4503599627370496.5", "1e999"]


def draw_number(rng, least, most, typical_most, refuse_rate):
    """(text, value or None when the text is refused) for an input whole from least to most."""
    if least > most:  # no value is in range
        return number_text(rng, rng.randint(least, least + 10)), None
    if rng.random() < refuse_rate:
        pick = rng.random()
        if pick < 0.4:
            return rng.choice(NOT_WHOLE_NUMBERS), None
        value = rng.choice([least - 1, most + 1, most + rng.randint(2, 1000)])
        text = str(value) if value >= 0 else f"-{-value}"
        return text, None
    top = min(most, typical_most) if rng.random() < 0.95 else most
    if rng.random() < 0.15:
        value = rng.choice([least, top, least + 1 if least < top else least])
    else:
        value = rng.randint(least, top)
    return number_text(rng, value), value


def draw_count(rng):
    scale = rng.choice([10, 1000, 10**5, 10**6, 10**7, 10**8, 10**9, 10**11, MOST_RECORDS])
    return draw_number(rng, 0, MOST_RECORDS, scale, 0.02)


def draw_size(rng):
    scale = rng.choice([8, 100, 200, 500, 1000, 2000, 4000, 16400])
    return draw_number(rng, 0, MOST_RECORD_SIZE, scale, 0.02)


def near_limit(rng, name, overhead, keys):
    """A record size and count whose files lie about at the format's largest file at one page
    size, with about a chosen number of records a page: the cells on both sides of the limit,
    and 9.5's steps of logical pages."""
    fmt = FORMATS[name]
    page = rng.choice(fmt["pages"])
    per_page = rng.choice([15, 16, 31, 32, 63, 64, 127, 128, 255, 256, 511, 512, 1023, 1024,
                           2047, 2048, rng.randint(1, 300)])
    slot = (page - fmt["header"]) // per_page
    size = max(0, slot - overhead - rng.randint(0, 4))
    per_page = (page - fmt["header"]) // max(1, size + overhead)
    if fmt["cap"] is not None:
        per_page = min(per_page, fmt["cap"])
    pages = largest_file(name, page, max(1, per_page)) // page - 13 - len(keys)
    count = max(0, int(pages * max(1, per_page) * rng.uniform(0.98, 1.0)))
    return min(size, MOST_RECORD_SIZE), min(count, MOST_RECORDS)


def most_records_within(inputs, page, length):
    """The largest count whose cell of this page size and length lies within the largest file,
    by bisection over the derived cell; None when no count does (or the cell does not fit)."""
    def within(count):
        probe = dict(inputs, count=count)
        cell = derive_cell(probe, page, length, record_overhead(probe), index_row(probe, page))
        return cell is not None and cell["fits"] and cell["withinLimit"]
    if not within(0):
        return None
    low, high = 0, MOST_RECORDS
    while low < high:
        middle = (low + high + 1) // 2
        low, high = (middle, high) if within(middle) else (low, middle - 1)
    return low


def draw_case(rng):
    name = rng.choice(list(FORMATS))
    refused = False
    variable = rng.random() < 0.5
    key_options = []
    for _ in range(rng.choice([0, 1, 1, 2, 3, 4, 5, 8, 9, 10])):
        kind = rng.choice(["none", "linked", "repeating"])
        length_text, length = draw_number(rng, 1, 255, rng.choice([10, 30, 60, 255]), 0.01)
        refused |= length is None
        key_options.append((kind, length_text, length))
    system = rng.random() < 0.3
    reserved_text, reserved = None, 0
    if rng.random() < 0.3:
        reserved_text, reserved = draw_number(rng, 0, MOST_RESERVED[name], rng.choice([4, 600]),
                                              0.05)
        refused |= reserved is None
    # Blank truncation and VATs only with variable-length records; rarely given with fixed ones,
    # which is a usage error.
    truncation = rng.random() < (0.4 if variable else 0.02)
    vats = rng.random() < (0.4 if variable else 0.02)
    inputs = dict(format=name, variable=variable, system=int(system), reserved=reserved or 0,
                  truncation=truncation, vats=vats,
                  keys=[(kind, length, None) for kind, _, length in key_options])
    if rng.random() < 0.15 and not refused:
        size, count = near_limit(rng, name, record_overhead(inputs), key_options)
        if rng.random() < 0.5:  # exactly at the limit of one cell, or one record beyond it
            page = rng.choice(FORMATS[name]["pages"])
            most = most_records_within(dict(inputs, acs=0, ri=0), page, size + rng.randint(0, 4))
            if most is not None:
                count = min(MOST_RECORDS, most + rng.randint(0, 1))
        count_text, size_text = number_text(rng, count), number_text(rng, size)
    else:
        count_text, count = draw_count(rng)
        size_text, size = draw_size(rng)
    refused |= count is None or size is None

    args = ["--file-format", name, "--output", "json", f"--count={count_text}",
            f"--size={size_text}", "--type", "variable" if variable else "fixed"]
    keys = []
    for kind, length_text, length in key_options:
        option = {"none": "--key", "linked": "--dup-key", "repeating": "--repeating-key"}[kind]
        args.append(f"{option}={length_text}")
        distinct = None
        if kind == "linked" and rng.random() < 0.5:
            if count is None:
                distinct_text = number_text(rng, rng.randint(1, 1000))
            else:
                # At most the records, and the records a file holds.
                most = min(count, MOST_FILE_RECORDS)
                distinct_text, distinct = draw_number(rng, 1, most, rng.choice([10, most]), 0.03)
                refused |= distinct is None
            args.append(f"--distinct={distinct_text}")
        keys.append((kind, length, distinct))
    if system:
        args.append("--system-data")
    if reserved_text is not None:
        args.append(f"--reserved-dup-pointers={reserved_text}")
    if truncation:
        args.append("--blank-truncation")
    if vats:
        args.append("--vats")
    acs = 0
    if rng.random() < 0.3:
        acs_text, acs = draw_number(rng, 0, len(keys), len(keys), 0.1)
        args.append(f"--acs-pages={acs_text}")
        refused |= acs is None
    ri = rng.random() < 0.3
    if ri:
        args.append("--referential-integrity")
    nexts = rng.choice([0, 0, 0, 1, 2])
    if nexts:
        args += ["--next", str(nexts)]
    inputs.update(count=count, size=size, keys=keys, acs=acs or 0, ri=int(ri), refused=refused)
    return dict(args=args, inputs=inputs, next=nexts, truncation_given=truncation,
                vats_given=vats)


# --- Running and comparing. ---

def compare(expected, got, path, faults):
    """Every member of expected must be in got and agree; members of got beyond it are ignored."""
    if isinstance(expected, dict):
        if not isinstance(got, dict):
            faults.append(f"{path}: expected an object, got {json.dumps(got)}")
            return
        for name, value in expected.items():
            if name == "withinLimit" and value is None:  # only a fitting cell has it
                if name in got:
                    faults.append(f"{path}.{name}: expected no member, got {got[name]}")
                continue
            if name not in got:
                faults.append(f"{path}.{name}: missing, expected {json.dumps(value)}")
                continue
            compare(value, got[name], f"{path}.{name}", faults)
    elif isinstance(expected, list):
        if not isinstance(got, list) or len(got) != len(expected):
            faults.append(f"{path}: expected {len(expected)} items, got {json.dumps(got)[:200]}")
            return
        for i, (e, g) in enumerate(zip(expected, got)):
            compare(e, g, f"{path}[{i}]", faults)
    elif type(expected) is not type(got) or expected != got:
        faults.append(f"{path}: expected {json.dumps(expected)}, got {json.dumps(got)}")


def run_case(program, case):
    """The faults of one case: what the program's run disagrees in with the derivation."""
    status, tables = derive_run(case)
    run = subprocess.run([program] + case["args"], capture_output=True, text=True)
    faults = []
    if run.returncode != status:
        faults.append(f"exit status {run.returncode}, expected {status}: {run.stderr.strip()}")
        return faults
    if status == 2:
        return faults
    try:
        document = json.loads(run.stdout)
    except json.JSONDecodeError as error:
        return [f"not JSON ({error}): {run.stdout[:200]}"]
    compare(tables, document.get("tables"), "tables", faults)
    if status == 3 and not isinstance(document.get("error"), dict):
        faults.append(f"a refused table without its error: {run.stdout[-200:]}")
    if status == 0 and "error" in document:
        faults.append(f"an error where the derivation has none: {document['error']}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--cases", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=16)
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    options = parser.parse_args()
    rng = random.Random(options.seed)
    cases = [draw_case(rng) for _ in range(options.cases)]
    failed = 0
    outcomes = {0: 0, 2: 0, 3: 0}
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for case, faults in zip(cases, pool.map(lambda c: run_case(options.program, c), cases)):
            outcomes[derive_run(case)[0]] += 1
            if faults:
                failed += 1
                if failed <= 10:
                    print("vandrel-report " + " ".join(f"'{a}'" for a in case["args"]))
                    for fault in faults[:8]:
                        print("  " + fault)
    print(f"{len(cases)} runs (seed {options.seed}): {outcomes[0]} reports, {outcomes[3]} refused, "
          f"{outcomes[2]} usage errors; {failed} disagree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
