"""What a planner does with Vandrel, as steps on an XSession."""

import os

from xsession import (ANSWER_TITLE, INPUT_TITLE, E2EFailure, Mismatch, describe_difference, step,
                      wait_for)


def start_vandrel(session, vandrel, cwd=None, extra_env=None):
    """Starts the program (in the folder `cwd`, else this one), with `extra_env` added to its
    environment, and returns its input window once it is mapped."""
    step("start vandrel" + "".join(f" with {k}={v}" for k, v in (extra_env or {}).items()))
    session.start_program([vandrel], extra_env, cwd=cwd)
    input_window = session.wait_window(INPUT_TITLE)
    session.wait_states([input_window], ["normal"])
    # The answer window loaded at start-up stays hidden: only Calculate shows it.
    if session.visible_windows(ANSWER_TITLE):
        raise E2EFailure("an answer window is on the screen before Calculate")
    return input_window


def type_first_example(session, input_window):
    """Types 1000, 100 and key length 10 into the fields, starting from the initial focus."""
    step("type 1000, 100, Fixed, 10 into Record_Count, Record_Size, Record_Type, Length(0)")
    session.activate(input_window)
    # The focus starts in Record_Count; Tab moves on through Record_Size and Record_Type
    # (left at "Fixed") to Length(0).
    session.type_text("1000")
    session.key("Tab")
    session.type_text("100")
    session.key("Tab", "Tab")
    session.type_text("10")


def press_enter_for_answer(session, title=ANSWER_TITLE):
    """Presses Enter in the focused field and returns the answer window that Calculate shows,
    found by its caption."""
    step("press Enter: Calculate")
    session.key("Return")
    return session.wait_window(title)


def press_enter_for_fresh_report(session, expected, what):
    """Presses Enter in the focused field while an answer window is open, and waits until the
    one answer window on the screen holds `expected`; returns that window."""
    return press_for_fresh_report(session, "Return", expected, what)


def press_for_fresh_report(session, key, expected, what):
    """Presses `key` while an answer window is open, and waits until the one answer window on
    the screen holds `expected`; returns that window.

    Calculate closes the open window and shows a fresh one, which may or may not reuse the old
    window's id, so each try finds the window anew before it copies."""
    step(f"press {key}: Calculate again, expecting {what}")
    session.key(key)

    def fresh():
        found = session.visible_windows(ANSWER_TITLE)
        if len(found) != 1:
            return Mismatch(f"{len(found)} answer windows on the screen")
        session.run(["xdotool", "windowactivate", str(found[0])], check=False)
        session.key("ctrl+a", "ctrl+c")
        got = session.clipboard()
        return found[0] if got == expected else Mismatch(describe_difference(expected, got))

    return wait_for(f"one answer window with {what}", fresh)


def copy_report(session, answer_window, expected, what):
    """Selects all of the report, copies it and checks the clipboard against `expected`."""
    step(f"copy the report and compare it with {what}")
    session.activate(answer_window)
    session.key("ctrl+a", "ctrl+c")
    session.wait_clipboard(expected, what)


def press_next(session, input_window):
    """Presses Next from the keyboard: from Length(0), Tab passes Duplicate(0) and Calculate."""
    step("Tab to Next and press it")
    session.activate(input_window)
    session.key("Tab", "Tab", "Tab", "space")


def focused_field_text(session, what):
    """Copies the text of the focused field of the input window and waits until the clipboard
    holds `what`; so a test can tell from outside where the focus is."""
    session.key("ctrl+a", "ctrl+c")
    session.wait_clipboard(what, f'"{what}", the text of the field that should have the focus')


def wait_program_exit(session):
    step("wait for the program to end")
    code = session.program.wait_exit()
    if code != 0:
        raise E2EFailure(f"the program ended with status {code}: {session.program_log()}")


def wait_window_gone(session, window, what):
    """Waits until the window is closed: destroyed, or withdrawn from the window manager."""

    def gone():
        state = session.state(window)
        return True if state in ("gone", "withdrawn") else Mismatch(state)

    wait_for(f"{what} to close", gone)


# The items of the Format menu, top to bottom.
FORMAT_ITEMS = ("Classic", "6.x", "7.x", "8.x", "9.0", "9.5")


def choose_format(session, input_window, name):
    """Chooses a file format from the keyboard: Alt+O opens the Format menu with its first item
    active, Down moves to the item and Return chooses it."""
    step(f"choose {name} in the Format menu")
    session.activate(input_window)
    session.key("alt+o", *(["Down"] * FORMAT_ITEMS.index(name)), "Return")


def take_screenshot(session, input_window, answer_window, path):
    """Both windows with their frames, cropped to the rectangle that holds them."""
    step(f"screenshot of both windows to {path}")
    for window in (input_window, answer_window):
        session.wait_painted(window)
    rects = [session.frame_rectangle(w) for w in (input_window, answer_window)]
    left = max(0, min(r[0] for r in rects))
    top = max(0, min(r[1] for r in rects))
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    session.screenshot(path, (left, top, right - left, bottom - top))
