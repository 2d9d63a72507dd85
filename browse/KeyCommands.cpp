#include "browse/KeyCommands.h"

namespace Browse {

KeyCommand KeyCommandFor(KeyPlace place, int key, Qt::KeyboardModifiers modifiers, const KeyState& state)
{
    // Escape in the view while the joke is read aloud stops the reading
    // and leaves the window open; otherwise it closes the window as usual.
    if (place == KeyPlace::JokeView && key == Qt::Key_Escape && modifiers == Qt::NoModifier && state.reading)
        return KeyCommand::StopReading;
    // Ctrl+C in the view with no text selected, or in the list, copies the
    // joke as the Clipboard button does; a selection in the view is copied
    // as usual, and the search field keeps its own Ctrl+C.
    if (state.copyKey && place != KeyPlace::SearchField) {
        if (place == KeyPlace::JokeView && state.viewSelection)
            return KeyCommand::PassOn;
        return state.canCopyJoke ? KeyCommand::CopyJoke : KeyCommand::Swallow;
    }
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier)
        return KeyCommand::PassOn;

    if (place == KeyPlace::SearchField && (key == Qt::Key_Down || key == Qt::Key_PageDown))
        // Into the list, on its first title.
        return state.listCount == 0 ? KeyCommand::Swallow : KeyCommand::IntoList;
    if (place == KeyPlace::ResultList) {
        // Back to the control above the list, when the caret is on its
        // first title.
        if (key == Qt::Key_Up && state.currentRow == 0) {
            if (state.searchFieldShown)
                return KeyCommand::UpToSearch;
            if (state.categoryShown)
                return KeyCommand::UpToCategory;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Shows the title under the caret, as a click does; never
            // reaches the dialog's default button.
            if (state.currentRow < 0)
                return KeyCommand::Swallow;
            return state.selectedRow != state.currentRow ? KeyCommand::SelectCurrent : KeyCommand::ShowSelected;
        }
    }
    return KeyCommand::PassOn;
}

} // namespace Browse
