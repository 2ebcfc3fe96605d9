#!/usr/bin/env python3
"""Enter presses the focused command: Tab from Length(0) past Duplicate(0) reaches Calculate,
and Enter there shows the first table; one Tab more reaches Next, and Enter there appends the
second table to the same window.
"""

import user_steps as user
from xsession import ANSWER_TITLE, E2EFailure, XSession, main, read_expected, step


def body(args):
    first = read_expected(args.expected, "fixed_1000_100_key10_table1.txt")
    second = read_expected(args.expected, "fixed_1000_100_key10_table2.txt")
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)

        step("Tab to Calculate and press Enter")
        session.key("Tab", "Tab", "Return")
        answer_window = session.wait_window(ANSWER_TITLE)
        user.copy_report(session, answer_window, first, "the first table")

        step("Tab on to Next and press Enter")
        session.activate(input_window)
        session.key("Tab", "Return")
        user.copy_report(session, answer_window, first + second,
                         "the first table followed by the second")
        if session.visible_windows(ANSWER_TITLE) != [answer_window]:
            raise E2EFailure("Enter on Next changed the answer window")


if __name__ == "__main__":
    main(body)
