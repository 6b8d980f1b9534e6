# Prints, as JSON, the [role, name] of every named node that the desktop's accessibility
# tree (AT-SPI, as Orca reads it) shows for the application whose name holds argv[1], once
# a node named argv[2] appears there or argv[3] seconds have passed.
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def named_nodes(node, depth, found):
    if node is None or depth > 60:
        return
    try:
        role, name, count = node.get_role_name(), node.get_name(), node.get_child_count()
    except Exception:  # a node that went away while it was read
        return
    if name:
        found.append([role, name])
    for index in range(count):
        named_nodes(node.get_child_at_index(index), depth + 1, found)


application, awaited, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
deadline = time.time() + seconds
while True:
    desktop = Atspi.get_desktop(0)
    found = []
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and application in (app.get_name() or "").lower():
            named_nodes(app, 0, found)
    if any(name == awaited for _, name in found) or time.time() > deadline:
        print(json.dumps(found))
        break
    time.sleep(0.5)
