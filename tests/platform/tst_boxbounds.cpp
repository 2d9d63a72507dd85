// No box of the program is taller than the screen, whatever its text: the
// text is bounded before it is shown or recorded, and the box shown fits.
#include "tests/platform/Fakes.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

class TestBoxBounds : public QObject {
    Q_OBJECT
private slots:
    // Whatever text a box is given, what it shows is bounded: lines and
    // characters before it is shown or recorded.
    void boxTextIsBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QString lines;
        for (int i = 0; i < 2000; ++i)
            lines += QStringLiteral("250-ligne %1\n").arg(i);
        QTest::newRow("2000 lines") << lines << true;
        QTest::newRow("one line of 64 KB") << QString(65536, QLatin1Char('a')) << true;
        QTest::newRow("30 lines") << QStringLiteral("ligne\n").repeated(29) + QStringLiteral("fin") << false;
        QTest::newRow("31 lines") << QStringLiteral("ligne\n").repeated(30) + QStringLiteral("fin") << true;
        QTest::newRow("short") << QStringLiteral("Le serveur a refusé.") << false;
    }
    void boxTextIsBounded()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        BoxRecorder recorder;
        AppMessageBox(nullptr, text, QStringLiteral("Erreur"), BoxIcon::Error);
        QCOMPARE(recorder.boxes.size(), std::size_t(1));
        const QString shown = recorder.boxes[0].text;
        QVERIFY(shown.size() <= kMaxBoxChars);
        QVERIFY(shown.count(QLatin1Char('\n')) < kMaxBoxLines);
        if (cut) {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(text.startsWith(shown.chopped(1)));
        } else {
            QCOMPARE(shown, text);
        }
    }

    // The real box, shown: never taller than the screen, its OK button on
    // it, however long the text.
    void shownBoxFitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QString lines;
        for (int i = 0; i < 2000; ++i)
            lines += QStringLiteral("250-ligne %1\n").arg(i);
        QTest::newRow("2000 lines") << lines;
        QTest::newRow("one line of 64 KB") << QString(65536, QLatin1Char('a'));
        QTest::newRow("words of 64 KB") << QStringLiteral("mot ").repeated(16384);
    }
    void shownBoxFitsTheScreen()
    {
        QFETCH(QString, text);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect seen;
        bool okOnScreen = false;
        ModalDriver driver([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            seen = box->frameGeometry();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            okOnScreen = ok && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
            box->accept();
        });
        QElapsedTimer clock;
        clock.start();
        AppMessageBox(nullptr, text, QStringLiteral("Erreur"), BoxIcon::Error);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY(seen.isValid());
        QVERIFY2(seen.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(seen.height()).arg(screen.height())));
        QVERIFY(okOnScreen);
    }
};

QTEST_MAIN(TestBoxBounds)
#include "tst_boxbounds.moc"
