#include "app/JokeApp.h"
#include "platform/Speech.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CJokeApp::SetupApplication();
    CJokeApp app;
    app.InitInstance();
    // The window is closed and the settings are written. A speech thread
    // left blocked in the speech service must not wake up while the
    // libraries it runs in are torn down: end here, without their exit code.
    if (Platform::AbandonedSpeechThreads() > 0) {
        std::fflush(stdout); // not every stream: the speech library's thread may hold one
        std::fflush(stderr);
        _exit(0);
    }
    return 0;
}
