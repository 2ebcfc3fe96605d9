#!/usr/bin/env python3
"""The window of the formats side by side under openbox: with the focus in the first key's
Length, Ctrl+Shift+F opens "Vandrel - Formats" without typing into the field; Ctrl+A and Ctrl+C
in it copy every row as `vandrel-report --compare` writes them for the same inputs; Escape closes
it and leaves the input window open.

The inputs: 1000 records of 100 bytes with a key of 10 bytes, as in the README.
"""

import subprocess

import user_steps as user
from xsession import INPUT_TITLE, E2EFailure, Mismatch, XSession, main, step, wait_for

FORMATS_TITLE = "Vandrel - Formats"
REPORT_ARGS = ["--compare", "--count", "1000", "--size", "100", "--key", "10"]
# 6.x for these inputs: 97 pages of 1,536 bytes, the smallest file of the rows.
ROW_6X = ("6.x         1,536         * 148,992      0           97      30,864,930    "
          "4,294,967,296    0.0%")


def body(args):
    written = subprocess.run([args.report, *REPORT_ARGS], capture_output=True, check=True,
                             text=True).stdout
    lines = written.splitlines()
    if ROW_6X not in lines:
        raise E2EFailure(f"vandrel-report --compare writes no row {ROW_6X!r}:\n{written}")
    # The heading of the columns and the six rows, a line end after each.
    expected = "".join(line + "\n" for line in lines[-7:])

    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)

        step("Ctrl+Shift+F in Length(0): the window of the formats")
        session.key("ctrl+shift+f")
        formats_window = session.wait_window(FORMATS_TITLE)
        session.wait_painted(formats_window)

        step("Ctrl+A, Ctrl+C in the window of the formats: every row copied")
        session.activate(formats_window)
        session.key("ctrl+a")
        session.key("ctrl+c")
        session.wait_clipboard(expected, "the rows of vandrel-report --compare")

        step("Escape closes the window of the formats, and only it")
        session.activate(formats_window)
        session.key("Escape")
        wait_for("the window of the formats to close",
                 lambda: not session.visible_windows(FORMATS_TITLE) or Mismatch("still open"))
        if not session.visible_windows(INPUT_TITLE):
            raise E2EFailure("the input window closed with the window of the formats")

        step("the first key's Length took nothing of Ctrl+Shift+F")
        session.activate(input_window)
        user.focused_field_text(session, "10")


if __name__ == "__main__":
    main(body)
