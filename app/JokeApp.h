// The application object: prepares the socket layer, runs the main window as a
// modal dialog until it closes, then stops the socket layer.
#pragma once

class CJokeApp {
public:
    // Runs the whole program; always answers false, so the program ends after it.
    bool InitInstance();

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
