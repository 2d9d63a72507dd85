// The start-up of the main window on the packed starter collection, and its
// close keys.
#include "BuildConfig.h"
#include "tests/ui/MainWindowFixture.h"
#include "browse/TitleOrder.h"
#include "base/Text.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <sqlite3.h>

namespace {
// Facts of the collection read straight from its readable source, without the
// program's loader.
struct SourceFacts {
    QString count;
    QString lastUpdate; // DD-MM-YYYY
    QStringList keywords;
};

// Runs the collection's SQL source in a private in-memory SQLite database, so the expected count,
// date and keywords come without the program's loader. The UTF-8 source is re-encoded to CP1252
// before it runs, so the text columns hold CP1252 bytes. This is why each keyword is decoded back
// with FromCp1252 below, while count and date, only digits and dashes, are read as Latin-1.
SourceFacts ReadSource()
{
    QFile file(QStringLiteral(QL_TEST_SOURCE_DIR "/data/jokes.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no collection source");
    const QByteArray sql = Text::ToCp1252(QString::fromUtf8(file.readAll()));
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("collection source does not run");
    SourceFacts facts;
    sqlite3_stmt* st = nullptr;
    // max(creation) is taken as text, and its characters 9-10, 6-7 and 1-4 are joined with dashes.
    // A value laid out as YYYY-MM-DD thus comes out as DD-MM-YYYY, the form the base-info label
    // shows.
    sqlite3_prepare_v2(db, "SELECT count(*), substr(max(creation), 9, 2) || '-' || substr(max(creation), 6, 2)"
                           " || '-' || substr(max(creation), 1, 4) FROM blague",
                       -1, &st, nullptr);
    sqlite3_step(st);
    facts.count = QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    facts.lastUpdate = QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT nom FROM mot_cle", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        facts.keywords << Text::FromCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return facts;
}

// Reads back the text of the label that reports the joke count and the last update.
QString BaseInfo(const CMainDlg& dlg)
{
    return static_cast<QLabel*>(dlg.GetDlgItem(IDC_BASE_INFO))->text();
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheStarterCollection()
    {
        const SourceFacts facts = ReadSource();
        // Guards against a source that ran but holds little or nothing, where the comparisons
        // below could agree on an empty collection.
        QVERIFY(facts.count.toInt() >= 60);
        MainWindow window(MainWindow::Data::Starter);
        const BoxRecorder& boxes = window.boxes;
        CMainDlg& dlg = window.dlg;
        // On failure the message lists the caption of every box that appeared during start-up.
        QVERIFY2(boxes.boxes.empty(), qPrintable(boxes.Captions().join(',')));
        QCOMPARE(BaseInfo(dlg), QStringLiteral("%1 blagues dans la base de données (dernière mise à jour le %2)").arg(facts.count, facts.lastUpdate));
        QCOMPARE(dlg.m_nJokeCount, facts.count.toInt());

        // Every keyword, sorted, the first one selected.
        auto* combo = static_cast<QComboBox*>(dlg.GetDlgItem(IDC_CATEGORY));
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        QStringList expected = facts.keywords;
        // Sorted with the same comparison as TitleOrder, so the combo must show the keywords in
        // that order and not in plain string order.
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return TitleOrder::Compare(a, b) < 0; });
        QCOMPARE(shown, expected);
        QCOMPARE(combo->currentIndex(), 0);

        // Nothing is a favourite after the start.
        QCOMPARE(QByteArray(dlg.m_szFavouriteIds), QByteArray());
        Text::SafeCopy(dlg.m_szSql, "SELECT count(*) from blague where prefere = 'oui'");
        // Preset to -1 so that a query that never runs leaves -1 and fails the comparison, instead
        // of matching the expected 0 by chance.
        dlg.m_nJokeCount = -1;
        dlg.Exec(REQ_COUNT);
        QCOMPARE(dlg.m_nJokeCount, 0);

        // "Mot clé" and "Blague" checked.
        dlg.UpdateData(true);
        QCOMPARE(dlg.m_nMode, int(MODE_KEYWORD));
        QCOMPARE(dlg.m_nScope, int(SCOPE_TEXT));
    }

    void missingDataFile()
    {
        BoxRecorder boxes;
        TempWorkDir dir;
        // The temporary working folder is empty, so no collection file is there to open.
        CMainDlg dlg;
        // Called directly, without show, so every box raised during initialisation is recorded
        // before the window appears.
        dlg.OnInitDialog();
        QCOMPARE(boxes.Count(QStringLiteral("Erreur")), 1);
        QCOMPARE(boxes.boxes.front().caption, QStringLiteral("Erreur"));
        QCOMPARE(boxes.boxes.front().text, QStringLiteral("Erreur ouverture fichier <QuolibracLite.qlb>\n"));
        QCOMPARE(boxes.boxes.front().owner, static_cast<QWidget*>(&dlg));
        for (const BoxRequest& box : boxes.boxes) {
            QCOMPARE(box.icon, BoxIcon::Error);
            QCOMPARE(box.buttons, BoxButtons::Ok);
        }
        // The start-up queries that need the collection do not run: no box
        // follows the file's.
        QCOMPARE(boxes.boxes.size(), std::size_t(1));
        // With nothing loaded, the label still appears, with the count 0 and an empty date.
        QCOMPARE(BaseInfo(dlg), QStringLiteral("0 blagues dans la base de données (dernière mise à jour le )"));
        QCOMPARE(static_cast<QComboBox*>(dlg.GetDlgItem(IDC_CATEGORY))->count(), 0);
        // The window must still be able to show after the failed start.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }

    void closeKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        // Return and keypad Enter in the search field must not act as a default button that closes
        // the dialog; only Escape closes it, as a rejection.
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    }
    void closeKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        MainWindow window(MainWindow::Data::Starter);
        CMainDlg& dlg = window.dlg;
        auto* search = static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_SEARCH_TEXT));
        search->setFocus();
        QTest::keyClick(search, Qt::Key(key));
        QCOMPARE(dlg.isVisible(), !closes);
        if (closes)
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void closeBoxCloses()
    {
        MainWindow window(MainWindow::Data::Starter);
        CMainDlg& dlg = window.dlg;
        QVERIFY(dlg.close());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
