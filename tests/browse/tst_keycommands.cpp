// What a key does in the main window's browsing controls, without a window:
// each row is a control, a key and what the window shows, and the command
// that must follow.
#include "browse/KeyCommands.h"

#include <QTest>

using Browse::KeyCommand;
using Browse::KeyPlace;
using Browse::KeyState;

// Registered so that places, commands and states can travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Browse::KeyPlace)
Q_DECLARE_METATYPE(Browse::KeyCommand)
Q_DECLARE_METATYPE(Browse::KeyState)

namespace {

// The keyword mode with three titles listed, the caret on the first one and
// nothing selected, no reading, a joke that can be copied.
KeyState Keyword()
{
    // The caret is on row 0 while selectedRow is -1: the caret's title is not the selected one.
    // The rows also use -1 for currentRow to mean no caret.
    KeyState state;
    state.canCopyJoke = true;
    state.listCount = 3;
    state.currentRow = 0;
    state.selectedRow = -1;
    // A shown search field is what marks the keyword mode. Up on the first title then goes to the
    // field.
    state.searchFieldShown = true;
    return state;
}

// The same in the category mode: the box above the list, no search field.
KeyState Category()
{
    // Built from Keyword so that both modes share the list state. Only the control above the list
    // differs, and that decides where Up from the first title goes.
    KeyState state = Keyword();
    state.searchFieldShown = false;
    state.categoryShown = true;
    return state;
}

// Copies the base state, lets the lambda change the copy and returns it, so a row can vary one
// field inline.
template <typename Change>
KeyState With(KeyState state, Change change)
{
    change(state);
    return state;
}

// Turns a command into its name so that a failing QCOMPARE prints readable names, not enum
// numbers.
const char* Name(KeyCommand command)
{
    switch (command) {
    case KeyCommand::PassOn: return "PassOn";
    case KeyCommand::Swallow: return "Swallow";
    case KeyCommand::StopReading: return "StopReading";
    case KeyCommand::CopyJoke: return "CopyJoke";
    case KeyCommand::IntoList: return "IntoList";
    case KeyCommand::UpToSearch: return "UpToSearch";
    case KeyCommand::UpToCategory: return "UpToCategory";
    case KeyCommand::SelectCurrent: return "SelectCurrent";
    case KeyCommand::ShowSelected: return "ShowSelected";
    }
    // Reached only for a value the switch does not name.
    return "?";
}

} // namespace

class TestKeyCommands : public QObject {
    Q_OBJECT
private slots:
    void keyCommand_data()
    {
        QTest::addColumn<KeyPlace>("place");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<KeyState>("state");
        QTest::addColumn<KeyCommand>("command");
        // Modifiers are kept as plain ints for the data column and turned back into
        // Qt::KeyboardModifiers in keyCommand.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        // Keys from the number pad carry this modifier. The keypad rows check that it changes
        // nothing, unlike Shift, Ctrl or Alt.
        const int keypad = Qt::KeypadModifier;
        // Keyword state with a reading running, used by the Escape rows.
        const KeyState reading = With(Keyword(), [](KeyState& s) { s.reading = true; });
        // copyKey tells KeyCommandFor that the key matches the Copy sequence. Without it Ctrl+C
        // passes on, as the "Ctrl+C that is not Copy" row checks.
        const KeyState copy = With(Keyword(), [](KeyState& s) { s.copyKey = true; });

        // Escape stops a reading from the view only, and only unmodified.
        QTest::newRow("Escape in the view while reading") << KeyPlace::JokeView << int(Qt::Key_Escape) << none << reading << KeyCommand::StopReading;
        // With nothing to stop, Escape passes on to the window's own handling.
        QTest::newRow("Escape in the view, no reading: closes") << KeyPlace::JokeView << int(Qt::Key_Escape) << none << Keyword() << KeyCommand::PassOn;
        // Any modifier makes Escape pass on, even while reading.
        QTest::newRow("Shift+Escape in the view while reading") << KeyPlace::JokeView << int(Qt::Key_Escape) << shift << reading << KeyCommand::PassOn;
        // Only the view stops a reading. The list and the field pass Escape on.
        QTest::newRow("Escape in the list while reading: closes") << KeyPlace::ResultList << int(Qt::Key_Escape) << none << reading << KeyCommand::PassOn;
        QTest::newRow("Escape in the field while reading: closes") << KeyPlace::SearchField << int(Qt::Key_Escape) << none << reading << KeyCommand::PassOn;

        // Ctrl+C copies the joke from the list, and from the view without a
        // selection; the field and a selection keep their own copy.
        QTest::newRow("Ctrl+C in the list") << KeyPlace::ResultList << int(Qt::Key_C) << ctrl << copy << KeyCommand::CopyJoke;
        // The view copies the whole joke when nothing is selected in it.
        QTest::newRow("Ctrl+C in the view, no selection") << KeyPlace::JokeView << int(Qt::Key_C) << ctrl << copy << KeyCommand::CopyJoke;
        // With text selected, the key passes on so that the view copies the selection itself.
        QTest::newRow("Ctrl+C in the view, a selection") << KeyPlace::JokeView << int(Qt::Key_C) << ctrl
                                                         << With(copy, [](KeyState& s) { s.viewSelection = true; }) << KeyCommand::PassOn;
        // A selection in the view says nothing about the list.
        QTest::newRow("Ctrl+C in the list, a selection in the view") << KeyPlace::ResultList << int(Qt::Key_C) << ctrl
                                                                     << With(copy, [](KeyState& s) { s.viewSelection = true; }) << KeyCommand::CopyJoke;
        // The field passes Copy on so that its own text copy still works.
        QTest::newRow("Ctrl+C in the field") << KeyPlace::SearchField << int(Qt::Key_C) << ctrl << copy << KeyCommand::PassOn;
        // With no joke to copy, the key is swallowed, not passed on, so the list does not copy
        // anything of its own either.
        QTest::newRow("Ctrl+C before any joke: nothing") << KeyPlace::ResultList << int(Qt::Key_C) << ctrl
                                                         << With(copy, [](KeyState& s) { s.canCopyJoke = false; }) << KeyCommand::Swallow;
        // The command follows copyKey, not the letter, so any key that matches Copy copies the
        // joke.
        QTest::newRow("Ctrl+Insert (Copy too) in the view") << KeyPlace::JokeView << int(Qt::Key_Insert) << ctrl << copy << KeyCommand::CopyJoke;
        QTest::newRow("Ctrl+C that is not Copy") << KeyPlace::ResultList << int(Qt::Key_C) << ctrl << Keyword() << KeyCommand::PassOn;

        // Down and Page Down from the field into the list.
        QTest::newRow("Down in the field") << KeyPlace::SearchField << int(Qt::Key_Down) << none << Keyword() << KeyCommand::IntoList;
        QTest::newRow("Page Down in the field") << KeyPlace::SearchField << int(Qt::Key_PageDown) << none << Keyword() << KeyCommand::IntoList;
        // The keypad modifier alone does not stop Down from leaving the field.
        QTest::newRow("keypad Down in the field") << KeyPlace::SearchField << int(Qt::Key_Down) << keypad << Keyword() << KeyCommand::IntoList;
        // With no title to go to, Down is swallowed instead of moving into an empty list.
        QTest::newRow("Down in the field, empty list") << KeyPlace::SearchField << int(Qt::Key_Down) << none
                                                       << With(Keyword(), [](KeyState& s) { s.listCount = 0; s.currentRow = -1; }) << KeyCommand::Swallow;
        // Shift (or another modifier than the keypad one) leaves Down to the field.
        QTest::newRow("Shift+Down in the field") << KeyPlace::SearchField << int(Qt::Key_Down) << shift << Keyword() << KeyCommand::PassOn;
        // Only Down and Page Down leave the field; Up stays with it.
        QTest::newRow("Up in the field") << KeyPlace::SearchField << int(Qt::Key_Up) << none << Keyword() << KeyCommand::PassOn;
        // Down in the view scrolls the view as usual.
        QTest::newRow("Down in the view") << KeyPlace::JokeView << int(Qt::Key_Down) << none << Keyword() << KeyCommand::PassOn;

        // Up on the first title goes back above the list.
        QTest::newRow("Up on the first title, keyword mode") << KeyPlace::ResultList << int(Qt::Key_Up) << none << Keyword() << KeyCommand::UpToSearch;
        // With the category box shown instead of the field, Up goes to the box.
        QTest::newRow("Up on the first title, category mode") << KeyPlace::ResultList << int(Qt::Key_Up) << none << Category() << KeyCommand::UpToCategory;
        // In favourites mode neither the field nor the box is shown, so Up from the first title
        // has nowhere to go and passes on.
        QTest::newRow("Up on the first title, favourites mode") << KeyPlace::ResultList << int(Qt::Key_Up) << none
                                                                << With(Category(), [](KeyState& s) { s.categoryShown = false; }) << KeyCommand::PassOn;
        // Only row 0 leaves the list; from other rows Up moves the caret as usual.
        QTest::newRow("Up on the second title") << KeyPlace::ResultList << int(Qt::Key_Up) << none
                                                << With(Keyword(), [](KeyState& s) { s.currentRow = 1; }) << KeyCommand::PassOn;
        // With no caret there is no first title to leave from.
        QTest::newRow("Up with no caret") << KeyPlace::ResultList << int(Qt::Key_Up) << none
                                          << With(Keyword(), [](KeyState& s) { s.currentRow = -1; }) << KeyCommand::PassOn;
        // A modifier leaves Up to the list.
        QTest::newRow("Ctrl+Up on the first title") << KeyPlace::ResultList << int(Qt::Key_Up) << ctrl << Keyword() << KeyCommand::PassOn;

        // Enter in the list shows the caret's title, never the default button.
        QTest::newRow("Enter on a title not selected") << KeyPlace::ResultList << int(Qt::Key_Return) << none
                                                       << With(Keyword(), [](KeyState& s) { s.currentRow = 2; s.selectedRow = 0; }) << KeyCommand::SelectCurrent;
        // When the caret's title is already selected, the command only shows it.
        QTest::newRow("Enter on the selected title") << KeyPlace::ResultList << int(Qt::Key_Return) << none
                                                     << With(Keyword(), [](KeyState& s) { s.currentRow = 2; s.selectedRow = 2; }) << KeyCommand::ShowSelected;
        // Key_Enter with the keypad modifier acts as Return does.
        QTest::newRow("keypad Enter") << KeyPlace::ResultList << int(Qt::Key_Enter) << keypad
                                      << With(Keyword(), [](KeyState& s) { s.currentRow = 1; }) << KeyCommand::SelectCurrent;
        // With no caret, Enter is swallowed, not passed on, so it still never reaches the default
        // button.
        QTest::newRow("Enter with no caret") << KeyPlace::ResultList << int(Qt::Key_Return) << none
                                             << With(Keyword(), [](KeyState& s) { s.currentRow = -1; }) << KeyCommand::Swallow;
        // An empty list with no caret is swallowed in the same way.
        QTest::newRow("Enter on an empty list") << KeyPlace::ResultList << int(Qt::Key_Return) << none
                                                << With(Keyword(), [](KeyState& s) { s.listCount = 0; s.currentRow = -1; }) << KeyCommand::Swallow;
        // Alt+Enter passes on to the window.
        QTest::newRow("Alt+Enter in the list") << KeyPlace::ResultList << int(Qt::Key_Return) << int(Qt::AltModifier) << Keyword() << KeyCommand::PassOn;
        // In the field, Enter passes on so that the field and dialog handle it.
        QTest::newRow("Enter in the field") << KeyPlace::SearchField << int(Qt::Key_Return) << none << Keyword() << KeyCommand::PassOn;
        // The view keeps its own Enter.
        QTest::newRow("Enter in the view") << KeyPlace::JokeView << int(Qt::Key_Return) << none << Keyword() << KeyCommand::PassOn;

        // Keys without a rule pass on.
        QTest::newRow("a letter in the list") << KeyPlace::ResultList << int(Qt::Key_A) << none << Keyword() << KeyCommand::PassOn;
    }
    void keyCommand()
    {
        QFETCH(KeyPlace, place);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(KeyState, state);
        QFETCH(KeyCommand, command);
        // KeyCommandFor decides from the place, key, modifiers and state alone, so no widget is
        // needed.
        const KeyCommand got = Browse::KeyCommandFor(place, key, Qt::KeyboardModifiers(modifiers), state);
        // Names are compared so that a mismatch reads as two command names.
        QCOMPARE(Name(got), Name(command));
    }
};

// No widget is built, so a core application is enough.
QTEST_GUILESS_MAIN(TestKeyCommands)
#include "tst_keycommands.moc"
