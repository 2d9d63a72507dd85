#include "app/CommandLine.h"
#include "app/JokeApp.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    const CommandLine::Request request = CommandLine::Parse(argc, argv);
    switch (request.command) {
    case CommandLine::Command::Window: {
        QApplication application(argc, argv);
        CJokeApp::SetupApplication();
        CJokeApp app;
        app.InitInstance();
        return 0;
    }
    case CommandLine::Command::Notification: {
        QApplication application(argc, argv);
        CJokeApp::SetupApplication();
        CJokeApp app;
        return app.RunNotification();
    }
    default: {
        // No window, no display needed.
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("QuolibracLite"));
        return CommandLine::Run(request);
    }
    }
}
