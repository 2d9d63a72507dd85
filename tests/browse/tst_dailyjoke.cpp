// The joke of the day: the choice itself, table by table (same date, 365
// days without a repeat, small collections that cycle, leap days, a clock
// set back), and the title it finds in a collection.
#include "tests/base/TestBase.h"
#include "tests/store/StoreFixtures.h"
#include "tests/browse/DailyJokeFixture.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"

#include <QDate>
#include <QTest>

#include <algorithm>
#include <set>

namespace {
constexpr quint64 kKey = 0x5EED5EED12345678ULL;
} // namespace

class TestDailyJoke : public QObject {
    Q_OBJECT
private slots:
    void sameDateSameJoke_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QDate>("date");
        QTest::newRow("1000 jokes") << 1000 << QDate(2026, 12, 17);
        QTest::newRow("3 jokes") << 3 << QDate(2026, 12, 17);
        QTest::newRow("one joke") << 1 << QDate(2026, 12, 17);
        QTest::newRow("leap day") << 400 << QDate(2028, 2, 29);
        QTest::newRow("far past") << 1000 << QDate(1900, 3, 1);
    }
    void sameDateSameJoke()
    {
        QFETCH(int, count);
        QFETCH(QDate, date);
        const int first = Browse::DailyJokeRank(date, count, kKey);
        QVERIFY(first >= 0 && first < count);
        QCOMPARE(Browse::DailyJokeRank(date, count, kKey), first);
        QCOMPARE(Browse::DailyJokeRank(QDate(date), count, Browse::CollectionKey(count, "2007-01-01")),
                 Browse::DailyJokeRank(date, count, Browse::CollectionKey(count, "2007-01-01")));
    }

    // Over consecutive days, no joke comes back while another is still
    // unseen: never within 365 days when the collection has more jokes than
    // that, and in a steady cycle through all of them when it has fewer.
    void noRepeatWithinTheRule_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("days");
        QTest::newRow("1000 jokes, a year") << 1000 << QDate(2026, 1, 1) << 365;
        QTest::newRow("1000 jokes, three years") << 1000 << QDate(2026, 6, 1) << 3 * 366;
        QTest::newRow("366 jokes over a leap day") << 366 << QDate(2023, 9, 1) << 2 * 366;
        QTest::newRow("365 jokes") << 365 << QDate(2027, 12, 1) << 800;
        QTest::newRow("3 jokes cycle") << 3 << QDate(2024, 2, 27) << 30;
        QTest::newRow("2 jokes") << 2 << QDate(2024, 12, 30) << 10;
        QTest::newRow("1 joke") << 1 << QDate(2024, 2, 28) << 5;
    }
    void noRepeatWithinTheRule()
    {
        QFETCH(int, count);
        QFETCH(QDate, start);
        QFETCH(int, days);
        const int window = std::min(365, count - 1); // the days before that must differ
        std::vector<int> ranks;
        for (int d = 0; d < days; ++d) {
            const int rank = Browse::DailyJokeRank(start.addDays(d), count, kKey);
            QVERIFY(rank >= 0 && rank < count);
            for (int back = 1; back <= window && back <= d; ++back)
                QVERIFY2(ranks[d - back] != rank, qPrintable(QStringLiteral("day %1 repeats day %2").arg(d).arg(d - back)));
            // A collection smaller than a year cycles through all its jokes.
            if (count <= 365 && d >= count)
                QCOMPARE(rank, ranks[d - count]);
            ranks.push_back(rank);
        }
        if (count <= days) {
            const std::set<int> distinct(ranks.begin(), ranks.end());
            QCOMPARE(int(distinct.size()), count); // every joke had its day
        }
    }

    // The clock set back (or a date typed by hand) only gives the joke of
    // that date again: nothing is stored, nothing breaks, and the days walked
    // backwards keep the rule as the days forwards do.
    void clockSetBack()
    {
        const int count = 1000;
        const QDate today(2026, 3, 1); // the day after 28 February
        const int forward = Browse::DailyJokeRank(today, count, kKey);
        std::set<int> seen;
        for (int back = 0; back < 365; ++back) {
            const int rank = Browse::DailyJokeRank(today.addDays(-back), count, kKey);
            QVERIFY(seen.insert(rank).second);
        }
        QCOMPARE(Browse::DailyJokeRank(today, count, kKey), forward);
        QCOMPARE(Browse::DailyJokeRank(QDate(), count, kKey), -1);
        QCOMPARE(Browse::DailyJokeRank(today, 0, kKey), -1);
    }

    void orderIsAPermutationOfTheCollection()
    {
        for (int count : {1, 2, 3, 10, 1000}) {
            std::vector<int> order = Browse::DailyOrder(count, kKey);
            std::sort(order.begin(), order.end());
            for (int i = 0; i < count; ++i)
                QCOMPARE(order[i], i);
        }
        // Another collection, another order.
        QVERIFY(Browse::DailyOrder(1000, Browse::CollectionKey(1000, "2026-01-01"))
                != Browse::DailyOrder(1000, Browse::CollectionKey(1000, "2026-01-02")));
        QVERIFY(Browse::CollectionKey(1000, "2026-01-01") != Browse::CollectionKey(1001, "2026-01-01"));
        // A missing date reads as an empty one.
        QCOMPARE(Browse::CollectionKey(5, ""), Browse::CollectionKey(5, nullptr));
    }

    void dueAtStart_data()
    {
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("lastShown");
        QTest::addColumn<bool>("due");
        QTest::newRow("asked, shown yesterday") << QByteArray("1") << QByteArray("2026-12-16") << true;
        QTest::newRow("asked, already shown today") << QByteArray("1") << QByteArray("2026-12-17") << false;
        QTest::newRow("asked, never shown") << QByteArray("1") << QByteArray("") << true;
        QTest::newRow("asked, shown a year ago that day") << QByteArray("1") << QByteArray("2025-12-17") << true;
        // The clock set back: the day kept is not today, so the joke shows.
        QTest::newRow("asked, shown on a later day") << QByteArray("1") << QByteArray("2026-12-18") << true;
        QTest::newRow("asked, a date written otherwise") << QByteArray("1") << QByteArray("17/12/2026") << true;
        QTest::newRow("not asked") << QByteArray("0") << QByteArray("2026-12-16") << false;
        QTest::newRow("never set") << QByteArray("") << QByteArray("") << false;
        QTest::newRow("another value than 1") << QByteArray("oui") << QByteArray("") << false;
        QTest::newRow("1 with a blank") << QByteArray("1 ") << QByteArray("") << false;
    }
    void dueAtStart()
    {
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, lastShown);
        QFETCH(bool, due);
        QCOMPARE(Browse::DailyJokeDueAtStart(asked.constData(), lastShown.constData(), QDate(2026, 12, 17)), due);
    }

    // In a collection: the title at that rank in id order, each of six jokes
    // on one of six consecutive days; an empty collection has none.
    void titleInACollection()
    {
        const Collection six = Six();
        QSet<QString> titles;
        for (int d = 0; d < 6; ++d)
            titles << DailyTitle(six, QDate(2026, 12, 17).addDays(d));
        QCOMPARE(titles.size(), 6);
        QVERIFY(!titles.contains(QString()));
        QCOMPARE(DailyTitle(six, QDate(2026, 12, 17)), DailyTitle(six, QDate(2026, 12, 23)));
        QCOMPARE(DailyTitle(Collection(), QDate(2026, 12, 17)), QString());
    }
};

QTEST_GUILESS_MAIN(TestDailyJoke)
#include "tst_dailyjoke.moc"
