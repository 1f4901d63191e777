"""File > Print... to a PDF file prints what `quorvel report --pdf` writes."""

import os
import subprocess

from conftest import RADIO


def pdf_text(path):
    """The file's text, or "" while it is missing or not yet a whole PDF."""
    if not os.path.exists(path):
        return ""
    reading = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                             check=False)
    return reading.stdout if reading.returncode == 0 else ""


def test_print_calculation_to_pdf_matches_report(session):
    window = session.start()
    window.press("<--", RADIO)
    window.press(" + ", RADIO)
    window.fill("Amount", "10")
    window.press("Calculate")
    window.wait_for(lambda: window.description("Right calendar").endswith("2024-07-11"),
                    what="the calculation's result")

    printed = os.path.join(session.files, "printed.pdf")
    window.menu("File", "Print...")
    window.press("Close", within=window.dialog("Print Request"))
    dialog = window.dialog("Print")
    window.fill("Output file:", printed)
    window.press("Print", within=dialog)
    text = window.wait_for(lambda: window.dialog_gone("Print") and pdf_text(printed),
                           what="the printed file")

    reported = os.path.join(session.files, "reported.pdf")
    session.cli("report", "--pdf", reported, "calc", "--start", "2024-07-01", "--plus", "10",
                "--unit", "days")
    assert "Calculated date - 7/11/2024" in text
    assert text == pdf_text(reported)
