#!/usr/bin/env python3
"""What the window manager is told about the two windows: titles, sizes, buttons, icons.

At 96 dots per inch one pixel is 15 twips: the input window's client area of 3900 x 6015 twips
is 260 x 401 pixels below its menu bar, and the answer window opens with 10200 x 2895 twips,
680 x 193 pixels.
"""

import re

import user_steps as user
from xsession import INPUT_AREA_SIZE, E2EFailure, XSession, is_input_window_size, main, step

ANSWER_CLIENT_SIZE = (680, 193)


def allowed_actions(session, window):
    return set(re.findall(r"_NET_WM_ACTION_(\w+)", session.property(window, "_NET_WM_ALLOWED_ACTIONS")))


def check(failures, ok, text):
    if not ok:
        failures.append(text)


def body(args):
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        session.wait_states([input_window, answer_window], ["normal", "normal"])
        failures = []

        step("the input window: fixed size, minimise and close but no maximise")
        size = session.client_size(input_window)
        check(failures, is_input_window_size(size),
              f"input window client area {size}, expected {INPUT_AREA_SIZE} below a menu bar")
        hints = session.property(input_window, "WM_NORMAL_HINTS")
        minimum = re.search(r"minimum size: (\d+) by (\d+)", hints)
        maximum = re.search(r"maximum size: (\d+) by (\d+)", hints)
        check(failures, minimum and maximum and minimum.groups() == maximum.groups(),
              f"the input window can be resized: {hints.strip()!r}")
        actions = allowed_actions(session, input_window)
        check(failures, "MINIMIZE" in actions and "CLOSE" in actions,
              f"input window cannot be minimised and closed: {sorted(actions)}")
        check(failures, not actions & {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"},
              f"input window can be maximised or resized: {sorted(actions)}")

        step("the answer window: opened at its size, sizable, with every title-bar button")
        size = session.client_size(answer_window)
        check(failures, size == ANSWER_CLIENT_SIZE,
              f"answer window client area {size}, expected {ANSWER_CLIENT_SIZE}")
        actions = allowed_actions(session, answer_window)
        wanted = {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"}
        check(failures, wanted <= actions,
              f"answer window lacks {sorted(wanted - actions)} of its title-bar buttons")

        step("both windows carry a 32 x 32 icon")
        for name, window in (("input", input_window), ("answer", answer_window)):
            icon = session.property(window, "_NET_WM_ICON")
            check(failures, "Icon (32 x 32)" in icon, f"the {name} window has no 32 x 32 icon")

        if failures:
            raise E2EFailure("\n  ".join([""] + failures))


if __name__ == "__main__":
    main(body)
