#!/usr/bin/env python3
"""Fails when a file of the size model includes a layer above its own, or any window code.

The layers of model/, from the bottom up: the headers at its top (the shared vocabulary),
arithmetic/, messages/, inputs/, table/, text/ and report/. A file may include its own layer and
those below it; model/size_model.h, the chief header, includes them all.
"""

import pathlib
import re
import sys

LAYERS = ["", "arithmetic", "messages", "inputs", "table", "text", "report"]
INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]([^">]+)[">]', re.MULTILINE)


def layer_of(path: str) -> int:
    parts = path.split("/")
    return LAYERS.index(parts[1]) if len(parts) > 2 else 0


def main() -> int:
    model = pathlib.Path(sys.argv[1])
    faults = []
    for source in sorted(model.rglob("*")):
        if source.suffix not in (".h", ".cpp") or source.name == "size_model.h":
            continue
        own = "model/" + source.relative_to(model).as_posix()
        for included in INCLUDE.findall(source.read_text()):
            if included.startswith(("Q", "ui/", "tools/", "app/", "writers/")):
                faults.append(f"{own} includes {included}: the model knows no window or tool")
            elif included.startswith("model/"):
                if included.count("/") > 2 or (included.count("/") == 2 and
                                               included.split("/")[1] not in LAYERS):
                    faults.append(f"{own} includes {included}, which is in no layer")
                elif layer_of(included) > layer_of(own):
                    faults.append(f"{own} includes {included}, a layer above its own")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} layering faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
