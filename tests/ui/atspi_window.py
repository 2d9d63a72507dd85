#!/usr/bin/python3
"""The program's window as a screen reader reads it, through the AT-SPI bus.

Runs the real program on a small collection of its own (in a temporary
folder that is also its HOME), finds it on the accessibility bus, types a
search into the search field and shows a joke, then checks that the search
status line is read by the count message, the title label by the title on
show, that their descriptions say what they are, and that each change of
their text was announced (a name change event, the source then reading
the new text).

Run on an X server with a window manager, inside a session bus with the
accessibility bus started (tests/ui/run_x11.sh --atspi does all three):
  atspi_window.py PROGRAM PACKER KEY_FILE
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

STATUS_DESCRIPTION = "Résultat de la recherche : le nombre de titres trouvés"
TITLE_DESCRIPTION = "Titre de la blague affichée"
SEARCH_NAME = "Texte cherché"
LIST_NAME = "Titres trouvés"

JOKES = [
    (1, "Le chat du voisin", "Un chat qui dort aujourd'hui au soleil.", "Animaux"),
    (2, "Le chien savant", "Un chien qui court aujourd'hui dans le pré.", "Animaux"),
    (3, "Au bureau", "Le chef voit tout.", "Travail"),
]
SEARCH = "aujourd'hui"
COUNT_MESSAGE = "2 blagues trouvées contenant 'aujourd'hui'"


class Failure(Exception):
    pass


def sql_text(text):
    return "'" + text.replace("'", "''") + "'"


def collection_sql():
    lines = [
        "CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, texte TEXT NOT NULL,"
        " prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL);",
        "CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);",
        "CREATE TABLE a_pour_mot_cle (idBlague INTEGER NOT NULL, idMotCle INTEGER NOT NULL,"
        " PRIMARY KEY (idBlague, idMotCle));",
    ]
    categories = sorted({joke[3] for joke in JOKES})
    for number, name in enumerate(categories, 1):
        lines.append(f"INSERT INTO mot_cle VALUES ({number}, {sql_text(name)});")
    for number, title, text, category in JOKES:
        lines.append(f"INSERT INTO blague VALUES ({number}, {sql_text(title)}, {sql_text(text)}, 'non',"
                     " '2024-01-01 12:00:00');")
        lines.append(f"INSERT INTO a_pour_mot_cle VALUES ({number}, {categories.index(category) + 1});")
    return "\n".join(lines) + "\n"


def pump():
    """Delivers what the bus has sent (events) without waiting."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, timeout=10.0):
    """Polls `condition` (events delivered meanwhile) until it returns a
    true value, which is returned; fails saying `what` was awaited."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None  # an object gone while the window changes: look again
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout:.0f} s for {what}")
        time.sleep(0.05)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def find(root, predicate):
    """The first accessible under `root` (depth first) matching `predicate`."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if predicate(node):
            return node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return None


def by_description(description):
    return lambda node: node.description == description


def by_name_and_role(name, role):
    return lambda node: node.name == name and node.getRole() == role


class Announcements:
    """The name change events received, as (source's description, its name
    when the event came). Qt's event carries no text: a screen reader reads
    the source's name on hearing it, as this does."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:property-change:accessible-name")

    def on_event(self, event):
        try:
            self.events.append((event.source.description, event.source.name))
        except GLib.Error:
            pass

    def names(self, description):
        return [name for source, name in self.events if source == description]


def select_title(results, title):
    """Selects a title in the result list, as a screen reader's user does."""
    for i in range(results.childCount):
        item = results.getChildAtIndex(i)
        if item is not None and item.name == title:
            break
    else:
        raise Failure(f"the result list has no title '{title}'")
    try:
        selection = results.querySelection()
    except NotImplementedError:
        selection = None
    if selection is not None:
        selection.clearSelection()
        if selection.selectChild(i):
            return
    table = results.queryTable()
    row = table.getRowAtIndex(i)
    if not table.addRowSelection(row):
        raise Failure(f"the result list refused to select '{title}'")


def check(program, packer, key_file):
    announcements = Announcements()  # before the start: the program learns it is heard
    with tempfile.TemporaryDirectory(prefix="ql-atspi-") as folder:
        source = os.path.join(folder, "jokes.sql")
        with open(source, "w", encoding="utf-8") as out:
            out.write(collection_sql())
        subprocess.run([packer, "--key-file", key_file, source, os.path.join(folder, "QuolibracLite.qlb")],
                       check=True, timeout=30)
        environment = dict(os.environ)
        environment.update({
            "HOME": folder,
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        process = subprocess.Popen([program], cwd=folder, env=environment)
        try:
            application = wait_for("the program on the accessibility bus", lambda: find_application(process.pid),
                                   timeout=20)
            search = wait_for("the search field",
                              lambda: find(application, by_name_and_role(SEARCH_NAME, pyatspi.ROLE_TEXT)))
            status = wait_for("the search status line", lambda: find(application, by_description(STATUS_DESCRIPTION)))
            title = wait_for("the title label", lambda: find(application, by_description(TITLE_DESCRIPTION)))
            results = wait_for("the result list", lambda: find(application, lambda n: n.name == LIST_NAME))

            # A search typed into the field: the status line reads the count.
            search.queryEditableText().setTextContents(SEARCH)
            wait_for(f"the status line to read \"{COUNT_MESSAGE}\" (it reads \"{status.name}\")",
                     lambda: status.name == COUNT_MESSAGE)
            wait_for("the list to hold the two titles found", lambda: results.childCount >= 2)
            wait_for(f"the announcement of \"{COUNT_MESSAGE}\" (heard: {announcements.names(STATUS_DESCRIPTION)})",
                     lambda: COUNT_MESSAGE in announcements.names(STATUS_DESCRIPTION))

            # A title chosen in the list: the title label reads it.
            for shown in ("Le chien savant", "Le chat du voisin"):
                select_title(results, shown)
                wait_for(f"the title label to read \"{shown}\" (it reads \"{title.name}\")",
                         lambda: title.name == shown)
                wait_for(f"the announcement of \"{shown}\" (heard: {announcements.names(TITLE_DESCRIPTION)})",
                         lambda: shown in announcements.names(TITLE_DESCRIPTION))
            heard = announcements.names(TITLE_DESCRIPTION)
            if heard[-2:] != ["Le chien savant", "Le chat du voisin"]:
                raise Failure(f"the titles were announced as {heard}")
            if status.getRole() != pyatspi.ROLE_LABEL or title.getRole() != pyatspi.ROLE_LABEL:
                raise Failure(f"roles {status.getRoleName()} and {title.getRoleName()}, not labels")
        finally:
            # A termination request closes the window: the program ends as
            # after a normal close (where a sanitizer build reports its
            # findings in the exit status).
            process.terminate()
            try:
                status = process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                raise Failure("the program did not end within 10 s of a termination request")
        if status != 0:
            raise Failure(f"the program ended with status {status}")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        check(*sys.argv[1:])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS: the status line and the title label read their current text, and announce its changes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
