"""Drives the built quorvel from outside, as a screen reader and a user do.

Every test runs in a forked child of pytest with its own Xvfb display, private D-Bus session,
accessibility bus, HOME, holiday folder and settings store: libatspi cannot be pointed at a
second bus once it has talked to one, and nothing may leak from one journey into the next.
The window is read through its accessible names and descriptions, and clicked and typed at
through xdotool, so a modal dialog never blocks the test's own calls.
"""

import ctypes
import os
import pickle
import select
import shutil
import signal
import subprocess
import tempfile
import time

import pytest

QUORVEL = os.environ.get("QUORVEL_BINARY", "")
OUT_DIR = os.environ.get("QUORVEL_E2E_OUT", "")
TODAY = "2024-07-01"  # every journey starts on this Monday
TODAY_TEXT = "Mon, Jul 1, 2024"  # the status bar's date once start-up is done
TEST_TIMEOUT_S = int(os.environ.get("QUORVEL_E2E_TIMEOUT", "45"))
NEEDED_TOOLS = ["Xvfb", "dbus-daemon", "xdotool", "import", "pdftotext"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for these tests
RADIO = "check box"  # the role Qt 6.4 gives a radio button on the accessibility bus
_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def missing_tools():
    missing = [tool for tool in NEEDED_TOOLS if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    try:
        import gi

        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("gi Atspi 2.0 (python3-gi, gir1.2-atspi-2.0)")
    return missing


def pytest_sessionstart(session):
    missing = missing_tools()
    if not QUORVEL:
        missing.append("QUORVEL_BINARY (the built quorvel)")
    if missing:
        pytest.exit("outside tests skipped, missing: " + ", ".join(missing), returncode=SKIPPED)


# --- one forked child per test ------------------------------------------------------------------


def pytest_runtest_protocol(item, nextitem):
    """Runs the test's whole protocol in a child and replays its reports here."""
    if any(m.name in ("skip", "skipif") for m in item.iter_markers()):
        return None
    hook = item.ihook
    hook.pytest_runtest_logstart(nodeid=item.nodeid, location=item.location)
    reader, writer = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(reader)
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)  # ctest killing pytest ends us too
        status = 0
        try:
            reports = _run_in_child(item)
            with os.fdopen(writer, "wb") as out:
                pickle.dump(reports, out)
        except BaseException:  # pylint: disable=broad-except
            status = 1
        os._exit(status)
    os.close(writer)
    payload = b""
    with os.fdopen(reader, "rb") as data:
        # A child stuck past its own alarm is killed; its processes die with it.
        while select.select([data], [], [], TEST_TIMEOUT_S + 20)[0]:
            chunk = data.read1(65536)
            if not chunk:
                break
            payload += chunk
        else:
            os.kill(pid, signal.SIGKILL)
            payload = b""
    _, status = os.waitpid(pid, 0)
    if payload:
        reports = [hook.pytest_report_from_serializable(config=item.config, data=r)
                   for r in pickle.loads(payload)]
    else:
        from _pytest.reports import TestReport

        reports = [TestReport(item.nodeid, item.location, {}, "failed",
                              f"test process ended without a report (status {status})",
                              "call")]
    for report in reports:
        hook.pytest_runtest_logreport(report=report)
    hook.pytest_runtest_logfinish(nodeid=item.nodeid, location=item.location)
    return True


def _run_in_child(item):
    from _pytest.runner import runtestprotocol

    # A hung window must not outlive the test: the alarm fails the test and the teardown still
    # ends every process the test started.
    def timed_out(_signum, _frame):
        raise TimeoutError(f"test exceeded {TEST_TIMEOUT_S} s")

    signal.signal(signal.SIGALRM, timed_out)
    signal.alarm(TEST_TIMEOUT_S)
    reports = runtestprotocol(item, log=False)
    signal.alarm(0)
    return [item.ihook.pytest_report_to_serializable(config=item.config, report=r)
            for r in reports]


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    if report.when == "call":
        item.call_failed = report.failed
    if report.failed and hasattr(item, "log_dir"):
        report.sections.append(("outside test", "screenshot and logs in " + item.log_dir))


# --- processes ---------------------------------------------------------------------------------


def _die_with_parent():
    # Own process group, so its helpers (the accessibility bus's daemon) go with it; and a
    # SIGTERM when the test process dies, so nothing outlives a killed test (the bus launcher
    # ends its own daemon on SIGTERM, not on SIGKILL).
    os.setsid()
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


class Session:
    """One test's private desktop: display, buses, folders, and the processes it started."""

    def __init__(self, root, log_dir):
        self.root = root
        self.log_dir = log_dir
        self.home = self._folder("home")
        self.runtime = self._folder("runtime", 0o700)
        self.db_dir = self._folder("db")
        self.config_dir = self._folder("config")
        self.files = self._folder("files")
        self._processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "LANG": "C.UTF-8",
        }
        self.env["DISPLAY"] = ":" + self._start_display()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
        self._spawn([BUS_LAUNCHER, "--launch-immediately"], "a11y-bus")
        self.window_env = dict(
            self.env, QUORVEL_SPLASH_MS="0", QUORVEL_TODAY=TODAY,
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.cli_env = dict(self.env, QUORVEL_TODAY=TODAY)
        # Only this process is pointed at the bus directly: Qt given the variable does not
        # register its windows at all, and finds the bus through the session bus instead.
        os.environ.update(self.env, AT_SPI_BUS_ADDRESS=self._a11y_address())
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        self.atspi = Atspi
        Atspi.init()
        Atspi.set_timeout(5000, -1)

    def _folder(self, name, mode=0o755):
        path = os.path.join(self.root, name)
        os.makedirs(path, mode=mode)
        return path

    def _log(self, name):
        return open(os.path.join(self.log_dir, name + ".log"), "ab")

    def _spawn(self, argv, log_name, env=None, **kwargs):
        with self._log(log_name) as log:
            process = subprocess.Popen(argv, env=env or self.env, stdout=kwargs.pop("stdout", log),
                                       stderr=log, preexec_fn=_die_with_parent, **kwargs)
        self._processes.append(process)
        return process

    def _start_display(self):
        reader, writer = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"], "xvfb", pass_fds=(writer,))
        os.close(writer)
        with os.fdopen(reader) as numbers:
            display = numbers.readline().strip()
        assert display, "Xvfb did not start"
        return display

    def _start_session_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          "session-bus", stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        assert address, "dbus-daemon did not start"
        return address

    def _bus_call(self, *args):
        return subprocess.run(["dbus-send", "--session", "--print-reply=literal", *args],
                              env=self.env, capture_output=True, text=True, check=False)

    def _a11y_address(self):
        # Ask only once our launcher owns the name, or the bus would start a second one.
        deadline = time.monotonic() + 10
        while "true" not in self._bus_call(
                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus").stdout:
            assert time.monotonic() < deadline, "the accessibility bus did not start"
            time.sleep(0.05)
        answer = self._bus_call("--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress")
        assert answer.returncode == 0 and answer.stdout.strip(), answer.stderr
        return answer.stdout.strip()

    def close(self, failed):
        if failed:
            self.screenshot("failure")
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            process.wait()
            if process.stdout:
                process.stdout.close()

    def screenshot(self, name):
        path = os.path.join(self.log_dir, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False,
                       capture_output=True, timeout=20)
        return path

    # --- the program --------------------------------------------------------------------------

    def quorvel_args(self):
        return ["--db-dir", self.db_dir, "--config-dir", self.config_dir]

    def start(self, wait=True):
        """Starts a window; waits until its frame is on the accessibility bus."""
        index = sum(1 for p in self._processes if p.args[0] == QUORVEL)
        process = self._spawn([QUORVEL, *self.quorvel_args()], f"quorvel-{index}",
                              env=self.window_env, cwd=self.db_dir)
        window = Window(self, process)
        if wait:
            window.frame = window.find("Quorvel v2.5", role="frame", timeout=20)
            # The first holiday load fills the counts; until then the window is busy.
            window.wait_for(lambda: window.description("Date") == TODAY_TEXT,
                            what="the end of start-up")
        return window

    def cli(self, *args, check=True, stdin=None):
        """Runs a subcommand on this session's holiday table and settings store."""
        folders = {"holidays": ["--db-dir", self.db_dir],
                   "settings": ["--config-dir", self.config_dir],
                   "week": ["--config-dir", self.config_dir]}.get(args[0], self.quorvel_args())
        answer = subprocess.run([QUORVEL, *args, *folders], env=self.cli_env,
                                capture_output=True, text=True, input=stdin, cwd=self.db_dir,
                                timeout=30, check=False)
        if check:
            assert answer.returncode == 0, f"quorvel {' '.join(args)}: {answer.stderr}"
        return answer

    def xdotool(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], env=self.env, check=True,
                       timeout=10)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)


class Window:
    """One running quorvel process, seen through its accessible objects."""

    def __init__(self, session, process):
        self.session = session
        self.process = process
        self.frame = None

    def app(self):
        desktop = self.session.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # an application that just left the bus
                continue
        return None

    def wait_for(self, condition, timeout=10, what="condition"):
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            try:
                value = condition()
                if value:
                    return value
            except Exception as error:  # the tree changes under us while the window works
                last_error = error
            assert self.process.poll() is None or what == "exit", \
                f"quorvel ended ({self.process.returncode}) while waiting for {what}"
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}" +
                             (f" (last error: {last_error})" if last_error else ""))

    def _search(self, node, name, role, showing):
        if node is None:
            return None
        try:
            # A menu item's name carries its shortcut after a tab ("Print...\tCtrl+P").
            if node.get_name().split("\t")[0] == name and \
                    (role is None or node.get_role_name() == role) and \
                    (not showing or node.get_state_set().contains(
                        self.session.atspi.StateType.SHOWING)):
                return node
            for i in range(node.get_child_count()):
                found = self._search(node.get_child_at_index(i), name, role, showing)
                if found is not None:
                    return found
        except Exception:
            return None
        return None

    def find(self, name, role=None, within=None, timeout=10, showing=True):
        """The first showing accessible object called `name` (and of `role`, when given)."""
        return self.wait_for(lambda: self._search(within or self.app(), name, role, showing),
                             timeout=timeout, what=f"{role or 'object'} {name!r}")

    def description(self, name, role=None):
        return self.find(name, role).get_description()

    def click(self, node, button=1, at=(0.5, 0.5)):
        """Clicks `node` with the pointer, as a user would: `at` is the point as fractions of
        its width and height, the middle unless told."""
        extents = node.get_extents(self.session.atspi.CoordType.SCREEN)
        assert extents.width > 0 and extents.height > 0, f"{node.get_name()!r} has no area"
        self.session.xdotool("mousemove", extents.x + int(extents.width * at[0]),
                             extents.y + int(extents.height * at[1]), "click", button)

    def press(self, name, role="push button", within=None):
        self.click(self.find(name, role, within))

    def focus(self, name, role=None):
        node = self.find(name, role)
        self.click(node)
        self.wait_for(lambda: node.get_state_set().contains(self.session.atspi.StateType.FOCUSED),
                      what=f"focus on {name!r}")
        return node

    def fill(self, name, text):
        """Replaces the text of the edit field `name` by typing."""
        self.focus(name, "text")
        self.session.key("ctrl+a", "BackSpace")
        if text:
            self.session.type(text)
        node = self.find(name, "text")
        self.wait_for(lambda: self.text_of(node) == text, what=f"{name!r} to read {text!r}")

    @staticmethod
    def text_of(node):
        text = node.get_text_iface()
        return text.get_text(0, text.get_character_count()) if text else node.get_name()

    def menu(self, *path):
        """Opens the main menu along `path` and clicks its last item."""
        node = self.find(path[0], "menu item", within=self.frame)
        self.click(node)
        for name in path[1:]:
            node = self.find(name, None)
            self.click(node)

    def dialog(self, caption, timeout=10):
        """A window (message box or dialog) with the caption `caption`, once it shows."""
        def top_level():
            app = self.app()
            for i in range(app.get_child_count()):
                child = app.get_child_at_index(i)
                if child.get_name() == caption and child.get_state_set().contains(
                        self.session.atspi.StateType.SHOWING):
                    return child
            return None

        return self.wait_for(top_level, timeout=timeout, what=f"window {caption!r}")

    def answer(self, caption, button):
        """Clicks `button` of the message box captioned `caption`; returns the box's text."""
        box = self.dialog(caption)
        text = self.box_text(box)
        self.press(button, within=box)
        self.wait_for(lambda: not box.get_state_set().contains(
            self.session.atspi.StateType.SHOWING) or self.dialog_gone(caption),
            what=f"{caption!r} to close")
        return text

    def dialog_gone(self, caption):
        try:
            self.dialog(caption, timeout=0.01)
            return False
        except AssertionError:
            return True

    def box_text(self, box):
        texts = []

        def walk(node):
            if node.get_role_name() == "label" and node.get_name():
                texts.append(node.get_name())
            for i in range(node.get_child_count()):
                walk(node.get_child_at_index(i))

        walk(box)
        return "\n".join(texts)

    def exit_code(self, timeout=10):
        self.wait_for(lambda: self.process.poll() is not None, timeout=timeout, what="exit")
        return self.process.returncode


@pytest.fixture
def session(request):
    base = OUT_DIR or tempfile.gettempdir()
    log_dir = os.path.join(base, "e2e-logs", request.node.name)
    shutil.rmtree(log_dir, ignore_errors=True)
    os.makedirs(log_dir)
    request.node.log_dir = log_dir
    root = tempfile.mkdtemp(prefix="quorvel-e2e-")
    desk = None
    try:
        desk = Session(root, log_dir)
        yield desk
    finally:
        if desk is not None:
            desk.close(getattr(request.node, "call_failed", True))
        shutil.rmtree(root, ignore_errors=True)
