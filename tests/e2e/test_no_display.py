#!/usr/bin/env python3
"""Without a display, or with one that cannot be opened, the program says so in one line, points
to vandrel-report and ends with exit status 1: no abort, no core dump, no advice of Qt's."""

import argparse
import os
import subprocess
import sys
import tempfile

DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def unused_display():
    """An X display number that no server listens on, from :73 on."""
    number = 73
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def cases(runtime_dir):
    absent = unused_display()
    return [
        # (what, environment added, arguments, words the line must hold)
        ("no display named", {}, [], "no display"),
        (f"DISPLAY={absent}, no such display", {"DISPLAY": absent}, [], "cannot be opened"),
        ("WAYLAND_DISPLAY=wayland-9 without DISPLAY",
         {"WAYLAND_DISPLAY": "wayland-9", "XDG_RUNTIME_DIR": runtime_dir}, [], "cannot be opened"),
        ("-platform without a name, no display named", {}, ["-platform"], "no display"),
        ("-platform without a name and a display that is not there", {"DISPLAY": absent},
         ["-platform"], "cannot be opened"),
        ("QT_QPA_PLATFORM naming no platform", {"QT_QPA_PLATFORM": "nonesuch"}, [],
         "cannot be opened"),
    ]


def check(vandrel, what, added, arguments, words, workdir):
    env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
    env.update(added)
    try:
        done = subprocess.run([vandrel, *arguments], env=env, cwd=workdir,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return [f"{what}: vandrel kept running"]
    output = (done.stdout + done.stderr).decode(errors="replace")
    lines = [line for line in output.splitlines() if line.strip()]
    print(f"{what}: exit status {done.returncode}, output: {output!r}")
    failures = []
    if done.returncode != 1:
        failures.append(f"exit status {done.returncode} instead of 1")
    if len(lines) != 1:
        failures.append(f"{len(lines)} lines of output instead of one")
    elif not lines[0].startswith("vandrel: ") or words not in lines[0]:
        failures.append(f'the line does not begin "vandrel: " and say "{words}"')
    if "vandrel-report" not in output:
        failures.append("the output does not name vandrel-report")
    if os.listdir(workdir):
        failures.append(f"files left behind: {os.listdir(workdir)}")
    return [f"{what}: {failure}" for failure in failures]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vandrel", required=True)
    args = parser.parse_args()
    vandrel = os.path.abspath(args.vandrel)
    failures = []
    with tempfile.TemporaryDirectory(prefix="vandrel-no-display-") as scratch:
        runtime_dir = os.path.join(scratch, "runtime")
        os.makedirs(runtime_dir, mode=0o700)
        for what, added, arguments, words in cases(runtime_dir):
            workdir = tempfile.mkdtemp(dir=scratch)
            failures += check(vandrel, what, added, arguments, words, workdir)
    if failures:
        sys.exit("FAILED:\n  " + "\n  ".join(failures))
    print("PASSED")


if __name__ == "__main__":
    main()
