#!/usr/bin/env python3
"""Where the answer window opens: the first one of a run next to the input window, on the screen
and over neither Calculate nor Next, at 1280 x 1024, at 800 x 600 and with QT_SCALE_FACTOR=2,
in Classic and in a format, whose first view is larger; each later one of the run where the
user last moved and sized one.

At 96 dots per inch one pixel is 15 twips: Calculate stands at 600, 5280 twips in the input
window's client area below its menu bar, 1935 x 255 twips, Next 360 twips lower; that is 40, 352
and 40, 376 pixels, 129 x 17 each, twice as many screen pixels at a scale factor of 2.
"""

import user_steps as user
from xsession import E2EFailure, INPUT_AREA_SIZE, Mismatch, XSession, main, step, wait_for

COMMANDS = {"Calculate": (40, 352, 129, 17), "Next": (40, 376, 129, 17)}
CLASSIC_CLIENT_SIZE = (680, 193)
FORMAT_TITLE = "Vandrel - Answer - 9.5"


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def misplacement(session, input_window, answer_window, scale):
    """What is wrong with the answer window's place: its frame beyond the screen or over a
    command; None when nothing is."""
    left, top, width, height = session.client_rectangle(input_window)
    bar = height - INPUT_AREA_SIZE[1] * scale
    frame = session.frame_rectangle(answer_window)
    wrong = []
    if not (0 <= frame[0] and frame[0] + frame[2] <= session.width and 0 <= frame[1]
            and frame[1] + frame[3] <= session.height):
        wrong.append(f"its frame {frame} stands beyond the {session.width} x {session.height} "
                     "screen")
    for name, (x, y, w, h) in COMMANDS.items():
        command = (left + x * scale, top + bar + y * scale, w * scale, h * scale)
        if overlaps(frame, command):
            wrong.append(f"its frame {frame} covers {name} at {command}")
    return "; ".join(wrong) or None


def wait_placed(session, input_window, answer_window, what, scale=1):
    """Waits until the answer window stands on the screen clear of both commands: the window
    system frames it after it is shown, and it may then move once to make room for that."""

    def placed():
        wrong = misplacement(session, input_window, answer_window, scale)
        return Mismatch(wrong) if wrong else True

    wait_for(f"the {what} to stand on the screen, over neither command", placed)
    frame = session.frame_rectangle(answer_window)
    print(f"{what}: frame {frame[2]} x {frame[3]} at {frame[0]}, {frame[1]}; input window: frame "
          f"{session.frame_rectangle(input_window)}")


def first_answer(session, args, scale=1):
    """Starts the program, Calculates the first example and returns both windows once the
    answer window is placed."""
    extra = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else None
    input_window = user.start_vandrel(session, args.vandrel, extra_env=extra)
    user.type_first_example(session, input_window)
    answer_window = user.press_enter_for_answer(session)
    session.wait_states([input_window, answer_window], ["normal", "normal"])
    wait_placed(session, input_window, answer_window, "first answer window", scale)
    return input_window, answer_window


def format_answer(session, input_window, scale=1):
    """Chooses 9.5 and Calculates: the answer window of a format, placed anew."""
    user.choose_format(session, input_window, "9.5")
    answer_window = user.press_enter_for_answer(session, FORMAT_TITLE)
    session.wait_states([input_window, answer_window], ["normal", "normal"])
    wait_placed(session, input_window, answer_window, "answer window of 9.5", scale)
    return answer_window


def kept_across_calculate(args):
    with XSession(width=1280, height=1024, artifacts=args.artifacts) as session:
        step("1280 x 1024: the first answer window opens whole, next to the input window")
        input_window, answer_window = first_answer(session, args)
        size = session.client_size(answer_window)
        if size != CLASSIC_CLIENT_SIZE:
            raise E2EFailure(f"the answer window opened at {size}, not {CLASSIC_CLIENT_SIZE}")

        step("move the answer window to 100, 50 and make it 500 x 150")
        before = session.client_rectangle(answer_window)
        session.resize(answer_window, 500, 150)
        session.move(answer_window, 100, 50)

        def moved():
            now = session.client_rectangle(answer_window)
            return now if now[2:] == (500, 150) and now[:2] != before[:2] else Mismatch(now)

        kept = wait_for("the answer window to be moved and resized", moved)

        step("choose 9.5 and Calculate: the new answer window opens where the last one was")
        user.choose_format(session, input_window, "9.5")
        answer_window = user.press_enter_for_answer(session, FORMAT_TITLE)
        session.wait_states([input_window, answer_window], ["normal", "normal"])
        now = session.client_rectangle(answer_window)
        print(f"kept: client {kept[2]} x {kept[3]} at {kept[0]}, {kept[1]}; the new one: client "
              f"{now[2]} x {now[3]} at {now[0]}, {now[1]}")
        if now != kept:
            raise E2EFailure(f"the new answer window opened at {now}, not at {kept} where the "
                             "user had the last one")


def small_screen(args):
    with XSession(width=800, height=600, artifacts=args.artifacts) as session:
        step("800 x 600: the answer window opens on the screen, over neither command")
        input_window, _ = first_answer(session, args)
        format_answer(session, input_window)


def scale_two(args):
    with XSession(width=1280, height=1024, artifacts=args.artifacts) as session:
        step("scale 2 on 1280 x 1024: the answer window opens on the screen, over neither command")
        input_window, _ = first_answer(session, args, scale=2)
        # The input window of 9.5 is as wide as the screen: no room is left beside it.
        format_answer(session, input_window, scale=2)


def body(args):
    failures = []
    for part in (kept_across_calculate, small_screen, scale_two):
        try:
            part(args)
        except E2EFailure as failure:
            failures.append(f"{part.__name__}: {failure}")
    if failures:
        raise E2EFailure("\n  ".join([""] + failures))


if __name__ == "__main__":
    main(body)
