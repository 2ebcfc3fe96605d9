#!/usr/bin/env python3
"""The manual page of vandrel-report describes exactly the options that its --help lists.

Usage: check_man_options.py VANDREL_REPORT MAN_PAGE
"""
import re
import subprocess
import sys


def help_options(program):
    text = subprocess.run([program, "--help"], check=True, capture_output=True,
                          text=True).stdout
    options = text.split("Options:", 1)[1]
    # Option lines start with blanks and the option; wrapped descriptions never do.
    return set(re.findall(r"^\s+(--[a-z][a-z-]*)", options, re.MULTILINE))


def man_sections(page):
    sections, name = {}, None
    for line in open(page, encoding="utf-8"):
        heading = re.match(r'\.SH\s+"?([^"\n]+)"?', line)
        if heading:
            name = heading.group(1).strip()
            sections[name] = []
        elif name is not None:
            sections[name].append(line.rstrip("\n"))
    return sections


def plain(lines):
    # "\-\-dup\-key" in roff is "--dup-key" on the page.
    return "\n".join(lines).replace("\\-", "-")


def main():
    program, page = sys.argv[1], sys.argv[2]
    listed = help_options(program)
    sections = man_sections(page)
    # Each option heads a .TP paragraph of OPTIONS: the line after ".TP".
    options_lines = sections["OPTIONS"]
    described = set()
    for before, line in zip(options_lines, options_lines[1:]):
        if before == ".TP":
            found = re.match(r"\.BI?\s+(--[a-z][a-z-]*)", plain([line]))
            if found:
                described.add(found.group(1))
    synopsis = plain(sections["SYNOPSIS"])
    in_synopsis = set(re.findall(r"(--[a-z][a-z-]*)", synopsis))

    failures = []
    if not listed:
        failures.append("--help lists no options")
    for option in sorted(listed - described):
        failures.append(f"{option}: in --help, not described under OPTIONS")
    for option in sorted(described - listed):
        failures.append(f"{option}: described under OPTIONS, not in --help")
    for option in sorted(listed - in_synopsis):
        failures.append(f"{option}: in --help, missing from the SYNOPSIS")
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        return 1
    print("the manual page describes these options, as --help lists them:",
          " ".join(sorted(listed)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
