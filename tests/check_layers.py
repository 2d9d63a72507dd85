#!/usr/bin/env python3
"""Checks the program's library graph, as the build wrote it to layers.txt.

Usage: check_layers.py LAYERS_TXT SOURCE_DIR LINKCHECK_DIR QTWIDGETS_INCLUDE_DIR
                       [--tests TEST_LAYERS_TXT SUITE_DIR] [--readme README]

Fails when
- the graph of the program's own libraries has a cycle;
- a library that must stay widget-free reaches Qt Widgets through its
  dependencies, its link check program needs libQt6Widgets, or one of its
  files includes a Qt Widgets header;
- a source file includes a header of a folder whose library its own library
  does not depend on (the linker only sees calls; this sees includes too).

With --tests (the suites and test supports, as tests/CMakeLists.txt wrote
them, and the folder of the suite programs), also when
- a suite does not sit in tests/<folder of the library it tests>, or a test
  support not in the folder of a library;
- a suite or a support links a library of the program above its own (one
  that is not the library it tests or one of that library's dependencies);
- a suite reaches Qt Widgets, Poco or QtKeychain where the library it tests
  does not, by its links or in its program (readelf);
- a file under tests/<folder> includes a header of a library, or of the test
  support of a library, that the folder's library does not depend on, or a
  Qt Widgets header where the folder's library is widget-free.

With --readme, also when the dependency graph drawn in the README (the
block under "## Layout of the sources") differs from the build's.
"""
import os
import re
import subprocess
import sys

WIDGET_FREE = {"ql_base", "ql_store", "ql_browse", "ql_settings", "ql_themes", "ql_share"}
WIDGETS = "Qt6::Widgets"
# What a widget-free suite must do without: (name in the build graph, the
# shared library a program that links it needs).
HEAVY = [("Qt6::Widgets", "libQt6Widgets"), ("Poco::", "libPoco"), ("qt6keychain", "libqt6keychain")]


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


def read_test_layers(path):
    supports, suites = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "support":
                supports[parts[1]] = (parts[2], parts[3:])
            elif parts[0] == "suite":
                suites[parts[1]] = (parts[2], parts[3], parts[4:])
    return supports, suites


def heavy_in(names):
    """The HEAVY packages among these build names."""
    found = set()
    for package, _ in HEAVY:
        if any(n == package or (package.endswith("::") and n.startswith(package)) for n in names):
            found.add(package)
    return found


def read_readme_graph(path):
    """The graph of the README's layout block: {library folder: [folders]}."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    at = text.find("## Layout of the sources")
    if at < 0:
        return None
    start = text.find("```", at)
    end = text.find("```", start + 3)
    if start < 0 or end < 0:
        return None
    graph = {}
    current = None
    continued = False
    for line in text[start + 3:end].splitlines()[1:]:
        m = re.match(r"^([a-z]+)(?:\s+->\s+(.*?))?(?:\s{2,}.*)?$", line)
        if m and not line[0].isspace():
            current = m.group(1)
            deps = m.group(2) or ""
        elif continued and line.strip():
            deps = re.split(r"\s{2,}", line.strip())[0]
        else:
            continued = False
            continue
        graph.setdefault(current, [])
        graph[current] += [d.strip() for d in deps.split(",") if d.strip()]
        continued = deps.rstrip().endswith(",")
    return graph


def check_readme(readme, layers, folders):
    problems = []
    drawn = read_readme_graph(readme)
    if drawn is None:
        return [f"{readme}: no dependency graph under '## Layout of the sources'"]
    built = {}
    for folder, name in folders.items():
        built[folder] = sorted(f for f, n in folders.items() if n in layers[name])
    for folder in sorted(set(drawn) | set(built)):
        if folder not in built:
            problems.append(f"README graph: {folder} is no library of the build")
        elif folder not in drawn:
            problems.append(f"README graph: the library of {folder}/ is missing")
        elif sorted(drawn[folder]) != built[folder]:
            problems.append(f"README graph: {folder} -> {', '.join(sorted(drawn[folder])) or '(nothing)'}"
                            f", but the build has {folder} -> {', '.join(built[folder]) or '(nothing)'}")
    return problems


def check_includes(path, shown, name, folders, allowed, widget_free, widget_headers):
    problems = []
    include = re.compile(r'^\s*#\s*include\s+"(tests/)?([^"/]+)/')
    system_include = re.compile(r'^\s*#\s*include\s+<(?:QtWidgets/)?([^>/]+)>')
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if widget_free:
                w = system_include.match(line)
                if w and w.group(1) in widget_headers:
                    problems.append(f"{shown}:{number}: includes the Qt Widgets header "
                                    f"<{w.group(1)}> in widget-free {name}")
            m = include.match(line)
            if not m or m.group(2) not in folders:
                continue
            target = folders[m.group(2)]
            if target not in allowed:
                what = "the test support of " if m.group(1) else ""
                problems.append(f"{shown}:{number}: includes {m.group(1) or ''}{m.group(2)}/ "
                                f"but {name} does not depend on {what}{target}")
    return problems


def check_tests(layers, folders, supports, suites, suite_dir):
    problems = []
    graph = dict(layers)
    for support, (_, deps) in supports.items():
        graph[support] = deps
    owner = {}  # test support -> the library of its folder
    for support, (folder, _) in sorted(supports.items()):
        layer = folder.split("/", 1)[1] if folder.startswith("tests/") else ""
        if layer not in folders:
            problems.append(f"{support} sits in {folder}, the folder of no library")
            continue
        owner[support] = folders[layer]

    def above(name, lib):
        allowed = {lib} | closure(layers, lib)
        reached = closure(graph, name)
        wrong = sorted(n for n in reached if n in layers and n not in allowed)
        wrong += sorted(s for s in reached if s in owner and owner[s] not in allowed)
        return wrong

    for support, lib in sorted(owner.items()):
        for wrong in above(support, lib):
            problems.append(f"{support} (test support of {lib}) links {wrong}, above {lib}")

    for suite, (folder, lib, links) in sorted(suites.items()):
        if lib not in layers:
            problems.append(f"{suite} tests {lib}, which is no library of the build")
            continue
        expected = "tests/" + next(f for f, n in folders.items() if n == lib)
        if folder != expected:
            problems.append(f"{suite} tests {lib} but sits in {folder}, not {expected}")
        graph[suite] = links
        for wrong in above(suite, lib):
            problems.append(f"{suite} tests {lib} but links {wrong}, above it")
        own = heavy_in(closure(layers, lib))
        for package in sorted(heavy_in(closure(graph, suite)) - own):
            problems.append(f"{suite} tests {lib} but links {package}, which {lib} does not")
        program = os.path.join(suite_dir, suite)
        dynamic = subprocess.run(["readelf", "-d", program], capture_output=True, text=True)
        if dynamic.returncode != 0:
            problems.append(f"cannot read {program}: {dynamic.stderr.strip()}")
            continue
        for package, soname in HEAVY:
            if package not in own and soname in dynamic.stdout:
                problems.append(f"{suite} tests {lib} but its program needs {soname}")
    return problems, owner


def main():
    args = sys.argv[1:]
    tests = readme = None
    if "--tests" in args:
        i = args.index("--tests")
        tests = (args[i + 1], args[i + 2])
        del args[i:i + 3]
    if "--readme" in args:
        i = args.index("--readme")
        readme = args[i + 1]
        del args[i:i + 2]
    layers, folders = read_layers(args[0])
    source, linkcheck, widgets_include = args[1], args[2], args[3]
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

    def sources(folder):
        for entry in sorted(os.listdir(os.path.join(source, folder))):
            if entry.endswith((".h", ".cpp")):
                yield os.path.join(source, folder, entry), f"{folder}/{entry}"

    for folder, name in sorted(folders.items()):
        allowed = {name} | closure(layers, name)
        for path, shown in sources(folder):
            problems += check_includes(path, shown, name, folders, allowed, name in WIDGET_FREE, widget_headers)

    if tests:
        supports, suites = read_test_layers(tests[0])
        found, _ = check_tests(layers, folders, supports, suites, tests[1])
        problems += found
        for folder, name in sorted(folders.items()):
            if not os.path.isdir(os.path.join(source, "tests", folder)):
                continue
            allowed = {name} | closure(layers, name)
            for path, shown in sources(os.path.join("tests", folder)):
                problems += check_includes(path, shown, name, folders, allowed, name in WIDGET_FREE,
                                           widget_headers)
    if readme:
        problems += check_readme(readme, layers, folders)

    for p in problems:
        print(p)
    print(f"{len(layers)} libraries checked"
          + (f", {len(suites)} suites" if tests else "")
          + f", {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
