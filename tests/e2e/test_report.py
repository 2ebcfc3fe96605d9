#!/usr/bin/env python3
"""Typing the inputs and pressing Enter shows the first table; Next appends the second; Calculate
again starts afresh from the first table.

The report is read as a user would take it away: select all and copy in the answer window,
then the clipboard. The text box shows LF line ends, so the expected texts are written with LF.
"""

import user_steps as user
from xsession import ANSWER_TITLE, E2EFailure, XSession, main, read_expected, step


def body(args):
    first = read_expected(args.expected, "fixed_1000_100_key10_table1.txt")
    second = read_expected(args.expected, "fixed_1000_100_key10_table2.txt")
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        session.wait_states([input_window, answer_window], ["normal", "normal"])
        if args.screenshot:
            user.take_screenshot(session, input_window, answer_window, args.screenshot)
        user.copy_report(session, answer_window, first, "the first table")

        user.press_next(session, input_window)
        user.copy_report(session, answer_window, first + second,
                         "the first table followed by the second")
        # Next appends to the window that is open; it opens no other.
        if session.visible_windows(ANSWER_TITLE) != [answer_window]:
            raise E2EFailure("Next changed the answer window")

        # From Next, Tab wraps round to Record_Count; Enter there is Calculate.
        session.activate(input_window)
        session.key("Tab")
        user.press_enter_for_fresh_report(session, first, "the first table alone")


if __name__ == "__main__":
    main(body)
