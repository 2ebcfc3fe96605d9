#!/usr/bin/env python3
"""The File menu and the Next shortcut from the keyboard, in the real windows under a window
manager: Ctrl+N in the answer window appends the next table; Ctrl+Shift+E saves the report, under a
whole path typed into the dialog's file name field, as the same bytes vandrel-report prints;
Ctrl+P prints it, here to the PDF file that the print dialog offers where there is no printer;
Ctrl+Q ends the program."""

import os
import subprocess
import tempfile

import user_steps as user
from xsession import E2EFailure, Mismatch, XSession, main, step, wait_for

REPORT_ARGS = ["--count", "1000", "--size", "100", "--key", "10", "--next", "1"]


def file_written(path, what):
    """Waits until the file exists and its size stops changing, and returns its bytes."""
    sizes = []

    def complete():
        if not os.path.exists(path):
            return Mismatch("no file")
        sizes.append(os.path.getsize(path))
        if len(sizes) >= 2 and sizes[-1] == sizes[-2] and sizes[-1] > 0:
            return True
        return Mismatch(f"{sizes[-1]} bytes so far")

    wait_for(what, complete)
    with open(path, "rb") as file:
        return file.read()


def body(args):
    expected = subprocess.run([args.report, *REPORT_ARGS], capture_output=True, check=True).stdout
    with tempfile.TemporaryDirectory() as folder, XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel, cwd=folder)
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session)

        step("Ctrl+N in the answer window: the next table")
        session.activate(answer_window)
        session.key("ctrl+n")
        user.copy_report(session, answer_window, expected.decode(),
                         "vandrel-report " + " ".join(REPORT_ARGS))

        step("Ctrl+Shift+E, a whole path typed into the file name field, Return")
        saved = os.path.join(folder, "saved", "report.txt")
        os.mkdir(os.path.dirname(saved))
        session.key("ctrl+shift+e")
        session.wait_window("Save Report As")
        session.key("ctrl+a")
        session.type_text(saved)
        session.key("Return")
        if file_written(saved, "the saved report") != expected:
            raise E2EFailure("the saved report is not the bytes vandrel-report prints")

        step("Ctrl+P, Return: the report printed to a PDF file")
        session.activate(answer_window)
        session.key("ctrl+p")
        session.wait_window("Print")
        session.key("Return")
        pdf = file_written(os.path.join(folder, "report.pdf"), "the printed report")
        if not pdf.startswith(b"%PDF"):
            raise E2EFailure(f"the printed file is no PDF: {pdf[:20]!r}")

        step("Ctrl+Q ends the program")
        session.activate(input_window)
        session.key("ctrl+q")
        user.wait_program_exit(session)


if __name__ == "__main__":
    main(body)
