#!/usr/bin/env python3
"""A window opens no larger than the screen: with QT_SCALE_FACTOR=2 the answer window's opening
size, 680 x 193 pixels, takes 1360 screen pixels, more than a 1280-pixel screen, and the input
window, 840 pixels high, leaves too little below and above it for 386 more. The answer window
opens beside the input window instead, as wide as the room there allows, frame and title-bar
buttons included. The input window fits at its size and keeps it.
"""

import user_steps as user
from xsession import (INPUT_TITLE, E2EFailure, Mismatch, XSession, is_input_window_size, main,
                      step, wait_for)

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
        input_left, _, input_width, _ = session.frame_rectangle(input_window)
        # The room on the wider side of the input window. The windows' own pixels are two
        # screen pixels each; the answer window's place counts one more of them of frame on each
        # side, and rounding may lose a screen pixel at each edge of either window.
        right = SCREEN[0] - (input_left + input_width)
        room = max(right, input_left)

        def beside_and_high():
            width, height = session.client_size(answer_window)
            left, _, frame_width, _ = session.frame_rectangle(answer_window)
            if right >= input_left:
                beside = left >= input_left + input_width
            else:
                beside = left + frame_width <= input_left
            if height == 386 and beside and room - 8 <= frame_width <= room:
                return True
            return Mismatch(f"{width} x {height} at {left}, frame {frame_width} wide")

        # The window system frames the answer window once it is shown; it may then move once.
        wait_for(f"the answer window beside the input window, as wide as the {room} pixels there "
                 "allow and 386 high", beside_and_high)
        check_on_screen(session, answer_window, "answer window", failures)
        if failures:
            raise E2EFailure("\n  ".join([""] + failures))

if __name__ == "__main__":
    main(body)
