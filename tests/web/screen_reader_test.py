#!/usr/bin/env python3
"""Reads the page through AT-SPI in a real browser of one engine, as a screen reader does: every
field, result, button and frame carries the role and Dutch name of the behaviour tables, the
results are read-only and read as the press left them, the message is an alert named by its
title and described by its text, and after each press of the tables' spoken answers the answer
arrives on the bus: spoken by a live region and given as the pressed button's description.

Run it inside a D-Bus session of its own:
    dbus-run-session -- python3 screen_reader_test.py ENGINE SITE TABLES STATIC_SERVER COMMAND_LINE
ENGINE is chromium, firefox or webkit; SITE the built site, served by the STATIC_SERVER script on
127.0.0.1; TABLES the behaviour tables' JSON; COMMAND_LINE the script that gives the engine's
browser's command line from its one adapter (harness/web/command_line.mjs). It starts an X
server, the AT-SPI bus, the server and the browser, with a profile of its own, and stops them all
at the end.
"""

import collections
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen_reader"))
from atspi import (  # noqa: E402
    CHILD_ADDED, DESCRIPTION_CHANGED, TEXT_INSERTED, Session, check_spoken_answers, find,
    find_application, key, nodes, point_at, press, text_of, wait_for_events, walk)

# The AT-SPI role of each role of the behaviour tables: a result is an output, which is a status.
ROLES = {"field": "entry", "result": "status bar", "button": "push button", "group": "panel"}
ESCAPE = 0xFF1B


def answer_arrives(document, described):
    """The answer is inserted or added into a live region, which a screen reader speaks, and, if
    `described`, is the pressed button's description, which it reads when the runner comes back
    to the button."""
    def arrived(heard, button_name, answer):
        return (any(answer in said and live for kind, role, name, said, live in heard)
                and (not described
                     or find(document, "push button", button_name).description == answer))
    return arrived


def check_tree(pyatspi, document, tables, controls):
    expected = collections.Counter(controls.values())
    found = []
    # The tree fills in as the page loads; read it until the names are there.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = []
        walk(document, found)
        if not expected - collections.Counter(found):
            break
        time.sleep(0.3)
    found = collections.Counter(found)
    failures = [f"{count} of {role!r} named {name!r}, found {found[role, name]}"
                for (role, name), count in expected.items() if found[role, name] != count]
    for control, (role, name) in controls.items():
        if role not in ("entry", "status bar"):
            continue
        node = find(document, role, name)
        editable = node is not None and node.getState().contains(pyatspi.STATE_EDITABLE)
        if editable != (role == "entry"):
            failures.append(f"{control} ({name!r}) {'is' if editable else 'is not'} editable")
    if not failures:
        print(f"PASS: the page's {sum(expected.values())} fields, results, buttons and frames "
              "named, the results read-only")
    return failures


def check_results(document, tables, controls):
    """After the last spoken answer's press, the results read as the tables give them."""
    presses = {row["name"]: row for row in tables["presses"]}
    row = presses[tables["spokenAnswers"][-1]["press"]]
    read = {control: text_of(find(document, *controls[control])) for control in row["results"]}
    if read != row["results"]:
        return [f"after {row['name']!r} the results read {read}, expected {row['results']}"]
    print(f"PASS: the results read {read}")
    return []


def check_message(pyatspi, document, tables, controls):
    """A press that fails shows the message as an alert named by its title, described by its
    text, with the focus on its button; Escape closes it."""
    row = next(row for row in tables["presses"] if row["message"])
    message = row["message"]
    _, failures = press(pyatspi, document, controls, row, focus_moves_later=True)
    alert = lambda: alert_named(document, message["title"])

    def shown():
        try:
            return alert().getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # no alert, or one that goes away while it is read
            return False

    if not wait_for_events(10, shown):
        found = []
        walk(document, found)
        roles = sorted({role for role, _ in found})
        return failures + [f"no alert named {message['title']!r}; the page's roles: {roles}"]
    description = alert().description
    if message["text"].strip() not in description:
        failures.append(f"the alert is described as {description!r}, "
                        f"expected {message['text'].strip()!r}")
    focused = [node.name for node in nodes(alert(), "push button")
               if node.getState().contains(pyatspi.STATE_FOCUSED)]
    if not focused:
        failures.append("no button of the alert has the focus")
    key(pyatspi, ESCAPE)
    if not wait_for_events(5, lambda: not shown()):
        failures.append("Escape did not close the alert")
    if not failures:
        print(f"PASS: the alert {message['title']!r} says {message['text'].strip()!r}, "
              f"its button {focused[0]!r} focused")
    return failures


def alert_named(document, title):
    """The alert dialog of that name: an alert, or a dialog whose ARIA role says alert dialog, as
    Firefox shows one."""
    for node in nodes(document, "alert") + nodes(document, "dialog"):
        if node.name == title and (node.getRoleName() == "alert"
                                   or "xml-roles:alertdialog" in node.getAttributes()):
            return node
    return None


def main():
    engine, site, tables, static_server, command_line = sys.argv[1:6]
    with open(tables, encoding="utf-8") as data:
        tables = json.load(data)
    controls = {control: (ROLES[named["role"]], named["name"])
                for control, named in tables["accessibleNames"].items()}
    with tempfile.TemporaryDirectory() as profile, Session() as session:
        server = session.start(["node", static_server, site, "0"], stdout=subprocess.PIPE,
                               text=True)
        url = server.stdout.readline().split()[-1]
        browser = json.loads(subprocess.run(["node", command_line, engine, url, profile],
                                            check=True, capture_output=True, text=True).stdout)
        application_name = browser["application"]
        undescribed = browser["cannot"].get("describeButton")
        if undescribed:
            print(f"NOTE: {engine} cannot: {undescribed}; the live region alone is checked")
        session.start(browser["command"], env=dict(os.environ, **browser["environment"]))

        import pyatspi  # reads the AT-SPI bus address, which exists only now

        application = find_application(pyatspi, application_name, 60)
        document = None
        deadline = time.monotonic() + 60
        while application is not None and document is None and time.monotonic() < deadline:
            document = find(application, "document web", "Kadenzo")
            time.sleep(0.3)
        if document is None:
            print(f"FAIL: the page did not appear on the AT-SPI bus in {application_name}")
            return 1
        failures = check_tree(pyatspi, document, tables, controls)
        if not failures:
            point_at(pyatspi, application.getChildAtIndex(0))
            failures += check_spoken_answers(pyatspi, document, tables, controls,
                                             [DESCRIPTION_CHANGED, TEXT_INSERTED, CHILD_ADDED],
                                             answer_arrives(document, not undescribed),
                                             focus_moves_later=True)
            failures += check_results(document, tables, controls)
            failures += check_message(pyatspi, document, tables, controls)
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
