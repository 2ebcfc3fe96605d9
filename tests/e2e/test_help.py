#!/usr/bin/env python3
"""The help under a real window manager, at QT_SCALE_FACTOR=2 on a 1280 x 1024 screen: F1 in the
input window and in the answer window shows the one "Reading the Report" window, whole on the
screen with its frame; Escape and Ctrl+W close it. Every entry of its contents list, reached with
Tab and followed with Enter, leads to its section. Alt+H, A shows "About Vandrel", on the screen
too, and Escape closes it.
"""

import os
import re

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


HELP_TEXT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "menus",
                         "vandrel_help.md")


def contents_entries():
    """The titles of the help's contents list, as its source has them."""
    with open(HELP_TEXT, encoding="utf-8") as f:
        text = f.read()
    contents = text[text.index("\nContents:\n"):text.index("\n## ")]
    return re.findall(r"^- \[([^\]]+)\]\(#", contents, flags=re.MULTILINE)


def steady_view(session, window, unlike, what):
    """Waits until the window shows a view unlike each of `unlike`, the same in two grabs, and
    returns it."""
    grabs = []

    def changed():
        grabs.append(session.grab_gray(window)[2])
        if len(grabs) >= 2 and grabs[-1] == grabs[-2] and grabs[-1] not in unlike:
            return grabs[-1]
        return Mismatch("a view as before" if grabs[-1] in unlike else "a view still changing")

    return wait_for(what, changed)


def follow_contents(session, input_window):
    """Follows each entry of the contents list in a help window of its own, opened at the top of
    the text: Tab selects the next link, Enter follows it, and the view moves to its section.
    A link to a heading that is not there would leave the view as it was. The last sections may
    all end at the bottom of the text, which cannot scroll further; every other one shows a view
    of its own."""
    entries = contents_entries()
    if len(entries) < 10:
        raise E2EFailure(f"the help's contents list has {len(entries)} entries")
    views = []
    for number, title in enumerate(entries, start=1):
        step(f"contents entry {number}, \"{title}\": Tab {number} times, then Enter")
        help_window = press_for_help(session, input_window, "input window")
        session.wait_painted(help_window)
        top = session.grab_gray(help_window)[2]
        session.key(*(["Tab"] * number))
        chosen = steady_view(session, help_window, [top], f"the link of \"{title}\" to be selected")
        session.key("Return")
        views.append(steady_view(session, help_window, [top, chosen], f"the help to show \"{title}\""))
        session.key("Escape")
        user.wait_window_gone(session, help_window, "the help window")
    # Distinct views, then at most a run of views at the bottom of the text, all the same.
    first_repeat = next((i for i in range(1, len(views)) if views[i] == views[i - 1]), len(views))
    if len(set(views[:first_repeat])) != first_repeat:
        raise E2EFailure("two sections of the help showed the same view")
    if any(view != views[-1] for view in views[first_repeat - 1:]) or first_repeat < len(views) - 4:
        raise E2EFailure(f"the views of sections {first_repeat} to {len(views)} are not the end of "
                         "the text")
    print(f"{first_repeat} sections at views of their own, {len(views) - first_repeat} more at "
          "the end of the text")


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
        follow_contents(session, input_window)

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
