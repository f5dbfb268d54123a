"""A journey: the real program on an X server of its own, driven as a user drives it.

The program starts as `make run` starts it, in fresh per-user folders, on a private Xvfb display
with the openbox window manager and Qt's xcb platform. It is driven only through the X server
(xdotool's keys and clicks). What it shows is read from the window titles the X server knows and
from the program's accessibility tree, which it tells on a local socket when started with
$TARLENIX_SCREEN_PROBE (read only: the tree names, places and states what is on screen and
nothing in it acts on the program). Every wait is for something on screen, under a time-out;
every step ends with a picture of the screen, kept with the logs in the build folder when the
journey fails. See README.md for how to write one.
"""

import contextlib
import ctypes
import json
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCREEN = "1366x768x24"
WAIT = float(os.environ.get("TARLENIX_JOURNEY_WAIT", "40"))
# Keys of a French user's text, two by two on keys the journeys have no other use for: xdotool
# then finds every character in the keyboard's map and types it as a key press, instead of
# changing the map while the program reads it (which loses characters).
EXTRA_KEYS = [
    ("<FK13>", "eacute", "Eacute"), ("<FK14>", "egrave", "Egrave"),
    ("<FK15>", "ecircumflex", "Ecircumflex"), ("<FK16>", "ediaeresis", "Ediaeresis"),
    ("<FK17>", "agrave", "Agrave"), ("<FK18>", "acircumflex", "Acircumflex"),
    ("<FK19>", "adiaeresis", "Adiaeresis"), ("<FK20>", "ugrave", "Ugrave"),
    ("<FK21>", "ucircumflex", "Ucircumflex"), ("<FK22>", "udiaeresis", "Udiaeresis"),
    ("<FK23>", "ocircumflex", "Ocircumflex"), ("<FK24>", "odiaeresis", "Odiaeresis"),
    ("<I150>", "icircumflex", "Icircumflex"), ("<I151>", "idiaeresis", "Idiaeresis"),
    ("<I152>", "ccedilla", "Ccedilla"), ("<I153>", "oe", "OE"), ("<I154>", "ae", "AE"),
    ("<I155>", "ydiaeresis", "Ydiaeresis"), ("<I156>", "degree", "EuroSign"),
    ("<I157>", "guillemotleft", "guillemotright"),
]
TYPABLE = set("\t\n" + "".join(chr(c) for c in range(32, 127))
              + "éÉèÈêÊëËàÀâÂäÄùÙûÛüÜôÔöÖîÎïÏçÇœŒæÆÿŸ°€«»")
# The user's folders, named as a user of this machine may name them: accents, an apostrophe
# and spaces, so that every journey walks its dossiers through paths the system spells in UTF-8
# and the program in its own text.
FOLDERS = {
    "home": "Bérénice Müller",
    "data": "Données d'Hélène",
    "config": "Réglages",
    "cache": "Cache façonné",
    "tmp": "Temporaire à effacer",
    "run": "run",
}

KEYMAP = """xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us+inet(evdev)"
%s
    };
    xkb_geometry { include "pc(pc105)" };
};
""" % "\n".join(f"        key {key} {{ [ {low}, {high} ] }};" for key, low, high in EXTRA_KEYS)
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "AddressSanitizer:DEADLYSIGNAL")


FIELD_ROLES = ("EditableText", "ComboBox")


class JourneyFailed(Exception):
    pass


def _die_with_parent():
    # A journey killed at its time-out takes its X server and program with it.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)


def _matches(text, title):
    """Whether a title is the one given as text, or matches the given pattern."""
    return bool(title.search(text)) if isinstance(title, re.Pattern) else text == title


def _plain(text):
    """A caption as compared: without its shortcut part after a tab, blanks trimmed."""
    return (text or "").split("\t")[0].strip()


class Node:
    """One element of the accessibility tree as the probe told it."""

    def __init__(self, data, window, parent=None):
        self.role = data.get("role", "")
        self.name = data.get("name", "")
        self.value = data.get("value", "")
        self.rect = data.get("rect", [0, 0, 0, 0])
        self.states = set(data.get("states", []))
        self.window = window
        self.parent = parent
        self.children = [Node(child, window, self) for child in data.get("children", [])]

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    @property
    def center(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2

    @property
    def enabled(self):
        return "disabled" not in self.states

    @property
    def focused(self):
        return "focused" in self.states

    def texts(self):
        """Every name and value shown in this element and below."""
        for node in self.walk():
            for text in (node.name, node.value):
                if text:
                    yield text

    def __repr__(self):
        return f"<{self.role} {self.name!r} {self.value!r} {self.rect} {sorted(self.states)}>"


class Window:
    def __init__(self, data):
        self.title = data.get("title", "")
        self.active = data.get("active", False)
        self.modal = data.get("modal", False)
        self.rect = data.get("rect", [0, 0, 0, 0])
        self.tree = Node(data.get("tree", {}), self)

    def nodes(self):
        return self.tree.walk()

    def __repr__(self):
        return f"<window {self.title!r} active={self.active} {self.rect}>"


class Screen:
    """What the program shows at one moment."""

    def __init__(self, data):
        self.windows = [Window(w) for w in data.get("windows", [])]

    def window(self, title=None):
        """The window of that title (a compiled pattern matches with search), else the active
        one."""
        for window in self.windows:
            if title is None and window.active:
                return window
            if title is not None and _matches(window.title, title):
                return window
        return None

    def find(self, role=None, name=None, window=None, value=None, part=None):
        """The elements of that role and caption, in the given window or in every window; with
        `part`, only inside the window's inner window of that title (a document's tab: the
        tabs behind it are still in the tree)."""
        windows = self.windows if window is None else [w for w in [self.window(window)] if w]
        found = []
        for w in windows:
            for node in self._part_nodes(w, part):
                if role is not None and node.role != role:
                    continue
                if name is not None and _plain(node.name) != name:
                    continue
                if value is not None and node.value != value:
                    continue
                found.append(node)
        return found

    @staticmethod
    def _part_nodes(window, part):
        if part is None:
            return window.nodes()
        inner = next((n for n in window.nodes() if n.role == "Window" and _matches(n.name, part)),
                     None)
        return inner.walk() if inner is not None else iter(())

    def beside(self, label, window=None, part=None):
        """The field a user reads as the label's: the nearest one right of it, level with it."""
        fields = [n for n in self.find(window=window, part=part) if n.role in FIELD_ROLES]
        for caption in self.find(None, label, window, part=part):
            x, y, w, h = caption.rect
            middle = caption.center[1]
            line = [f for f in fields if f.rect[0] >= x + w - 2
                    and f.rect[1] <= middle <= f.rect[1] + f.rect[3]]
            if line:
                return min(line, key=lambda f: f.rect[0])
        return None

    def cell(self, column, row=0, window=None, part=None):
        """The cell of a grid in the column of that heading (its text, or its place counted
        from 0), in the row-th row of the grid's cells."""
        headers = self.find("ColumnHeader", None, window, part=part)
        heading = (headers[column] if isinstance(column, int) and column < len(headers)
                   else next((h for h in headers if _plain(h.name) == column), None))
        if heading is None:
            return None
        left, width = heading.rect[0], heading.rect[2]
        cells = sorted((n for n in self.find("Cell", None, window, part=part)
                        if left <= n.center[0] < left + width), key=lambda n: n.rect[1])
        return cells[row] if row < len(cells) else None

    def texts(self):
        for window in self.windows:
            yield window.title
            yield from window.tree.texts()


class Journey:
    """The journey's X server, window manager, program and pictures.

    with Journey("smoke") as j:
        j.start()
        with j.step("main window"):
            j.wait_window(re.compile("^Tarlenix"))

    A journey of several workstations opens one Journey per station, each with its display,
    folders and program; a station after the first names itself, and keeps its pictures and
    logs in a folder of that name inside the first one's:

    with Journey("twostations") as a, Journey("twostations", station="poste2") as b:
    """

    def __init__(self, name, station=None):
        self.name = name if station is None else f"{name}/{station}"
        self.station = station
        self.program = os.path.abspath(os.environ.get("TARLENIX_PROGRAM", ""))
        self.source = Path(os.environ.get("TARLENIX_SOURCE_DIR", Path(__file__).parents[2]))
        out = Path(os.environ.get("TARLENIX_JOURNEYS_OUT", tempfile.gettempdir()))
        self.out = out / self.name
        self.deadline = time.monotonic() + float(os.environ.get("TARLENIX_JOURNEY_TIME", "170"))
        self.steps = 0
        self.step_name = "start"
        self.display = None
        self.processes = []
        self.app = None
        self.app_log = None
        self.runs = 0

    # ---- set-up and tear-down ----

    def __enter__(self):
        if not self.program or not os.access(self.program, os.X_OK):
            raise JourneyFailed(f"no program to run (TARLENIX_PROGRAM={self.program!r})")
        for tool in ("Xvfb", "openbox", "xdotool", "import", "xprop", "xkbcomp"):
            if shutil.which(tool) is None:
                raise JourneyFailed(f"{tool} is missing: run `make deps`")
        shutil.rmtree(self.out, ignore_errors=True)
        self.out.mkdir(parents=True)
        # A short path: the probe's socket name must fit a socket address.
        self.scratch = Path(tempfile.mkdtemp(prefix="txj-"))
        self.home = self.scratch / FOLDERS["home"]
        self.socket = str(self.scratch / "probe")
        for folder in FOLDERS.values():
            (self.scratch / folder).mkdir(mode=0o700)
        self._start_display()
        return self

    def __exit__(self, kind, error, trace):
        failed = kind is not None
        if failed:
            self._picture(f"{self.steps + 1:02d}-{self._slug(self.step_name)}-FAILED")
        # Another station's journey failed inside this one's: it told why already.
        if failed and not issubclass(kind, SystemExit):
            message = f"journey {self.name} failed at step '{self.step_name}': {error}"
            (self.out / "failure.txt").write_text(message + "\n")
            print(message, file=sys.stderr)
        self._stop_program()
        for process in reversed(self.processes):
            self._end(process)
        if self.app_log is not None:
            self.app_log.close()
        if failed:
            print(f"pictures and logs kept in {self.out}", file=sys.stderr)
            if self.app_log is not None:
                tail = (self.out / "program.log").read_text(errors="replace")[-4000:]
                print("---- program output (end) ----\n" + tail, file=sys.stderr)
        elif not os.environ.get("TARLENIX_JOURNEY_KEEP"):
            for picture in self.out.glob("*.png"):
                picture.unlink()
        shutil.rmtree(self.scratch, ignore_errors=True)
        if kind is not None and issubclass(kind, JourneyFailed):
            sys.exit(1)
        return False

    def _start_display(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write)
        self.processes.append(xvfb)
        number = b""
        until = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read], [], [], max(0.0, until - time.monotonic()))
            chunk = os.read(read, 16) if ready else b""
            if not chunk:
                raise JourneyFailed("the X server did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              preexec_fn=_die_with_parent)
        self.processes.append(wm)
        self._until(lambda: "window id" in self._run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), "the window manager")
        keymap = self.scratch / "keymap.xkb"
        keymap.write_text(KEYMAP)
        self._run(["xkbcomp", "-w", "0", str(keymap), self.display])

    def _end(self, process, grace=5):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(grace)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def _run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise JourneyFailed(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    # ---- the program ----

    def start(self, *arguments, env=None):
        """Starts the program as `make run` does, in this journey's per-user folders; `env`
        adds to its environment (a server's service file)."""
        self.runs += 1
        if self.app_log is None:
            self.app_log = open(self.out / "program.log", "ab")
        self.app_log.write(f"==== run {self.runs}\n".encode())
        self.app_log.flush()
        self.app = subprocess.Popen([self.program, *arguments], env=self._program_env(env),
                                    cwd=self.home, stdout=self.app_log, stderr=subprocess.STDOUT,
                                    preexec_fn=_die_with_parent)

    def run(self, *arguments, env=None):
        """Runs the program to its end in this journey's folders, as a command-line verb
        (`create`, `copy-dossier`): fails unless it ends well."""
        result = subprocess.run([self.program, *arguments], env=self._program_env(env),
                                cwd=self.home, capture_output=True, text=True)
        output = result.stdout + result.stderr
        with open(self.out / "program.log", "a") as log:
            log.write(f"==== {' '.join(arguments)}\n{output}")
        if result.returncode != 0 or any(mark in output for mark in SANITIZER_MARKS):
            raise JourneyFailed(f"{' '.join(arguments)} ended with status {result.returncode}")
        return output

    def _program_env(self, extra):
        env = dict(self.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.scratch / FOLDERS["data"]),
            "XDG_CONFIG_HOME": str(self.scratch / FOLDERS["config"]),
            "XDG_CACHE_HOME": str(self.scratch / FOLDERS["cache"]),
            "XDG_RUNTIME_DIR": str(self.scratch / FOLDERS["run"]),
            "TMPDIR": str(self.scratch / FOLDERS["tmp"]),
            "DBUS_SESSION_BUS_ADDRESS": "",
            "LANG": "C.UTF-8",
            "TARLENIX_SCREEN_PROBE": self.socket,
            "TARLENIX_PICTURE": str(self.out / "tarlenix.png"),
        })
        env.pop("QT_ACCESSIBILITY", None)
        suppressions = Path(__file__).with_name("lsan.supp")
        env["LSAN_OPTIONS"] = ":".join(
            filter(None, [os.environ.get("LSAN_OPTIONS", ""), f"suppressions={suppressions}"]))
        env.update(extra or {})
        return env

    def wait_exit(self, timeout=None):
        """Waits for the program to end by itself; fails unless it ended well."""
        until = time.monotonic() + (timeout or WAIT)
        while self.app.poll() is None:
            if time.monotonic() > min(until, self.deadline):
                raise JourneyFailed("the program did not end")
            time.sleep(0.05)
        code, self.app = self.app.returncode, None
        self._check_output()
        if code != 0:
            raise JourneyFailed(f"the program ended with status {code}")

    def _stop_program(self):
        if self.app is not None:
            self._end(self.app)
            self.app = None

    def _check_output(self):
        self.app_log.flush()
        text = (self.out / "program.log").read_text(errors="replace")
        for mark in SANITIZER_MARKS:
            if mark in text:
                raise JourneyFailed(f"the sanitizer reported a fault ({mark}): see program.log")

    def _alive(self):
        if self.app is None:
            raise JourneyFailed("the program is not running")
        if self.app.poll() is not None:
            code, self.app = self.app.returncode, None
            self._check_output()
            raise JourneyFailed(f"the program vanished (status {code})")

    # ---- looking ----

    def screen(self):
        """What is on screen now; None while the program does not answer (busy or starting)."""
        self._alive()
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                probe.settimeout(5)
                probe.connect(self.socket)
                probe.sendall(b"tree\n")
                data = b""
                while chunk := probe.recv(65536):
                    data += chunk
        except (OSError, socket.timeout):
            return None
        return Screen(json.loads(data)) if data else None

    def _until(self, condition, what, timeout=None):
        until = min(time.monotonic() + (timeout or WAIT), self.deadline)
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > until:
                where = f" on {self.station}" if self.station else ""
                raise JourneyFailed(f"waited in vain{where} for {what}")
            time.sleep(0.1)

    def wait(self, condition, what, timeout=None):
        """Waits until condition(screen) gives something true, and returns it."""
        def probe():
            screen = self.screen()
            return condition(screen) if screen is not None else None
        return self._until(probe, what, timeout)

    def x_shows(self, title):
        """Whether the X server shows a window of exactly that title."""
        pattern = "^" + re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", title) + "$"
        return bool(self._run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                              check=False).split())

    def wait_window(self, title, timeout=None):
        """Waits for a window of that title (text or compiled pattern) shown by the X server and
        active, and returns it."""
        def shown(screen):
            window = screen.window(title)
            if window is None or not window.active:
                return None
            return window if self.x_shows(window.title) else None
        return self.wait(shown, f"the window {self._pattern(title)}", timeout)

    def wait_gone(self, title, timeout=None):
        self.wait(lambda s: s.window(title) is None, f"the window {self._pattern(title)} to close",
                  timeout)

    def wait_text(self, text, window=None, timeout=None):
        """Waits until a caption, a field or a title holding that text is on screen."""
        def shown(screen):
            if window is not None:
                found = screen.window(window)
                return found is not None and any(text in t for t in found.tree.texts())
            return any(text in t for t in screen.texts())
        return self.wait(shown, f"the text {text!r}", timeout)

    def wait_node(self, role=None, name=None, window=None, value=None, enabled=None, timeout=None):
        def shown(screen):
            for node in screen.find(role, name, window, value):
                if enabled is None or node.enabled == enabled:
                    return node
            return None
        what = " ".join(filter(None, [role, repr(name) if name else None,
                                      f"= {value!r}" if value is not None else None,
                                      {True: "enabled", False: "disabled"}.get(enabled)]))
        return self.wait(shown, what, timeout)

    def wait_beside(self, role, name, window=None, field_role=None):
        """Waits for the element of that role and caption and returns the first field (or
        element of `field_role`) on its right on the same line: the field a label names when
        the toolkit does not tie them."""
        roles = (field_role,) if field_role else ("EditableText", "ComboBox")
        def beside(screen):
            for label in screen.find(role, name, window):
                lx, ly, lw, lh = label.rect
                middle = ly + lh / 2
                found = [n for n in label.window.nodes() if n.role in roles and n.enabled
                         and n.rect[0] >= lx + lw - 2 and n.rect[1] <= middle <= n.rect[1] + n.rect[3]]
                if found:
                    return min(found, key=lambda n: n.rect[0])
            return None
        return self.wait(beside, f"the field beside {role} {name!r}")

    def wait_file(self, folder, pattern, timeout=None):
        """Waits until a file matching the glob pattern is in folder, whole (its size steady),
        and returns its path."""
        def written():
            for path in sorted(Path(folder).rglob(pattern)):
                size = path.stat().st_size
                time.sleep(0.2)
                if size > 0 and path.stat().st_size == size:
                    return path
            return None
        return self._until(written, f"the file {pattern} in {folder}", timeout)

    # ---- acting, as a user does: through the X server ----

    def click(self, node, button=1, repeat=1):
        self.click_at(*node.center, button, repeat)

    def click_at(self, x, y, button=1, repeat=1):
        """A click at a place of the screen, for what the accessibility tree does not show
        (the close box of a window's tab)."""
        # A move with --sync waits for the pointer to move: to where it already is, it never
        # does (a button in the place of the one clicked before, Next then Finish).
        where = self._run(["xdotool", "getmouselocation", "--shell"])
        move = [] if f"X={x}\nY={y}\n" in where else ["mousemove", "--sync", str(x), str(y)]
        self._run(["xdotool", *move, "click", "--repeat", str(repeat), "--delay", "120",
                   str(button)])

    def press(self, role=None, name=None, window=None):
        """Clicks the enabled element of that role and caption."""
        self.click(self.wait_node(role, name, window, enabled=True))

    def key(self, *keys):
        self._run(["xdotool", "key", "--delay", "40", *keys])

    def type(self, text):
        """Types text as key presses; only the characters of TYPABLE can be typed."""
        missing = sorted(set(text) - TYPABLE)
        if missing:
            raise JourneyFailed(f"no key types {''.join(missing)!r}: add it to EXTRA_KEYS")
        self._run(["xdotool", "type", "--delay", "30", "--", text])

    def focus(self, node):
        """Clicks into a field and waits until it has the keyboard."""
        self.click(node)
        self.wait(lambda s: self._focused_at(s, node), f"the focus in {node.role} {node.name!r}")

    @staticmethod
    def _focused_at(screen, node):
        for window in screen.windows:
            for other in window.nodes():
                if other.rect == node.rect and other.focused:
                    return other
        return None

    def fill(self, name, text, window=None, role=None, shown=None):
        """Types text into the field named by its label (its whole content replaced) and waits
        until the field shows it (or `shown`)."""
        def field(screen):
            for node in screen.find(role, name, window):
                if node.role in FIELD_ROLES or role:
                    return node
            return None
        self._fill(self.wait(field, f"the field {name!r}"), name, text, shown)

    def fill_beside(self, label, text, part=None, shown=None):
        """The same for the field a label stands beside without naming it, in the inner
        window `part` (Screen.find)."""
        node = self.wait(lambda s: s.beside(label, part=part), f"the field beside {label!r}")
        self._fill(node, label, text, shown)

    def _fill(self, node, name, text, shown):
        self.focus(node)
        self.key("ctrl+a")
        self.type(text)
        expected = text if shown is None else shown
        self.wait(lambda s: self._value_at(s, node) == expected,
                  f"the field {name!r} to show {expected!r}")

    def fill_cell(self, column, row, text, part=None, shown=None):
        """Types text into a grid's cell (Screen.cell) and waits until the cell shows it."""
        where = f"the cell {column!r} of row {row}"
        node = self.wait(lambda s: s.cell(column, row, part=part), where)
        self.click(node, repeat=2)
        self.type(text)
        self.key("Return")
        expected = text if shown is None else shown
        self.wait(lambda s: (c := s.cell(column, row, part=part)) is not None
                  and _plain(c.name) == expected, f"{where} to show {expected!r}")

    @staticmethod
    def _value_at(screen, node):
        for window in screen.windows:
            for other in window.nodes():
                if other.rect == node.rect and other.role == node.role:
                    return other.value
        return None

    def menu(self, *path):
        """Opens the menu bar's entries in turn and clicks the last one."""
        first = self._menubar_item(path[0])
        self.click(first)
        for entry in path[1:]:
            # An entry of the open menu, not the menu bar's of the same name ("Stock").
            def item(screen, entry=entry):
                return next((n for n in screen.find("MenuItem", entry) if n.enabled
                             and (n.parent is None or n.parent.role != "MenuBar")), None)
            self.click(self.wait(item, f"the menu entry {entry!r}"))

    def _menubar_item(self, name):
        def item(screen):
            for node in screen.find("MenuItem", name):
                if node.parent is not None and node.parent.role == "MenuBar":
                    return node
            return None
        return self.wait(item, f"the menu {name!r}")

    # ---- steps and pictures ----

    @contextlib.contextmanager
    def step(self, name):
        """A named step; a picture of the screen is taken at its end."""
        self.step_name = name
        began = time.monotonic()
        yield
        self.steps += 1
        self._picture(f"{self.steps:02d}-{self._slug(name)}")
        print(f"{self.steps:2d} {name}: {time.monotonic() - began:.1f} s", flush=True)

    def _picture(self, name):
        if self.display is None:
            return
        subprocess.run(["import", "-display", self.display, "-window", "root",
                        str(self.out / f"{name}.png")], env=self.env, capture_output=True)

    @staticmethod
    def _slug(text):
        return re.sub(r"[^A-Za-z0-9]+", "-", text).strip("-").lower()[:60] or "step"

    @staticmethod
    def _pattern(title):
        return f"/{title.pattern}/" if isinstance(title, re.Pattern) else repr(title)

    # ---- the user's folders ----

    @property
    def data_home(self):
        return self.scratch / FOLDERS["data"]

    @property
    def temp_home(self):
        """The program's $TMPDIR."""
        return self.scratch / FOLDERS["tmp"]
