"""Closing, the instance limit and the year spin, through the window's own message boxes."""

import time

from conftest import RADIO


def test_exit_prompt_cancel_keeps_running_and_ok_exits_storing_selections(session):
    window = session.start()
    window.press("-->", RADIO)
    window.fill("Right day of year", "213")  # 31 July 2024
    window.wait_for(lambda: window.description("Right calendar").endswith("2024-07-31"))

    window.menu("File", "Exit")
    assert window.answer("Close", "Cancel") == "Exit Quorvel?"
    time.sleep(0.5)
    assert window.process.poll() is None
    window.find("Quorvel v2.5", "frame")

    window.menu("File", "Exit")
    window.answer("Close", "OK")
    assert window.exit_code() == 0
    stored = dict(line.split("\t")[:2] for line in
                  session.cli("settings", "list", "selections").stdout.splitlines() if line)
    assert stored["selections.start-with"] == "2"
    assert stored["selections.date-left"] == "2024-07-01"
    assert stored["selections.date-right"] == "2024-07-31"


def test_fourth_window_is_refused_with_status_18(session):
    for _ in range(3):
        session.start()
    fourth = session.start(wait=False)
    assert fourth.answer("Max Instances Exceeded", "OK") == \
        "Only 3 instances of Quorvel allowed to run simultaneously"
    assert fourth.exit_code() == 18


def test_year_spin_past_3999_says_so_once_per_press(session):
    window = session.start()
    window.fill("Right year", "3998")
    window.fill("Right day of year", "365")
    window.wait_for(lambda: window.description("Right calendar").endswith("3998-12-31"))

    spin = window.find("Right year spin", "scroll bar")
    window.click(spin, at=(0.5, 0.2))
    window.wait_for(lambda: window.description("Right calendar").startswith("December 3999"))
    window.click(spin, at=(0.5, 0.2))
    assert window.answer("Error", "OK") == "Maximum date of Dec. 31, 3999 exceeded"
    time.sleep(1.5)  # a box that comes back does so within a repeat interval or two
    assert window.dialog_gone("Error")
    assert window.description("Right calendar").startswith("December 3999")
