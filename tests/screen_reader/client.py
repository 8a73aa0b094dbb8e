# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's use of Calvento, through the accessibility bus only.

Opens each calculator by the default action of its option on the main
window, types the 2N3055 data into the fields through their text interface,
presses the calculation command, reads the notices from their alerts and
dismisses them, and reads the results from the displays. Prints the tree of
the thermal-resistance window as a screen reader meets it. Every wait has a
time limit; exits non-zero on the first failure.
"""
import sys
import time

import pyatspi

TIMEOUT = 20.0


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def wait_for(what, find, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object that went away while we looked
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"timed out waiting for {what}")


def children(acc):
    return [child for child in acc if child is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name == "Calvento":
            return app
    return None


def window(name):
    app = application()
    if app is None:
        return None
    for top in children(app):
        if top.name == name and top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


def find(root, role, name_start):
    for acc in descendants(root):
        if acc.getRoleName() == role and acc.name.startswith(name_start):
            return acc
    return None


def control(root, role, name_start):
    found = wait_for(f"{role} {name_start!r}", lambda: find(root, role, name_start))
    return found


def actions(acc):
    action = acc.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def default_action(acc):
    action = acc.queryAction()
    if action.nActions == 0:
        fail(f"{acc.name!r} has no action")
    action.doAction(0)


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return acc.name


def type_into(root, name, value):
    field = control(root, "text", name)
    field.queryEditableText().setTextContents(value)
    wait_for(f"{name} to read {value!r}", lambda: text_of(field) == value)


def take_notices(expected_count):
    """Reads and dismisses the alerts the command shows, in order."""
    texts = []
    for _ in range(expected_count):
        app = application()
        alert = wait_for("a notice", lambda: next(
            (top for top in children(application())
             if top.getRoleName() == "alert" and top.getState().contains(pyatspi.STATE_SHOWING)),
            None))
        label = next(acc for acc in descendants(alert)
                     if acc.getRoleName() == "label" and acc.name)
        texts.append(label.name)
        if alert.name != "Calvento":
            fail(f"a notice titled {alert.name!r}")
        default_action(control(alert, "push button", "OK"))
        wait_for("the notice to close", lambda: not alert_showing(alert))
    return texts


def alert_showing(alert):
    try:
        return alert.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def print_tree(root):
    for acc in descendants(root):
        if acc.getRoleName() in ("filler", "panel"):
            continue
        value = text_of(acc)
        value = value if value != acc.name else ""
        print(f"  {acc.getRoleName():13} | {acc.name[:70]!r:72} | {acc.description[:60]!r}"
              + (f" | {value!r}" if value else ""))


def open_calculator(main, option_start, caption):
    option = control(main, "radio button", option_start)
    if actions(option)[0] != "Press":
        fail(f"the default action of {option_start!r} is {actions(option)[0]!r}")
    default_action(option)
    return wait_for(f"the window {caption!r}", lambda: window(caption))


def display(root, name):
    return control(root, "label", name)


CASES = [
    {
        "option": "Resistenze termiche",
        "caption": "Calcolo con resistenze termiche",
        "fields": [("Rja", "39.7"), ("Pd [", "10"), ("Tj max", "190"), ("Ta max", "40"),
                   ("Rjc", "1.5"), ("Rcs", "1")],
        "notices": ["Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs"],
        "results": [("label", "Rsa", "12.5"), ("label", "Tj", "190"), ("text", "Tc", "175")],
        "tree": True,
    },
    {
        "option": "Potenza dissipabile",
        "caption": "Calcolo con potenze dissipabili",
        "fields": [("Tj max costruttore", "200"), ("Ta costruttore", "25"),
                   ("Tc costruttore", "25"), ("Pd aria libera", "4.4"), ("Pd case", "115"),
                   ("Pd [", "10"), ("Tj max [", "190"), ("Ta max", "40")],
        "notices": ["Occorre dissipatore,per calcolarne la resistenza termica inserisci Rcs"],
        "results": [("label", "Rsa", "12.5"), ("label", "Tj", "190"), ("text", "Tc", "175")],
    },
    {
        "option": "Verifica",
        "caption": "Verifica con dissipatore di resistenza termica nota",
        "fields": [("Rsa", "5"), ("Rjc", "1.5"), ("Rcs", "1"), ("Pd [", "10"), ("Ta [", "40")],
        "notices": [],
        "results": [("label", "Tj", "115"), ("label", "Tc", "100")],
    },
    {
        # One device: Ts max 150 - 10 x (1.92 + 1) = 120.8, Rsa max 80.8 / 10;
        # on it Tc 130.8 and Tj 150, shown to the tenth.
        "option": "Più dispositivi",
        "caption": "Più dispositivi su un dissipatore",
        "fields": [("Ta [", "40"), ("Pd1", "10"), ("Rjc1", "1.92"), ("Tj max1", "150")],
        "notices": [],
        "results": [("label", "Rsa max", "8.08"), ("label", "Tj1", "150.0"), ("label", "Tc1", "130.8")],
    },
]


def main():
    main_window = wait_for("the main window", lambda: window("Calvento"))
    for case in CASES:
        calculator = open_calculator(main_window, case["option"], case["caption"])
        # A window, so that a screen reader announces it by its title.
        for top in (main_window, calculator):
            if top.getRoleName() != "frame":
                fail(f"{top.name!r} is a {top.getRoleName()!r}, not a frame")
        for name, value in case["fields"]:
            type_into(calculator, name, value)
        command = control(calculator, "push button", "Calcola")
        default_action(command)
        notices = take_notices(len(case["notices"]))
        if notices != case["notices"]:
            fail(f"{case['caption']}: notices {notices!r}")
        for role, name, expected in case["results"]:
            acc = control(calculator, role, name + " [")
            wait_for(f"{name} = {expected}", lambda: text_of(acc) == expected)
        got = ", ".join(f"{name} {text_of(control(calculator, role, name + ' ['))}"
                        for role, name, _ in case["results"])
        print(f"{case['caption']}: {got}" + (f"; notice: {notices[0]}" if notices else ""))
        if case.get("tree"):
            print(f"Accessibility tree of {case['caption']!r} (role | name | description | text):")
            print_tree(calculator)
    print("screen reader: every calculator used through the accessibility bus")


if __name__ == "__main__":
    main()
