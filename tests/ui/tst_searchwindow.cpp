// The search as a French reader types it, in the real window: what the list
// finds and what the joke view marks, on a small collection written with
// French typography. The list and the marks always agree.
#include "tests/ui/MainWindowFixture.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

Collection French()
{
    Collection c;
    c.Add(1, QStringLiteral("Aujourd’hui"), QStringLiteral("Aujourd’hui, c’est fête."))
        .Add(2, QStringLiteral("À l’École"), QStringLiteral("L’École est fermée."))
        .Add(3, QStringLiteral("Petite école"), QStringLiteral("Une école de village."))
        .Add(4, QStringLiteral("Grand-mère"), QStringLiteral("La grand-mère et le murmure du vent."))
        .Add(5, QStringLiteral("Fruits"), QStringLiteral("Une MÛRE et une mûre, pas une mure."))
        .Add(6, QStringLiteral("Santé"), QStringLiteral("Il a marché… en excellente santé…"))
        .Add(7, QStringLiteral("Cœur"), QStringLiteral("Mon cœur bat."))
        .Add(8, QStringLiteral("Bonjour"), QStringLiteral("Il dit “bonjour” et s’en va."))
        .Add(9, QStringLiteral("Sans accent"), QStringLiteral("Une ecole, un coeur."))
        .Add(10, QStringLiteral("Guillemets"), QStringLiteral("Elle répond «bonjour»\u00A0!"));
    return c;
}

// The marked stretches of the view's text, joined by '|'.
QString MarkedText(QTextEdit* view)
{
    // The view's plain text is read once so each marked position can be turned back into its
    // character.
    const QString text = view->toPlainText();
    QStringList runs;
    // Starting at -2 makes the first position open a run even when it is 0, because -2 + 1 is -1.
    // Starting at -1 would let position 0 reach runs.last() on an empty list.
    int last = -2;
    for (const int position : MarkedPositions(view)) {
        // A gap between positions starts a new run. For example, positions 3, 4, 5, 9, 10 in
        // "abcdefghijk" give the runs "def" and "jk", which join to "def|jk". No positions at all
        // give an empty string.
        if (position != last + 1)
            runs << QString();
        runs.last() += text.at(position);
        last = position;
    }
    return runs.join(QLatin1Char('|'));
}

} // namespace

// Each case builds a fresh main window on the French collection, types into the search field, and
// then reads the list, the info line and the marks shown in the view.
class TestSearchWindow : public QObject {
    Q_OBJECT
private slots:
    // Every row pairs what is typed with the titles the list must show, in its order, and with one
    // joined marked stretch per listed joke.
    void findsAndMarks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("marked"); // what each listed joke shows marked, in the titles' order
        // A straight apostrophe typed by the reader finds the curly one the text is written with.
        QTest::newRow("straight apostrophe") << QStringLiteral("aujourd'hui") << QStringList{"Aujourd’hui"}
                                             << QStringList{"Aujourd’hui"};
        // A plain letter typed matches its accented forms in either case. The marks show the text
        // as written, so École keeps its accent.
        QTest::newRow("no accent") << QStringLiteral("ecole")
                                   << QStringList{"À l’École", "Petite école", "Sans accent"}
                                   << QStringList{"École", "école", "ecole"};
        // Typed accented capitals match lower case, but "Sans accent" is left out. An accent the
        // reader types must be present in the text.
        QTest::newRow("accented capitals") << QStringLiteral("ÉCOLE") << QStringList{"À l’École", "Petite école"}
                                           << QStringList{"École", "école"};
        // The two matches in the Fruits text are apart, so they come back as two runs,
        // "MÛRE|mûre". The plain "mure" in that text is not marked.
        QTest::newRow("mûre, not mère nor murmure") << QStringLiteral("mûre") << QStringList{"Fruits"}
                                                    << QStringList{"MÛRE|mûre"};
        // The ellipsis that follows "santé" is not part of the mark.
        QTest::newRow("santé before …") << QStringLiteral("santé") << QStringList{"Santé"} << QStringList{"santé"};
        QTest::newRow("marché before …") << QStringLiteral("il a marché") << QStringList{"Santé"}
                                         << QStringList{"Il a marché"};
        // Three typed dots match the single ellipsis character, so the mark spans six characters
        // for eight typed.
        QTest::newRow("three dots") << QStringLiteral("santé...") << QStringList{"Santé"} << QStringList{"santé…"};
        // The two typed letters "oe" match the one ligature character, and also the plain "coeur"
        // of "Sans accent".
        QTest::newRow("oe") << QStringLiteral("coeur") << QStringList{"Cœur", "Sans accent"}
                            << QStringList{"cœur", "coeur"};
        // Straight double quotes match both the curly quotes and the guillemets.
        QTest::newRow("straight quotes") << QStringLiteral("\"bonjour\"") << QStringList{"Bonjour", "Guillemets"}
                                         << QStringList{"“bonjour”", "«bonjour»"};
        // (The view's plain text gives its no-break space back as a blank.)
        QTest::newRow("no-break space") << QStringLiteral("jour» !") << QStringList{"Guillemets"}
                                        << QStringList{"jour» !"};
    }
    void findsAndMarks()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, marked);
        MainWindow w(French());
        w.Type(typed);
        QCOMPARE(w.Titles(), titles);
        // The info line is singular for exactly one title: "1 blague trouvée contenant 'santé'".
        // With three titles, "ecole" gives "3 blagues trouvées contenant 'ecole'".
        QCOMPARE(w.Info(), titles.size() == 1 ? QStringLiteral("1 blague trouvée contenant '%1'").arg(typed) : QStringLiteral("%1 blagues trouvées contenant '%2'").arg(titles.size()).arg(typed));
        for (int i = 0; i < titles.size(); ++i) {
            w.Select(titles[i]);
            // Selecting each listed title in turn loads that joke into the view before its marks
            // are read.
            QCOMPARE(MarkedText(w.View()), marked[i]);
        }
        // The search must not have raised any message box.
        QVERIFY(w.boxes.boxes.empty());
    }

    // Every joke, listed or not, shown after each search: a joke the list
    // holds shows a mark, any other shows none.
    void listAndMarksAgree_data()
    {
        QTest::addColumn<QString>("typed");
        // Each typed string is also its row's name. The strings include an en dash where the text
        // has a hyphen, a trailing space, and a guillemet followed by a space.
        for (const char* typed : {"ecole", "ÉCOLE", "mûre", "MURE", "coeur", "cœur", "l'école", "« bonjour",
                                  "santé…", "ché...", "grand–mère", "une "})
            QTest::newRow(typed) << QString::fromUtf8(typed);
    }
    // The marks must agree with the list even for jokes the search left out. To check this, every
    // title is forced into the list and selected.
    void listAndMarksAgree()
    {
        QFETCH(QString, typed);
        MainWindow w(French());
        w.Type(typed);
        const QStringList listed = w.Titles();
        // A second call to French() builds the same ten jokes, so its titles match those the
        // window holds.
        for (const FixtureJoke& joke : French().jokes) {
            w.dlg.m_listResults->AddString(joke.title); // shown whatever the search found
            w.Select(joke.title);
            // The check passes only when a joke has marks exactly when it is listed. For example,
            // a listed joke with marks gives false != true.
            QVERIFY2(MarkedPositions(w.View()).isEmpty() != listed.contains(joke.title), qPrintable(joke.title));
        }
    }

    // Found in stored order, shown in the list's: numbers by value, accents
    // and case after the plain letter; at the cap, the first ones stored.
    void listShowsTheTitlesInOrder_data()
    {
        // The cap limits how many found jokes reach the list.
        QTest::addColumn<int>("cap");
        QTest::addColumn<QStringList>("titles");
        // Numbers sort by value, so "2 ans" comes before "10 ans" and "zèbre 9" before "Zèbre 10".
        // Within the same letters, "Ane" comes before "ane", then "Âne".
        QTest::newRow("all") << 1000
                             << QStringList{"2 ans", "10 ans", "Ane", "ane", "Âne", "Oeuf", "Œuf", "Ours",
                                            "zèbre 9", "Zèbre 10"};
        // With a cap of 3, the first three stored titles are kept: "Zèbre 10", "Ours" and "ane".
        // The list then sorts them into "ane", "Ours", "Zèbre 10".
        QTest::newRow("cap of 3") << 3 << QStringList{"ane", "Ours", "Zèbre 10"};
    }
    void listShowsTheTitlesInOrder()
    {
        QFETCH(int, cap);
        QFETCH(QStringList, titles);
        Collection c;
        const QStringList stored{"Zèbre 10", "Ours", "ane", "10 ans", "Œuf", "Âne", "2 ans", "Oeuf", "Ane", "zèbre 9"};
        // Ids follow the stored order from 1 to 10. Every text contains "blague", so all ten
        // titles are found.
        for (int i = 0; i < stored.size(); ++i)
            c.Add(i + 1, stored[i], QStringLiteral("Une blague de plus."));
        MainWindow w(c);
        // The cap is set on the dialog before typing, because the search reads it when it runs.
        w.dlg.m_nListCap = cap;
        w.Type(QStringLiteral("blague"));
        QCOMPARE(w.Titles(), titles);
    }

    // The three scopes through the window's radio buttons.
    void scopes_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("titles");
        // Only two titles contain the word; "Sans accent" has it only in its text.
        QTest::newRow("title") << IDC_SCOPE_TITLE << QStringList{"À l’École", "Petite école"};
        // The texts of jokes 2, 3 and 9 hold "École", "école" and "ecole".
        QTest::newRow("text") << IDC_SCOPE_TEXT << QStringList{"À l’École", "Petite école", "Sans accent"};
        QTest::newRow("both") << IDC_SCOPE_BOTH << QStringList{"À l’École", "Petite école", "Sans accent"};
    }
    void scopes()
    {
        QFETCH(int, scope);
        QFETCH(QStringList, titles);
        MainWindow w(French());
        // The scope is clicked before typing, so the search already runs in the chosen scope.
        w.Click(scope);
        w.Type(QStringLiteral("ECOLE"));
        QCOMPARE(w.Titles(), titles);
    }
};

// Generates main(), which creates the application object and runs every private slot of
// TestSearchWindow.
QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
