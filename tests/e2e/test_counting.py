"""Calculating and counting in the window give the command line's answers."""

import re

from conftest import RADIO


def iso_date(calendar_description):
    return re.search(r"\d{4}-\d{2}-\d{2}$", calendar_description).group(0)


def test_calculate_ten_days_matches_command_line(session):
    window = session.start()
    window.press("<--", RADIO)
    window.press(" + ", RADIO)
    window.fill("Amount", "10")
    window.press("Calculate")
    window.wait_for(lambda: iso_date(window.description("Right calendar")) != "2024-07-01",
                    what="the calculation's result")

    expected = session.cli("calc", "--start", "2024-07-01", "--plus", "10", "--unit", "days")
    result = iso_date(window.description("Right calendar"))
    assert result == expected.stdout.strip()
    counted, actual = session.cli("count", "--from", "2024-07-01", "--to", result,
                                  "--actual", "days").stdout.splitlines()
    assert window.description("Countable Days Between", "label") == counted
    assert window.description("Actual", "label") == actual


def test_count_options_without_weekends_change_counts_and_indicators(session):
    window = session.start()
    window.fill("Right day of year", "213")  # 31 July 2024
    window.wait_for(lambda: window.description("Right calendar").endswith("2024-07-31"))
    before = window.description("Countable Days Between", "label")

    window.menu("Options", "Count...")
    dialog = window.dialog("Count")
    window.press("Sun", "check box", within=dialog)
    window.press("Sat", "check box", within=dialog)
    window.press("OK", within=dialog)
    window.wait_for(lambda: window.dialog_gone("Count"), what="Count to close")

    window.wait_for(lambda: window.description("Countable Days Between", "label") != before,
                    what="the count to change")
    assert window.description("Sunday counted", "image") == "off"
    assert window.description("Saturday counted", "image") == "off"
    assert window.description("Monday counted", "image") == "on"
    # The command line reads the criteria the dialog stored: 2 to 31 July, Monday to Friday.
    counted, actual = session.cli("count", "--from", "2024-07-01", "--to", "2024-07-31").stdout \
        .splitlines()
    assert window.description("Countable Days Between", "label") == counted == "22"
    assert window.description("Actual", "label") == actual
