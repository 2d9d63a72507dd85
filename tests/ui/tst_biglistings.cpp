// Listings of a large collection: every category and every common search is
// listed up to the cap, the first matches in stored order, and the capped
// status texts quote the cap.
#include "tests/ui/MainWindowFixture.h"
#include "store/JokeStore.h"
#include "ui/ControlIds.h"
#include "ui/SortedListBox.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kJokes = 1200;
constexpr int kFavourites = 30;

// The title of joke `id`: numbers that fall as ids rise, so that the first
// jokes in stored order are the last ones alphabetically; a listing that kept
// the alphabetically first instead of the first found would differ.
QString TitleOf(int id)
{
    return QStringLiteral("Blague %1").arg(5000 - id);
}

// 1,200 jokes in one category; every other one (600) holds "girafe".
Collection Large()
{
    Collection c;
    for (int id = 1; id <= kJokes; ++id)
        c.Add(id, TitleOf(id),
              id % 2 == 0 ? QStringLiteral("La girafe numéro %1.").arg(id) : QStringLiteral("Le zèbre numéro %1.").arg(id),
              {QStringLiteral("Famille")});
    return c;
}

QStringList Sorted(QStringList titles)
{
    std::sort(titles.begin(), titles.end());
    return titles;
}

} // namespace

class TestBigListings : public QObject {
    Q_OBJECT
private slots:
    void categoryKeepsTheFirstThousandInStoredOrder()
    {
        MainWindow w(Large());
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("Famille"));
        QCOMPARE(w.List()->count(), kMaxListed);
        QCOMPARE(w.Info(), QStringLiteral("1000 premières blagues de la catégorie"));
        QStringList expected;
        for (int id = 1; id <= kMaxListed; ++id)
            expected << TitleOf(id);
        QCOMPARE(Sorted(w.Titles()), Sorted(expected));
        QVERIFY(w.boxes.boxes.empty());
    }

    void searchBelowTheCapListsEveryMatch_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("info");
        QTest::newRow("600 texts") << int(IDC_SCOPE_TEXT) << QStringLiteral("girafe") << 600
                                   << QStringLiteral("600 blagues trouvées contenant 'girafe'");
        QTest::newRow("every title, capped") << int(IDC_SCOPE_TITLE) << QStringLiteral("blague") << kMaxListed
                                             << QStringLiteral("1000 premières blagues contenant 'blague'");
        QTest::newRow("both, capped") << int(IDC_SCOPE_BOTH) << QStringLiteral("numéro") << kMaxListed
                                      << QStringLiteral("1000 premières blagues contenant 'numéro'");
    }
    void searchBelowTheCapListsEveryMatch()
    {
        QFETCH(int, scope);
        QFETCH(QString, typed);
        QFETCH(int, listed);
        QFETCH(QString, info);
        MainWindow w(Large());
        w.Click(scope);
        w.Type(typed);
        QCOMPARE(w.List()->count(), listed);
        QCOMPARE(w.Info(), info);
        if (listed == 600)
            for (const QString& title : w.Titles())
                QVERIFY2((5000 - title.mid(7).toInt()) % 2 == 0, qPrintable(title));
    }

    void favouritesAreListedWhole()
    {
        // The favourites the settings file holds, all listed.
        QStringList ids;
        for (int id = 1; id <= kFavourites; ++id)
            ids << QString::number(id * 37);
        MainWindow w(Large(), "[General]\nPrefered=" + ids.join(QLatin1Char(',')).toLatin1() + "\n");
        w.Click(IDC_MODE_FAVOURITES);
        QCOMPARE(w.List()->count(), kFavourites);
        QCOMPARE(w.Info(), QStringLiteral("30 blagues préférées"));
    }
};

QTEST_MAIN(TestBigListings)
#include "tst_biglistings.moc"
