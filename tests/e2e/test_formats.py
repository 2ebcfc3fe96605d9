#!/usr/bin/env python3
"""A file format chosen in the Format menu: with 9.5 the second key row can be filled in and
the report is the one vandrel-report prints for the same inputs; back in Classic the second row
is empty and closed again, and the report is the classic one of the first row alone.

The inputs: 1000 records of 100 bytes, fixed length; in 9.5 a key of 10 bytes with repeating
duplicates and a key of 20 bytes with linked duplicates. vandrel-report is the oracle of the
9.5 report: the window must show what the size model itself writes. The classic report is the
written-out first table of the report test, which holds only when Classic has emptied the
second row.
"""

import re
import subprocess

import user_steps as user
from report_view import View, ink_groups
from xsession import E2EFailure, E2ESkip, Mismatch, XSession, main, read_expected, step, wait_for

FORMAT_ARGS = ["--file-format", "9.5", "--count", "1000", "--size", "100",
               "--repeating-key", "10", "--dup-key", "20"]


def report_of_format(report_program):
    """The 9.5 report of vandrel-report for the test's inputs; a skip while it has no formats."""
    if not report_program:
        raise E2ESkip("no --report given: the path of vandrel-report is needed as the oracle")
    usage = subprocess.run([report_program, "--help"], capture_output=True, text=True)
    if "--file-format" not in usage.stdout:
        raise E2ESkip("vandrel-report has no --file-format option yet, so there is no format "
                      "report to compare the window's with")
    done = subprocess.run([report_program, *FORMAT_ARGS], capture_output=True, text=True)
    if done.returncode != 0:
        raise E2EFailure(f"vandrel-report {' '.join(FORMAT_ARGS)} ended with status "
                         f"{done.returncode}: {done.stderr.strip()}")
    # The pages of a 9.5 file reach 16384 bytes, which no classic table has.
    if not re.search(r"^\s*16384\s", done.stdout, re.M):
        raise E2EFailure("vandrel-report's 9.5 report has no row of 16384-byte pages:\n" + done.stdout)
    return done.stdout


def whole_table_in_view(session, answer_window, report):
    """The answer window opens wide and tall enough for the whole first table: every line of it
    stands whole in a grab of the real window, and the "Block" line shows its six columns."""
    step("grab the answer window: the whole 9.5 table is in view")
    expected = [line for line in report.split("\n") if line.strip()]

    def whole():
        width, height, pixels = session.grab_gray(answer_window)
        view = View(width, height, pixels)
        lines = view.whole_lines()
        if len(view.lines) != len(expected) or len(lines) != len(expected):
            return Mismatch(f"{len(lines)} whole lines of {len(view.lines)} seen, not "
                            f"{len(expected)}: {view.describe()}")
        pitch = lines[1].top - lines[0].top
        columns = ink_groups(view, lines[1], pitch)
        if columns != 6:
            return Mismatch(f'the "Block" line shows {columns} columns, not 6: {view.describe()}')
        return True

    wait_for("the whole table to be in view", whole)


def body(args):
    format_report = report_of_format(args.report)
    classic_report = read_expected(args.expected, "fixed_1000_100_key10_table1.txt")
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.choose_format(session, input_window, "9.5")

        step("type 1000, 100, Fixed; key 10 Repeating; key 20 Yes in the second row")
        # The focus is back in Record_Count; Tab goes on through Record_Type into the key rows.
        session.type_text("1000")
        session.key("Tab")
        session.type_text("100")
        session.key("Tab", "Tab")
        session.type_text("10")
        session.key("Tab", "Down", "Down")  # Duplicate(0): "No", "Yes", "Repeating"
        # In a format Tab goes on into the second row, which takes what is typed.
        session.key("Tab")
        session.type_text("20")
        user.focused_field_text(session, "20")
        session.key("Tab", "Down")  # Duplicate(1): "Yes"
        answer_window = user.press_enter_for_answer(session, "Vandrel - Answer - 9.5")
        if session.visible_windows("Vandrel - 9.5") != [input_window]:
            raise E2EFailure('the input window\'s caption does not name the format: "Vandrel - 9.5"')
        whole_table_in_view(session, answer_window, format_report)
        if args.screenshot:
            user.take_screenshot(session, input_window, answer_window, args.screenshot)
        user.copy_report(session, answer_window, format_report,
                         "the 9.5 report of vandrel-report " + " ".join(FORMAT_ARGS))

        step('choose "No" in the second Duplicate list: Next is disabled, and Ctrl+N in the answer '
             "window appends nothing")
        session.activate(input_window)
        session.key("Up")
        session.activate(answer_window)
        session.key("ctrl+n")
        user.copy_report(session, answer_window, format_report, "the report of one table still")
        session.activate(input_window)
        session.key("Down")  # "Yes" again; the focus stays in the second row

        user.choose_format(session, input_window, "Classic")
        session.wait_window("Vandrel - Answer - 9.5 (not the chosen format)")
        # The second row, where the focus was, has closed: the focus is in the first key length.
        user.focused_field_text(session, "10")
        # Tab passes Duplicate(0) and, rows 2 to 10 being disabled, lands on Calculate; with the
        # second row empty and "Repeating" gone, the report is that of one key of 10 bytes.
        session.key("Tab", "Tab")
        user.press_for_fresh_report(session, "space", classic_report,
                                    "the classic report of the first row alone")


if __name__ == "__main__":
    main(body)
