#!/usr/bin/python3
"""Reads DEzozi over AT-SPI as a screen reader does.

Connects with the connection button, reads the list with "Pobierz dane", listens for the
alerts that announce the results, reads each page and the slide-out menu, and fails on any
control the keyboard reaches that has no name. Prints what was read, page by page.
Usage: screen_reader.py PORT [SHOT_DIR]
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PORT = sys.argv[1]
SHOTS = sys.argv[2] if len(sys.argv) > 2 else ""
# Generous: CI runs two tests side by side on two cores.
PATIENCE = 120

# Roles whose parts are read by the part a person moves to, not as controls of their own.
MANY_PARTS = {"table", "tree table", "tree", "list"}
PARTS_READ = 12
CELLS = {"table cell", "table column header", "table row header", "list item", "tree item"}

alerts = []
nameless = []


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def wait_for(what, probe, patience=PATIENCE):
    end = time.monotonic() + patience
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        pump(0.2)
    print(f"FAILED: {what} within {patience} s")
    sys.exit(1)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "DEzozi":
            return app
    return None


def main_window():
    app = program()
    if not app:
        return None
    for frame in app:
        if frame is not None and frame.getRoleName() == "frame" and frame.name.startswith("DE zozi"):
            return frame
    return None


def dialog(title, role="dialog"):
    app = program()
    for window in app or []:
        if window is not None and window.getRoleName() == role and window.name == title:
            if showing(window):
                return window
    return None


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None, starts=None):
    """The first showing object of the role whose name is `name` (or starts with `starts`)."""
    stack = [root]
    while stack:
        node = stack.pop(0)
        if node is None:
            continue
        try:
            if node.getRoleName() == role and showing(node):
                if (name is None or node.name == name) and (
                    starts is None or node.name.startswith(starts)
                ):
                    return node
            if node.getRoleName() not in MANY_PARTS:
                stack.extend(list(node))
        except Exception:  # an object gone while it was read
            continue
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    raise RuntimeError(f"{node.getRoleName()} '{node.name}' has no press action")


def read(node, depth, lines, page):
    """Reads the showing tree as a screen reader walks it; records nameless controls."""
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
        state = states(node)
    except Exception:
        return
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    focusable = state.contains(pyatspi.STATE_FOCUSABLE)
    if focusable and not name.strip() and role not in CELLS:
        nameless.append(f"{page}: a {role} without a name")
    marks = []
    if state.contains(pyatspi.STATE_SELECTED):
        marks.append("selected")
    if not state.contains(pyatspi.STATE_ENABLED):
        marks.append("unavailable")
    if role in ("spin button",):
        try:
            marks.append(f"value {node.queryValue().currentValue:g}")
        except NotImplementedError:
            pass
    spoken = role not in ("filler", "panel") or name
    if spoken:
        text = f"{'  ' * depth}{role}: \"{name}\""
        if description:
            text += f" — {description!r}"
        if marks:
            text += f" [{', '.join(marks)}]"
        lines.append(text)
    children = list(node)
    if role in MANY_PARTS:
        if len(children) > PARTS_READ:
            lines.append(f"{'  ' * (depth + 1)}… {len(children)} parts, the first {PARTS_READ}:")
        children = children[:PARTS_READ]
    for child in children:
        if child is not None:
            read(child, depth + 1 if spoken else depth, lines, page)


def shot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", f"{SHOTS}/{name}.png"], check=False)


def on_showing(event):
    try:
        if event.detail1 and event.source.getRoleName() == "alert":
            alerts.append(event.source.name)
    except Exception:
        pass


def main():
    window = wait_for("the main window over AT-SPI", main_window)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    connection = wait_for(
        f"the connection button named {PORT}", lambda: find(window, "push button", name=PORT)
    )
    press(connection)
    wait_for(
        "the connection button to say it is connected",
        lambda: find(window, "push button", starts="Połączono z " + PORT),
    )
    press(wait_for("\"Pobierz dane\"", lambda: find(window, "push button", name="Pobierz dane")))
    wait_for(
        "the list read announced as an alert",
        lambda: any(a.startswith("Odczytano") and "pilot" in a for a in alerts),
    )

    report = []
    for tab in ("Ustawienia", "Lista pilotów"):
        tile = wait_for(f"the page tab \"{tab}\"", lambda: find(window, "page tab", name=tab))
        press(tile)
        wait_for(
            f"\"{tab}\" selected",
            lambda: states(tile).contains(pyatspi.STATE_SELECTED),
        )
        pump(1)
        lines = []
        read(window, 0, lines, tab)
        report.append(f"== page \"{tab}\"")
        report.extend(lines)
        shot(tab.replace(" ", "_"))
    if not find(window, "table"):
        nameless.append("Lista pilotów: the remote list is not read as a table")

    # The add-remotes window: named by its title, its prompt announced as it appears.
    press(find(window, "push button", name="Dodaj"))
    adding = wait_for("the add-remotes window", lambda: dialog("Dodawanie pilotów"))
    wait_for("its prompt announced", lambda: any(a.startswith("Naciśnij") for a in alerts))
    lines = []
    read(adding, 0, lines, "Dodawanie pilotów")
    report.append("== dialog \"Dodawanie pilotów\"")
    report.extend(lines)
    shot("Dodawanie_pilotow")
    cancel = find(adding, "push button", name="ANULUJ") or find(adding, "push button", name="Anuluj")
    press(cancel)
    wait_for("the add-remotes window to close", lambda: not dialog("Dodawanie pilotów"))

    # What "Wyślij dane" asks or says: the message box reads as an alert, title and text.
    press(find(window, "push button", name="Wyślij dane"))
    box = wait_for("the write's message box", lambda: dialog("Zapis do modułu", role="alert"))
    wait_for("the message box announced", lambda: "Zapis do modułu" in alerts)
    lines = []
    read(box, 0, lines, "message box")
    report.append("== message box")
    report.extend(lines)
    shot("message_box")
    # "Zrezygnuj" where it asks, "OK" where there was nothing to write.
    press(find(box, "push button", name="ZREZYGNUJ") or find(box, "push button", name="OK"))
    wait_for("the message box to close", lambda: not dialog("Zapis do modułu", role="alert"))

    press(find(window, "push button", name="Menu"))
    menu_entry = wait_for("the slide-out menu", lambda: find(window, "menu item"))
    lines = []
    read(menu_entry.parent, 0, lines, "menu")
    report.append("== slide-out menu")
    report.extend(lines)
    shot("menu")

    report.append("== alerts heard")
    report.extend(f"alert: \"{a}\"" for a in alerts)
    print("\n".join(report))
    if SHOTS:
        with open(f"{SHOTS}/tree.txt", "w", encoding="utf-8") as out:
            out.write("\n".join(report) + "\n")

    for line in nameless:
        print("FAILED:", line)
    return 1 if nameless else 0


if __name__ == "__main__":
    sys.exit(main())
