#!/usr/bin/env python3
"""Reads the window through AT-SPI, as a screen reader does, and checks that every input field,
result field and button, and every captioned or section frame, carries the Dutch name of the
behaviour tables; then, for each spoken answer of the tables, types its press case into the
section and presses its button with the space bar, and checks that the button, which keeps the
focus, announces the answer as its new description.

Run it inside a D-Bus session of its own:
    dbus-run-session -- python3 accessibility_test.py path/to/kadenzo path/to/window_behaviour.json
It starts an X server, the AT-SPI bus and the program itself, and stops all three at the end.
"""

import ctypes
import json
import os
import subprocess
import sys
import time

# The AT-SPI role of each role of the behaviour tables; the toolkit shows a group box as a panel.
ROLES = {"field": "text", "result": "text", "button": "push button", "group": "panel"}
DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# X keysyms
END, BACKSPACE, SPACE = 0xFF57, 0xFF08, 0x20


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        display = reader.readline().strip()
    if not display:
        raise RuntimeError("Xvfb did not start")
    return server, ":" + display


def walk(node, found):
    try:
        found.append((node.getRoleName(), node.name))
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                walk(child, found)
    except Exception:  # a node that goes away while it is read
        pass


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


def focus(node):
    """Gives the node the focus. The program has done so when the call returns, before any key
    that follows reaches it."""
    if not node.queryComponent().grabFocus():
        return [f"{node.name!r} did not take the focus"]
    return []


def type_into(pyatspi, field, text):
    """Deletes the field's text from the end and types the new one, each step waited for, so that
    no key lands in the next field."""
    failures = focus(field)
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


def check_spoken_answers(pyatspi, application, tables, controls):
    """Types each press case of the spoken answers into its section, presses its button with the
    space bar and listens for the button's description to change."""
    presses = {row["name"]: row for row in tables["presses"]}
    changes = []

    def on_description_changed(event):
        try:
            changes.append((event.source.getRoleName(), event.source.name,
                            event.source.description))
        except Exception:  # a source that goes away while it is read
            pass

    pyatspi.Registry.registerEventListener(on_description_changed, DESCRIPTION_CHANGED)
    # The program hears of the listener over the bus before it sends such events.
    wait_for_events(1, lambda: False)
    # No window manager runs, so the X server sends the keys to the window under the pointer.
    x, y, width, height = application.getChildAtIndex(0).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)
    failures = []
    for spoken in tables["spokenAnswers"]:
        row, answer = presses[spoken["press"]], spoken["answer"]
        for field, text in row["typed"].items():
            failures += type_into(pyatspi, find(application, *controls[field]), text)
        button_name = controls[row["button"]][1]
        button = find(application, "push button", button_name)
        failures += focus(button)
        changes.clear()
        key(pyatspi, SPACE)
        heard = lambda: any(role == "push button" and name == button_name and answer in said
                            for role, name, said in changes)
        if wait_for_events(10, heard):
            print(f"PASS: {button_name!r} says {answer!r}")
        else:
            failures.append(f"after the space bar on {button_name!r}, expected a description "
                            f"with {answer!r}; description changes heard: {changes}")
    pyatspi.Registry.deregisterEventListener(on_description_changed, DESCRIPTION_CHANGED)
    return failures


def reap_orphans():
    """Waits for the processes that the AT-SPI bus launcher started and left behind."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.1)


def main():
    program, tables = sys.argv[1:3]
    with open(tables, encoding="utf-8") as data:
        tables = json.load(data)
    # Role and accessible name by object name, as the behaviour tables name the controls.
    controls = {control: (ROLES[named["role"]], named["name"])
                for control, named in tables["accessibleNames"].items()}
    expected = set(controls.values())
    text_fields = sum(role == "text" for role, _ in controls.values())
    captioned_frames = sum(named["role"] == "group" and named["name"].endswith((":", "?"))
                           for named in tables["accessibleNames"].values())
    # Orphans of the launcher (the accessibility bus, the registry) become ours to reap.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    processes = []
    try:
        server, display = start_x_server()
        processes.append(server)
        os.environ["DISPLAY"] = display
        processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        processes.append(subprocess.Popen([program], env=environment))

        import pyatspi  # reads the AT-SPI bus address, which exists only now

        application = find_application(pyatspi, "Kadenzo", 20)
        if application is None:
            print("FAIL: the program did not appear on the AT-SPI bus")
            return 1
        found = []
        # The tree fills in as the window is shown; read it until the names are there.
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            found = []
            walk(application, found)
            if expected <= set(found):
                break
            time.sleep(0.3)
        missing = sorted(expected - set(found))
        failures = [f"missing {role!r} named {name!r}" for role, name in missing]
        texts = [name for role, name in found if role == "text"]
        if len(texts) != text_fields or "" in texts:
            failures.append(f"{len(texts)} text fields, expected {text_fields}, all named: {texts}")
        captioned = [name for role, name in found if role == "panel" and name.endswith((":", "?"))]
        if len(captioned) != captioned_frames:
            failures.append(f"captioned frames: {captioned}")
        if not failures:
            print(f"PASS: {len(found)} accessible objects, all fields, buttons and frames named")
            failures += check_spoken_answers(pyatspi, application, tables, controls)
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        reap_orphans()


if __name__ == "__main__":
    sys.exit(main())
