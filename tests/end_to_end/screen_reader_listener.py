"""Listens to the program as a screen reader does, through AT-SPI, while keys are typed.

A screen reader speaks a changed text only when it comes from the object that has the
focus: it announces the focused object, then reads out text inserted into it. So each
result and each failure message must arrive as an event from a focused object:

  12+3=  ->  "15"
  1/0=   ->  the division's failure message
  F6 (the statistics panel), then 7.25  ->  "7.25" from its entry box

Run by screen_reader_test.sh inside a private X server and session bus.
Usage: screen_reader_listener.py PROGRAM
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402  (the version must be chosen first)

# What the reader speaks: the focused object itself, and text that changes in it.
EVENT_KINDS = (
    "focus:",
    "object:state-changed:focused",
    "object:text-changed:insert",
    "object:property-change:accessible-name",
)
WINDOW_WAIT_S = 10.0
EVENT_WAIT_S = 5.0


class heard_event:
    """One event, with what its source said of itself when the event came."""

    def __init__(self, event):
        self.kind = event.type
        self.detail = event.detail1
        self.data = event.any_data if isinstance(event.any_data, str) else ""
        source = event.source
        try:
            self.source_name = source.get_name() or ""
            self.source_role = source.get_role_name() or ""
            self.focused = source.get_state_set().contains(Atspi.StateType.FOCUSED)
        except GLib.Error:
            # The source went away before it could be asked.
            self.source_name, self.source_role, self.focused = "?", "?", False

    def carries(self, text):
        if self.kind.startswith("object:text-changed:insert"):
            return text in self.data
        # A focus event or a name change is spoken as the source's name.
        return text in self.source_name

    def __str__(self):
        return (f"{self.kind}({self.detail}) data={self.data!r} from {self.source_role} "
                f"{self.source_name!r}{' [focused]' if self.focused else ''}")


class listener:
    def __init__(self):
        self.heard = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in EVENT_KINDS:
            self._listener.register(kind)

    def _on_event(self, event):
        self.heard.append(heard_event(event))

    def pump(self, seconds):
        """Lets the events of the next seconds arrive."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)

    def wait_for(self, found, seconds):
        """Pumps events until one satisfies found, or seconds pass; returns it or None."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        checked = 0
        while time.monotonic() < deadline:
            while checked < len(self.heard):
                if found(self.heard[checked]):
                    return self.heard[checked]
                checked += 1
            if not context.iteration(False):
                time.sleep(0.01)
        return None


def spoken_from_focus(text):
    """A change the reader speaks: it carries text and its source holds the focus."""
    return lambda event: event.focused and event.carries(text) and not event.kind.startswith("object:state")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=WINDOW_WAIT_S)


def program_window(program):
    deadline = time.monotonic() + WINDOW_WAIT_S
    while time.monotonic() < deadline:
        if program.poll() is not None:
            raise SystemExit(f"the program ended at start with status {program.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                               capture_output=True, text=True, check=False)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.1)
    raise SystemExit("the program showed no window")


def check_typed(ears, typed, expected, what):
    """Types keys while listening; True when expected was spoken from the focus."""
    ears.heard.clear()
    typing = subprocess.Popen(["xdotool", "type", "--delay", "60", typed])
    spoken = ears.wait_for(spoken_from_focus(expected), EVENT_WAIT_S)
    typing.wait(timeout=WINDOW_WAIT_S)
    if spoken is not None:
        print(f"{typed}: heard {spoken}")
        return True
    print(f"FAILED: after typing {typed} no event carrying {what} ({expected!r}) came from the focused object;"
          " heard instead:", file=sys.stderr)
    for event in ears.heard:
        print(f"  {event}", file=sys.stderr)
    return False


def main():
    program_path = sys.argv[1]
    # Listening first: Qt's bridge sends only the events someone has asked for.
    Atspi.init()
    ears = listener()
    program = subprocess.Popen([program_path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = program_window(program)
        xdotool("windowfocus", "--sync", window)
        # The window's focus is announced once it is active; the keys wait for it.
        if ears.wait_for(lambda event: event.kind.startswith("focus:"), EVENT_WAIT_S) is None:
            print("note: no focus event after the window became active", file=sys.stderr)
        ears.pump(0.3)
        results = [
            check_typed(ears, "12+3=", "15", "the result"),
            check_typed(ears, "1/0=", "除数不能为零", "the failure message"),
        ]
        xdotool("key", "F6")
        results.append(check_typed(ears, "7.25", "7.25", "the statistics entry"))
        return 0 if all(results) else 1
    finally:
        program.terminate()
        try:
            program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


if __name__ == "__main__":
    sys.exit(main())
