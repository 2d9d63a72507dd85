// The joke of the day in the window: its command (Ctrl+J and the window
// body's context menu), and the first start of a day opening on it when the
// user asked for that.
#include "tests/ui/MainWindowFixture.h"
#include "tests/browse/DailyJokeFixture.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"
#include "settings/ProfileFile.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {
QByteArray IniValue(const char* section, const char* key)
{
    char value[64];
    Profile::ReadString(section, key, "\x01", value, sizeof value, QStringLiteral("QuolibracLite.ini"));
    return QByteArray(value);
}
} // namespace

class TestDailyJokeWindow : public QObject {
    Q_OBJECT
private slots:
    void shortcutAndContextMenu()
    {
        const QString expected = DailyTitle(Six(), QDate::currentDate());
        MainWindow w(Six(), "[General]\r\nLastSearch=tout\r\n");
        const QStringList listed = w.Titles();
        QTest::keyClick(w.Search(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), expected);
        // Listed: selected there, as if picked; the search stays.
        QCOMPARE(w.List()->Text(w.List()->GetCurSel()), expected);
        QCOMPARE(w.Search()->text(), QStringLiteral("tout"));
        QCOMPARE(w.Titles(), listed);

        w.Click(IDC_MODE_FAVOURITES); // an empty list: shown with no selection
        w.View()->clear();
        w.Item<QLabel>(IDC_JOKE_TITLE)->clear();
        QVERIFY(w.dlg.childAt(QPoint(4, 4)) == nullptr); // the window body
        const QStringList entries = MenuEntries(
            [&] {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), w.dlg.mapToGlobal(QPoint(4, 4)));
                QApplication::sendEvent(&w.dlg, &event);
            },
            QStringLiteral("La blague du jour"));
        QVERIFY(entries.contains(QStringLiteral("La blague du &jour|Ctrl+J|on")));
        QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), expected);
        QCOMPARE(w.List()->GetCurSel(), -1);
        QVERIFY(!w.View()->toPlainText().isEmpty());
        QVERIFY(w.dlg.toolTip().contains(QStringLiteral("Ctrl+J")));
        QVERIFY(w.boxes.boxes.empty());
    }

    // With the choice on, the first start of a day opens on the day's joke,
    // the saved search still in its field with its list; the next start of
    // the same day does not. With the choice never made, the file gets no
    // new key.
    void startOfTheDay_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("opensOnIt");
        const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        QTest::newRow("on, first start") << QByteArray("[General]\r\nLastSearch=tout\r\nDailyJokeAtStart=1\r\n") << true;
        QTest::newRow("on, shown yesterday")
            << QByteArray("[General]\r\nLastSearch=tout\r\nDailyJokeAtStart=1\r\nDailyJokeShown="
                          + QDate::currentDate().addDays(-1).toString(Qt::ISODate).toLatin1() + "\r\n")
            << true;
        QTest::newRow("on, already shown today")
            << QByteArray("[General]\r\nLastSearch=tout\r\nDailyJokeAtStart=1\r\nDailyJokeShown=" + today + "\r\n")
            << false;
        QTest::newRow("off") << QByteArray("[General]\r\nLastSearch=tout\r\nDailyJokeAtStart=0\r\n") << false;
        QTest::newRow("never chosen") << QByteArray("[General]\r\nLastSearch=tout\r\n") << false;
    }
    void startOfTheDay()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, opensOnIt);
        const QString expected = DailyTitle(Six(), QDate::currentDate());
        const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        {
            MainWindow w(Six(), ini);
            QCOMPARE(w.Search()->text(), QStringLiteral("tout"));
            QCOMPARE(w.Titles().size(), 6);
            QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), opensOnIt ? expected : QString());
            if (opensOnIt) {
                QCOMPARE(w.List()->Text(w.List()->GetCurSel()), expected);
                QVERIFY(!w.View()->toPlainText().isEmpty());
            }
            w.dlg.OnCancel(); // the close sequence writes the settings
            QVERIFY(w.boxes.boxes.empty());
            if (opensOnIt) {
                QCOMPARE(IniValue("General", "DailyJokeShown"), today);
                // The next start of the day opens as usual.
                CMainDlg again;
                again.OnInitDialog();
                QCOMPARE(again.m_staticTitle->text(), QString());
            } else if (!ini.contains("DailyJoke")) {
                // Never used: neither key is written.
                QCOMPARE(IniValue("General", "DailyJokeAtStart"), QByteArray("\x01"));
                QCOMPARE(IniValue("General", "DailyJokeShown"), QByteArray("\x01"));
            }
        }
    }
};

QTEST_MAIN(TestDailyJokeWindow)
#include "tst_dailyjokewindow.moc"
