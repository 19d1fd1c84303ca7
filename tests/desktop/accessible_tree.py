#!/usr/bin/env python3
"""What a screen reader finds in a running program, read through AT-SPI.

Usage: accessible_tree.py APPLICATION STEP...

Each step waits for what it needs (up to a generous bound) and then acts:
  window:TITLE        the program's top-level window of that name becomes the current one, and
                      every accessible object in it is printed
  press:ROLE:NAME     the first action of that object of the current window (a button's click,
                      a page tab's press)
  renamed:PREFIX      waits for the program to rename one of its objects to a name starting
                      with PREFIX that the current window did not show when it was printed, and
                      prints the new name

Printed lines, separated by tabs: "window" and its title, then one line an object of it:
"node", its role, name, description and its states (sorted, comma-separated); "renamed" and the
new name. A step that finds nothing ends
the script with status 1 and says which.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def wait_for(find, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.Error:
            found = None  # the object went while it was being read: look again
        if found is not None:
            return found
        time.sleep(0.2)
    fail("not found: " + what)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == name), None)


def descendants(node):
    yield node
    for child in node:
        if child is not None:
            yield from descendants(child)


def states(node):
    return sorted(pyatspi.stateToString(s) for s in node.getState().getStates())


def one_line(fields):
    return "\t".join(f.replace("\t", " ").replace("\n", " ") for f in fields)


def print_tree(window):
    """Prints the window's objects and answers their names."""
    print(one_line(["window", window.name]), flush=True)
    names = set()
    for node in descendants(window):
        names.add(node.name)
        print(one_line(["node", node.getRoleName(), node.name, node.description,
                        ",".join(states(node))]), flush=True)
    return names


def find_window(app_name, title):
    app = application(app_name)
    if app is None:
        return None
    return next((w for w in app if w is not None and w.name == title
                 and pyatspi.STATE_SHOWING in w.getState().getStates()), None)


def press(window, role, name):
    def find():
        return next((n for n in descendants(window)
                     if n.getRoleName() == role and n.name == name), None)
    target = wait_for(find, role + " " + name)
    target.queryAction().doAction(0)


def wait_for_rename(prefix, known):
    renamed = []
    loop = GLib.MainLoop()

    def on_name(event):
        # Read from the object: not every toolkit sends the new name with the event.
        try:
            name = event.source.name
        except GLib.Error:
            return
        if name.startswith(prefix) and name not in known:
            renamed.append(name)
            loop.quit()

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add_seconds(WAIT_SECONDS, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    if not renamed:
        fail("no object renamed to " + prefix + "...")
    print(one_line(["renamed", renamed[0]]), flush=True)


def main():
    if len(sys.argv) < 3:
        fail(__doc__)
    app_name = sys.argv[1]
    window = None
    shown_names = set()
    for step in sys.argv[2:]:
        kind, _, argument = step.partition(":")
        if kind == "window":
            window = wait_for(lambda: find_window(app_name, argument), "window " + argument)
            shown_names = print_tree(window)
        elif kind == "press" and window is not None:
            role, _, name = argument.partition(":")
            press(window, role, name)
        elif kind == "renamed":
            wait_for_rename(argument, shown_names)
        else:
            fail("cannot do the step " + step)


if __name__ == "__main__":
    main()
