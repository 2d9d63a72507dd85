#!/usr/bin/env python3
"""Checks the program's library graph, as the build wrote it to layers.txt.

Usage: check_layers.py LAYERS_TXT SOURCE_DIR LINKCHECK_DIR QTWIDGETS_INCLUDE_DIR

Fails when
- the graph of the program's own libraries has a cycle;
- a library that must stay widget-free reaches Qt Widgets through its
  dependencies, its link check program needs libQt6Widgets, or one of its
  files includes a Qt Widgets header;
- a source file includes a header of a folder whose library its own library
  does not depend on (the linker only sees calls; this sees includes too).
"""
import os
import re
import subprocess
import sys

WIDGET_FREE = {"ql_base", "ql_store", "ql_browse", "ql_settings", "ql_themes", "ql_share", "ql_packer"}
WIDGETS = "Qt6::Widgets"


def read_layers(path):
    layers = {}
    folders = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            name, folder, deps = parts[0], parts[1], parts[2:]
            layers[name] = deps
            folders[folder] = name
    return layers, folders


def find_cycle(layers):
    state = {}

    def visit(node, path):
        state[node] = "open"
        for dep in layers.get(node, []):
            if dep not in layers:
                continue
            if state.get(dep) == "open":
                return path + [node, dep]
            if dep not in state:
                cycle = visit(dep, path + [node])
                if cycle:
                    return cycle
        state[node] = "done"
        return None

    for node in layers:
        if node not in state:
            cycle = visit(node, [])
            if cycle:
                return cycle
    return None


def closure(layers, node):
    seen = set()
    stack = [node]
    while stack:
        for dep in layers.get(stack.pop(), []):
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def main():
    layers, folders = read_layers(sys.argv[1])
    source, linkcheck, widgets_include = sys.argv[2], sys.argv[3], sys.argv[4]
    widget_headers = set(os.listdir(widgets_include))
    problems = []

    cycle = find_cycle(layers)
    if cycle:
        problems.append("the library graph has a cycle: " + " -> ".join(cycle))

    for name in sorted(WIDGET_FREE & layers.keys()):
        if WIDGETS in closure(layers, name):
            problems.append(f"{name} must not link {WIDGETS}, but reaches it")
    missing = WIDGET_FREE - layers.keys()
    if missing:
        problems.append("libraries not found in the graph: " + ", ".join(sorted(missing)))

    for name in sorted(WIDGET_FREE & layers.keys()):
        program = os.path.join(linkcheck, name + "_linkcheck")
        dynamic = subprocess.run(["readelf", "-d", program], capture_output=True, text=True)
        if dynamic.returncode != 0:
            problems.append(f"cannot read {program}: {dynamic.stderr.strip()}")
        elif "libQt6Widgets" in dynamic.stdout:
            problems.append(f"{name} links libQt6Widgets")

    include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
    system_include = re.compile(r'^\s*#\s*include\s+<(?:QtWidgets/)?([^>/]+)>')
    for folder, name in sorted(folders.items()):
        allowed = {name} | closure(layers, name)
        for entry in sorted(os.listdir(os.path.join(source, folder))):
            if not entry.endswith((".h", ".cpp")):
                continue
            path = os.path.join(source, folder, entry)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    if name in WIDGET_FREE:
                        w = system_include.match(line)
                        if w and w.group(1) in widget_headers:
                            problems.append(f"{folder}/{entry}:{number}: includes the Qt Widgets header "
                                            f"<{w.group(1)}> in widget-free {name}")
                    m = include.match(line)
                    if not m or m.group(1) not in folders:
                        continue
                    target = folders[m.group(1)]
                    if target not in allowed:
                        problems.append(f"{folder}/{entry}:{number}: includes {m.group(1)}/ "
                                        f"but {name} does not depend on {target}")

    for p in problems:
        print(p)
    print(f"{len(layers)} libraries checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
