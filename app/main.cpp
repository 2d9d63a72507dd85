#include "app/JokeApp.h"

#include "BuildConfig.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuolibracLite"));
    // The desktop matches the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QL_APP_ID));
    CJokeApp::LoadQtTranslations();
    CJokeApp app;
    app.InitInstance();
    return 0;
}
