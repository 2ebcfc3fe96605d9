#!/usr/bin/env python3
"""A plan in the real windows under openbox, from the keyboard: `vandrel orders.vandrel` opens
the plan at start in "Vandrel - Plan - orders.vandrel"; Ctrl+D adds the input window's inputs
under a name typed into its dialog; the growth a year is typed into its cell; Delete removes an
entry and Ctrl+Z brings it back; Ctrl+S saves, and the file holds what the window showed; Ctrl+Q
with unsaved changes asks, Escape (Cancel) keeps the program and Return (Save) saves and ends
it; started again, the plan opens as saved, and Enter on an entry loads it into the input window
and calculates the report that vandrel-report writes for its inputs."""

import json
import os
import subprocess
import tempfile

import user_steps as user
from xsession import ANSWER_TITLE, INPUT_TITLE, E2EFailure, Mismatch, XSession, main, step, wait_for

PLAN_TITLE = "Vandrel - Plan - orders.vandrel"
QUESTION_TITLE = "Vandrel - Plan Not Saved"
# The plan at start: one 9.5 file.
CUSTOMER = {
    "name": "CUSTOMER",
    "fileFormat": "9.5",
    "count": "1,000",
    "size": "100",
    "type": "fixed",
    "keys": [{"length": "10", "duplicates": "none"}],
    "systemData": False,
    "reservedDupPointers": "",
    "blankTruncation": False,
    "vats": False,
    "acsPages": "",
    "referentialIntegrity": False,
    "growthPerYear": "100,000",
}
# What the input window's first example (classic, 1000 records of 100 bytes, a key of 10)
# becomes in the plan, with the growth typed into its cell.
ORDERS = {
    "name": "ORDERS",
    "fileFormat": "classic",
    "count": "1000",
    "size": "100",
    "type": "fixed",
    "keys": [{"length": "10", "duplicates": "none"}],
    "growthPerYear": "5,000",
}
REPORT_ARGS = ["--count", "1000", "--size", "100", "--key", "10"]


def plan_text(entries):
    return json.dumps({"vandrelPlan": 1, "files": entries}, indent=2) + "\n"


def wait_plan_file(path, entries, what):
    """Waits until the plan file holds exactly these entries."""

    def holds():
        try:
            with open(path, encoding="utf-8") as file:
                got = json.load(file)
        except (OSError, ValueError) as error:
            return Mismatch(str(error))
        if got.get("files") != entries:
            return Mismatch(f"the file holds {json.dumps(got.get('files'))}")
        return True

    wait_for(what, holds)


def body(args):
    expected = subprocess.run([args.report, *REPORT_ARGS], capture_output=True, check=True,
                              text=True).stdout
    with tempfile.TemporaryDirectory() as folder, XSession(artifacts=args.artifacts) as session:
        path = os.path.join(folder, "orders.vandrel")
        with open(path, "w", encoding="utf-8") as file:
            file.write(plan_text([CUSTOMER]))

        step("vandrel orders.vandrel: the plan opens at start")
        session.start_program([args.vandrel, path], cwd=folder)
        input_window = session.wait_window(INPUT_TITLE)
        session.wait_window(PLAN_TITLE)

        user.type_first_example(session, input_window)
        step("Ctrl+D in Length(0), ORDERS typed as the name, Return: the entry added")
        session.key("ctrl+d")
        session.wait_window("Add to Plan")
        session.key("ctrl+a")
        session.type_text("ORDERS")
        session.key("Return")
        plan_window = session.wait_window(PLAN_TITLE + "*")

        step("End, 5,000, Return in the plan window: the growth of ORDERS")
        session.activate(plan_window)
        session.key("End")
        session.type_text("5,000")
        session.key("Return")

        step("Up, Delete: CUSTOMER removed; Ctrl+S saves the plan without it")
        session.key("Up", "Delete")
        session.key("ctrl+s")
        session.wait_window(PLAN_TITLE)
        wait_plan_file(path, [ORDERS], "the plan saved without CUSTOMER")

        step("Ctrl+Z: CUSTOMER back, in its place; Ctrl+S saves both")
        session.activate(plan_window)
        session.key("ctrl+z")
        session.wait_window(PLAN_TITLE + "*")
        session.key("ctrl+s")
        session.wait_window(PLAN_TITLE)
        wait_plan_file(path, [CUSTOMER, ORDERS], "the plan saved with both entries")

        step("ctrl+Home, Delete, then Ctrl+Q: the question; Escape keeps everything")
        session.activate(plan_window)
        session.key("ctrl+Home", "Delete")
        session.wait_window(PLAN_TITLE + "*")
        session.activate(input_window)
        session.key("ctrl+q")
        session.wait_window(QUESTION_TITLE)
        session.key("Escape")
        wait_for("the question to close",
                 lambda: not session.visible_windows(QUESTION_TITLE) or Mismatch("still open"))
        if not session.program.alive() or not session.visible_windows(PLAN_TITLE + "*"):
            raise E2EFailure("Cancel did not keep the program and its plan window")
        wait_plan_file(path, [CUSTOMER, ORDERS], "the plan file as it was")

        step("Ctrl+Q, Return: saved, and the program ends")
        session.activate(input_window)
        session.key("ctrl+q")
        session.wait_window(QUESTION_TITLE)
        session.key("Return")
        user.wait_program_exit(session)
        wait_plan_file(path, [ORDERS], "the plan saved on Quit")

        step("vandrel orders.vandrel again: Enter on ORDERS loads and calculates it")
        session.start_program([args.vandrel, path], cwd=folder)
        session.wait_window(INPUT_TITLE)
        plan_window = session.wait_window(PLAN_TITLE)
        session.activate(plan_window)
        session.key("Return")
        answer_window = session.wait_window(ANSWER_TITLE)
        user.copy_report(session, answer_window, expected, "vandrel-report " + " ".join(REPORT_ARGS))

        step("Ctrl+Q without changes ends the program at once")
        session.activate(input_window)
        session.key("ctrl+q")
        user.wait_program_exit(session)


if __name__ == "__main__":
    main(body)
