#!/usr/bin/env python3
"""The chart window on a screen of 800 x 600 pixels under openbox. Opened with Ctrl+G before any
Calculate, it stands within the screen and shows one line of text, no chart: not a pixel of the
charts' colours, and Save Chart As (Ctrl+S) does nothing. Escape closes it. After Calculate,
Ctrl+G opens it again within the screen with both charts; it takes the size the user gives it,
and Escape closes it while the answer window stays. With QT_SCALE_FACTOR=2 on a screen of
1280 x 1024 pixels, the chart window opens within the screen too.
"""

import os
import tempfile

import user_steps as user
from xsession import ANSWER_TITLE, E2EFailure, Mismatch, XSession, main, step, wait_for

CHART_TITLE = "Vandrel - Chart"
SAVE_TITLE = "Save Chart As"
SCREEN = (800, 600)
LARGE_SCREEN = (1280, 1024)


def check_on_screen(session, window, failures, screen=SCREEN):
    left, top, width, height = session.frame_rectangle(window)
    print(f"chart window: frame {width} x {height} at {left}, {top}; "
          f"client {session.client_size(window)}")
    if left < 0 or top < 0 or left + width > screen[0] or top + height > screen[1]:
        failures.append(f"the chart window stands beyond the {screen[0]} x {screen[1]} screen: "
                        f"frame {width} x {height} at {left}, {top}")


def most_saturation(session, window, folder, name):
    """The highest colour saturation of a pixel of the window's client area, 0 (grey) to 1. The
    text, menu bar and frames are grey; the charts' bars and curves are coloured."""
    path = os.path.join(folder, name)
    session.run(["import", "-window", str(window), path], timeout=30.0)
    out = session.run(["convert", path, "-colorspace", "HSL", "-channel", "G", "-separate",
                       "-format", "%[fx:maxima]", "info:"], timeout=30.0)
    return float(out.strip())


def open_chart(session, window):
    session.activate(window)
    session.key("ctrl+g")
    chart_window = session.wait_window(CHART_TITLE)
    session.wait_states([chart_window], ["normal"])
    session.wait_painted(chart_window)
    return chart_window


def close_with_escape(session, chart_window):
    session.activate(chart_window)
    session.key("Escape")
    user.wait_window_gone(session, chart_window, "the chart window")


def body(args):
    with XSession(width=SCREEN[0], height=SCREEN[1], artifacts=args.artifacts) as session, \
            tempfile.TemporaryDirectory() as folder:
        input_window = user.start_vandrel(session, args.vandrel)
        failures = []

        step("Ctrl+G before any Calculate: one line, no chart")
        chart_window = open_chart(session, input_window)
        check_on_screen(session, chart_window, failures)
        saturation = most_saturation(session, chart_window, folder, "before.png")
        print(f"most saturation before Calculate: {saturation:.3f}")
        if saturation > 0.1:
            failures.append(f"the chart window shows colour ({saturation:.3f}) before Calculate")

        step("Ctrl+S, then Escape: no dialog, the window closes")
        session.activate(chart_window)
        # Keys are taken in order: a Save dialog opened by Ctrl+S would take the Escape.
        session.key("ctrl+s", "Escape")
        user.wait_window_gone(session, chart_window, "the chart window")
        if session.visible_windows(SAVE_TITLE):
            failures.append("Ctrl+S saved a chart before any Calculate")

        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        session.wait_states([input_window, answer_window], ["normal", "normal"])

        step("Ctrl+G in the answer window: both charts, within the screen")
        chart_window = open_chart(session, answer_window)
        check_on_screen(session, chart_window, failures)
        saturation = most_saturation(session, chart_window, folder, "after.png")
        print(f"most saturation after Calculate: {saturation:.3f}")
        if saturation < 0.5:
            failures.append(f"the chart window shows no coloured bars ({saturation:.3f})")

        step("resize the chart window to 600 x 450")
        session.resize(chart_window, 600, 450)
        wait_for("the chart window to be 600 x 450",
                 lambda: session.client_size(chart_window) == (600, 450)
                 or Mismatch(f"{session.client_size(chart_window)}"))
        check_on_screen(session, chart_window, failures)

        step("Escape in the chart window: it closes, the report stays")
        close_with_escape(session, chart_window)
        if not session.visible_windows(ANSWER_TITLE):
            failures.append("the answer window closed with the chart window")

    with XSession(width=LARGE_SCREEN[0], height=LARGE_SCREEN[1],
                  artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel, extra_env={"QT_SCALE_FACTOR": "2"})
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        session.wait_states([input_window, answer_window], ["normal", "normal"])
        step("Ctrl+G at a scale factor of 2: within the screen")
        chart_window = open_chart(session, answer_window)
        check_on_screen(session, chart_window, failures, LARGE_SCREEN)
        close_with_escape(session, chart_window)
        if failures:
            raise E2EFailure("\n  ".join([""] + failures))


if __name__ == "__main__":
    main(body)
