#!/usr/bin/python3
"""Starts Morvelin and prints what a screen reader is told through AT-SPI: each
accessible of the main window and the Magic Card box with its role, name and
description. Fails when a card picture has no name. Run by scripts/screen-reader-tree,
inside a private session bus and an X server of its own."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi


def find_app(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, lines, pictures):
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
    except Exception:  # an object gone while walking
        return
    lines.append(f"{'  ' * depth}[{role}] {name!r} {description!r}".rstrip())
    if role == "image":
        pictures.append(name)
    # The 78 items of a chooser's list say nothing the chooser does not: count them.
    if role == "list" and node.childCount and node[0].getRoleName() == "list item":
        lines[-1] += f" ({node.childCount} items)"
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, lines, pictures)


def main():
    binary = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    with tempfile.TemporaryDirectory() as folder:
        program = subprocess.Popen([binary], cwd=folder, env=env)
        try:
            app = find_app("morvelin") or find_app("Morvelin", 5)
            if app is None:
                print("Morvelin did not appear on the accessibility bus", file=sys.stderr)
                return 1
            time.sleep(2)
            lines, pictures = [], []
            walk(app, 0, lines, pictures)
            print("\n".join(lines))
            nameless = [name for name in pictures if not name]
            print(f"\n{len(pictures)} pictures, {len(nameless)} without a name")
            return 1 if nameless or not pictures else 0
        finally:
            program.terminate()
            program.wait(10)


if __name__ == "__main__":
    sys.exit(main())
