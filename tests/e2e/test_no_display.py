#!/usr/bin/env python3
"""Without a display the program says so in one line, points to vandrel-report and fails."""

import argparse
import os
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vandrel", required=True)
    args = parser.parse_args()
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    try:
        done = subprocess.run([args.vandrel], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        sys.exit("FAILED: vandrel kept running without a display")
    output = (done.stdout + done.stderr).decode(errors="replace")
    lines = [line for line in output.splitlines() if line.strip()]
    print(f"exit status {done.returncode}, output: {output!r}")
    failures = []
    if done.returncode <= 0:
        failures.append("the exit status is not a failure status (a positive number)")
    if len(lines) != 1:
        failures.append(f"{len(lines)} lines of output instead of one")
    if "vandrel-report" not in output:
        failures.append("the output does not name vandrel-report")
    if failures:
        sys.exit("FAILED: " + "; ".join(failures))
    print("PASSED")


if __name__ == "__main__":
    main()
