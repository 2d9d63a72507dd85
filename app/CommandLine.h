// The program's ways in besides the window: the options of the command line,
// what each prints, and the joke store they read without any window.
#pragma once

#include "store/JokeStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace CommandLine {

enum class Command {
    Window,       // no option: the window
    Help,         // --help, -h
    Random,       // --blague
    Daily,        // --blague-du-jour
    Search,       // --cherche TEXTE
    Favourites,   // --favoris
    Notification, // --notification
    Misuse,       // an unknown option, a missing or extra argument
};

struct Request {
    Command command = Command::Window;
    QByteArray argument; // --cherche's text, as the command line gave it
    QString problem;     // what was wrong (Misuse), in French
};

// Reads the arguments (argv[1..]); nothing is run.
Request Parse(int argc, const char* const* argv);

// The exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // an error, or nothing found
constexpr int kExitUsage = 2;

// The help text, in French.
QString Usage();

// Runs a request other than Window and Notification (a QCoreApplication must
// exist): prints to standard output, errors to standard error, and answers
// the exit code. Never shows a window, never writes the settings.
int Run(const Request& request);

// The locale's character encoding for the terminal's text: the encoding
// LC_CTYPE names, UTF-8 when it names none (the C and POSIX locales).
QByteArray OutputEncoding();
// A text in that encoding ('?' for a character it cannot hold), and back.
QByteArray Encode(const QString& text, const QByteArray& encoding = OutputEncoding());
QString Decode(const QByteArray& bytes, const QByteArray& encoding = OutputEncoding());

// Writes to standard error: "QuolibracLite : <text>" and a line end.
void PrintError(const QString& text);

// The joke store without a window: listed titles are collected, and the
// store's messages go to standard error.
class CConsoleStore : public CJokeStore {
public:
    std::vector<QByteArray> results;
    bool reportedError = false;
    int ResultCount() const override { return static_cast<int>(results.size()); }
    void AddResult(const char* title) override { results.emplace_back(title); }
    void AddKeyword(const char*) override { }
    void ReportMessage(const StoreMessage& message) override;

    // Opens the database and loads the data file found as the window finds
    // it; false (after the load's message on standard error) when there is
    // no collection.
    bool Open();
    // The text of the joke `title` (single-byte code page) with its line
    // breaks as single "\n"; false when it could not be read.
    bool ReadJoke(const QByteArray& title, QByteArray& text);
};

} // namespace CommandLine
