"""A calculation and a count with the keyboard alone, heard as a screen reader hears them."""

import time

from gi.repository import GLib

from conftest import RADIO

TAB_LIMIT = 80  # more than every control of the window


def pump():
    """Delivers the accessibility bus's events waiting for this process's listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class Focus:
    """Counts the focus moves the bus reports, so that a Tab waits for its own move."""

    def __init__(self, atspi):
        self.moves = 0
        self._listener = atspi.EventListener.new(self._hear)
        self._listener.register("object:state-changed:focused")

    def _hear(self, event):
        if event.detail1:
            self.moves += 1

    def tab_to(self, window, name, role=None):
        """Presses Tab until `name` has the focus, as a user moving through the window."""
        node = window.find(name, role)
        for _ in range(TAB_LIMIT):
            if node.get_state_set().contains(window.session.atspi.StateType.FOCUSED):
                return node
            before = self.moves
            window.session.key("Tab")
            deadline = time.monotonic() + 5
            while self.moves == before and time.monotonic() < deadline:
                pump()
                time.sleep(0.02)
        raise AssertionError(f"Tab never reached {name!r}")


def spoken(node):
    """What a reader says a calendar or a list holds: its text."""
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count())


def reads(window, node, expected):
    window.wait_for(lambda: spoken(node) == expected, what=f"{node.get_name()!r} = {expected!r}")


class Announcements:
    """What the window announces on the accessibility bus: (event, object's name, its data)."""

    EVENTS = ("object:text-changed:insert", "object:property-change:accessible-description")

    def __init__(self, atspi):
        self.heard = []
        self._listener = atspi.EventListener.new(self._hear)
        for event in self.EVENTS:
            self._listener.register(event)

    def _hear(self, event):
        try:
            self.heard.append((event.type, event.source.get_name(), event.any_data))
        except Exception:  # the source left the bus
            pass

    def wait_for(self, event, name, data=None, timeout=10):
        """Waits for `event` from `name`, carrying `data` unless that is None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pump()
            if any((e, n) == (event, name) and data in (None, d) for e, n, d in self.heard):
                return
            time.sleep(0.05)
        raise AssertionError(f"{name!r} never announced {data!r}; heard {self.heard}")


def test_calculation_and_count_by_keyboard(session):
    window = session.start()  # Monday 1 July 2024 on both sides
    heard = Announcements(session.atspi)
    focus = Focus(session.atspi)
    tab_to = focus.tab_to

    left = tab_to(window, "Left calendar")
    assert spoken(left) == "Monday 1 July 2024"
    session.key("Right", "Right", "Right")  # Thursday 4 July
    reads(window, left, "Thursday 4 July 2024")
    heard.wait_for("object:text-changed:insert", "Left calendar", "Thursday 4 July 2024")
    heard.wait_for("object:property-change:accessible-description", "Left calendar")
    assert left.get_description() == "July 2024, selected Thursday 4 July 2024, 2024-07-04"

    tab_to(window, "<--", RADIO)
    session.key("space")
    tab_to(window, " + ", RADIO)
    session.key("space")
    unit = tab_to(window, "Unit", "combo box")
    session.key("Down")  # Weeks
    reads(window, unit, "Weeks")
    tab_to(window, "Amount", "text")
    session.type("2")
    session.key("Return")  # Calculate

    right = window.find("Right calendar")
    reads(window, right, "Thursday 18 July 2024")
    assert right.get_description().endswith("2024-07-18")
    expected = session.cli("calc", "--start", "2024-07-04", "--plus", "2", "--unit", "weeks")
    assert expected.stdout.strip().splitlines()[-1] == "2024-07-18"
    assert window.description("Countable Days Between", "label") == "14"

    # The count: the right side a month on, to its last day, counted in weeks.
    tab_to(window, "Right calendar")
    session.key("Next", "End")  # Page Down, then the month's last day
    reads(window, right, "Saturday 31 August 2024")
    actual_unit = tab_to(window, "Actual unit", "combo box")
    session.key("Down")
    reads(window, actual_unit, "Weeks Between")
    counted, actual = session.cli("count", "--from", "2024-07-04", "--to", "2024-08-31",
                                  "--actual", "weeks").stdout.splitlines()
    window.wait_for(lambda: window.description("Actual", "label") == actual,
                    what="the count in weeks")
    assert window.description("Countable Days Between", "label") == counted

    # The menu key opens the side's menu, found under its calendar while it shows.
    tab_to(window, "Left calendar")
    session.key("Menu")
    menu = window.find("Left calendar menu", "popup menu", within=left)
    assert window.find("Copy Date", "menu item", within=menu)
    session.key("Escape")
    window.wait_for(lambda: left.get_child_count() == 0, what="the menu to close")
