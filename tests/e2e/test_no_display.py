#!/usr/bin/env python3
"""Without a display, or with one that cannot be opened, the program says so in one line, points
to vandrel-report and ends with exit status 1: no abort, no core dump, no advice of Qt's. The line
names the display that was tried, as Qt's -display option, -platform option or the environment
named it; a display named by -display alone is opened, under Xvfb."""

import argparse
import os
import re
import subprocess
import sys
import tempfile

from xsession import INPUT_TITLE, E2EFailure, XSession, step

DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def unused_display(number=73):
    """An X display number that no server listens on, from `number` on."""
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def cases(runtime_dir):
    absent = unused_display()
    other = unused_display(int(absent[1:]) + 1)
    return [
        # (what, environment added, arguments, words the line must hold, words it must not)
        ("no display named", {}, [], "no display", None),
        (f"DISPLAY={absent}, no such display", {"DISPLAY": absent}, [],
         f"cannot be opened (DISPLAY={absent})", None),
        (f"-display {absent} without DISPLAY", {}, ["-display", absent],
         f"cannot be opened (-display {absent})", None),
        (f"DISPLAY={other} and -display {absent}", {"DISPLAY": other}, ["-display", absent],
         f"cannot be opened (-display {absent})", other),
        ("WAYLAND_DISPLAY=wayland-9 without DISPLAY",
         {"WAYLAND_DISPLAY": "wayland-9", "XDG_RUNTIME_DIR": runtime_dir}, [],
         "cannot be opened (WAYLAND_DISPLAY=wayland-9)", None),
        ("-platform without a name, no display named", {}, ["-platform"], "no display", None),
        ("-platform without a name and a display that is not there", {"DISPLAY": absent},
         ["-platform"], f"cannot be opened (DISPLAY={absent})", None),
        (f"-platform xcb:a=1 and -display {absent}", {}, ["-platform", "xcb:a=1", "-display", absent],
         f"cannot be opened (-platform xcb:a=1, -display {absent})", None),
        ("QT_QPA_PLATFORM naming no platform", {"QT_QPA_PLATFORM": "nonesuch"}, [],
         "cannot be opened (QT_QPA_PLATFORM=nonesuch)", None),
        ("-platform naming no platform", {"QT_QPA_PLATFORM": "offscreen"}, ["-platform", "nonesuch"],
         "cannot be opened (-platform nonesuch)", "offscreen"),
    ]


def check(vandrel, what, added, arguments, words, not_words, workdir):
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
    # A display such as ":7" is named only where no digit follows: ":73" is another display.
    elif not_words is not None and re.search(re.escape(not_words) + r"(?!\d)", lines[0]):
        failures.append(f'the line names "{not_words}", which was not tried')
    if "vandrel-report" not in output:
        failures.append("the output does not name vandrel-report")
    if os.listdir(workdir):
        failures.append(f"files left behind: {os.listdir(workdir)}")
    return [f"{what}: {failure}" for failure in failures]


def check_display_argument(vandrel):
    """Under Xvfb: -display names the server when DISPLAY is not set or names another display,
    and a display named by -display that is not there is the one the line names, not DISPLAY's."""
    failures = []
    with XSession() as session:
        absent = unused_display()
        for what, added, without in [
                ("without DISPLAY", {}, ("DISPLAY",)),
                (f"with DISPLAY={absent}", {"DISPLAY": absent}, ())]:
            step(f"vandrel -display {session.display} {what}")
            program = session.start_program([vandrel, "-display", session.display], added,
                                            without=without)
            try:
                session.wait_window(INPUT_TITLE)
            except E2EFailure as failure:
                failures.append(f"-display {session.display} {what}: {failure}; "
                                f"output: {session.program_log()!r}")
            program.stop()

        step(f"vandrel -display {absent} with DISPLAY={session.display}")
        with tempfile.TemporaryDirectory(prefix="vandrel-no-display-") as workdir:
            failures += check(vandrel, f"DISPLAY={session.display} and -display {absent}",
                              {"DISPLAY": session.display}, ["-display", absent],
                              f"cannot be opened (-display {absent})", session.display, workdir)
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vandrel", required=True)
    args = parser.parse_args()
    vandrel = os.path.abspath(args.vandrel)
    failures = []
    with tempfile.TemporaryDirectory(prefix="vandrel-no-display-") as scratch:
        runtime_dir = os.path.join(scratch, "runtime")
        os.makedirs(runtime_dir, mode=0o700)
        for what, added, arguments, words, not_words in cases(runtime_dir):
            workdir = tempfile.mkdtemp(dir=scratch)
            failures += check(vandrel, what, added, arguments, words, not_words, workdir)
    try:
        failures += check_display_argument(vandrel)
    except E2EFailure as failure:
        failures.append(str(failure))
    if failures:
        sys.exit("FAILED:\n  " + "\n  ".join(failures))
    print("PASSED")


if __name__ == "__main__":
    main()
