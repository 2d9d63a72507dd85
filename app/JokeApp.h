// The application object: prepares the socket layer, runs the main window as a
// modal dialog until it closes, then stops the socket layer.
#pragma once

#include <QByteArray>
#include <QString>

class CJokeApp {
public:
    // Runs the whole program; always answers false, so the program ends after it.
    // `startTitle` (single-byte code page) is a joke to open the window on.
    bool InitInstance(const QByteArray& startTitle = QByteArray());

    // --notification: sends the day's joke as a desktop notification, waits
    // for the user's answer, and on "Lire la suite" runs the window on that
    // joke. Answers the exit code: 0 once the notification is answered or
    // gone, 1 (with a French line on standard error, never a box) when
    // there is no joke or no notification service.
    int RunNotification();

    // The notification's text for a joke: its first lines, at most
    // kNotificationLines of them and kNotificationChars characters, with
    // "…" when the joke goes on.
    static constexpr int kNotificationLines = 4;
    static constexpr int kNotificationChars = 300;
    static QString NotificationBody(const QString& joke);

    // The socket layer's start and stop around the main window. On Linux the
    // start makes sure a connection the peer breaks can never end the process
    // (SIGPIPE ignored); it answers false when it could not be done.
    static bool SocketStartup();
    static void SocketCleanup();

    // Qt's own texts (the font chooser, the buttons of message boxes, the edit
    // fields' menus) in French whatever the locale, as the program's own texts
    // are: installs Qt's French translations. Answers false when they are not
    // found (the program then goes on with Qt's English texts).
    static bool LoadQtTranslations();

    // What main sets up on the application before the window: its name, the
    // desktop entry its windows belong to, Qt's French texts.
    static void SetupApplication();
};
