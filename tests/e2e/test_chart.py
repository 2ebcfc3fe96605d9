#!/usr/bin/env python3
"""The chart window under openbox: Ctrl+G in the answer window opens "Vandrel - Chart" with both
charts painted; Save Chart As (Ctrl+S) takes a whole path in its file name field and writes a
PNG of the window's caption and charts (not the record length between them) and an SVG with
whole labels by the name's ending; closing the answer window closes
the chart window.

The inputs: 1000 records of 100 bytes with a key of 10 bytes, as in the README. With
--screenshot, the chart window with its frame is written there (docs/chart.png).
"""

import os
import re
import struct
import tempfile

import user_steps as user
from xsession import ANSWER_TITLE, E2EFailure, Mismatch, XSession, main, step, wait_for

CHART_TITLE = "Vandrel - Chart"
SAVE_TITLE = "Save Chart As"


def png_size(path):
    """Width and height from a PNG file's header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise E2EFailure(f"{path} is no PNG file")
    return struct.unpack(">II", head[16:24])


def save_chart(session, chart_window, path):
    """Ctrl+S, the whole path typed into the dialog's file name field, Enter."""
    step(f"Save Chart As {path}")
    session.activate(chart_window)
    session.key("ctrl+s")
    dialog = session.wait_window(SAVE_TITLE)
    session.activate(dialog)
    # The file name field has the focus and its text selected: typing replaces it.
    session.key("ctrl+a")
    session.type_text(path)
    session.key("Return")

    def written():
        return os.path.exists(path) and os.path.getsize(path) > 0 or Mismatch("no file yet")

    wait_for(f"{path} to be written", written)
    wait_for("the dialog to close",
             lambda: not session.visible_windows(SAVE_TITLE) or Mismatch("dialog still open"))


def body(args):
    with XSession(artifacts=args.artifacts) as session, tempfile.TemporaryDirectory() as folder:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)

        step("Ctrl+G in the answer window: the chart window")
        session.activate(answer_window)
        session.key("ctrl+g")
        chart_window = session.wait_window(CHART_TITLE)
        session.wait_painted(chart_window)
        if args.screenshot:
            step(f"screenshot of the chart window to {args.screenshot}")
            os.makedirs(os.path.dirname(os.path.abspath(args.screenshot)), exist_ok=True)
            session.screenshot(args.screenshot, session.frame_rectangle(chart_window))

        png = os.path.join(folder, "chart.png")
        save_chart(session, chart_window, png)
        width, height = png_size(png)
        client_width, client_height = session.client_size(chart_window)
        # The caption and the charts, within the margins of the window below its menu bar and
        # without the record length between the charts (a row of 20 pixels at least).
        if (not client_width - 48 <= width < client_width
                or not client_height - 160 <= height <= client_height - 40):
            raise E2EFailure(f"the PNG is {width} x {height}, the window's client area "
                             f"{client_width} x {client_height}")

        svg = os.path.join(folder, "chart.svg")
        save_chart(session, chart_window, svg)
        with open(svg, encoding="utf-8") as f:
            drawing = f.read()
        if "<svg" not in drawing or drawing.count("<rect") < 40:
            raise E2EFailure(f"{svg} holds no drawing of the 40 bars")
        texts = [t.strip() for t in re.findall(r"<text[^>]*>([^<]*)</text>", drawing)]
        for label in ("Classic estimate: 1,000 records of 100 bytes, fixed length; key 10",
                      "The file at each page size", "File size (KiB)", "100 bytes",
                      "# best page size of its length", "Max Record Count: 1,000", "1,000"):
            if label not in texts:
                raise E2EFailure(f"{svg} has no whole label {label!r}: {texts}")
        if "Growth for records" in drawing:
            raise E2EFailure(f"{svg} holds the record length between the charts")

        step("close the answer window: the chart window closes with it")
        session.close_window(answer_window)
        wait_for("the chart window to close",
                 lambda: not session.visible_windows(CHART_TITLE) or Mismatch("still open"))
        if session.visible_windows(ANSWER_TITLE):
            raise E2EFailure("the answer window is still open")


if __name__ == "__main__":
    main(body)
