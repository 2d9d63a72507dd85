// What a key pressed in one of the main window's browsing controls does,
// given what the window shows: the moves between the search field and the
// result list, Enter on a title, Ctrl+C copying the whole joke, Escape
// stopping a reading aloud. The window reads its controls into a KeyState,
// asks, and carries the command out.
#pragma once

#include <Qt>

namespace Browse {

// The controls whose keys the window watches.
enum class KeyPlace { SearchField,
                      ResultList,
                      JokeView };

struct KeyState {
    // The key is the platform's Copy (Ctrl+C).
    bool copyKey = false;
    // A reading aloud goes on.
    bool reading = false;
    // Text is selected in the joke view.
    bool viewSelection = false;
    // The joke can be copied (the Clipboard button is enabled).
    bool canCopyJoke = false;
    // The result list: its rows, the row of its caret and the one selected
    // (-1: none).
    int listCount = 0;
    int currentRow = -1;
    int selectedRow = -1;
    // Which of the two controls above the list is shown (the search field in
    // the keyword mode, the category box in its mode).
    bool searchFieldShown = false;
    bool categoryShown = false;
};

enum class KeyCommand {
    PassOn,        // the control handles the key as usual
    Swallow,       // the key does nothing and goes no further
    StopReading,   // the reading aloud stops, the window stays open
    CopyJoke,      // the joke is copied as the Clipboard button does
    IntoList,      // to the list, its first title selected
    UpToSearch,    // to the search field, its text selected
    UpToCategory,  // to the category box
    SelectCurrent, // the caret's title is selected (which shows it)
    ShowSelected,  // the selected title is shown again
};

KeyCommand KeyCommandFor(KeyPlace place, int key, Qt::KeyboardModifiers modifiers, const KeyState& state);

} // namespace Browse
