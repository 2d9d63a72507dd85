// What the store has to tell the user: a caption, a text in the program's
// single-byte code page, and how serious it is. The store never shows anything
// itself; its owner decides how the message reaches the user.
#pragma once

enum class MessageIcon { Information,
                         Warning,
                         Error };

struct StoreMessage {
    const char* caption;
    const char* text;
    MessageIcon icon;
};
