#!/usr/bin/env python3
"""Closing the answer window leaves the program running with Next disabled; closing the input
window ends the program.

Whether Next is enabled is seen from outside through the tab order, which skips disabled
controls: from Length(0), three presses of Tab reach Next while it is enabled (the report test
presses it there), and wrap round to Record_Count while it is disabled. Copying the focused
field's text tells which one has the focus.
"""

import user_steps as user
from xsession import ANSWER_TITLE, E2EFailure, XSession, main, read_expected, step


def body(args):
    first = read_expected(args.expected, "fixed_1000_100_key10_table1.txt")
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)

        step("close the answer window")
        session.close_window(answer_window)
        user.wait_window_gone(session, answer_window, "the answer window")
        if session.visible_windows(ANSWER_TITLE):
            raise E2EFailure("an answer window is still on the screen")
        if not session.program.alive():
            raise E2EFailure("the program ended when the answer window was closed")

        step("Next is disabled: Tab from Length(0) passes Duplicate(0), Calculate, then wraps")
        session.activate(input_window)
        session.key("Tab", "Tab", "Tab")
        user.focused_field_text(session, "1000")

        step("minimise and restore the input window: the answer window loaded again stays hidden")
        session.minimise(input_window)
        session.wait_states([input_window], ["minimised"])
        session.restore(input_window)
        session.wait_states([input_window], ["normal"])
        session.activate(input_window)
        # From Record_Count, seven presses of Tab pass Record_Size, Record_Type, Length(0),
        # Duplicate(0) and Calculate, skip Next while it is disabled, and end in Record_Size.
        session.key(*["Tab"] * 7)
        user.focused_field_text(session, "100")
        if session.visible_windows(ANSWER_TITLE):
            raise E2EFailure("the answer window loaded by the restore is on the screen")

        step("Enter in Record_Size: Calculate again shows one answer window, with the first table")
        session.key("Return")
        answer_window = session.wait_window(ANSWER_TITLE)
        user.copy_report(session, answer_window, first, "the first table")

        step("close the input window: the answer window goes too and the program ends")
        session.close_window(input_window)
        user.wait_program_exit(session)


if __name__ == "__main__":
    main(body)
