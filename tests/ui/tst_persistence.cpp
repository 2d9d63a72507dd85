// What survives a restart: favourites, the last search, the view font, and
// the settings file written at close.
#include "base/Cp1252Literal.h"
#include "tests/ui/MainWindowFixture.h"
#include "settings/ProfileFile.h"
#include "base/Text.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include "ui/SortedListBox.h"
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <sqlite3.h>

namespace {
// Builds a collection of `count` jokes with ids 1 to count. The title pads the id to three digits,
// so id 7 becomes "Blague 007" with the text "Texte 7", and the titles sort in id order; a count
// of 0 gives an empty collection.
Collection Jokes(int count)
{
    Collection c;
    for (int id = 1; id <= count; ++id)
        c.Add(id, QStringLiteral("Blague %1").arg(id, 3, 10, QLatin1Char('0')), QStringLiteral("Texte %1").arg(id));
    return c;
}

// OnInitDialog is called by hand before show(), so the dialog has read what the working folder
// holds before it appears. A window that is not exposed stops the whole run through qFatal instead
// of failing one test.
std::unique_ptr<CMainDlg> Start()
{
    auto dlg = std::make_unique<CMainDlg>();
    dlg->OnInitDialog();
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()))
        qFatal("window not exposed");
    return dlg;
}

// Reads the marked ids straight from the dialog's own database, sorted and joined by commas. For
// example, jokes 3 and 7 marked give "3,7", and none marked gives an empty array through coalesce.
// The probe only borrows the handle, and the handle is cleared before the probe goes out of scope.
QByteArray Favourites(CMainDlg& dlg)
{
    MemoryStore probe;
    probe.m_db = dlg.m_db;
    const QByteArray ids = probe.Scalar("SELECT coalesce(group_concat(idBlague), '') FROM "
                                        "(SELECT idBlague FROM blague WHERE prefere = 'oui' ORDER BY idBlague)");
    probe.m_db = nullptr;
    return ids;
}

// Reads one key of the [General] section with an empty default, so a missing key and an empty
// value both give an empty array. The path defaults to the settings file named relative to the
// current folder.
QByteArray Saved(const char* key, const QString& path = QStringLiteral("QuolibracLite.ini"))
{
    char value[5000];
    Profile::ReadString("General", key, "", value, sizeof value, path);
    return QByteArray(value);
}

// Replaces the whole settings file with a single [General] section holding only Prefered, so every
// other key starts missing.
void WriteSaved(const TempWorkDir& dir, const QByteArray& prefered)
{
    dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\nPrefered=" + prefered + "\n");
}
} // namespace

class TestPersistence : public QObject {
    Q_OBJECT
private slots:
    void favouritesSurviveARestart()
    {
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(10).Install(dir);
        {
            // The inner block destroys the first window before the second one starts, so the
            // second sees only what the close wrote.
            auto dlg = Start();
            auto* list = static_cast<CSortedListBox*>(dlg->GetDlgItem(IDC_RESULT_LIST));
            // Every joke text contains "Texte", so all ten titles are listed.
            dlg->m_editSearch->setText(QStringLiteral("Texte"));
            for (const char* title : {"Blague 003", "Blague 007"}) {
                const int row = list->FindString(QString::fromLatin1(title));
                QVERIFY(row >= 0);
                // Selects the title's row by clicking the centre of its rectangle, then presses
                // the favourite button.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(row).center());
                QTest::mouseClick(dlg->GetDlgItem(IDC_FAVOURITE), Qt::LeftButton);
            }
            QVERIFY(dlg->close()); // the close box
        }
        // The close wrote the two ids in id order.
        QCOMPARE(Saved("Prefered"), QByteArray("3,7"));
        auto dlg = Start();
        // After the restart the marks come back from the settings file into the database.
        QCOMPARE(Favourites(*dlg), QByteArray("3,7"));
        QTest::mouseClick(dlg->GetDlgItem(IDC_MODE_FAVOURITES), Qt::LeftButton);
        QCOMPARE(static_cast<QLabel*>(dlg->GetDlgItem(IDC_SEARCH_INFO))->text(), QStringLiteral("2 blagues préférées"));
        // Neither the first run nor the restart showed a box.
        QVERIFY(boxes.boxes.empty());
    }

    // Each row gives the Prefered value written before the start, the ids the start marks, and the
    // value the close writes back. Empty pieces and blanks around the digits are ignored, and a
    // repeated id is marked once. A piece holding anything but digits is dropped whole while good
    // pieces beside it still count, so "2,x,9;,8" marks 2 and 8. An id with no joke, or one too
    // long to be a number, is dropped as well.
    void savedLists_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("marked");
        QTest::addColumn<QByteArray>("savedAgain");
        QTest::newRow("empty pieces") << QByteArray(",,5,,7,") << QByteArray("5,7") << QByteArray("5,7");
        QTest::newRow("blanks around") << QByteArray(" 5 , 7\t") << QByteArray("5,7") << QByteArray("5,7");
        QTest::newRow("same id twice") << QByteArray("4,4") << QByteArray("4") << QByteArray("4");
        QTest::newRow("statement in a piece") << QByteArray("5;DROP TABLE blague") << QByteArray("") << QByteArray("");
        QTest::newRow("condition in a piece") << QByteArray("5 OR 1=1") << QByteArray("") << QByteArray("");
        QTest::newRow("letter") << QByteArray("x") << QByteArray("") << QByteArray("");
        QTest::newRow("sign") << QByteArray("-5,+6") << QByteArray("") << QByteArray("");
        QTest::newRow("unknown id") << QByteArray("999") << QByteArray("") << QByteArray("");
        QTest::newRow("good and bad") << QByteArray("2,x,9;,8") << QByteArray("2,8") << QByteArray("2,8");
        QTest::newRow("huge number") << QByteArray("123456789012345678901234567890123456,3") << QByteArray("3")
                                     << QByteArray("3");
    }
    void savedLists()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, marked);
        QFETCH(QByteArray, savedAgain);
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(10).Install(dir);
        WriteSaved(dir, saved);
        auto dlg = Start();
        SqlSpy spy(dlg->m_db);
        QCOMPARE(Favourites(*dlg), marked);
        // Nothing else changed: every joke is still there and no table went.
        MemoryStore probe;
        probe.m_db = dlg->m_db;
        QCOMPARE(probe.Scalar("SELECT count(*) FROM blague"), QByteArray("10"));
        QCOMPARE(probe.Scalar("SELECT count(*) FROM sqlite_master"), QByteArray("3"));
        probe.m_db = nullptr;
        QVERIFY(boxes.boxes.empty());
        QVERIFY(dlg->close());
        // The close writes back only what was marked, so dropped pieces do not come back on a
        // later start.
        QCOMPARE(Saved("Prefered"), savedAgain);
    }

    void longSavedListAppliedWhole()
    {
        // 60 ids of four digits: longer than the 251 characters of the
        // working buffer; every one of them is marked again.
        BoxRecorder boxes;
        TempWorkDir dir;
        Collection c;
        QByteArrayList ids;
        for (int id = 1000; id < 1060; ++id) {
            c.Add(id, QStringLiteral("B%1").arg(id), QStringLiteral("t"));
            ids << QByteArray::number(id);
        }
        c.Install(dir);
        WriteSaved(dir, ids.join(','));
        // 60 four-digit ids and 59 commas make 299 characters.
        QVERIFY(ids.join(',').size() > 251);
        auto dlg = Start();
        QCOMPARE(Favourites(*dlg), ids.join(','));
        QVERIFY(dlg->close());
        // At most 50 are saved: the first 50 by id, without a box.
        QCOMPARE(Saved("Prefered"), ids.mid(0, 50).join(','));
        QVERIFY(boxes.boxes.empty());
    }

    // The two counts on either side of the 50 ids a settings file keeps.
    void fiftyAndFiftyOne_data()
    {
        QTest::addColumn<int>("favourites");
        QTest::newRow("50") << 50;
        QTest::newRow("51") << 51;
    }
    void fiftyAndFiftyOne()
    {
        QFETCH(int, favourites);
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(80).Install(dir);
        auto dlg = Start();
        // Marks the last `favourites` ids directly in the database, without the window. With 50
        // this marks ids 31 to 80, and with 51 it marks ids 30 to 80.
        const QByteArray mark = "UPDATE blague SET prefere = 'oui' WHERE idBlague > 80 - " + QByteArray::number(favourites);
        QCOMPARE(sqlite3_exec(dlg->m_db, mark.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(dlg->close());
        QByteArrayList expected;
        // The expected list is the 50 lowest marked ids: 31 to 80 for 50 marks, and 30 to 79 for
        // 51. With 51 marks, the highest id, 80, is the one left out.
        for (int id = 81 - favourites; id < 81 - favourites + 50; ++id)
            expected << QByteArray::number(id);
        QCOMPARE(Saved("Prefered"), expected.join(','));
        // Dropping the 51st id shows no box.
        QVERIFY(boxes.boxes.empty());
    }

    // Without a collection, 50 saved favourites: one box at start for the
    // file, none while the window is used or closed, and the saved list
    // stays as it was.
    void noCollectionKeepsTheSavedList_data()
    {
        QTest::addColumn<QString>("dataFile"); // "missing", "empty" or "folder"
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file") << QStringLiteral("missing")
                                      << QStringLiteral("Erreur ouverture fichier <QuolibracLite.qlb>\n");
        QTest::newRow("empty file")
            << QStringLiteral("empty")
            << QStringLiteral("Le fichier <QuolibracLite.qlb> est vide : il ne contient aucune blague.\n");
        QTest::newRow("folder in its place") << QStringLiteral("folder")
                                             << QStringLiteral("Erreur ouverture fichier <QuolibracLite.qlb>\n");
    }
    // ScopedConfigHome points the configuration folder at a folder owned by the test.
    void noCollectionKeepsTheSavedList()
    {
        QFETCH(QString, dataFile);
        QFETCH(QString, text);
        BoxRecorder boxes;
        ScopedConfigHome config;
        TempWorkDir dir;
        // "missing" writes nothing, "empty" writes a zero-byte data file, and "folder" makes a
        // directory under the data file's name.
        if (dataFile == QLatin1String("empty"))
            dir.Write(QStringLiteral("QuolibracLite.qlb"), QByteArray());
        else if (dataFile == QLatin1String("folder"))
            QVERIFY(QDir(dir.Path()).mkdir(QStringLiteral("QuolibracLite.qlb")));
        // The 50 multiples of 7, from 7 to 350; with no collection, none of them is a joke.
        QByteArrayList ids;
        for (int id = 1; id <= 50; ++id)
            ids << QByteArray::number(id * 7);
        WriteSaved(dir, ids.join(','));
        auto dlg = Start();
        // The start shows exactly one box, captioned "Erreur", whose text depends on the case.
        QCOMPARE(boxes.Captions(), QStringList{QStringLiteral("Erreur")});
        QCOMPARE(boxes.boxes[0].text, text);
        // With no collection, the date in the info line is blank.
        QCOMPARE(static_cast<QLabel*>(dlg->GetDlgItem(IDC_BASE_INFO))->text(),
                 QStringLiteral("0 blagues dans la base de données (dernière mise à jour le )"));
        // The window stays usable: its listings find nothing, without a box.
        dlg->m_editSearch->setText(QStringLiteral("chat"));
        QCOMPARE(static_cast<QLabel*>(dlg->GetDlgItem(IDC_SEARCH_INFO))->text(),
                 QStringLiteral("Aucune blague trouvée contenant 'chat'"));
        // The favourites mode lists nothing either.
        QTest::mouseClick(dlg->GetDlgItem(IDC_MODE_FAVOURITES), Qt::LeftButton);
        QCOMPARE(static_cast<CSortedListBox*>(dlg->GetDlgItem(IDC_RESULT_LIST))->count(), 0);
        QCOMPARE(boxes.boxes.size(), std::size_t(1));
        QVERIFY(dlg->close());
        // The search, the mode switch and the close added no box.
        QCOMPARE(boxes.boxes.size(), std::size_t(1));
        // A folder without a data file keeps no settings: they went to the
        // configuration folder (the folder's file gave the start values).
        const QString saved = QFileInfo(QStringLiteral("QuolibracLite.qlb")).isFile() ? QStringLiteral("QuolibracLite.ini")
                                                                                      : config.SettingsFile();
        // With the empty data file, the name is a regular file, so the settings file in the
        // working folder is read. Unlike the unknown id in savedLists, the 50 ids are written back
        // untouched although none of them matched a joke.
        QCOMPARE(Saved("Prefered", saved), ids.join(','));
        QCOMPARE(Saved("LastSearch", saved), QByteArray("chat"));
    }

    void restoreStopsAtTheFirstFailure()
    {
        // A jokes table without the favourite column: every mark would fail
        // the same way; the first failure is reported and ends the restore.
        MemoryStore store;
        // The store works without a window; its boxes are collected in `messages`.
        store.OpenDatabase();
        QVERIFY(store.Run("CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT)"));
        QByteArrayList ids;
        for (int id = 1; id <= 50; ++id)
            ids << QByteArray::number(id);
        // One restore over 50 ids.
        store.RestoreFavourites(ids.join(',').constData());
        // A single box for all 50 ids.
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur SQLite")});
        QCOMPARE(store.messages[0].text, QStringLiteral("no such column: prefere"));
    }

    // On a first start there is no settings file. Escape in the search edit closes the window, and
    // the close writes the file.
    void firstStartThenEscapeWritesEveryKey()
    {
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(3).Install(dir);
        auto dlg = Start();
        QTest::keyClick(dlg->m_editSearch, Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        // Every key, then the window's place, written now that it has been shown.
        const QByteArray written = FileBytes(QStringLiteral("QuolibracLite.ini"));
        // Every section and key is written in this order. Only LastSearch holds a value, and all
        // the other keys are written empty.
        const QByteArray keys("[General]\nLastSearch=aujou\nViewFont=\nPrefered=\n[Theme]\nDefaultTheme=\n"
                              "[Email]\nPseudo=\nEmailSender=\nEmailLastRecipient=\nSmtpServer=\n");
        QVERIFY2(written.startsWith(keys), written.constData());
        // The position in Geometry may be negative but the width and height may not. The window
        // was not maximised, and nothing follows the Maximized line.
        static const QRegularExpression place(QStringLiteral("^\\[Window\\]\nGeometry=-?\\d+,-?\\d+,\\d+,\\d+\nMaximized=0\n$"));
        QVERIFY2(place.match(QString::fromLatin1(written.mid(keys.size()))).hasMatch(), written.constData());
    }

    // The saved search keeps at most 31 characters: 40 typed give "abcdefghij" three times plus
    // "a". Accented letters are kept as one Windows-1252 byte each.
    void lastSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("40 characters") << QStringLiteral("abcdefghij").repeated(4) << QByteArray("abcdefghij").repeated(3) + "a";
        QTest::newRow("accents") << QStringLiteral("l'âne têtu") << QByteArray(QL_CP1252("l'âne têtu"));
        QTest::newRow("short") << QStringLiteral("ab") << QByteArray("ab");
    }
    void lastSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(3).Install(dir);
        {
            auto dlg = Start();
            dlg->m_editSearch->setText(typed);
            QVERIFY(dlg->close());
        }
        QCOMPARE(Saved("LastSearch"), saved);
        auto dlg = Start();
        QCOMPARE(Text::ToCp1252(dlg->m_editSearch->text()), saved);
        // The restored search starts fully selected.
        QCOMPARE(dlg->m_editSearch->selectedText(), dlg->m_editSearch->text());
    }

    void shortLastSearchLeavesTheTemplateText()
    {
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(3).Install(dir);
        // Only LastSearch is set, to three characters.
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\nLastSearch=abc\n");
        auto dlg = Start();
        QCOMPARE(dlg->m_editSearch->text(), QStringLiteral("abc"));
        // Restoring "abc" runs no search: the list stays empty and the info line keeps the
        // template's text.
        QCOMPARE(static_cast<CSortedListBox*>(dlg->GetDlgItem(IDC_RESULT_LIST))->count(), 0);
        QCOMPARE(static_cast<QLabel*>(dlg->GetDlgItem(IDC_SEARCH_INFO))->text(), QStringLiteral("Info Recherche"));
    }

    void savedViewFont()
    {
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(3).Install(dir);
        // The value holds the family, the weight, the italic flag, a negative height and one more
        // field, separated by semicolons.
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\nViewFont=DejaVu Serif;700;1;-21;0\n");
        auto dlg = Start();
        const QFont view = dlg->m_richJoke->font();
        QCOMPARE(view.family(), QStringLiteral("DejaVu Serif"));
        // The height -21 comes back as a 21-pixel size.
        QCOMPARE(view.pixelSize(), 21);
        QVERIFY(view.italic());
        // m_cfBase takes the same size as the joke view.
        QCOMPARE(dlg->m_cfBase.font().pixelSize(), 21);
        QVERIFY(dlg->close());
        // The close writes the value back unchanged.
        QCOMPARE(Saved("ViewFont"), QByteArray("DejaVu Serif;700;1;-21;0"));
    }

    // A missing file, an empty value and a value of blanks all count as no saved font.
    void noSavedFontKeepsTheDialogFont_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("empty value") << QByteArray("[General]\nViewFont=\n");
        QTest::newRow("blank value") << QByteArray("[General]\nViewFont=   \n");
    }
    void noSavedFontKeepsTheDialogFont()
    {
        QFETCH(QByteArray, file);
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes(3).Install(dir);
        if (!file.isEmpty())
            dir.Write(QStringLiteral("QuolibracLite.ini"), file);
        auto dlg = Start();
        // No font is kept in the record. The joke view takes the dialog's own font, and m_cfBase
        // takes its family.
        QVERIFY(!dlg->m_settings.m_pViewFont);
        QCOMPARE(dlg->m_richJoke->font(), dlg->font());
        QCOMPARE(dlg->m_cfBase.font().family(), dlg->font().family());
    }
};

QTEST_MAIN(TestPersistence)
#include "tst_persistence.moc"
