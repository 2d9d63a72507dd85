// Shared pieces of the fuzz harnesses: a store owner without any window, a
// working folder of their own, and a check that stops the run with a report
// libFuzzer keeps (the input that broke the property is saved as a crash).
#pragma once

#include "store/JokeStore.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)

namespace Fuzz {

// A store that keeps what it is told, so the harness can check it.
class Store : public CJokeStore {
public:
    int results = 0;
    int messages = 0;
    int ResultCount() const override { return results; }
    void AddResult(const char* title) override
    {
        FUZZ_CHECK(title != nullptr);
        ++results;
    }
    void AddKeyword(const char* name) override { FUZZ_CHECK(name != nullptr); }
    void ReportMessage(const StoreMessage& message) override
    {
        // Every message is a terminated text with a caption.
        FUZZ_CHECK(message.caption != nullptr && message.text != nullptr);
        FUZZ_CHECK(std::strlen(message.text) < 4096);
        ++messages;
    }
};

// A new empty folder under the temporary folder, removed at exit, for the
// files the code under test makes; and a path in it.
const char* ScratchFolder();
std::string ScratchPath(const char* name);

// Works in the scratch folder for one input (code that opens files by
// relative names), then goes back: libFuzzer's own paths may be relative.
class InScratchFolder {
public:
    InScratchFolder();
    ~InScratchFolder();
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;
};

// The schema of the data file, for harnesses that need a database.
inline constexpr const char* kSchema =
    "CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, texte TEXT NOT NULL, "
    "prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL);"
    "CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);"
    "CREATE TABLE a_pour_mot_cle (idBlague INTEGER NOT NULL, idMotCle INTEGER NOT NULL, "
    "PRIMARY KEY (idBlague, idMotCle));";

// True when only blanks (or nothing) remain of a statement's text.
inline bool OnlyBlanks(const char* text)
{
    for (; text && *text; ++text) {
        if (!std::strchr(" \t\r\n\f\v", *text))
            return false;
    }
    return true;
}

} // namespace Fuzz
