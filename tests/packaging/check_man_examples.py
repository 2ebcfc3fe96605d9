#!/usr/bin/env python3
"""The examples of a manual page run: each command between .EX and .EE in its EXAMPLES section,
with the program under test first on PATH, exits with status 0, prints something on standard
output and nothing on standard error.

Usage: check_man_examples.py PROGRAM MAN_PAGE
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# The roff escapes the examples use, and what they print as.
ESCAPES = {"\\-": "-", "\\e": "\\", "\\(aq": "'", "\\(dq": '"', "\\&": ""}


def examples(page):
    text = open(page, encoding="utf-8").read()
    section = re.search(r"^\.SH EXAMPLES\n(.*?)(?=^\.SH )", text, re.M | re.S).group(1)
    for block in re.findall(r"^\.EX\n(.*?)^\.EE$", section, re.M | re.S):
        for escape, plain in ESCAPES.items():
            block = block.replace(escape, plain)
        yield block.strip()


def main():
    program, page = pathlib.Path(sys.argv[1]), sys.argv[2]
    environment = dict(os.environ, PATH=f"{program.parent}{os.pathsep}{os.environ['PATH']}")
    failures, count = [], 0
    for command in examples(page):
        count += 1
        with tempfile.TemporaryDirectory() as scratch:
            result = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=scratch,
                                    env=environment, capture_output=True, text=True, timeout=60)
        if result.returncode != 0 or not result.stdout or result.stderr:
            failures.append(f"{command}\n  exit status {result.returncode}, "
                            f"{len(result.stdout)} characters out, stderr: {result.stderr!r}")
    for failure in failures:
        print("FAILED:", failure)
    print(f"{count} examples of {page} run, {len(failures)} failures")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
