"""A private X display with a real window manager, and the program's windows on it.

Every end-to-end test runs in its own session: an Xvfb server on a display number that the
server picks itself (-displayfd, so tests can run side by side), openbox on it, and the
program started with only that display in its environment. The test drives the program from
outside, as a user would, with xdotool, wmctrl and xclip, and reads what the window manager
sees with xprop and xwininfo. Everything started here is stopped again by its process id.

Waits are bounded polls of a condition, never fixed sleeps: a slow machine makes a test
slower, not wrong.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INPUT_TITLE = "Vandrel"
ANSWER_TITLE = "Vandrel - Answer"

# The input window's client area of 3900 x 6015 twips is 260 x 401 pixels at 96 dots per inch,
# below its menu bar, which adds its height to the window: one line of the toolkit's font, whose
# exact height the widget tests check.
INPUT_AREA_SIZE = (260, 401)
MENU_BAR_HEIGHTS = range(12, 41)


def is_input_window_size(size, scale=1):
    """Whether a client size is the input window's at this scale factor."""
    width, height = size
    return (width == INPUT_AREA_SIZE[0] * scale and height % scale == 0
            and height // scale - INPUT_AREA_SIZE[1] in MENU_BAR_HEIGHTS)

# Generous bounds: openbox alone takes several seconds to start on a loaded machine.
START_TIMEOUT = 60.0
STEP_TIMEOUT = 30.0
POLL_INTERVAL = 0.05

TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xclip", "wmctrl")


class E2EFailure(AssertionError):
    pass


class E2ESkip(Exception):
    """The test cannot run here; the message says why."""


# The exit status that CTest counts as a skipped test (SKIP_RETURN_CODE in CMakeLists.txt).
SKIP_STATUS = 77


def require_tools(extra=()):
    missing = [t for t in TOOLS + tuple(extra) if shutil.which(t) is None]
    if missing:
        raise E2EFailure("missing tools: " + ", ".join(missing) +
                         " (scripts/install-deps test installs them from scripts/packages-test.txt)")


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns a true value, and returns that value.

    On timeout, fails with `what` and the last value seen, so the message tells what the
    screen showed instead."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last and not isinstance(last, Mismatch):
            return last
        if time.monotonic() > deadline:
            shown = last.detail if isinstance(last, Mismatch) else repr(last)
            raise E2EFailure(f"timed out after {timeout:.0f} s waiting for {what}; last seen: {shown}")
        time.sleep(POLL_INTERVAL)


class Mismatch:
    """A false probe result that carries what was seen instead."""

    def __init__(self, detail):
        self.detail = detail

    def __bool__(self):
        return False


def step(text):
    print(f"--- {text}", flush=True)


class XSession:
    """Xvfb + openbox on a free display; a context manager that tears both down."""

    def __init__(self, width=1280, height=1024, artifacts=None):
        self.width = width
        self.height = height
        self.artifacts = artifacts
        self.procs = []
        self.program = None
        self.tmp = tempfile.mkdtemp(prefix="vandrel-e2e-")
        self.display = None
        self.env = None

    # --- start and stop -------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None:
            self._save_failure_artifacts()
        self.close()
        return False

    def _log(self, name):
        return open(os.path.join(self.tmp, name), "wb")

    def _start_server(self):
        read_end, write_end = os.pipe()
        # -dpi 96 makes one pixel 15 twips, the scale the windows' layout is given in; -wr gives
        # a white root window behind the frames.
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24", "-dpi", "96", "-nolisten", "tcp", "-wr",
             "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=self._log("xvfb.log"), stderr=subprocess.STDOUT)
        self.procs.append(server)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + START_TIMEOUT
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or server.poll() is not None:
                os.close(read_end)
                raise E2EFailure("Xvfb did not report its display: " + self._read_log("xvfb.log"))
            ready, _, _ = select.select([read_end], [], [], min(left, 1.0))
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "XAUTHORITY",
                                                          "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(DISPLAY=self.display, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.env = env
        step(f"Xvfb on display {self.display}")

    def _start_window_manager(self):
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdin=subprocess.DEVNULL, stdout=self._log("openbox.log"),
                              stderr=subprocess.STDOUT)
        self.procs.append(wm)

        def supporting_wm():
            if wm.poll() is not None:
                raise E2EFailure("openbox ended: " + self._read_log("openbox.log"))
            out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
            return "window id #" in out

        wait_for("openbox to set _NET_SUPPORTING_WM_CHECK", supporting_wm, START_TIMEOUT)
        step("openbox manages the display")

    def close(self):
        if self.program is not None:
            self.program.stop()
        for proc in reversed(self.procs):
            stop_process(proc)
        self.procs.clear()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _read_log(self, name):
        try:
            with open(os.path.join(self.tmp, name), "rb") as f:
                return f.read().decode(errors="replace").strip()
        except OSError:
            return ""

    def _save_failure_artifacts(self):
        if self.artifacts and shutil.which("import"):
            os.makedirs(self.artifacts, exist_ok=True)
            shot = os.path.join(self.artifacts, "failure.png")
            self.run(["import", "-window", "root", shot], check=False)
            print(f"screen at failure: {shot}", file=sys.stderr)
        for name in ("openbox.log", "vandrel.log"):
            text = self._read_log(name)
            if text:
                print(f"--- {name}\n{text}", file=sys.stderr)

    # --- commands on the display -----------------------------------------------------------

    def run(self, argv, check=True, timeout=10.0):
        """Runs a command on the display and returns its standard output."""
        try:
            done = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            if check:
                raise E2EFailure(f"{argv[0]} did not finish within {timeout:.0f} s")
            return ""
        if check and done.returncode != 0:
            raise E2EFailure(f"{' '.join(argv)} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout.decode(errors="replace")

    def start_program(self, argv, extra_env=None, cwd=None, without=()):
        """Starts the program on the display, with `extra_env` added to its environment and the
        variables named in `without` taken out of it, in the folder `cwd` (else this one)."""
        env = {k: v for k, v in dict(self.env, **(extra_env or {})).items() if k not in without}
        self.program = Program(argv, env, self._log("vandrel.log"), cwd)
        return self.program

    def program_log(self):
        return self._read_log("vandrel.log")

    # --- windows ---------------------------------------------------------------------------

    def visible_windows(self, title):
        """Ids of the mapped top-level windows whose title is exactly `title`."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name",
                        "^" + re.escape(title) + "$"], check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, title, timeout=STEP_TIMEOUT):
        """Waits until exactly one window with this title is mapped and returns its id."""

        def one():
            found = self.visible_windows(title)
            return found[0] if len(found) == 1 else Mismatch(f"{len(found)} such windows")

        return wait_for(f'the window "{title}" to be mapped', one, timeout)

    def state(self, window):
        """The window manager's view of a window: normal, minimised, maximised or gone."""
        out = self.run(["xprop", "-id", str(window), "WM_STATE", "_NET_WM_STATE"], check=False)
        if not out:
            return "gone"
        wm_state = re.search(r"window state: (\w+)", out)
        net = set(re.findall(r"_NET_WM_STATE_\w+", out))
        iconic = wm_state is not None and wm_state.group(1) == "Iconic"
        hidden = "_NET_WM_STATE_HIDDEN" in net
        if wm_state is None or wm_state.group(1) == "Withdrawn":
            return "withdrawn"
        if iconic != hidden:
            return f"inconsistent(WM_STATE {wm_state.group(1)}, {sorted(net)})"
        if iconic:
            return "minimised"
        maximised = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
        if maximised <= net:
            return "maximised"
        if net & maximised:
            return f"half-maximised({sorted(net)})"
        return "normal"

    def wait_states(self, windows, expected, timeout=STEP_TIMEOUT):
        """Waits until the windows, in order, are in the expected states."""

        def agree():
            seen = tuple(self.state(w) for w in windows)
            return True if seen == tuple(expected) else Mismatch(" / ".join(seen))

        wait_for(" / ".join(expected), agree, timeout)

    def client_size(self, window):
        out = self.run(["xwininfo", "-id", str(window)])
        width = int(re.search(r"Width: (\d+)", out).group(1))
        height = int(re.search(r"Height: (\d+)", out).group(1))
        return width, height

    def client_rectangle(self, window):
        """Left, top, width, height of the window's client area on the screen."""
        out = self.run(["xwininfo", "-id", str(window)])
        x = int(re.search(r"Absolute upper-left X: +(-?\d+)", out).group(1))
        y = int(re.search(r"Absolute upper-left Y: +(-?\d+)", out).group(1))
        width = int(re.search(r"Width: (\d+)", out).group(1))
        height = int(re.search(r"Height: (\d+)", out).group(1))
        return x, y, width, height

    def frame_rectangle(self, window):
        """Left, top, width, height of the window with the frame openbox draws around it."""
        out = self.run(["xwininfo", "-id", str(window)])
        x = int(re.search(r"Absolute upper-left X: +(-?\d+)", out).group(1))
        y = int(re.search(r"Absolute upper-left Y: +(-?\d+)", out).group(1))
        w, h = self.client_size(window)
        extents = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check=False)
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
        return x - left, y - top, w + left + right, h + top + bottom

    def property(self, window, name):
        return self.run(["xprop", "-id", str(window), name], check=False)

    # --- what the user does ----------------------------------------------------------------

    def activate(self, window):
        """Brings a window to the front with the keyboard focus, as a click on it would."""
        self.run(["xdotool", "windowactivate", str(window)], check=False)

        def focused():
            out = self.run(["xdotool", "getwindowfocus"], check=False).strip()
            return out == str(window) or Mismatch(f"focus in window {out or 'none'}")

        wait_for(f"window {window} to take the keyboard focus", focused)

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "30", text])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def minimise(self, window):
        # The ICCCM request a minimise button or a task bar makes: WM_CHANGE_STATE to Iconic.
        self.run(["xdotool", "windowminimize", str(window)])

    def restore(self, window):
        # What a click on a task bar entry does: _NET_ACTIVE_WINDOW, which restores a minimised
        # window and brings it to the front.
        self.run(["xdotool", "windowactivate", str(window)], check=False)

    def maximise(self, window):
        self.run(["wmctrl", "-i", "-r", str(window), "-b", "add,maximized_vert,maximized_horz"])

    def resize(self, window, width, height):
        self.run(["xdotool", "windowsize", str(window), str(width), str(height)])

    def move(self, window, left, top):
        self.run(["xdotool", "windowmove", str(window), str(left), str(top)])

    def close_window(self, window):
        # _NET_CLOSE_WINDOW: openbox sends WM_DELETE_WINDOW, as for a click on the close button.
        self.run(["wmctrl", "-i", "-c", str(window)])

    def clipboard(self):
        return self.run(["xclip", "-o", "-selection", "clipboard"], check=False, timeout=5.0)

    def wait_clipboard(self, expected, what):
        """Waits until the clipboard holds exactly `expected`; on timeout shows a diff."""

        def holds():
            got = self.clipboard()
            return True if got == expected else Mismatch(got)

        try:
            wait_for(what, holds)
        except E2EFailure:
            got = self.clipboard()
            raise E2EFailure(f"the clipboard does not hold {what}:\n" + describe_difference(expected, got))

    def wait_painted(self, window):
        """Waits until a window shows more than a blank background, the same in two grabs."""
        grabs = []

        def painted():
            colours = self.run(["import", "-window", str(window), "-format", "%k", "info:"],
                               check=False, timeout=30.0).strip()
            grabs.append(colours)
            if len(grabs) >= 2 and grabs[-1] == grabs[-2] and int(colours or 0) > 8:
                return True
            return Mismatch(f"{colours or 'no'} colours")

        wait_for(f"window {window} to be painted", painted)

    def grab_gray(self, window, path=None):
        """The client area of a window in grey levels: (width, height, one byte a pixel, row by
        row). With `path`, the grab is also written there as it was taken."""
        if path:
            self.run(["import", "-window", str(window), path], timeout=30.0)
            argv = ["convert", path]
        else:
            argv = ["import", "-window", str(window)]
        done = subprocess.run(argv + ["-colorspace", "Gray", "-depth", "8", "pgm:-"],
                              env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=30.0)
        if done.returncode != 0:
            raise E2EFailure(f"grabbing window {window} failed: {done.stderr.decode(errors='replace')}")
        return parse_pgm(done.stdout)

    def screenshot(self, path, rectangle=None):
        argv = ["import", "-window", "root"]
        if rectangle:
            x, y, w, h = rectangle
            argv += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        self.run(argv + [path], timeout=30.0)


class Program:
    """The program under test, started on the session's display."""

    def __init__(self, argv, env, log, cwd=None):
        self.proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, cwd=cwd)

    def alive(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout=STEP_TIMEOUT):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2EFailure(f"the program did not end within {timeout:.0f} s")

    def stop(self):
        stop_process(self.proc)


def stop_process(proc, timeout=10.0):
    if proc.poll() is not None:
        return
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def describe_difference(expected, got):
    exp_lines = expected.split("\n")
    got_lines = got.split("\n")
    for i in range(max(len(exp_lines), len(got_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        g = got_lines[i] if i < len(got_lines) else None
        if e != g:
            return (f"{len(expected)} characters expected, {len(got)} got; first difference in "
                    f"line {i + 1}:\n  expected {e!r}\n  got      {g!r}")
    return "no difference"


def parse_pgm(data):
    """Width, height and pixels of a binary PGM image of 8-bit grey levels."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P5" or int(fields[3]) != 255:
        raise E2EFailure(f"not an 8-bit grey PGM image: {fields}")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:at + 1 + width * height]
    if len(pixels) != width * height:
        raise E2EFailure(f"PGM image of {width} x {height} holds {len(pixels)} pixels")
    return width, height, pixels


def read_expected(directory, name):
    with open(os.path.join(directory, name), encoding="ascii", newline="") as f:
        return f.read()


def main(body):
    """Runs one test body with a fresh session; exit status 0 when it passes."""
    import argparse

    parser = argparse.ArgumentParser()
    parser.add_argument("--vandrel", required=True, help="path of the vandrel program")
    parser.add_argument("--report", help="path of the vandrel-report program")
    parser.add_argument("--expected", help="folder of the expected report texts")
    parser.add_argument("--artifacts", help="folder for a screenshot and logs on failure")
    parser.add_argument("--screenshot", help="write a screenshot of both windows here")
    args = parser.parse_args()
    # A test ended by CTest's timeout still takes its display down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    try:
        body(args)
    except E2EFailure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    except E2ESkip as reason:
        print(f"SKIPPED: {reason}")
        sys.exit(SKIP_STATUS)
    print("PASSED")
