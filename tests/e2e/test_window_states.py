#!/usr/bin/env python3
"""The two windows minimise and restore together, as the window manager sees them.

One run walks through the joint window states, written input window / answer window, each
user action followed by a bounded wait for the pair of states that must result. The states
are read from WM_STATE and _NET_WM_STATE, which openbox keeps for every client window.
"""

import user_steps as user
from xsession import Mismatch, XSession, main, step, wait_for

# (what the user does, to which window, the states of input window and answer window after)
JOINT_STATES = [
    ("minimise", "input", ("minimised", "minimised")),
    ("restore", "input", ("normal", "normal")),
    ("minimise", "answer", ("normal", "minimised")),
    ("restore", "answer", ("normal", "normal")),
    ("maximise", "answer", ("normal", "maximised")),
    ("minimise", "input", ("minimised", "minimised")),
    # The answer window was maximised before: restoring the input window brings it back normal.
    ("restore", "input", ("normal", "normal")),
    ("minimise", "input", ("minimised", "minimised")),
    ("restore", "answer", ("normal", "normal")),
    ("maximise", "answer", ("normal", "maximised")),
]


def body(args):
    with XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)
        both = [input_window, answer_window]
        session.wait_states(both, ["normal", "normal"])
        windows = {"input": input_window, "answer": answer_window}
        actions = {"minimise": session.minimise, "restore": session.restore,
                   "maximise": session.maximise}
        for action, target, after in JOINT_STATES:
            step(f"{action} the {target} window; expect {after[0]} / {after[1]}")
            actions[action](windows[target])
            session.wait_states(both, after)

        step("un-maximise the answer window, then resize it by its border")
        session.run(["wmctrl", "-i", "-r", str(answer_window), "-b",
                     "remove,maximized_vert,maximized_horz"])
        session.wait_states(both, ["normal", "normal"])
        width, height = session.client_size(answer_window)
        new_size = (width + 120, height + 90)
        session.resize(answer_window, *new_size)
        wait_for(f"the answer window to take the size {new_size}",
                      lambda: session.client_size(answer_window) == new_size
                      or Mismatch(session.client_size(answer_window)))
        session.wait_states(both, ["normal", "normal"])

        step("minimise the answer window, then close the input window: both go, the program ends")
        session.minimise(answer_window)
        session.wait_states(both, ["normal", "minimised"])
        session.close_window(input_window)
        user.wait_program_exit(session)


if __name__ == "__main__":
    main(body)
