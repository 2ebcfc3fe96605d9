#!/usr/bin/env python3
"""The File menu and the Next shortcut from the keyboard, in the real windows under a window
manager, with a 9.5 report of three tables: Ctrl+N in the answer window appends the next table;
Ctrl+Shift+E saves the report, under a whole path typed into the dialog's file name field, as the same
bytes vandrel-report prints; Ctrl+P prints it, here to the PDF file that the print dialog offers
where there is no printer, and the text of that file holds every column of every table, under
the page's header and over its footer; Ctrl+Q ends the program."""

import os
import re
import shutil
import subprocess
import tempfile

import user_steps as user
from xsession import E2EFailure, Mismatch, XSession, main, step, wait_for

REPORT_ARGS = ["--file-format", "9.5", "--count", "1000", "--size", "100", "--key", "10",
               "--next", "2"]
# The heads of the three tables' columns, and the page sizes of their rows.
COLUMN_HEADS = ["Block 100 101 102 103 104", "Block 105 106 107 108 109",
                "Block 110 111 112 113 114"]
PAGE_SIZES = ["1024", "2048", "4096", "8192", "16384"]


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


def word_lines(text):
    """The lines of a text that hold a word, each with its words parted by one blank."""
    return [" ".join(line.split()) for line in re.split(r"[\n\f]", text) if line.strip()]


def check_printed(pdf_path, report):
    """The text of the printed file: a header naming Vandrel and the inputs, every line of the
    report whole and in its order, the heads and page sizes of every table, one page."""
    pdftotext = shutil.which("pdftotext")
    if pdftotext is None:
        raise E2EFailure("pdftotext is needed to read the printed file: install poppler-utils")
    text = subprocess.run([pdftotext, "-layout", pdf_path, "-"], capture_output=True, text=True,
                          check=True).stdout
    printed = word_lines(text)
    if not printed or not printed[0].startswith("Vandrel "):
        raise E2EFailure(f"the printed page has no header line \"Vandrel\": {printed[:2]}")
    if "File format 9.5: 1,000 records of 100 bytes, fixed length; key 10" not in printed[:3]:
        raise E2EFailure(f"the printed header does not give the inputs: {printed[:3]}")
    if printed[-1] != "page 1 of 1" or text.count("\f") != 1:
        raise E2EFailure(f"the report is not one page with its footer: {printed[-1]!r}, "
                         f"{text.count(chr(12))} pages")
    for head in COLUMN_HEADS:
        if head not in printed:
            raise E2EFailure(f"the printed page lacks the columns \"{head}\":\n{text}")
    for size in PAGE_SIZES:
        rows = [line for line in printed if re.fullmatch(size + r"( [*#]? ?\d+ \d+){5}", line)]
        if len(rows) != 3:
            raise E2EFailure(f"{len(rows)} whole rows of {size}-byte pages printed, not 3:\n{text}")
    at = 0
    for line in word_lines(report):
        if line not in printed[at:]:
            raise E2EFailure(f"the printed page lacks the report's line \"{line}\":\n{text}")
        at = printed.index(line, at)


def print_screenshot(pdf_path, path):
    """The printed page as the README shows it, drawn from the PDF file by pdftoppm."""
    step(f"the printed page to {path}")
    pdftoppm = shutil.which("pdftoppm")
    if pdftoppm is None:
        raise E2EFailure("pdftoppm is needed to draw the printed page: install poppler-utils")
    stem, extension = os.path.splitext(os.path.abspath(path))
    if extension != ".png":
        raise E2EFailure(f"the picture of the printed page is a PNG file, not {path}")
    subprocess.run([pdftoppm, "-png", "-r", "96", "-singlefile", pdf_path, stem], check=True)


def body(args):
    expected = subprocess.run([args.report, *REPORT_ARGS], capture_output=True, check=True).stdout
    with tempfile.TemporaryDirectory() as folder, XSession(artifacts=args.artifacts) as session:
        input_window = user.start_vandrel(session, args.vandrel, cwd=folder)
        user.choose_format(session, input_window, "9.5")
        user.type_first_example(session, input_window)
        answer_window = user.press_enter_for_answer(session, "Vandrel - Answer - 9.5")

        step("Ctrl+N twice in the answer window: the next two tables")
        session.activate(answer_window)
        session.key("ctrl+n")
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
        check_printed(os.path.join(folder, "report.pdf"), expected.decode())
        if args.screenshot:
            print_screenshot(os.path.join(folder, "report.pdf"), args.screenshot)

        step("Ctrl+Q ends the program")
        session.activate(input_window)
        session.key("ctrl+q")
        user.wait_program_exit(session)


if __name__ == "__main__":
    main(body)
