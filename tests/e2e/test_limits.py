#!/usr/bin/env python3
"""Inputs beyond the limits of the arithmetic: a message box on top of the windows, and the report
keeps exactly the tables it had.

With 600,000,000 records of 247 bytes and one 10-byte key, the first table fits in the page
counts of a file (two records to a 512-byte page: 344,444,446 data and key pages); Next moves
on to 252 bytes, one record to a page, and 644,444,446 pages pass the 536,870,911 a file can
count. A Max Record Count of 1e10 is beyond 32 bits before anything is computed.
"""

import re

import user_steps as user
from xsession import (INPUT_TITLE, E2EFailure, Mismatch, XSession, main, read_expected, step,
                      wait_for)


def wait_message_box(session, windows):
    """The window of the program's message, which has the program's title as well."""

    def other():
        found = [w for w in session.visible_windows(INPUT_TITLE) if w not in windows]
        return found[0] if len(found) == 1 else Mismatch(f"{len(found)} message windows")

    return wait_for("a message box", other)


def check_message(session, box, windows):
    """The box stands above both windows, and Enter (its OK button) closes it.

    Its text cannot be read from outside (a message box offers no copy on X11); the widget
    tests check the words."""
    stacking = [int(w, 16) for w in re.findall(
        r"0x[0-9a-f]+", session.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]))]
    if box not in stacking or any(w in stacking and stacking.index(w) > stacking.index(box)
                                  for w in windows):
        raise E2EFailure(f"the message box {box} is not on top of the windows: {stacking}")
    session.activate(box)
    session.key("Return")
    user.wait_window_gone(session, box, "the message box")


def body(args):
    first = read_expected(args.expected, "fixed_600000000_247_key10_table1.txt")
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        step("type 600000000, 247, Fixed, 10 and press Enter")
        session.activate(input_window)
        session.type_text("600000000")
        session.key("Tab")
        session.type_text("247")
        session.key("Tab", "Tab")
        session.type_text("10")
        answer_window = user.press_enter_for_answer(session)
        user.copy_report(session, answer_window, first, "the first table")
        windows = [input_window, answer_window]

        step("Next: the next table needs too many pages")
        user.press_next(session, input_window)
        box = wait_message_box(session, windows)
        check_message(session, box, windows)
        user.copy_report(session, answer_window, first, "the first table, unchanged")

        step("Max Record Count 1e10 and Enter: the number is beyond 32 bits")
        session.activate(input_window)
        # From Next, Tab wraps round to Record_Count.
        session.key("Tab", "ctrl+a")
        session.type_text("1e10")
        session.key("Return")
        box = wait_message_box(session, windows)
        check_message(session, box, windows)
        if session.visible_windows("Vandrel - Answer") != [answer_window]:
            raise E2EFailure("the answer window did not stay when Calculate failed")
        user.copy_report(session, answer_window, first, "the first table, unchanged")

        step("close the input window: the program ends")
        session.close_window(input_window)
        user.wait_program_exit(session)


if __name__ == "__main__":
    main(body)
