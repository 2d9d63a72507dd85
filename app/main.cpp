#include "app/CommandLine.h"
#include "app/JokeApp.h"
#include "platform/Speech.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    const CommandLine::Request request = CommandLine::Parse(argc, argv);
    switch (request.command) {
    case CommandLine::Command::Window:
    case CommandLine::Command::Notification: {
        QApplication application(argc, argv);
        CJokeApp::SetupApplication();
        CJokeApp app;
        int status = 0;
        if (request.command == CommandLine::Command::Window)
            app.InitInstance();
        else
            status = app.RunNotification();
        // The window is closed and the settings are written. A speech thread
        // left blocked in the speech service must not wake up while the
        // libraries it runs in are torn down: end here, without their exit code.
        if (Platform::AbandonedSpeechThreads() > 0) {
            std::fflush(stdout); // not every stream: the speech library's thread may hold one
            std::fflush(stderr);
            _exit(status);
        }
        return status;
    }
    default: {
        // No window, no display needed.
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("QuolibracLite"));
        return CommandLine::Run(request);
    }
    }
}
