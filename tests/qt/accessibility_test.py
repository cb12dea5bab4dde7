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

import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen_reader"))
from atspi import (  # noqa: E402
    DESCRIPTION_CHANGED, Session, check_spoken_answers, find_application, point_at, walk)

# The AT-SPI role of each role of the behaviour tables; the toolkit shows a group box as a panel.
ROLES = {"field": "text", "result": "text", "button": "push button", "group": "panel"}


def button_says(heard, button_name, answer):
    """The button, which keeps the focus, announces the answer as its new description."""
    return any(kind == "description" and role == "push button" and name == button_name
               and answer in said for kind, role, name, said, _ in heard)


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
    with Session() as session:
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        session.start([program], env=environment, stdout=None, stderr=None)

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
            point_at(pyatspi, application.getChildAtIndex(0))
            failures += check_spoken_answers(pyatspi, application, tables, controls,
                                             [DESCRIPTION_CHANGED], button_says)
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
