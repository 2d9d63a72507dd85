// Keyboard-first use of the main window, driven with key presses on the real
// window: the shortcuts, the moves between the search field and the list, the
// random joke; and the accessible names of every control.
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "settings/ProfileFile.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <map>

namespace {
// Six jokes whose texts all hold "tout"; two in the category "Animaux".
Collection Six()
{
    // Six jokes whose texts all hold "tout" in some case (joke 6 starts with "Tout"), so a keyword
    // search on "tout" lists all six; the ids 1 to 6 are what the settings file stores for
    // favourites.
    Collection c;
    c.Add(1, QStringLiteral("Le chien savant"), QStringLiteral("Un chien qui sait tout."), {QStringLiteral("Animaux")})
        .Add(2, QStringLiteral("Le chat botté"), QStringLiteral("Un chat qui porte tout."), {QStringLiteral("Animaux")})
        .Add(3, QStringLiteral("La poule"), QStringLiteral("Une poule tout en haut."), {QStringLiteral("Ferme")})
        .Add(4, QStringLiteral("Au bureau"), QStringLiteral("Le chef voit tout."), {QStringLiteral("Travail")})
        .Add(5, QStringLiteral("L'école"), QStringLiteral("Toto sait tout, dit-il."), {QStringLiteral("Enfants")})
        .Add(6, QStringLiteral("Zéro pointé"), QStringLiteral("Tout faux, Toto."), {QStringLiteral("Enfants")});
    return c;
}

// Starts the window with "tout" as the saved search, so it opens in the keyword mode listing all
// six jokes; most tests use this as their known starting point.
const QByteArray kIni = "[General]\r\nLastSearch=tout\r\n";

// The titles of Six() are distinct, so each title maps to exactly one text; tests use count(title)
// == 1 to check that a shown title is a real joke.
std::map<QString, QString> TextsByTitle()
{
    // The map is rebuilt from a fresh Six() on each call, so it always matches the jokes the
    // window was given.
    std::map<QString, QString> texts;
    for (const FixtureJoke& joke : Six().jokes)
        texts[joke.title] = joke.text;
    return texts;
}

// Sends one key combination parsed from text such as "Ctrl+D" to whatever has focus, the way a
// user's key press arrives; only the first combination of the sequence is sent.
void Key(CMainDlg& dlg, const char* keys)
{
    const QKeySequence sequence(QString::fromLatin1(keys));
    // With no focused widget the keys go to the dialog itself, so window-wide shortcuts can still
    // be tried before any control takes focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
    QTest::keyClick(target, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
}
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // One row per kind of control, so Ctrl+F is shown to reach the search field from the list, the
    // view, buttons and both other modes.
    void ctrlFFromAnyControl_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("the list") << IDC_RESULT_LIST;
        QTest::newRow("the view") << IDC_JOKE_VIEW;
        QTest::newRow("an icon button") << IDC_PREFS;
        QTest::newRow("a scope button") << IDC_SCOPE_TITLE;
        QTest::newRow("category mode: the field comes back") << IDC_MODE_CATEGORY;
        QTest::newRow("favourites mode") << IDC_MODE_FAVOURITES;
    }
    void ctrlFFromAnyControl()
    {
        QFETCH(int, from);
        MainWindow w(Six(), kIni);
        // The mode buttons are clicked first, so the test starts from that mode and not only from
        // focus on the button; in the category mode the field has to come back and the keyword
        // mode be checked again.
        if (from == IDC_MODE_CATEGORY || from == IDC_MODE_FAVOURITES)
            w.Click(from);
        w.Item(from)->setFocus();
        // Focus can change only once the window is active, so the test waits for it instead of
        // checking it at once.
        QTRY_COMPARE(QApplication::focusWidget(), w.Item(from));
        // The selection is cleared first, so the selected "tout" checked below can only come from
        // Ctrl+F.
        w.Search()->deselect();
        Key(w.dlg, "Ctrl+F");
        QCOMPARE(QApplication::focusWidget(), w.Search());
        QVERIFY(w.Search()->isVisible());
        QCOMPARE(w.Search()->selectedText(), QStringLiteral("tout"));
        QVERIFY(w.Item<QAbstractButton>(IDC_MODE_KEYWORD)->isChecked());
        QCOMPARE(w.Titles().size(), 6); // the keyword listing is back
        // Typing replaces the selected text.
        QTest::keyClicks(w.Search(), QStringLiteral("chien"));
        QCOMPARE(w.Search()->text(), QStringLiteral("chien"));
        QCOMPARE(w.Titles(), QStringList({QStringLiteral("Le chien savant")}));
    }

    // Down and Page Down must both move from the field into the list.
    void downIntoTheListUpBackEnterShows_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    }
    void downIntoTheListUpBackEnterShows()
    {
        QFETCH(int, key);
        MainWindow w(Six(), kIni);
        const auto texts = TextsByTitle();
        QCOMPARE(QApplication::focusWidget(), w.Search());
        // The key goes to the field itself, since focusing the list is the field's own reaction to
        // it.
        QTest::keyClick(w.Search(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), w.List());
        QCOMPARE(w.List()->currentIndex().row(), 0);
        QCOMPARE(w.List()->GetCurSel(), 0);
        const QString first = w.Titles().first();
        QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), first);
        QCOMPARE(w.View()->toPlainText(), texts.at(first));

        // Down in the list moves on; Enter shows the title under the caret.
        QTest::keyClick(w.List(), Qt::Key_Down);
        QCOMPARE(w.List()->currentIndex().row(), 1);
        // The view and title are cleared before Return, so the check below proves that Return
        // showed the second joke, not that it was left over from the Down move.
        w.View()->setPlainText(QString());
        w.Item<QLabel>(IDC_JOKE_TITLE)->clear();
        QTest::keyClick(w.List(), Qt::Key_Return);
        const QString second = w.Titles().at(1);
        QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), second);
        QCOMPARE(w.View()->toPlainText(), texts.at(second));
        QVERIFY(w.dlg.isVisible()); // Enter never closes

        // Up on the second title stays in the list; on the first, back to
        // the field with its text selected.
        QTest::keyClick(w.List(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w.List());
        QCOMPARE(w.List()->currentIndex().row(), 0);
        // A second Up on row 0 leaves the list: focus goes back to the field with its text
        // selected, and the listing is not searched again.
        QTest::keyClick(w.List(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w.Search());
        QCOMPARE(w.Search()->selectedText(), QStringLiteral("tout"));
        QCOMPARE(w.Search()->text(), QStringLiteral("tout")); // no new search text
        QCOMPARE(w.Titles().size(), 6);
    }

    void downOnAnEmptyListStaysInTheField()
    {
        // "introuvable" matches none of the six texts, so the list is empty and Down has no row to
        // move to.
        MainWindow w(Six(), "[General]\r\nLastSearch=introuvable\r\n");
        QCOMPARE(w.Titles(), QStringList());
        QTest::keyClick(w.Search(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w.Search());
    }

    void upFromTheListToTheCategoryBox()
    {
        MainWindow w(Six(), kIni);
        // Category mode is used because there the control above the list is the category box, not
        // the search field.
        w.Click(IDC_MODE_CATEGORY);
        w.ChooseCategory(QStringLiteral("Animaux"));
        w.List()->setFocus();
        // The current row is set to 0 by hand so that the Up below starts on the first row, where
        // it leaves the list.
        w.List()->setCurrentIndex(w.List()->model()->index(0, 0));
        QTest::keyClick(w.List(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w.Item(IDC_CATEGORY));
    }

    void ctrlDTogglesTheFavourite()
    {
        // Ctrl+D is tried from three places: the view, the list and the search field, each needing
        // the shortcut to reach the window.
        MainWindow w(Six(), kIni);
        auto* heart = w.Item<CButtonST>(IDC_FAVOURITE);
        // No joke on show: nothing to toggle.
        Key(w.dlg, "Ctrl+D");
        QVERIFY(!heart->isEnabled());
        QCOMPARE(heart->text(), QStringLiteral(" "));

        w.Select(QStringLiteral("La poule"));
        w.View()->setFocus();
        Key(w.dlg, "Ctrl+D");
        QVERIFY(w.dlg.m_bFavourite);
        QCOMPARE(heart->text(), QStringLiteral("J'aime !"));
        QCOMPARE(heart->accessibleName(), QStringLiteral("Supprimer la blague des préférées"));
        // The favourites listing must show the joke just marked, and below, lose it at once when
        // it is unmarked from the list.
        w.Click(IDC_MODE_FAVOURITES);
        QCOMPARE(w.Titles(), QStringList({QStringLiteral("La poule")}));
        // Again, from the list: unmarked, and the favourites listing follows.
        w.List()->setFocus();
        Key(w.dlg, "Ctrl+D");
        QVERIFY(!w.dlg.m_bFavourite);
        QCOMPARE(heart->text(), QStringLiteral(" "));
        QCOMPARE(heart->accessibleName(), QStringLiteral("Ajouter la blague aux préférées"));
        QCOMPARE(w.Titles(), QStringList());
        // From the search field too: the field does not take the keys.
        w.Click(IDC_MODE_KEYWORD);
        w.Select(QStringLiteral("La poule"));
        w.Search()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.Search());
        Key(w.dlg, "Ctrl+D");
        QVERIFY(w.dlg.m_bFavourite);
        QCOMPARE(w.Search()->text(), QStringLiteral("tout"));
        QVERIFY(w.boxes.boxes.empty());
    }

    void ctrlQQuitsAsEscapeDoes()
    {
        MainWindow w(Six(), kIni);
        // "Au bureau" has id 4; marking it and then typing "chat" gives two settings the quit
        // sequence must write.
        w.Select(QStringLiteral("Au bureau"));
        Key(w.dlg, "Ctrl+D");
        w.Type(QStringLiteral("chat"));
        Key(w.dlg, "Ctrl+Q");
        QVERIFY(!w.dlg.isVisible());
        QCOMPARE(w.dlg.result(), int(QDialog::Rejected));
        // Both values are read from the settings file in the fixture's directory after the dialog
        // closes, proving that Ctrl+Q runs the same saving as Escape.
        char value[64];
        Profile::ReadString("General", "LastSearch", "", value, sizeof value, w.dir.Path() + QStringLiteral("/QuolibracLite.ini"));
        QCOMPARE(QByteArray(value), QByteArray("chat"));
        Profile::ReadString("General", "Prefered", "", value, sizeof value, w.dir.Path() + QStringLiteral("/QuolibracLite.ini"));
        QCOMPARE(QByteArray(value), QByteArray("4"));
    }

    void ctrlCInTheFieldCopiesItsSelection()
    {
        MainWindow w(Six(), kIni);
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        // Selecting from index 1 for 2 characters of "tout" gives "ou", so the clipboard shows
        // whether the field's own copy ran instead of the joke copy.
        w.Search()->setSelection(1, 2);
        QTest::keyClick(w.Search(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ou"));
    }

    void ctrlCInTheViewOrListCopiesTheJoke_data()
    {
        QTest::addColumn<bool>("inList");
        QTest::addColumn<bool>("selectInView");
        QTest::newRow("list") << true << false;
        QTest::newRow("view without selection") << false << false;
        QTest::newRow("view with a selection") << false << true;
    }
    void ctrlCInTheViewOrListCopiesTheJoke()
    {
        QFETCH(bool, inList);
        QFETCH(bool, selectInView);
        MainWindow w(Six(), kIni);
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        // Nothing on show yet: the Clipboard button is off, Ctrl+C copies nothing.
        QTest::keyClick(w.List(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("avant"));

        const QString title = w.Titles().first();
        w.Select(title);
        QWidget* target = inList ? static_cast<QWidget*>(w.List()) : static_cast<QWidget*>(w.View());
        QString expected;
        // The cursor is anchored at 0 and moved to 3, selecting the first three characters; the
        // view then copies only those.
        if (selectInView) {
            QTextCursor cursor(w.View()->document());
            cursor.setPosition(0);
            cursor.setPosition(3, QTextCursor::KeepAnchor);
            w.View()->setTextCursor(cursor);
            expected = cursor.selectedText();
        }
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        if (selectInView) {
            QCOMPARE(copied, expected);
        } else {
            // The Clipboard button's text: the title, the joke, the footer.
            QVERIFY2(copied.startsWith(title), qPrintable(copied));
            QVERIFY(copied.contains(w.View()->toPlainText().left(20)));
            QVERIFY(copied.contains(QStringLiteral("Retrouvez Quolibrac sur ")));
        }
    }

    // The draw must cover all six jokes whatever the mode lists: keyword with "chien" lists one
    // title, and favourites none.
    void randomJokeComesFromAllJokes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("keyword") << IDC_MODE_KEYWORD;
        QTest::newRow("category") << IDC_MODE_CATEGORY;
        QTest::newRow("favourites, empty list") << IDC_MODE_FAVOURITES;
    }
    void randomJokeComesFromAllJokes()
    {
        QFETCH(int, mode);
        MainWindow w(Six(), "[General]\r\nLastSearch=chien\r\n");
        w.Click(mode);
        const auto texts = TextsByTitle();
        const QStringList listed = w.Titles();
        std::map<QString, int> seen;
        // 300 draws with six equally likely jokes give about 50 each; the threshold of 20 leaves
        // room for chance.
        for (int draw = 0; draw < 300; ++draw) {
            Key(w.dlg, "Ctrl+R");
            const QString title = w.Item<QLabel>(IDC_JOKE_TITLE)->text();
            QVERIFY2(texts.count(title) == 1, qPrintable(title));
            QCOMPARE(w.View()->toPlainText(), texts.at(title));
            QCOMPARE(Text::FromCp1252(w.dlg.m_szTitle), title);
            QVERIFY(w.Item(IDC_FAVOURITE)->isEnabled());
            // A listed title is selected in the list; another leaves no selection.
            const int row = w.List()->GetCurSel();
            if (listed.contains(title))
                QCOMPARE(w.List()->Text(row), title);
            else
                QCOMPARE(row, -1);
            QCOMPARE(w.Titles(), listed); // the listing stays
            ++seen[title];
        }
        // Every joke comes up (each has 1/6 a draw: missing one in 300 draws
        // happens about once in 10^23 runs).
        QCOMPARE(int(seen.size()), 6);
        for (const auto& [title, count] : seen)
            QVERIFY2(count > 20, qPrintable(title)); // about 50 each
        QVERIFY(w.boxes.boxes.empty());
    }

    void randomJokeIsMarkedInTheKeywordMode()
    {
        MainWindow w(Six(), kIni);
        // Every text of Six() holds "tout" in some case, so each drawn joke must have its first
        // match, found without regard to case, marked in the view.
        for (int draw = 0; draw < 10; ++draw) {
            Key(w.dlg, "Ctrl+R");
            const QString text = w.View()->toPlainText();
            const int at = text.indexOf(QStringLiteral("tout"), 0, Qt::CaseInsensitive);
            QVERIFY(at >= 0);
            QVERIFY(MarkedPositions(w.View()).contains(at));
        }
    }

    void randomJokeWithoutJokesDoesNothing()
    {
        MainWindow w(MainWindow::Data::None);
        // Boxes raised while the window opened are cleared, so the check below sees only what
        // Ctrl+R raises.
        w.boxes.boxes.clear();
        Key(w.dlg, "Ctrl+R");
        QCOMPARE(w.Item<QLabel>(IDC_JOKE_TITLE)->text(), QString());
        QVERIFY(!w.Item(IDC_FAVOURITE)->isEnabled());
        QVERIFY(w.boxes.boxes.empty());
    }

    void randomJokeFromTheContextMenu()
    {
        MainWindow w(Six(), "[General]\r\nLastSearch=chien\r\n");
        // A right click on the window body, away from every control.
        QVERIFY(w.dlg.childAt(QPoint(4, 4)) == nullptr);
        // The lambda raises the menu; the entries come back as label with its accelerator mark,
        // shortcut and a state, and the entry named second is the one whose effect is then
        // checked.
        const QStringList entries = MenuEntries(
            [&] {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), w.dlg.mapToGlobal(QPoint(4, 4)));
                QApplication::sendEvent(&w.dlg, &event);
            },
            QStringLiteral("Une blague au hasard"));
        QVERIFY(entries.contains(QStringLiteral("Une blague au &hasard|Ctrl+R|on")));
        QVERIFY(entries.contains(QStringLiteral("&Fermer|Ctrl+Q|on")));
        // After the menu's random joke the title shown must be one of the six, and the window
        // stays open even though the same menu holds Fermer.
        QVERIFY(TextsByTitle().count(w.Item<QLabel>(IDC_JOKE_TITLE)->text()) == 1);
        QVERIFY(w.dlg.isVisible());
    }

    void everyShortcutInATooltip()
    {
        MainWindow w(Six(), kIni);
        QVERIFY(w.Search()->toolTip().contains(QStringLiteral("Ctrl+F")));
        QVERIFY(w.Item(IDC_FAVOURITE)->toolTip().contains(QStringLiteral("Ctrl+D")));
        QVERIFY(w.dlg.toolTip().contains(QStringLiteral("Ctrl+R")));
        QVERIFY(w.dlg.toolTip().contains(QStringLiteral("Ctrl+Q")));
        w.Select(QStringLiteral("La poule"));
        // Once the joke is a favourite, the heart's tooltip switches to the removing action and
        // still names Ctrl+D.
        w.Click(IDC_FAVOURITE);
        QCOMPARE(w.Item(IDC_FAVOURITE)->toolTip(), QStringLiteral("Supprimer la blague des préférées (Ctrl+D)"));
    }

    // Every control a user can reach from the keyboard has a name a screen
    // reader says, and every icon button and unlabelled control a
    // description too.
    void everyFocusableControlHasAnAccessibleName()
    {
        MainWindow w(Six(), kIni);
        int walked = 0;
        // Widgets that cannot take focus are skipped, since a keyboard user never lands on them;
        // each of the rest needs a non-blank name and a description.
        for (QWidget* control : w.dlg.findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            ++walked;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible, qPrintable(control->objectName()));
            const QString name = accessible->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + QStringLiteral(" has no name")));
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(),
                     qPrintable(control->objectName() + QStringLiteral(" has no description")));
        }
        // At least 14 controls must have been walked, or the loop could pass by finding nothing.
        QVERIFY(walked >= 14); // the tab stops at least
        QAccessibleInterface* heart = QAccessible::queryAccessibleInterface(w.Item(IDC_FAVOURITE));
        // The heart's name follows its state: with no favourite marked it offers to add the joke.
        QCOMPARE(heart->text(QAccessible::Name), QStringLiteral("Ajouter la blague aux préférées"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.Item(IDC_PREFS))->text(QAccessible::Name),
                 QStringLiteral("Réglages"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.Search())->text(QAccessible::Name),
                 QStringLiteral("Texte cherché"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
