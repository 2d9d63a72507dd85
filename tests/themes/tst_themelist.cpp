// The theme list the main window steps through, without any window: which
// files get a slot, the saved name found again, stepping with wrap-around,
// the label and the name kept at close.
#include "base/Cp1252Literal.h"
#include "base/Text.h"
#include "themes/ThemeList.h"

#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

// The slots' names as text, slot 0 first.
QStringList SlotNames(const ThemeList::Names& names, int count)
{
    QStringList list;
    // Slots are read only up to count, so anything left in the slots after it is never decoded.
    for (int i = 0; i < count; ++i)
        list << Text::FromCp1252(names[i]);
    return list;
}

// Two theme files listed, and a fourth slot left over from a longer list,
// which nothing may look at.
struct TwoThemes {
    // The braces zero every slot, so slot 3 holds nothing until the constructor writes to it.
    ThemeList::Names names = {};
    QStringList paths;
    int count = 0;
    TwoThemes()
    {
        // Build puts "Aucun skin" in slot 0 and the two files after it in the order given: count
        // is 3.
        count = ThemeList::Build({"/w/Vert.ini", "/w/Bleu.ini"}, names, paths);
        // Slot 3 lies past count; a name written there checks that FindSaved and SavedName stop at
        // count instead of scanning every slot.
        std::strcpy(names[3], "Ancien.ini");
    }
};

} // namespace

class TestThemeList : public QObject {
    Q_OBJECT
private slots:
    void build_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");                                        // file names after "Aucun skin"
        const QString longest = QString(27, QLatin1Char('L')) + QStringLiteral(".ini"); // 31 bytes
        const QString tooLong = QString(28, QLatin1Char('T')) + QStringLiteral(".ini"); // 32 bytes
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("order kept, not sorted")
            << QStringList{"/w/themes/Zèbre.ini", "/w/themes/Abricot.ini", "/usr/share/q/themes/Mer.ini"}
            << QStringList{"Zèbre.ini", "Abricot.ini", "Mer.ini"};
        // The 32-byte name comes first in the input but is dropped, while the 31-byte name after
        // it still gets slot 1.
        QTest::newRow("31 bytes fit, 32 do not")
            << QStringList{"/w/themes/" + tooLong, "/w/themes/" + longest} << QStringList{longest};
        // "é" is one byte in the program's code page: 30 characters, 30 bytes.
        QTest::newRow("accents count one byte")
            << QStringList{"/w/" + QString(26, QLatin1Char('e')) + QStringLiteral("é.ini")}
            << QStringList{QString(26, QLatin1Char('e')) + QStringLiteral("é.ini")};
        // Names with characters the code page cannot hold are dropped, and the name that converts
        // is still listed.
        QTest::newRow("outside the code page")
            << QStringList{QStringLiteral("/w/Ωmega.ini"), QStringLiteral("/w/日本.ini"), "/w/Vert.ini"}
            << QStringList{"Vert.ini"};
        QTest::newRow("euro sign is in the code page")
            << QStringList{QStringLiteral("/w/Cher€.ini")} << QStringList{QStringLiteral("Cher€.ini")};
        // A NUL inside the name would cut it short in its slot, so the whole file is expected to
        // be left out.
        QTest::newRow("a NUL in the name") << QStringList{QStringLiteral("/w/a") + QChar(0) + "b.ini", "/w/c.ini"}
                                           << QStringList{"c.ini"};
        QStringList many, first31;
        // Files T00.ini to T39.ini: slot 0 plus the first 31 files make a full list, so T31 onward
        // get no slot.
        for (int i = 0; i < 40; ++i) {
            // The width 2 and the '0' fill pad the number, so 7 gives "T07.ini" and the names keep
            // their order as text.
            many << QStringLiteral("/w/T%1.ini").arg(i, 2, 10, QLatin1Char('0'));
            if (i < 31)
                first31 << QStringLiteral("T%1.ini").arg(i, 2, 10, QLatin1Char('0'));
        }
        QTest::newRow("past the 31st file") << many << first31;
        // A name left out does not take a slot: the 31 slots go to the
        // names that fit.
        QStringList skipped{"/w/" + tooLong};
        skipped << many;
        QTest::newRow("a name left out takes no slot") << skipped << first31;
    }
    void build()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        ThemeList::Names names;
        // Every byte starts as 'x', so a slot that Build fills without a terminating NUL fails the
        // memchr check below.
        std::memset(names, 'x', sizeof names);
        // The stale entry makes the size check below show that Build replaces paths instead of
        // appending to it.
        QStringList paths{"stale"};
        const int count = ThemeList::Build(files, names, paths);
        // The count is one for slot 0 plus one per listed name; it is 1 even with no files.
        QCOMPARE(count, 1 + listed.size());
        QVERIFY(count <= ThemeList::kSlots);
        QCOMPARE(QByteArray(names[0]), QByteArray("Aucun skin"));
        QStringList decoded;
        for (int i = 1; i < count; ++i) {
            // Without a NUL inside the slot, decoding would read on into the next slot.
            QVERIFY(std::memchr(names[i], '\0', ThemeList::kNameSize)); // terminated in its slot
            decoded << Text::FromCp1252(names[i]);
        }
        QCOMPARE(decoded, listed);
        // One path a slot, slot 0 none, each the file the slot names.
        QCOMPARE(paths.size(), count);
        QVERIFY(paths[0].isEmpty());
        for (int i = 1; i < count; ++i)
            QVERIFY2(paths[i].endsWith(QLatin1Char('/') + listed[i - 1]), qPrintable(paths[i]));
    }

    void findSaved_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("slot");
        QTest::newRow("found") << QByteArray("Bleu.ini") << 2;
        QTest::newRow("the first file") << QByteArray("Vert.ini") << 1;
        // The match is exact and case-sensitive: a different case, a missing extension or a prefix
        // all give -1.
        QTest::newRow("case differs") << QByteArray("bleu.ini") << -1;
        QTest::newRow("without extension") << QByteArray("Bleu") << -1;
        QTest::newRow("a prefix") << QByteArray("Bleu.in") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
        // Slot 0 is not searched, so its own text does not count as a saved file.
        QTest::newRow("slot 0's name is no file") << QByteArray("Aucun skin") << -1;
        // Slot 3 does hold "Ancien.ini", but it lies past count 3, so it is not found.
        QTest::newRow("beyond the count") << QByteArray("Ancien.ini") << -1;
    }
    void findSaved()
    {
        QFETCH(QByteArray, saved);
        QFETCH(int, slot);
        const TwoThemes list;
        // Checking the fixture's layout first makes the slot numbers in the rows mean what they
        // claim.
        QCOMPARE(SlotNames(list.names, list.count), (QStringList{"Aucun skin", "Vert.ini", "Bleu.ini"}));
        QCOMPARE(ThemeList::FindSaved(list.names, list.count, saved.constData()), slot);
    }

    void stepping_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        // With only slot 0 in the list, both directions return 0.
        QTest::newRow("no theme file: stays on slot 0") << 0 << 1 << 0 << 0;
        QTest::newRow("from slot 0") << 0 << 3 << 1 << 2;
        QTest::newRow("middle") << 1 << 3 << 2 << 0;
        QTest::newRow("last wraps to slot 0") << 2 << 3 << 0 << 1;
        // Next wraps from count - 1 to 0 and Previous from 0 to count - 1: with count 32, slot 31
        // goes forward to 0.
        QTest::newRow("full list, last") << 31 << 32 << 0 << 30;
        QTest::newRow("full list, first") << 0 << 32 << 1 << 31;
    }
    void stepping()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, next);
        QFETCH(int, previous);
        QCOMPARE(ThemeList::Next(index, count), next);
        QCOMPARE(ThemeList::Previous(index, count), previous);
        // A whole round either way comes back to the start, through every slot.
        QList<int> seen;
        int at = index;
        // count steps forward must land back on the start.
        for (int i = 0; i < count; ++i) {
            at = ThemeList::Next(at, count);
            seen << at;
        }
        QCOMPARE(at, index);
        // Sorted, the slots visited must be exactly 0 to count - 1, so no slot is skipped or
        // visited twice.
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < count; ++i)
            QCOMPARE(seen[i], i);
        // count steps back must undo the round.
        for (int i = 0; i < count; ++i)
            at = ThemeList::Previous(at, count);
        QCOMPARE(at, index);
    }

    void label_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("lower case") << QByteArray("Vert.ini") << "Vert";
        // Only a lower-case ".ini" is removed; "Bleu.INI" and "Rose.Ini" keep their extension.
        QTest::newRow("capitals, shown whole") << QByteArray("Bleu.INI") << "Bleu.INI";
        QTest::newRow("mixed case, shown whole") << QByteArray("Rose.Ini") << "Rose.Ini";
        // The cut happens at the first ".ini", so "Gris.ini.ini" gives "Gris".
        QTest::newRow("cut at the first .ini") << QByteArray("Gris.ini.ini") << "Gris";
        QTest::newRow("no extension") << QByteArray("Sable") << "Sable";
        // QL_CP1252 gives the bytes in the code page, so this row checks that Label decodes them
        // as well as cutting.
        QTest::newRow("code page decoded") << QByteArray(QL_CP1252("Crème brûlée.ini"))
                                           << "Crème brûlée";
        QTest::newRow("slot 0") << QByteArray("Aucun skin") << "Aucun skin";
        // A name that is only the extension gives an empty label.
        QTest::newRow("only the extension") << QByteArray(".ini") << "";
    }
    void label()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, label);
        QCOMPARE(ThemeList::Label(name.constData()), label);
    }

    void savedName_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("saved");
        // Slot 0 is saved as an empty name, which FindSaved never matches.
        QTest::newRow("slot 0 is stored empty") << 0 << QByteArray("");
        QTest::newRow("a theme file") << 1 << QByteArray("Vert.ini");
        QTest::newRow("the last one") << 2 << QByteArray("Bleu.ini");
        // Slot 3 holds "Ancien.ini", but it is past count 3, so the saved name is empty.
        QTest::newRow("past the count") << 3 << QByteArray("");
        QTest::newRow("negative") << -1 << QByteArray("");
        // kSlots is one past the last slot, so this index is outside the array and must give an
        // empty name.
        QTest::newRow("past the slots") << ThemeList::kSlots << QByteArray("");
    }
    void savedName()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, saved);
        const TwoThemes list;
        QCOMPARE(QByteArray(ThemeList::SavedName(list.names, list.count, index)), saved);
        // What is saved is found again at the next start.
        if (!saved.isEmpty())
            QCOMPARE(ThemeList::FindSaved(list.names, list.count, saved.constData()), index);
    }
};

QTEST_GUILESS_MAIN(TestThemeList)
#include "tst_themelist.moc"
