// A joke at random without any window: every joke of the collection comes up,
// about as often as another, and nothing is picked where there is nothing to
// pick.
#include "tests/base/TestBase.h"
#include "tests/browse/DailyJokeFixture.h"
#include "tests/store/StoreFixtures.h"

#include "base/Text.h"
#include "browse/RandomJoke.h"

#include <QHash>
#include <QTest>

#include <cstring>

namespace {

// The six jokes loaded, their count read as the window reads it at start.
struct SixJokes {
    TempWorkDir dir;
    MemoryStore store;
    SixJokes()
    {
        Six().Install(dir);
        store.OpenDatabase();
        store.LoadJokeFile();
        Text::SafeCopy(store.m_szSql, "SELECT count(*) from blague");
        store.Exec(REQ_COUNT);
    }
};

QSet<QString> SixTitles()
{
    QSet<QString> titles;
    for (const FixtureJoke& joke : Six().jokes)
        titles << joke.title;
    return titles;
}

} // namespace

class TestRandomJoke : public QObject {
    Q_OBJECT
private slots:
    void everyJokeAboutAsOften()
    {
        SixJokes six;
        QCOMPARE(six.store.m_nJokeCount, 6);
        std::mt19937 engine(20261217);
        QHash<QString, int> drawn;
        const int draws = 1200;
        for (int i = 0; i < draws; ++i) {
            QVERIFY(Browse::PickRandomJoke(six.store, engine));
            drawn[Text::FromCp1252(six.store.m_szPickedTitle)] += 1;
        }
        const QList<QString> titles = drawn.keys();
        QCOMPARE(QSet<QString>(titles.begin(), titles.end()), SixTitles());
        // 200 draws each on average; a title that never comes or one that
        // comes twice as often would be far outside these bounds.
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            QVERIFY2(it.value() > 140 && it.value() < 260, qPrintable(it.key() + QStringLiteral(": %1").arg(it.value())));
        QVERIFY(six.store.messages.empty());
    }

    void nothingToPick()
    {
        // No collection: no joke, the title left as it was.
        MemoryStore empty;
        empty.OpenDatabase();
        empty.m_nJokeCount = 0;
        Text::SafeCopy(empty.m_szPickedTitle, "avant");
        std::mt19937 engine(1);
        QVERIFY(!Browse::PickRandomJoke(empty, engine));
        QCOMPARE(QByteArray(empty.m_szPickedTitle), QByteArray("avant"));

        // A count above what the collection holds (jokes gone since it was
        // read): a rank past the last joke finds nothing and says so, with
        // no title left over from an earlier pick.
        SixJokes six;
        six.store.m_nJokeCount = 12;
        int missed = 0;
        for (int i = 0; i < 200; ++i) {
            Text::SafeCopy(six.store.m_szPickedTitle, "avant");
            if (Browse::PickRandomJoke(six.store, engine)) {
                QVERIFY(SixTitles().contains(Text::FromCp1252(six.store.m_szPickedTitle)));
            } else {
                QCOMPARE(QByteArray(six.store.m_szPickedTitle), QByteArray());
                ++missed;
            }
        }
        QVERIFY2(missed > 50 && missed < 150, qPrintable(QString::number(missed)));
    }
};

QTEST_GUILESS_MAIN(TestRandomJoke)
#include "tst_randomjoke.moc"
