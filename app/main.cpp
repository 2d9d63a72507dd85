#include "app/JokeApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CJokeApp::SetupApplication();
    CJokeApp app;
    app.InitInstance();
    return 0;
}
