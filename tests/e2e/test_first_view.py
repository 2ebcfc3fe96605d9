#!/usr/bin/env python3
"""The first view of every new table shows it whole: right after Calculate, and right after
each Next, a grab of the answer window at its opening size holds the table from its "Block"
line to its "Answer" line, ten lines of text, none cut off. (Which table it is the widget tests
check; here each Next must change what the view shows.)

With --artifacts the grabs are kept there, for a person to look at.
"""

import os

import user_steps as user
from report_view import View, table_shown_whole
from xsession import E2EFailure, Mismatch, XSession, main, step, wait_for


def grab_view(session, window, path):
    """Waits until the window shows a whole table, and returns that grab's pixels."""

    def whole():
        width, height, pixels = session.grab_gray(window, path)
        problem = table_shown_whole(View(width, height, pixels))
        return pixels if problem is None else Mismatch(problem)

    return wait_for("the answer window to show a whole table", whole)


def body(args):
    artifacts = args.artifacts or None
    if artifacts:
        os.makedirs(artifacts, exist_ok=True)

    def keep(name):
        return os.path.join(artifacts, name) if artifacts else None

    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        session.wait_states([input_window, answer_window], ["normal", "normal"])
        if session.client_size(answer_window) != (680, 193):
            raise E2EFailure(f"the answer window opened at {session.client_size(answer_window)}")
        session.wait_painted(answer_window)

        step("after Calculate: the first table, Block to Answer, in view")
        after_calculate = grab_view(session, answer_window, keep("first_view_calculate.png"))

        for n in (1, 2):
            user.press_next(session, input_window)
            step(f"after Next {n}: the new table, Block to Answer, in view")
            after_next = grab_view(session, answer_window, keep(f"first_view_next{n}.png"))
            if after_next == after_calculate:
                raise E2EFailure("the view after Next shows the table it showed after Calculate")
            after_calculate = after_next
            # Next keeps the focus; back to Length(0), from where Tab and Space reach it again.
            session.activate(input_window)
            session.key("shift+Tab", "shift+Tab", "shift+Tab")


if __name__ == "__main__":
    main(body)
