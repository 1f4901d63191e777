"""Marking, listing, unmarking and importing holidays, seen by the window and the command line."""

import os
import textwrap


def definitions(session):
    """The stored definitions as `quorvel holidays defs` lists them, one tuple a row."""
    lines = session.cli("holidays", "defs").stdout.splitlines()
    return [tuple(line.split("\t")) for line in lines if line]


def listed_cells(window):
    window.menu("File", "View Holiday Definitions")
    dialog = window.dialog("View Holiday Definitions")
    table = window.find("Holiday definitions", within=dialog)
    cells = [table.get_child_at_index(i).get_name() for i in range(table.get_child_count())
             if table.get_child_at_index(i).get_role_name() != "table column header"]
    window.press("Close", within=dialog)
    window.wait_for(lambda: window.dialog_gone("View Holiday Definitions"))
    return cells


def mark_left(window, description, years):
    window.menu("Edit", "Mark as Holiday", "Left Calendar View")
    dialog = window.dialog("Mark Holiday")
    window.fill("Description", description)
    window.press("Recurring", "check box", within=dialog)
    window.fill("From year", years[0])
    window.fill("Thru year", years[1])
    window.press("OK", within=dialog)
    window.wait_for(lambda: window.dialog_gone("Mark Holiday"), what="Mark Holiday to close")


def test_mark_recurring_list_it_and_unmark_it(session):
    # Two definitions that claim 25 December 2026: the start-up load offers the conflict.
    session.cli("holidays", "add", "--date", "2025-12-25", "--desc", "Xmas", "--recur",
                "same-date", "--from", "2025", "--thru", "2030")
    session.cli("holidays", "add", "--date", "2026-12-25", "--desc", "Noel")
    window = session.start()
    window.answer("Warning", "No")
    assert window.dialog_gone("Holiday Conflicts")

    mark_left(window, "Canada Day", ("2024", "2030"))
    window.answer("Warning", "No")  # every reload of the definitions offers it again
    canada = ("Canada Day", "Yes", "2024/7/1", "2024", "2030", "Same Date", "")
    assert canada in definitions(session)
    cells = listed_cells(window)
    assert cells[cells.index("Canada Day"):][:6] == list(canada[:6])
    assert session.cli("holidays", "marked", "--from", "2030-07-01", "--to", "2030-07-31") \
        .stdout == "2030-07-01\tCanada Day\n"

    window.menu("Edit", "Unmark as Holiday", "Left Calendar View")
    assert window.answer("Unmark Holiday", "Cancel") == \
        "This holiday is recurring - all occurrences will be unmarked"
    assert canada in definitions(session)

    window.menu("Edit", "Unmark as Holiday", "Left Calendar View")
    window.answer("Unmark Holiday", "OK")
    window.answer("Warning", "No")
    window.wait_for(lambda: canada not in definitions(session), what="the definition to go")
    assert "Canada Day" not in listed_cells(window)


CHRISTMAS_ICS = textwrap.dedent("""\
    BEGIN:VCALENDAR
    VERSION:2.0
    PRODID:-//Quorvel outside tests//EN
    BEGIN:VEVENT
    UID:christmas@quorvel.test
    DTSTAMP:20240101T000000Z
    DTSTART;VALUE=DATE:20241225
    DTEND;VALUE=DATE:20241226
    RRULE:FREQ=YEARLY;UNTIL=20301225
    SUMMARY:Christmas
    END:VEVENT
    END:VCALENDAR
    """).replace("\n", "\r\n")


def test_import_through_file_dialog_then_marks_reach_other_processes(session):
    # The file sits beside HOLIDAY.db, so the dialog lists the table's own folder.
    with open(os.path.join(session.db_dir, "family.ics"), "w", newline="") as out:
        out.write(CHRISTMAS_ICS)
    session.cli("holidays", "add", "--date", "2026-12-25", "--desc", "Noel")
    window = session.start()

    window.menu("File", "Import Holidays...")
    dialog = window.dialog("Import Holidays")
    window.fill("File name:", session.db_dir)
    session.key("Return")
    window.find("family.ics", within=dialog)
    window.fill("File name:", "family.ics")
    session.key("Return")
    assert "1 definition added" in window.answer("Import Holidays", "OK")
    # Christmas 2026 falls on Noel's date: the reload offers the conflict.
    window.answer("Warning", "Yes")
    window.press("Close", within=window.dialog("Holiday Conflicts"))
    window.wait_for(lambda: window.dialog_gone("Holiday Conflicts"))

    assert ("Christmas", "Yes", "2024/12/25", "2024", "2030", "Same Date", "") in \
        definitions(session)
    # A mark made after the dialog must reach the shared table, not only this window.
    window.menu("Edit", "Mark as Holiday", "Left Calendar View")
    window.fill("Description", "Canada Day")
    window.press("OK", within=window.dialog("Mark Holiday"))
    window.wait_for(lambda: window.dialog_gone("Mark Holiday"))
    assert ("Canada Day", "No", "2024/7/1", "", "", "", "") in definitions(session)
