// Browsing in the main window, driven like a user: typing, clicking, choosing.
#include "base/Cp1252Literal.h"
#include "BuildConfig.h"
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"
#include "browse/SearchIndex.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <sqlite3.h>

namespace {
using Window = MainWindow;

// Collects `length` consecutive positions from `from`, so Range(7, 6) gives 7 to 12, the six
// letters of a marked word starting at 7.
QList<int> Range(int from, int length)
{
    QList<int> range;
    for (int i = 0; i < length; ++i)
        range << from + i;
    return range;
}

// Each joke serves a case below: accents and case in titles for the sort, a quote in a text, "100"
// for the percent search, three casings of "blague" for the marks, "aaa" for overlapping matches,
// "a b" against "ab" for the underscore, and a flag of "Oui" that the tests below expect to be
// read as no favourite.
Collection Basic()
{
    Collection c;
    c.Add(1, QStringLiteral("Zèbre rayé"), QStringLiteral("Une blague de zèbre."), {QStringLiteral("Animaux")})
        .Add(2, QStringLiteral("âne têtu"), QStringLiteral("L'histoire de l'âne qui dit non."), {QStringLiteral("Animaux")})
        .Add(3, QStringLiteral("Arbre"), QStringLiteral("Un arbre pousse 100 ans."), {QStringLiteral("Nature")})
        .Add(4, QStringLiteral("Marque"), QStringLiteral("blague Blague BLAGUE et bla"), {QStringLiteral("Histoires d'école")})
        .Add(5, QStringLiteral("Accents"), QStringLiteral("ÉCOLE et école"), {QStringLiteral("Histoires d'école")})
        .Add(6, QStringLiteral("Triple"), QStringLiteral("aaa"), {QStringLiteral("Nature")})
        .Add(7, QStringLiteral("Cent kilos"), QStringLiteral("Il pèse 1000 kilos, pas 100 kilos."), {QStringLiteral("Nature")})
        .Add(8, QStringLiteral("Souligné"), QStringLiteral("Le mot a b est coupé, ab non."), {QStringLiteral("Nature")})
        .Add(9, QStringLiteral("Casse"), QStringLiteral("Une joke"), {QStringLiteral("Nature")}, QStringLiteral("Oui"));
    return c;
}
} // namespace

class TestBrowse : public QObject {
    Q_OBJECT
private slots:
    void typingRunsTheSearchFromFourCharacters()
    {
        // The field is emptied first so that the three keys below start from nothing and not from
        // whatever the window put there.
        Window w(Basic());
        w.Search()->clear();
        const QString infoBefore = w.Info();
        const QStringList titlesBefore = w.Titles();
        // Three characters are too few to search: the status line and the list must stay exactly
        // as they were.
        QTest::keyClicks(w.Search(), QStringLiteral("bla"));
        QCOMPARE(w.Info(), infoBefore);
        QCOMPARE(w.Titles(), titlesBefore);

        // The fourth character runs the search, here in the text scope: "blag" is in the text of
        // "Marque" and in "Une blague de zèbre.", listed in title order.
        QTest::keyClick(w.Search(), Qt::Key_G);
        QCOMPARE(w.Titles(), (QStringList{QStringLiteral("Marque"), QStringLiteral("Zèbre rayé")}));
        QCOMPARE(w.Info(), QStringLiteral("2 blagues trouvées contenant 'blag'"));

        // Going back to three characters does not search and does not empty the list: the last
        // result and its count stay.
        QTest::keyClick(w.Search(), Qt::Key_Backspace);
        QCOMPARE(w.Info(), QStringLiteral("2 blagues trouvées contenant 'blag'"));
        QCOMPARE(w.Titles().size(), 2);
        QVERIFY(w.boxes.boxes.empty());
    }

    void countsAndCap_data()
    {
        // `matching` jokes hold the word, `listed` is how many the list shows, and `info` is the
        // status line expected for them.
        QTest::addColumn<int>("matching");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("info");
        QTest::newRow("none") << 0 << 0 << QStringLiteral("Aucune blague trouvée contenant 'pingouin'");
        QTest::newRow("one") << 1 << 1 << QStringLiteral("1 blague trouvée contenant 'pingouin'");
        QTest::newRow("600") << 600 << 600 << QStringLiteral("600 blagues trouvées contenant 'pingouin'");
        QTest::newRow("1000") << 1000 << 1000 << QStringLiteral("1000 blagues trouvées contenant 'pingouin'");
        // At 1001 matches the list stops at 1000 and the message changes from a count of found
        // jokes to the "premières" wording.
        QTest::newRow("1001") << 1001 << 1000 << QStringLiteral("1000 premières blagues contenant 'pingouin'");
        QTest::newRow("1200") << 1200 << 1000 << QStringLiteral("1000 premières blagues contenant 'pingouin'");
    }
    void countsAndCap()
    {
        QFETCH(int, matching);
        QFETCH(int, listed);
        QFETCH(QString, info);
        Collection c;
        // Jokes 1 onwards match; the ten jokes from id 5000 never hold "pingouin", so any title
        // not starting with "Pingouin" would be a joke that should not have been listed.
        c.AddMany(1, matching, QStringLiteral("Pingouin"), QStringLiteral("pingouin"));
        c.AddMany(5000, 10, QStringLiteral("Autre"), QStringLiteral("manchot"));
        Window w(c);
        w.Type(QStringLiteral("pingouin"));
        QCOMPARE(w.List()->count(), listed);
        QCOMPARE(w.Info(), info);
        QVERIFY(w.boxes.boxes.empty());
        const QStringList titles = w.Titles();
        for (const QString& title : titles)
            QVERIFY(title.startsWith(QLatin1String("Pingouin")));
    }

    void quotesAndWildcards_data()
    {
        // `typed` is set in the field, `titles` is the sorted list expected, and `info` quotes the
        // typed text unchanged.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("info");
        // A typed quote is taken as a letter, and "l'ane" without its accent still finds "l'âne".
        QTest::newRow("quote") << QStringLiteral("l'âne") << QStringList{QStringLiteral("âne têtu")}
                               << QStringLiteral("1 blague trouvée contenant 'l'âne'");
        QTest::newRow("quote, no accent") << QStringLiteral("l'ane") << QStringList{QStringLiteral("âne têtu")}
                                          << QStringLiteral("1 blague trouvée contenant 'l'ane'");
        // "%" behaves as a blank: "100 ans" and "100 kilos" are found, while "1000 kilos" alone
        // would not be.
        QTest::newRow("percent") << QStringLiteral("100%")
                                 << QStringList{QStringLiteral("Arbre"), QStringLiteral("Cent kilos")}
                                 << QStringLiteral("2 blagues trouvées contenant '100%'");
        // "_" also behaves as a blank: "a b est" is found and "ab non" is not.
        QTest::newRow("underscore") << QStringLiteral("a_b est") << QStringList{QStringLiteral("Souligné")}
                                    << QStringLiteral("1 blague trouvée contenant 'a_b est'");
    }
    void quotesAndWildcards()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        QFETCH(QString, info);
        Window w(Basic());
        w.Search()->clear();
        // The spy records the text of every SQL statement run from here on, so the loop below can
        // check each one.
        SqlSpy spy(w.dlg.m_db);
        // Setting the text from code runs the search just as typing does.
        w.Search()->setText(typed); // set by the program: searches all the same
        QCOMPARE(w.Titles(), titles);
        QCOMPARE(w.Info(), info);
        // The typed text is never part of a statement's text.
        const QByteArray bytes = Text::ToCp1252(typed);
        for (const QByteArray& statement : spy.statements)
            QVERIFY2(!statement.contains(bytes), statement.constData());
        QVERIFY(w.boxes.boxes.empty());
    }

    void scopes_data()
    {
        // A row gives the scope's radio button and the sorted titles it lists for "zèbre".
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("titles");
        // In titles only: "Rayures du Zèbre" and "Zèbre rayé", whatever the case of the Z.
        QTest::newRow("title") << IDC_SCOPE_TITLE
                               << QStringList{QStringLiteral("Rayures du Zèbre"), QStringLiteral("Zèbre rayé")};
        // In texts only: "Le zèbre court." and "Une blague de zèbre."; "Zebre sans accent" appears
        // in no row, since its e has no accent.
        QTest::newRow("text") << IDC_SCOPE_TEXT << QStringList{QStringLiteral("Savane"), QStringLiteral("Zèbre rayé")};
        QTest::newRow("both") << IDC_SCOPE_BOTH
                              << QStringList{QStringLiteral("Rayures du Zèbre"), QStringLiteral("Savane"),
                                             QStringLiteral("Zèbre rayé")};
    }
    void scopes()
    {
        QFETCH(int, scope);
        QFETCH(QStringList, titles);
        Collection c;
        c.Add(1, QStringLiteral("Zèbre rayé"), QStringLiteral("Une blague de zèbre."));
        c.Add(2, QStringLiteral("Rayures du Zèbre"), QStringLiteral("Un texte sans l'animal."));
        c.Add(3, QStringLiteral("Savane"), QStringLiteral("Le zèbre court."));
        c.Add(4, QStringLiteral("Hors sujet"), QStringLiteral("Rien à voir."));
        c.Add(5, QStringLiteral("Zebre sans accent"), QStringLiteral("Pas le même mot."));
        Window w(c);
        w.Click(scope);
        w.Type(QStringLiteral("zèbre")); // any case; the typed accent must be there
        QCOMPARE(w.Titles(), titles);
    }

    // Clicking the radio button that is already checked searches again instead of doing nothing.
    void clickingTheSelectedScopeSearchesAgain()
    {
        Window w(Basic());
        w.Type(QStringLiteral("zèbre"));
        QCOMPARE(w.Titles().size(), 1);
        // The list emptied behind the window's back; the same radio fills it again.
        w.dlg.m_listResults->ResetContent();
        w.dlg.m_staticSearchInfo->clear();
        QVERIFY(w.Item<QAbstractButton>(IDC_SCOPE_TEXT)->isChecked());
        w.Click(IDC_SCOPE_TEXT);
        QCOMPARE(w.Titles(), QStringList{QStringLiteral("Zèbre rayé")});
        QCOMPARE(w.Info(), QStringLiteral("1 blague trouvée contenant 'zèbre'"));
    }

    // Going back to the keyword mode with fewer than four characters in the field shows the field
    // again but keeps the category's listing and its count.
    void keywordModeWithShortTextKeepsTheListing()
    {
        Window w(Basic());
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("Nature"));
        const QStringList titles = w.Titles();
        QCOMPARE(w.Info(), QStringLiteral("5 blagues trouvées dans la catégorie"));
        w.Search()->setText(QStringLiteral("abc")); // hidden field, too short anyway
        w.Click(IDC_MODE_KEYWORD);
        QVERIFY(w.Search()->isVisible());
        QVERIFY(!w.Item(IDC_CATEGORY)->isVisible());
        QCOMPARE(w.Item<QLabel>(IDC_SEARCH_LABEL)->text(), QStringLiteral("Mot clé"));
        QCOMPARE(w.Titles(), titles);
        QCOMPARE(w.Info(), QStringLiteral("5 blagues trouvées dans la catégorie"));
    }

    void modeLayouts_data()
    {
        // `search` and `category` are whether the search field and the category box are visible in
        // that mode; the four scope controls follow the search field.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("category");
        QTest::newRow("keyword") << IDC_MODE_KEYWORD << QStringLiteral("Mot clé") << true << false;
        QTest::newRow("category") << IDC_MODE_CATEGORY << QStringLiteral("Catégorie") << false << true;
        QTest::newRow("favourites") << IDC_MODE_FAVOURITES << QStringLiteral("Vos blagues préférées") << false << false;
    }
    void modeLayouts()
    {
        QFETCH(int, mode);
        QFETCH(QString, label);
        QFETCH(bool, search);
        QFETCH(bool, category);
        Window w(Basic());
        w.Click(mode);
        QCOMPARE(w.Item<QLabel>(IDC_SEARCH_LABEL)->text(), label);
        QCOMPARE(w.Search()->isVisible(), search);
        QCOMPARE(w.Item(IDC_CATEGORY)->isVisible(), category);
        for (int id : {IDC_SCOPE_LABEL, IDC_SCOPE_TITLE, IDC_SCOPE_TEXT, IDC_SCOPE_BOTH})
            QCOMPARE(w.Item(id)->isVisible(), search);
    }

    // The listing follows each choice of category, with titles sorted without regard to accent or
    // case ("âne têtu" before "Zèbre rayé").
    void categories()
    {
        Window w(Basic());
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("Histoires d'école"));
        QCOMPARE(w.Titles(), (QStringList{QStringLiteral("Accents"), QStringLiteral("Marque")}));
        QCOMPARE(w.Info(), QStringLiteral("2 blagues trouvées dans la catégorie"));
        w.ChooseCategory(QStringLiteral("Animaux"));
        QCOMPARE(w.Titles(), (QStringList{QStringLiteral("âne têtu"), QStringLiteral("Zèbre rayé")}));
        QVERIFY(w.boxes.boxes.empty());
    }

    // Category names are compared as written: "100%" must not pick "100 " and "a_b" must not pick
    // "axb", as they would if "%" and "_" were taken as wildcards.
    void categoryNamesAreMatchedAsWritten()
    {
        Collection c;
        c.Add(1, QStringLiteral("Un"), QStringLiteral("x"), {QStringLiteral("100%")});
        c.Add(2, QStringLiteral("Deux"), QStringLiteral("x"), {QStringLiteral("100 ")});
        c.Add(3, QStringLiteral("Trois"), QStringLiteral("x"), {QStringLiteral("a_b")});
        c.Add(4, QStringLiteral("Quatre"), QStringLiteral("x"), {QStringLiteral("axb")});
        Window w(c);
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("100%"));
        QCOMPARE(w.Titles(), QStringList{QStringLiteral("Un")});
        w.ChooseCategory(QStringLiteral("a_b"));
        QCOMPARE(w.Titles(), QStringList{QStringLiteral("Trois")});
        QCOMPARE(w.Info(), QStringLiteral("1 blague trouvée dans la catégorie"));
    }

    // Joke 9's "Oui" does not count, so no joke of the basic collection is a favourite.
    void favouritesListing()
    {
        Window w(Basic());
        w.Click(IDC_MODE_FAVOURITES);
        QCOMPARE(w.Titles(), QStringList());
        QCOMPARE(w.Info(), QStringLiteral("Aucune blague préférée")); // "Oui" is no favourite
    }

    // Titles are sorted with numbers by value ("2 ans" before "10 ans") and with accents and case
    // folded ("École" between "Banane" and "Ecureuil", "Œuf" before "Ours").
    void titlesSortedWhateverTheRowOrder()
    {
        Collection c;
        const QStringList titles{"Zoo", "abricot", "École", "Ecureuil", "Banane", "élan", "Ours", "Œuf", "10 ans", "2 ans"};
        int id = 1;
        for (const QString& title : titles)
            c.Add(id++, title, QStringLiteral("fruit défendu"));
        Window w(c);
        w.Type(QStringLiteral("fruit"));
        QCOMPARE(w.Titles(), (QStringList{"2 ans", "10 ans", "abricot", "Banane", "École", "Ecureuil", "élan", "Œuf", "Ours", "Zoo"}));
        // The database gave them in another order.
        sqlite3_exec(w.dlg.m_db, "CREATE INDEX desc_titles ON blague (titre DESC)", nullptr, nullptr, nullptr);
        // The index makes the database return the rows in descending title order; searching again
        // through the "both" scope must still give the same sorted order.
        w.Click(IDC_SCOPE_BOTH);
        QCOMPARE(w.Titles().first(), QStringLiteral("2 ans"));
        QCOMPARE(w.Titles().last(), QStringLiteral("Zoo"));
    }

    // Both titles are stored apart first (the second with a space at its end), then made equal
    // directly in the table.
    void duplicateTitlesAreKept()
    {
        Collection c;
        c.Add(1, QStringLiteral("Même titre"), QStringLiteral("chameau un"));
        c.Add(2, QStringLiteral("Même titre "), QStringLiteral("chameau deux"));
        Window w(c);
        sqlite3_exec(w.dlg.m_db, QL_CP1252("UPDATE blague SET titre = 'Même titre'"), nullptr, nullptr, nullptr);
        // The search index is built from the titles, so it has to be built again after the UPDATE
        // or the search would still see the old ones.
        w.dlg.m_searchIndex = Browse::SearchIndex::Build(w.dlg.m_db); // the titles changed
        w.Type(QStringLiteral("chameau"));
        // Two jokes with the same title stay two lines of the list.
        QCOMPARE(w.Titles(), (QStringList{QStringLiteral("Même titre"), QStringLiteral("Même titre")}));
    }

    // ---- the joke view ----

    void showingAJoke()
    {
        // Until a joke is selected, the mail button is disabled.
        Window w(Basic());
        w.Type(QStringLiteral("zèbre"));
        QVERIFY(!w.Item(IDC_MAIL)->isEnabled());
        w.Select(QStringLiteral("Zèbre rayé"));
        QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), QStringLiteral("Zèbre rayé"));
        QCOMPARE(Text::FromCp1252(w.dlg.m_szTitle), QStringLiteral("Zèbre rayé"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Une blague de zèbre."));
        for (int id : {IDC_MAIL, IDC_CLIPBOARD, IDC_FAVOURITE})
            QVERIFY(w.Item(id)->isEnabled());
        // A blank button text and the "Ajouter" tooltip show a joke that is not yet a favourite.
        QCOMPARE(w.Item<CButtonST>(IDC_FAVOURITE)->text(), QStringLiteral(" "));
        QCOMPARE(w.Item<CButtonST>(IDC_FAVOURITE)->toolTip(), QStringLiteral("Ajouter la blague aux préférées (Ctrl+D)"));
        // A new listing leaves the view and the buttons as they were.
        w.Type(QStringLiteral("arbre"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Une blague de zèbre."));
        QVERIFY(w.Item(IDC_MAIL)->isEnabled());
    }

    // Tags and entities in a joke are shown as they stand and are not rendered as rich text.
    void textShownAsPlainText()
    {
        Collection c;
        c.Add(1, QStringLiteral("Balises"), QStringLiteral("<b>gras</b> &amp; <i>pas</i>"));
        Window w(c);
        w.Type(QStringLiteral("gras"));
        w.Select(QStringLiteral("Balises"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("<b>gras</b> &amp; <i>pas</i>"));
    }

    // Each selected title shows its own text: "100% vrai" must not bring up the text of "100
    // vrai", which the "%" would match if it were a wildcard.
    void titlesWithWildcardsAreFound()
    {
        Collection c;
        c.Add(1, QStringLiteral("100% vrai"), QStringLiteral("Texte du cent pour cent."));
        c.Add(2, QStringLiteral("100  vrai"), QStringLiteral("Texte de l'autre."));
        c.Add(3, QStringLiteral("mot_de_passe"), QStringLiteral("Texte du mot de passe."));
        Window w(c);
        w.Type(QStringLiteral("Texte"));
        w.Select(QStringLiteral("100% vrai"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Texte du cent pour cent."));
        w.Select(QStringLiteral("mot_de_passe"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Texte du mot de passe."));
    }

    void marks_data()
    {
        // `marked` holds the positions of every character that must be marked for `search` in the
        // text of `title`.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("marked");
        // "blague Blague BLAGUE et bla" is marked at 0–5, 7–12 and 14–19; the final "bla" is too
        // short to be marked.
        QTest::newRow("every case") << QStringLiteral("Marque") << QStringLiteral("blague")
                                    << Range(0, 6) + Range(7, 6) + Range(14, 6);
        // In "ÉCOLE et école" both words are marked (0–4 and 9–13): the typed é marks É too.
        QTest::newRow("é typed marks É and é") << QStringLiteral("Accents") << QStringLiteral("école")
                                               << Range(0, 5) + Range(9, 5);
        // "aaaa" is longer than "aaa", so nothing is marked.
        QTest::newRow("overlapping") << QStringLiteral("Triple") << QStringLiteral("aaaa") << QList<int>();
    }
    void marks()
    {
        QFETCH(QString, title);
        QFETCH(QString, search);
        QFETCH(QList<int>, marked);
        Window w(Basic());
        w.Search()->setText(search);
        // The title is put in the list directly, so the selection below does not depend on what
        // the search found.
        w.dlg.m_listResults->AddString(title); // listed whatever the search found
        w.Select(title);
        QCOMPARE(MarkedPositions(w.View()), marked);
        // The caret at the start, nothing selected.
        QCOMPARE(w.View()->textCursor().position(), 0);
        QVERIFY(!w.View()->textCursor().hasSelection());
    }

    // The marks follow the text of the last search kept in the dialog, not what the field holds
    // now.
    void overlappingOccurrences()
    {
        Window w(Basic());
        w.Search()->setText(QStringLiteral("aaaa")); // reads the field
        Text::SafeCopy(w.dlg.m_szSearch, "aa");      // as if shortened since the last search
        w.dlg.m_listResults->AddString(QStringLiteral("Triple"));
        w.Select(QStringLiteral("Triple"));
        // "aa" at 0 and at 1: all three letters marked, the third only by
        // the second occurrence.
        QCOMPARE(MarkedPositions(w.View()), Range(0, 3));
    }

    // In these modes the field may still hold "blague" from the keyword mode, yet nothing may be
    // marked.
    void noMarksOutsideTheKeywordMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("category") << IDC_MODE_CATEGORY;
        QTest::newRow("favourites") << IDC_MODE_FAVOURITES;
    }
    void noMarksOutsideTheKeywordMode()
    {
        QFETCH(int, mode);
        Window w(Basic());
        // Joke 4 is made a favourite so that "Marque" appears in the favourites mode too.
        sqlite3_exec(w.dlg.m_db, "UPDATE blague SET prefere = 'oui' WHERE idBlague = 4", nullptr, nullptr, nullptr);
        w.Type(QStringLiteral("blague"));
        w.Click(mode);
        if (mode == IDC_MODE_CATEGORY)
            w.ChooseCategory(QStringLiteral("Histoires d'école"));
        w.Select(QStringLiteral("Marque"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("blague Blague BLAGUE et bla"));
        QCOMPARE(MarkedPositions(w.View()), QList<int>());
    }

    // Marks of one joke must not be carried over to the next joke shown.
    void nextJokeCarriesNoMark()
    {
        Window w(Basic());
        w.Type(QStringLiteral("blague"));
        w.Select(QStringLiteral("Marque"));
        QVERIFY(!MarkedPositions(w.View()).isEmpty());
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("Nature"));
        w.Select(QStringLiteral("Arbre"));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Un arbre pousse 100 ans."));
        QCOMPARE(MarkedPositions(w.View()), QList<int>());
        // Nor does what the user types.
        QTest::keyClicks(w.View(), QStringLiteral("xyz"));
        QCOMPARE(MarkedPositions(w.View()), QList<int>());
    }

    // A caret placed in a bold mark picks up the bold format; the next joke must still be shown
    // with no bold in it.
    void caretInsideAMarkLeavesNoFormatBehind()
    {
        Window w(Basic());
        w.Type(QStringLiteral("blague"));
        w.Select(QStringLiteral("Marque"));
        QVERIFY(!MarkedPositions(w.View()).isEmpty());
        // The user clicks inside the first marked word.
        QTextCursor caret = w.View()->textCursor();
        caret.setPosition(3);
        w.View()->setTextCursor(caret);
        QTest::mouseClick(w.View()->viewport(), Qt::LeftButton, {}, w.View()->cursorRect(caret).center());
        // The click inside the mark really made bold the current format; without this the rest of
        // the test would prove nothing.
        QVERIFY(w.View()->currentCharFormat().fontWeight() >= QFont::Bold);
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("Nature"));
        w.Select(QStringLiteral("Arbre"));
        QCOMPARE(MarkedPositions(w.View()), QList<int>());
        QTextCursor any(w.View()->document());
        any.setPosition(5);
        QVERIFY(any.charFormat().fontWeight() < QFont::Bold);
    }

    // "\r\n" and a lone "\r" each become a single line break in the view.
    void marksWithWindowsLineBreaks()
    {
        Collection c;
        c.Add(1, QStringLiteral("Lignes"), QStringLiteral("Un\r\ndeux\r\ntrois blague ici\rfin blague"));
        Window w(c);
        w.Type(QStringLiteral("blague"));
        w.Select(QStringLiteral("Lignes"));
        // Each break is one character of the view; the marks sit on the words.
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Un\ndeux\ntrois blague ici\nfin blague"));
        // In "Un\ndeux\ntrois blague ici\nfin blague" the first "blague" starts at 14 and the
        // second at 29; counting each "\r\n" as two characters would move both.
        QCOMPARE(MarkedPositions(w.View()), Range(14, 6) + Range(29, 6));
        // Mail and clipboard keep the text as the collection holds it.
        QCOMPARE(QByteArray(w.dlg.m_szJoke), QByteArray("Un\r\ndeux\r\ntrois blague ici\rfin blague"));
    }

    // The view replaces the text of every joke after the second with abs() of the lowest 64-bit
    // integer, which SQLite reports as an integer overflow when the row is read.
    void rowsBeforeAFailureAreListedWhenItIsShown()
    {
        Window w(Basic());
        // A table whose third row fails while the statement reads it.
        const char* swap =
            "ALTER TABLE blague RENAME TO b2;"
            "CREATE VIEW blague AS SELECT idBlague, titre, CASE WHEN idBlague > 2 "
            "THEN abs(-9223372036854775807 - 1) ELSE texte END AS texte, prefere, creation FROM b2;";
        QCOMPARE(sqlite3_exec(w.dlg.m_db, swap, nullptr, nullptr, nullptr), SQLITE_OK);
        // Without the index, the search reads the rows through the view and so meets the failing
        // row.
        w.dlg.m_searchIndex.reset(); // the search reads the jokes themselves
        int listedWhenShown = -1;
        w.boxes.boxes.clear();
        // The callback records how many lines the list held at the moment the error box was shown.
        w.boxes.onBox = [&](const BoxRequest&) { listedWhenShown = w.List()->count(); };
        w.Search()->setText(QStringLiteral("e"));
        // "une " matches joke 1 only ("Une blague de zèbre."); joke 2's text does not hold it, and
        // joke 3 fails.
        w.Search()->setText(QStringLiteral("une "));
        w.boxes.onBox = nullptr;
        QCOMPARE(int(w.boxes.boxes.size()), 1);
        QCOMPARE(w.boxes.boxes[0].caption, QStringLiteral("Erreur SQLite"));
        QCOMPARE(w.boxes.boxes[0].text, QStringLiteral("integer overflow"));
        // The row read before the failure is already in the list when the error box appears, and
        // it stays there with its count afterwards.
        QCOMPARE(listedWhenShown, 1); // "Zèbre rayé", read before the failing row
        QCOMPARE(w.Titles(), QStringList{QStringLiteral("Zèbre rayé")});
        QCOMPARE(w.Info(), QStringLiteral("1 blague trouvée contenant 'une '"));
    }

    // In the favourites mode, removing a favourite takes it out of the list and the count; adding
    // it back returns it.
    void favouriteToggleInTheFavouritesMode()
    {
        Window w(Basic());
        // Jokes 1 and 3 are made favourites directly in the table.
        sqlite3_exec(w.dlg.m_db, "UPDATE blague SET prefere = 'oui' WHERE idBlague IN (1, 3)", nullptr, nullptr,
                     nullptr);
        w.Click(IDC_MODE_FAVOURITES);
        QCOMPARE(w.Info(), QStringLiteral("2 blagues préférées"));
        w.Select(QStringLiteral("Arbre"));
        auto* heart = w.Item<CButtonST>(IDC_FAVOURITE);
        QCOMPARE(heart->text(), QStringLiteral("J'aime !"));
        QCOMPARE(heart->toolTip(), QStringLiteral("Supprimer la blague des préférées (Ctrl+D)"));
        w.Click(IDC_FAVOURITE);
        QCOMPARE(w.Titles(), QStringList{QStringLiteral("Zèbre rayé")});
        QCOMPARE(w.Info(), QStringLiteral("1 blague préférée"));
        QCOMPARE(heart->text(), QStringLiteral(" "));
        QCOMPARE(heart->toolTip(), QStringLiteral("Ajouter la blague aux préférées (Ctrl+D)"));
        // The joke stays on show after leaving the list, so the same button adds it back.
        w.Click(IDC_FAVOURITE); // the view still shows it: back it comes
        QCOMPARE(w.Titles(), (QStringList{QStringLiteral("Arbre"), QStringLiteral("Zèbre rayé")}));
        QCOMPARE(w.Info(), QStringLiteral("2 blagues préférées"));
        QVERIFY(w.boxes.boxes.empty());
    }

    void favouriteToggleElsewhereLeavesTheList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("keyword") << IDC_MODE_KEYWORD;
        QTest::newRow("category") << IDC_MODE_CATEGORY;
    }
    // Outside the favourites mode the toggle changes only the button and the stored flag, never
    // the listing or the status line.
    void favouriteToggleElsewhereLeavesTheList()
    {
        QFETCH(int, mode);
        Window w(Basic());
        w.Type(QStringLiteral("zèbre"));
        w.Click(mode);
        if (mode == IDC_MODE_CATEGORY)
            w.ChooseCategory(QStringLiteral("Animaux"));
        w.Select(QStringLiteral("Zèbre rayé"));
        const QStringList titles = w.Titles();
        const QString info = w.Info();
        w.Click(IDC_FAVOURITE);
        QCOMPARE(w.Titles(), titles);
        QCOMPARE(w.Info(), info);
        QCOMPARE(w.Item<CButtonST>(IDC_FAVOURITE)->text(), QStringLiteral("J'aime !"));
        // The probe runs one query on the window's own database handle and is then given nullptr
        // again.
        MemoryStore probe;
        probe.m_db = w.dlg.m_db;
        QCOMPARE(probe.Scalar("SELECT prefere FROM blague WHERE idBlague = 1"), QByteArray("oui"));
        probe.m_db = nullptr;
    }

    // A flag other than "oui", such as joke 9's "Oui", reads as not a favourite.
    void oddFlagShowsAsNotFavourite()
    {
        Window w(Basic());
        w.Type(QStringLiteral("joke"));
        w.Select(QStringLiteral("Casse"));
        QVERIFY(!w.dlg.m_bFavourite);
        QCOMPARE(w.Item<CButtonST>(IDC_FAVOURITE)->text(), QStringLiteral(" "));
    }

    // Without a data file the window reports a single "Erreur" box and counts no joke for the
    // starting search "aujou".
    void withoutDataFile()
    {
        Window w(MainWindow::Data::None);
        QCOMPARE(w.Info(), QStringLiteral("Aucune blague trouvée contenant 'aujou'"));
        QCOMPARE(w.boxes.Count(QStringLiteral("Erreur")), 1);
        w.Search()->setText(QStringLiteral("zèbre"));
        // Without a collection the searches do not run: the file's box is the
        // only one, and the line still counts.
        QCOMPARE(w.boxes.Captions(), QStringList{QStringLiteral("Erreur")});
        QCOMPARE(w.Info(), QStringLiteral("Aucune blague trouvée contenant 'zèbre'"));
    }

    // The first search goes past the cap; after the table is dropped, the next search must report
    // its failure and count zero instead of keeping the "premières" wording.
    void failureAfterACappedListingIsReported()
    {
        Collection c;
        c.AddMany(1, kMaxListed + 10, QStringLiteral("Pingouin"), QStringLiteral("pingouin"));
        Window w(c);
        w.Type(QStringLiteral("pingouin"));
        QVERIFY(w.dlg.m_bMore);
        sqlite3_exec(w.dlg.m_db, "DROP TABLE blague", nullptr, nullptr, nullptr);
        // Without the index, the search goes to the dropped table and fails there.
        w.dlg.m_searchIndex.reset(); // the search reads the jokes themselves
        w.Search()->setText(QStringLiteral("manchot"));
        QCOMPARE(w.boxes.Count(QStringLiteral("Erreur SQLite")), 1);
        QCOMPARE(w.Info(), QStringLiteral("Aucune blague trouvée contenant 'manchot'"));
    }

    // ---- the first start and hostile input ----

    void firstStartOnTheStarterCollection()
    {
        // On the first start the field holds "aujou", all of it selected and focused, in the
        // keyword mode with the text scope.
        Window w(MainWindow::Data::Starter);
        QCOMPARE(w.Search()->text(), QStringLiteral("aujou"));
        QCOMPARE(w.Search()->selectedText(), QStringLiteral("aujou"));
        QVERIFY(w.Search()->hasFocus());
        QVERIFY(w.Item<QAbstractButton>(IDC_MODE_KEYWORD)->isChecked());
        QVERIFY(w.Item<QAbstractButton>(IDC_SCOPE_TEXT)->isChecked());
        QVERIFY(!w.Item(IDC_CATEGORY)->isVisible());
        QCOMPARE(w.Item<QComboBox>(IDC_CATEGORY)->currentIndex(), 0);
        // The titles of the jokes whose text holds it, read from the source.
        QFile file(QStringLiteral(QL_TEST_SOURCE_DIR "/data/jokes.sql"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        QCOMPARE(sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QStringList expected;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT titre FROM blague WHERE instr(lower(texte), 'aujou') > 0", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            expected << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        // Fewer than two matches would leave the plural message below untested.
        QVERIFY(expected.size() >= 2);
        QStringList shown = w.Titles();
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, expected);
        QCOMPARE(w.Info(), QStringLiteral("%1 blagues trouvées contenant 'aujou'").arg(expected.size()));
    }

    // A common word in the shipped jokes gives hundreds of matches; the "trouvées" message shows
    // that none were cut by the cap.
    void starterCollectionListsEveryMatch()
    {
        // A common word matches hundreds of the shipped jokes: all are listed.
        Window w(MainWindow::Data::Starter);
        w.Type(QStringLiteral("pour"));
        const int listed = w.List()->count();
        QVERIFY2(listed > 300 && listed <= kMaxListed, qPrintable(QString::number(listed)));
        QCOMPARE(w.Info(), QStringLiteral("%1 blagues trouvées contenant 'pour'").arg(listed));
    }

    void hostileInputs_data()
    {
        // Each row is a text typed into the field, and also used as a title and a category name.
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << QStringLiteral("x' OR '1'='1");
        QTest::newRow("drop") << QStringLiteral("'; DROP TABLE blague; --");
        QTest::newRow("update") << QStringLiteral("'; UPDATE blague SET prefere='oui'; --");
        QTest::newRow("comment") << QStringLiteral("zè/* */bre --");
        QTest::newRow("semicolons") << QStringLiteral(";;;; ;");
        QTest::newRow("double quotes") << QStringLiteral("\"zèbre\" \"");
        QTest::newRow("backslash") << QStringLiteral("\\' \\\" \\");
        QTest::newRow("long quotes") << QString(400, QLatin1Char('\''));
        QTest::newRow("long text") << QStringLiteral("ab'; ").repeated(100);
        QTest::newRow("non-Latin") << QStringLiteral("日本語のテキスト");
        QTest::newRow("emoji") << QStringLiteral("😀😀😀😀");
        QTest::newRow("percent underscore") << QStringLiteral("%%%%____");
    }
    void hostileInputs()
    {
        QFETCH(QString, text);
        // As the collection can hold it: in the program's code page.
        const QString stored = Text::FromCp1252(Text::ToCp1252(text.left(60)));
        Collection c = Basic();
        c.Add(30, stored, QStringLiteral("Titre hostile."), {stored});
        Window w(c);
        // The fingerprint taken before the searches must be unchanged after them: no typed text
        // may change the database.
        const QByteArray before = DatabaseFingerprint(w.dlg.m_db);
        for (int scope : {IDC_SCOPE_TITLE, IDC_SCOPE_TEXT, IDC_SCOPE_BOTH}) {
            w.Click(IDC_MODE_KEYWORD);
            w.Click(scope);
            w.Search()->setText(text);
            // Only titles whose title or text holds the text (wildcards as blanks).
            QString pattern = Text::FromCp1252(Text::ToCp1252(text).left(127));
            pattern.replace(QLatin1Char('%'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
            for (const QString& title : w.Titles()) {
                const FixtureJoke* joke = nullptr;
                for (const FixtureJoke& j : c.jokes)
                    if (Text::FromCp1252(Text::ToCp1252(j.title)) == title)
                        joke = &j;
                QVERIFY2(joke, qPrintable(title));
                const QString haystack = scope == IDC_SCOPE_TITLE ? title
                    : scope == IDC_SCOPE_TEXT                     ? joke->text
                                                                  : title + QLatin1Char('\n') + joke->text;
                QVERIFY2(haystack.contains(pattern, Qt::CaseInsensitive) || pattern.size() < 4, qPrintable(title));
            }
        }
        // The hostile category and the hostile title.
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(stored);
        QCOMPARE(w.Titles(), QStringList{stored});
        // The one joke of the hostile category is shown by its hostile title.
        w.Select(w.Titles().front());
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("Titre hostile."));
        QVERIFY2(w.boxes.boxes.empty(), qPrintable(w.boxes.Captions().join(',')));
        QCOMPARE(DatabaseFingerprint(w.dlg.m_db), before);
        // Its favourite toggle touches that joke only.
        w.Click(IDC_FAVOURITE);
        MemoryStore probe;
        probe.m_db = w.dlg.m_db;
        // Only joke 30 may become a favourite: the list of ids with the flag set must be "30"
        // alone.
        QCOMPARE(probe.Scalar("SELECT group_concat(idBlague) FROM blague WHERE prefere = 'oui'"), QByteArray("30"));
        probe.m_db = nullptr;
        QVERIFY(w.boxes.boxes.empty());
    }
};

QTEST_MAIN(TestBrowse)
#include "tst_browse.moc"
