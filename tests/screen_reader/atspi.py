"""What the screen-reader tests share: an X server and an AT-SPI bus of their own, the window read
through AT-SPI as a screen reader reads it, keys typed as a user types them, and the spoken
answers of the behaviour tables listened for after each press.

Run a test that uses it inside a D-Bus session of its own (dbus-run-session), with Debian's
python3, for which python3-pyatspi is installed. Import pyatspi only after `Session` has started
the bus: it reads the bus's address when imported.
"""

import ctypes
import os
import subprocess
import time

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
TEXT_INSERTED = "object:text-changed:insert"
CHILD_ADDED = "object:children-changed:add"
# X keysyms
END, BACKSPACE, SPACE = 0xFF57, 0xFF08, 0x20


class Session:
    """An X server and the AT-SPI bus, and the programs started in them; all stop at the end."""

    def __enter__(self):
        # Orphans of the bus launcher (the accessibility bus, the registry) become ours to reap.
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.processes = []
        try:
            os.environ["DISPLAY"] = self._start_x_server()
            self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
            time.sleep(0.5)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start(self, command, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp"], pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            display = reader.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        return ":" + display

    def __exit__(self, *_):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        # Wait for what the bus launcher started and left behind.
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                time.sleep(0.1)


def walk(node, found):
    """Appends the role and name of the node and of everything beneath it."""
    try:
        found.append((node.getRoleName(), node.name))
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                walk(child, found)
    except Exception:  # a node that goes away while it is read
        pass


def nodes(node, role):
    """Every node of that role, the node itself and everything beneath it, in the tree's order."""
    found = []
    try:
        if node.getRoleName() == role:
            found.append(node)
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                found += nodes(child, role)
    except Exception:  # a node that goes away while it is read
        pass
    return found


def find_application(pyatspi, name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def find(node, role, name):
    try:
        if node.getRoleName() == role and node.name == name:
            return node
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            found = child is not None and find(child, role, name)
            if found:
                return found
    except Exception:  # a node that goes away while it is read
        pass
    return None


def wait_for_events(seconds, done):
    """Dispatches the AT-SPI events that arrive until done() holds or the time is up."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not done():
        if not context.iteration(False):
            time.sleep(0.02)
    return done()


def key(pyatspi, keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def point_at(pyatspi, node):
    """Moves the pointer onto the node. No window manager runs, so the X server sends the keys to
    the window under the pointer."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)


def focus(node, moves_later=False):
    """Gives the node the focus. A toolkit has done so when the call returns; a browser moves it
    after, so with `moves_later` this waits until the node has it, before any key that follows."""
    import pyatspi

    if not node.queryComponent().grabFocus() or moves_later and not wait_for_events(
            5, lambda: node.getState().contains(pyatspi.STATE_FOCUSED)):
        return [f"{node.name!r} did not take the focus"]
    return []


def type_into(pyatspi, field, text, focus_moves_later=False):
    """Deletes the field's text from the end and types the new one, each step waited for, so that
    no key lands in the next field."""
    failures = focus(field, focus_moves_later)
    content = lambda: field.queryText().getText(0, -1)
    key(pyatspi, END)
    for _ in range(field.queryText().characterCount):
        key(pyatspi, BACKSPACE)
    if not wait_for_events(5, lambda: content() == ""):
        return failures + [f"{field.name!r} kept {content()!r} after the backspaces"]
    for character in text:
        key(pyatspi, ord(character))
    if not wait_for_events(5, lambda: content() == text):
        failures.append(f"typing {text!r} into {field.name!r} gave {content()!r}")
    return failures


def text_of(node):
    """The text a screen reader reads of the node: its own, or else its children's."""
    try:
        text = node.queryText().getText(0, -1)
        # An object replacement character stands for a child that holds the text.
        if "\ufffc" not in text:
            return text
    except NotImplementedError:
        pass
    return "".join(text_of(node.getChildAtIndex(index)) for index in range(node.childCount))


class Listener:
    """Hears what the program says over the bus, of the kinds of event given: each event as (kind,
    role, name, text, whether its source is a live region), kind "description" for a changed
    description, "inserted" for text inserted and "added" for a child added, with the text the
    source then holds. Each event read asks the program again, so a test listens to no more kinds
    than its check needs."""

    def __init__(self, pyatspi, kinds):
        self.pyatspi = pyatspi
        self.kinds = kinds
        self.heard = []

    def _on_event(self, event):
        try:
            source = event.source
            if event.type == DESCRIPTION_CHANGED:
                kind, said, live = "description", source.description, False
            else:
                kind = "inserted" if event.type == TEXT_INSERTED else "added"
                said = str(event.any_data) if kind == "inserted" else text_of(source)
                live = any(attribute.startswith(("live:", "container-live:"))
                           for attribute in source.getAttributes())
            self.heard.append((kind, source.getRoleName(), source.name, said, live))
        except Exception:  # a source that goes away while it is read
            pass

    def __enter__(self):
        for kind in self.kinds:
            self.pyatspi.Registry.registerEventListener(self._on_event, kind)
        # The program hears of the listener over the bus before it sends such events.
        wait_for_events(1, lambda: False)
        return self

    def __exit__(self, *_):
        for kind in self.kinds:
            self.pyatspi.Registry.deregisterEventListener(self._on_event, kind)


def press(pyatspi, root, controls, row, focus_moves_later=False):
    """Types a press case of the tables into its section and presses its button with the space
    bar, which keeps the focus; the button's name."""
    failures = []
    for field, text in row["typed"].items():
        failures += type_into(pyatspi, find(root, *controls[field]), text, focus_moves_later)
    button_name = controls[row["button"]][1]
    failures += focus(find(root, "push button", button_name), focus_moves_later)
    key(pyatspi, SPACE)
    return button_name, failures


def check_spoken_answers(pyatspi, root, tables, controls, kinds, spoken, focus_moves_later=False):
    """Types each press case of the spoken answers into its section, presses its button with the
    space bar and listens, to events of those kinds, until `spoken(heard, button_name, answer)`
    finds the answer said."""
    presses = {row["name"]: row for row in tables["presses"]}
    failures = []
    with Listener(pyatspi, kinds) as listener:
        for case in tables["spokenAnswers"]:
            answer = case["answer"]
            listener.heard.clear()
            button_name, pressed = press(pyatspi, root, controls, presses[case["press"]],
                                         focus_moves_later)
            failures += pressed
            if wait_for_events(10, lambda: spoken(listener.heard, button_name, answer)):
                print(f"PASS: {button_name!r} says {answer!r}")
            else:
                failures.append(f"after the space bar on {button_name!r}, expected {answer!r} "
                                f"said; heard: {listener.heard}")
    return failures
