#!/usr/bin/python3
"""Lists the program's windows as the AT-SPI bus sees them, the way a
screen reader finds them, and reports every control a user can work that
has no name.

    atspi_unnamed.py APPLICATION-NAME DUMP-FILE

A control counts as named when it has a name of its own or a label that
names it (the labelled-by relation, which is how drop-down boxes are
labelled). Only the showing windows and controls are looked at. Exit code
1 when an unnamed control was found, 2 when the application is not on the
bus.
"""

import sys

import pyatspi

WORKABLE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PROGRESS_BAR,
}


def label_names(node):
    names = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    names.append(relation.getTarget(i).name or "")
    except Exception:
        pass
    return [n for n in names if n.strip()]


def walk(node, depth, out, unnamed, path):
    try:
        states = node.getState()
    except Exception:
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    role = node.getRole()
    name = node.name or ""
    labels = label_names(node)
    line = "  " * depth + f"[{node.getRoleName()}] {name!r}"
    if labels:
        line += f" labelled by {labels!r}"
    if node.description:
        line += f" ({node.description.splitlines()[0]!r}...)"
    if states.contains(pyatspi.STATE_FOCUSABLE):
        line += " focusable"
    if not states.contains(pyatspi.STATE_ENABLED):
        line += " disabled"
    out.append(line)
    here = path + [f"{node.getRoleName()} {name!r}"]
    if role in WORKABLE and not name.strip() and not labels:
        unnamed.append(" > ".join(here))
    # A list's rows are its values; their names are the rows' texts.
    if role in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE):
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, unnamed, here)


def main():
    application_name, dump_file = sys.argv[1], sys.argv[2]
    desktop = pyatspi.Registry.getDesktop(0)
    application = None
    for i in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(i)
        if candidate is not None and candidate.name == application_name:
            application = candidate
    if application is None:
        print(f"{application_name} is not on the accessibility bus", file=sys.stderr)
        return 2
    out, unnamed = [], []
    for i in range(application.childCount):
        window = application.getChildAtIndex(i)
        if window is not None:
            walk(window, 0, out, unnamed, [])
    with open(dump_file, "w", encoding="utf-8") as dump:
        dump.write("\n".join(out) + "\n")
    for entry in unnamed:
        print("unnamed: " + entry)
    return 1 if unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
