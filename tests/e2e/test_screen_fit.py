#!/usr/bin/env python3
"""A window opens no larger than the screen: with QT_SCALE_FACTOR=2 the answer window's opening
size, 680 x 193 pixels, takes 1360 screen pixels, more than a 1280-pixel screen; it opens as wide
as the screen allows instead, frame and title-bar buttons included. The input window fits at its
size and keeps it.
"""

import user_steps as user
from xsession import (ANSWER_TITLE, INPUT_TITLE, E2EFailure, XSession, is_input_window_size, main,
                      step)

SCREEN = (1280, 1024)


def check_on_screen(session, window, what, failures):
    left, top, width, height = session.frame_rectangle(window)
    print(f"{what}: frame {width} x {height} at {left}, {top}; "
          f"client {session.client_size(window)}")
    if left < 0 or top < 0 or left + width > SCREEN[0] or top + height > SCREEN[1]:
        failures.append(f"the {what} stands beyond the {SCREEN[0]} x {SCREEN[1]} screen: frame "
                        f"{width} x {height} at {left}, {top}")


def body(args):
    with XSession(width=SCREEN[0], height=SCREEN[1], artifacts=args.artifacts) as session:
        step("start vandrel with QT_SCALE_FACTOR=2")
        session.start_program([args.vandrel], {"QT_SCALE_FACTOR": "2"})
        input_window = session.wait_window(INPUT_TITLE)
        session.wait_states([input_window], ["normal"])
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        session.wait_states([input_window, answer_window], ["normal", "normal"])
        session.wait_painted(answer_window)
        failures = []
        check_on_screen(session, input_window, "input window", failures)
        if not is_input_window_size(session.client_size(input_window), scale=2):
            failures.append(f"the input window left its size: {session.client_size(input_window)}")
        check_on_screen(session, answer_window, "answer window", failures)
        width, height = session.client_size(answer_window)
        if height != 386 or not 1200 <= width < SCREEN[0]:
            failures.append(f"the answer window is {width} x {height}, not as wide as the screen "
                            "allows and 386 high")
        if failures:
            raise E2EFailure("\n  ".join([""] + failures))


if __name__ == "__main__":
    main(body)
