#!/usr/bin/env python3
"""The help under a real window manager, at QT_SCALE_FACTOR=2 on a 1280 x 1024 screen: F1 in the
input window and in the answer window shows the one "Reading the Report" window, whole on the
screen with its frame; Escape and Ctrl+W close it. Alt+H, A shows "About Vandrel", on the screen
too, and Escape closes it.
"""

import user_steps as user
from xsession import (ANSWER_TITLE, E2EFailure, Mismatch, XSession, main, step,
                      wait_for)

SCREEN = (1280, 1024)
HELP_TITLE = "Vandrel - Reading the Report"
ABOUT_TITLE = "About Vandrel"


def wait_on_screen(session, window, what):
    """Waits until the window, frame and title-bar buttons included, stands on the screen: the
    program fits it to the frame once the window manager has drawn that."""

    def on_screen():
        left, top, width, height = session.frame_rectangle(window)
        seen = f"frame {width} x {height} at {left}, {top}"
        inside = left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1]
        return seen if inside else Mismatch(seen)

    print(f"{what}: {wait_for(f'the {what} to stand on the screen', on_screen)}; "
          f"client {session.client_size(window)}")


def press_for_help(session, window, what):
    """Presses F1 in a window and returns the one help window, once it has the focus."""
    step(f"F1 in the {what}")
    session.activate(window)
    session.key("F1")
    help_window = session.wait_window(HELP_TITLE)
    session.activate(help_window)
    return help_window


def body(args):
    with XSession(width=SCREEN[0], height=SCREEN[1], artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel,
                                          extra_env={"QT_SCALE_FACTOR": "2"})
        help_window = press_for_help(session, input_window, "input window")
        session.wait_painted(help_window)
        wait_on_screen(session, help_window, "help window")
        step("Escape closes the help window")
        session.key("Escape")
        user.wait_window_gone(session, help_window, "the help window")

        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        help_window = press_for_help(session, answer_window, "answer window")
        wait_on_screen(session, help_window, "help window")
        step("F1 in the answer window again: still one help window")
        session.activate(answer_window)
        session.key("F1")
        if session.wait_window(HELP_TITLE) != help_window:
            raise E2EFailure("a second F1 showed another help window")
        step("Ctrl+W closes the help window; the other windows stay")
        session.activate(help_window)
        session.key("ctrl+w")
        user.wait_window_gone(session, help_window, "the help window")
        session.wait_states([input_window, answer_window], ["normal", "normal"])

        step("Alt+H, A: About Vandrel")
        session.activate(input_window)
        session.key("alt+h", "a")
        about = session.wait_window(ABOUT_TITLE)
        session.wait_painted(about)
        wait_on_screen(session, about, "About box")
        if args.screenshot:
            session.screenshot(args.screenshot)
        step("Escape closes the About box")
        session.activate(about)
        session.key("Escape")
        user.wait_window_gone(session, about, "the About box")
        if not session.visible_windows(ANSWER_TITLE) or not session.program.alive():
            raise E2EFailure("closing the help windows closed more than them")


if __name__ == "__main__":
    main(body)
