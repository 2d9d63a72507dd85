// A copy seen from another program: under a real X server (Xvfb), the joke
// copied with the "Clipboard" button is read back by xclip.
#include "tests/ui/MainWindowFixture.h"

#include "BuildConfig.h"
#include "base/Text.h"
#include "ui/ControlIds.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace {

// What another program gets from the clipboard (UTF-8), read while this one
// keeps serving it.
QByteArray ReadWithXclip(bool* finished)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForStarted(5000)) {
        *finished = false;
        return {};
    }
    // The event loop runs meanwhile, so this program answers xclip's request.
    *finished = QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000);
    if (!*finished) {
        xclip.kill();
        xclip.waitForFinished(2000);
    }
    return xclip.readAllStandardOutput();
}

} // namespace

class TestClipboardX11 : public QObject {
    Q_OBJECT
private slots:
    void anotherProgramReadsTheCopy();
};

void TestClipboardX11::anotherProgramReadsTheCopy()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString title = QStringLiteral("L’œuf et la poule");
    const QString text = QStringLiteral("Qui est arrivé le premier ?\nL’œuf… ou la poule, pour 5 € ?");
    Collection jokes;
    jokes.Add(1, title, text, {QStringLiteral("animaux")});
    jokes.Add(2, QStringLiteral("Le facteur"), QStringLiteral("Il sonne deux fois."), {QStringLiteral("animaux")});
    MainWindow w(jokes);
    w.ChooseCategory(QStringLiteral("animaux"));

    w.Select(title);
    w.Click(IDC_CLIPBOARD);
    QVERIFY(w.boxes.boxes.empty());
    bool finished = false;
    QByteArray received = ReadWithXclip(&finished);
    QVERIFY2(finished, "xclip did not get the clipboard");
    QCOMPARE(QString::fromUtf8(received),
             title + QStringLiteral("\n\n") + text + QStringLiteral("\n\nRetrouvez Quolibrac sur " QL_WEB_URL "\n"));

    // A second copy replaces the first for the other program too.
    w.Select(QStringLiteral("Le facteur"));
    w.Click(IDC_CLIPBOARD);
    received = ReadWithXclip(&finished);
    QVERIFY(finished);
    QCOMPARE(QString::fromUtf8(received),
             QStringLiteral("Le facteur\n\nIl sonne deux fois.\n\nRetrouvez Quolibrac sur " QL_WEB_URL "\n"));
}

QTEST_MAIN(TestClipboardX11)
#include "tst_clipboard_x11.moc"
