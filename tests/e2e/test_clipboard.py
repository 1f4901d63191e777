"""Go To, then Copy Date and Paste Date through the display's real clipboard."""


def test_go_to_then_copy_left_and_paste_right(session):
    window = session.start()
    window.menu("Edit", "Go To...", "Left Calendar View")
    dialog = window.dialog("Go To - Left Calendar")
    window.fill("Month", "09")
    window.fill("Day", "29")
    window.fill("Year", "2000")
    window.press("OK", within=dialog)
    window.wait_for(lambda: window.description("Left calendar").endswith("2000-09-29"),
                    what="the left calendar on 29 September 2000")
    assert window.description("Left calendar").startswith(
        "September 2000, selected Friday 29 September 2000")

    window.menu("Edit", "Copy Date", "Left Calendar View")
    window.menu("Edit", "Paste Date", "Right Calendar View")
    window.wait_for(lambda: window.description("Right calendar").endswith("2000-09-29"),
                    what="the pasted date on the right")
    # Both sides now hold the same date.
    assert window.description("Countable Days Between", "label") == "0"

    # Another process reads the same clipboard: it is the display's, not the window's own.
    other = session.start()
    other.menu("Edit", "Paste Date", "Left Calendar View")
    other.wait_for(lambda: other.description("Left calendar").endswith("2000-09-29"),
                   what="the date pasted into a second window")
