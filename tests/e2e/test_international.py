"""A user in Munich and the US default: weeks, Week# numbers, dates pasted and spreadsheet CSV."""

import csv
import io

WEEKDAY_LETTERS = set("SMTWF")


def headings(window):
    """The weekday letters over the left calendar, left to right."""
    found = []

    def walk(node):
        if node.get_role_name() == "label" and node.get_name() in WEEKDAY_LETTERS:
            extents = node.get_extents(window.session.atspi.CoordType.SCREEN)
            found.append((extents.y, extents.x, node.get_name()))
        for i in range(node.get_child_count()):
            walk(node.get_child_at_index(i))

    walk(window.frame)
    # The first row's leftmost seven: the left calendar's.
    return "".join(name for _, _, name in sorted(found)[:7])


def copy_in_format(window, text):
    """Copy Date Special on the left calendar, choosing the line that reads `text`."""
    window.menu("Edit", "Copy Date Special...", "Left Calendar View")
    dialog = window.dialog("Copy Date")
    window.click(window.find(text, "list item", within=dialog))
    window.press("OK", within=dialog)
    window.wait_for(lambda: window.dialog_gone("Copy Date"), what="Copy Date to close")


def go_to_left(window, month, day, year):
    window.menu("Edit", "Go To...", "Left Calendar View")
    dialog = window.dialog("Go To - Left Calendar")
    window.fill("Month", month)
    window.fill("Day", day)
    window.fill("Year", year)
    window.press("OK", within=dialog)


def set_spin(window, name, value):
    """Types `value` into the spin box `name` over what it holds."""
    node = window.focus(name, "spin button")
    window.session.key("ctrl+a")
    window.session.type(str(value))
    window.wait_for(lambda: node.get_value_iface().get_current_value() == value,
                    what=f"{name!r} to hold {value}")


def in_munich(session):
    for env in (session.window_env, session.cli_env):
        env["LANG"] = "de_DE.UTF-8"


def test_munich_monday_weeks_iso_numbers_day_first_paste_and_semicolon_csv(session):
    in_munich(session)
    # Another program puts 29.09.2000 on the clipboard: here another window's Copy Date, which
    # stays open to keep it there.
    other = session.start()
    go_to_left(other, "09", "29", "2000")
    other.wait_for(lambda: other.description("Left calendar").endswith("2000-09-29"))
    copy_in_format(other, "29.09.2000")

    window = session.start()
    assert headings(window) == "MTWTFSS"
    window.menu("Edit", "Paste Date", "Left Calendar View")
    window.wait_for(lambda: window.description("Left calendar").endswith("2000-09-29"),
                    what="the pasted day-first date")
    assert window.description("Left week number") == "39"  # ISO; weeks from Sunday say 40
    assert session.cli("week", "29.09.2000").stdout == "39\n"

    # A spreadsheet's "CSV UTF-8" export: a byte order mark, ';' and day-first dates.
    spreadsheet = "\ufeffFall;from;to\r\nM\u00fcller;25.11.2026;28.12.2026\r\n"
    answer = session.cli("count", "--batch", "--csv", "--days", "1111100", stdin=spreadsheet)
    assert answer.stdout.startswith("\ufeff")
    rows = list(csv.reader(io.StringIO(answer.stdout[1:], newline=""), delimiter=";"))
    assert rows == [["Fall", "from", "to", "countable", "actual", "error"],
                    ["M\u00fcller", "25.11.2026", "28.12.2026", "23", "33 Days", ""]]

    # Bavaria's public holidays for 2027, chosen by country and state; only a sole window may
    # change the holidays, so the one that copied goes first.
    other.process.terminate()
    other.exit_code()
    window.menu("File", "Add Holiday Set...")
    dialog = window.dialog("Add Holiday Set")
    window.click(window.find("Germany", "list item", within=dialog))
    window.click(window.find("Bavaria", "list item", within=dialog))
    set_spin(window, "From year", 2027)
    set_spin(window, "Thru year", 2027)
    window.press("OK", within=dialog)
    window.answer("Add Holiday Set", "OK")
    marked = session.cli("holidays", "marked", "--from", "2027-01-01", "--to", "2027-12-31")
    days = [line.split("\t")[0] for line in marked.stdout.splitlines()]
    for day in ("2027-01-06", "2027-05-27", "2027-08-15", "2027-11-01"):  # Bavaria's own
        assert day in days, marked.stdout
    assert "2027-10-31" not in days  # Reformation Day is another state's


def test_us_default_keeps_sunday_weeks_until_other_options_change_them(session):
    window = session.start()
    assert headings(window) == "SMTWTFS"
    go_to_left(window, "09", "29", "2000")
    window.wait_for(lambda: window.description("Left calendar").endswith("2000-09-29"))
    assert window.description("Left week number") == "40"
    assert session.cli("week", "2000-09-29").stdout == "40\n"

    window.menu("Options", "Other...")
    dialog = window.dialog("Other Options")
    window.press("Weeks Start on Monday", "check box", within=dialog)
    window.press("ISO 8601 Week Numbers", "check box", within=dialog)
    window.press("OK", within=dialog)
    window.wait_for(lambda: window.description("Left week number") == "39",
                    what="ISO week numbers")
    assert headings(window) == "MTWTFSS"
    # Stored: the command line follows the window's choice.
    assert session.cli("week", "2000-09-29").stdout == "39\n"
