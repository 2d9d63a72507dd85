// The main window's template, tab order, radio groups, icon buttons and the
// ways to the About dialog.
#include "BuildConfig.h"
#include "tests/ui/MainWindowFixture.h"
#include "platform/UrlOpener.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/MainDlg.h"
#include "ui/Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "ui/SortedListBox.h"
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {
// The window started on the starter collection, shown.
struct Started : MainWindow {
    // Tests that build one of these on the stack get a ready window for the length of the test
    // function, and it is torn down when that function returns.
    Started()
        : MainWindow(Data::Starter)
    {
    }
};

// Everything the user can see change in the window.
QStringList Snapshot(CMainDlg& dlg)
{
    // Builds one string per child widget: its object name, then its enabled and visible flags as 0
    // or 1, then whatever content its type shows. Two snapshots of the same window compare equal
    // only when none of these properties changed.
    QStringList state;
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        // For an enabled, visible widget the string starts, for example, as "IDC_PREFS:11".
        QString s = w->objectName() + QLatin1Char(':') + QString::number(w->isEnabled())
            + QString::number(w->isVisible());
        if (auto* label = qobject_cast<QLabel*>(w))
            s += label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            s += edit->text();
        // Radio buttons and check boxes are QAbstractButton too, so their checked state and
        // tooltip enter the snapshot along with push buttons.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            s += button->text() + QString::number(button->isChecked()) + button->toolTip();
        // For the result list, the item count and the current selection are appended as numbers.
        if (auto* list = qobject_cast<CSortedListBox*>(w))
            s += QString::number(list->count()) + QString::number(list->GetCurSel());
        if (auto* view = qobject_cast<QTextEdit*>(w))
            s += view->toPlainText();
        state << s;
    }
    return state;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Checks the title, that the window is a top-level, modeless window with minimize and maximize
    // buttons, its size limits and its icon's colour.
    void windowFrame()
    {
        Started s;
        QCOMPARE(s.dlg.windowTitle(), QStringLiteral("QuolibracLite 1.0"));
        // The application's own window, not a dialog of another one.
        QCOMPARE(s.dlg.windowType(), Qt::Window);
        QVERIFY(!s.dlg.isModal());
        QVERIFY(s.dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(s.dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Resizable, opening at the template's size, down to a small screen.
        QVERIFY(s.dlg.minimumSize().width() < s.dlg.maximumSize().width());
        QVERIFY(s.dlg.minimumSize().width() <= 1000 && s.dlg.minimumSize().height() <= 560);
        // Dialog::Units turns the template size of 596 by 380 units into pixels for the window's
        // font. The window must not open larger than that.
        const QSize first = Dialog::Units(s.dlg.font()).Size(596, 380);
        QVERIFY(s.dlg.width() <= first.width() && s.dlg.height() <= first.height());
        // The icon: a yellow face.
        const QImage icon = s.dlg.windowIcon().pixmap(16, 16).toImage();
        QVERIFY(!icon.isNull());
        // A pixel counts as yellow when it is mostly opaque, strongly red, fairly green and low in
        // blue.
        int yellow = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QColor c = icon.pixelColor(x, y);
                if (c.alpha() > 200 && c.red() > 200 && c.green() > 160 && c.blue() < 120)
                    ++yellow;
            }
        // More than 60 of the 256 pixels of the 16 by 16 pixmap must be yellow. On failure the
        // message gives the count.
        QVERIFY2(yellow > 60, qPrintable(QString::number(yellow)));
    }

    void controlsStayInsideAndApart()
    {
        Started s;
        const QRect client = s.dlg.rect();
        QList<QWidget*> controls;
        // Only direct children whose names start with IDC_ are taken, so nested helper widgets are
        // not counted.
        for (QWidget* w : s.dlg.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->objectName().startsWith(QLatin1String("IDC_")))
                controls << w;
        QCOMPARE(controls.size(), 24);
        for (QWidget* w : controls) {
            // Child geometry is in the dialog's coordinates, so it is compared with rect(), which
            // starts at 0,0.
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
            // Every pair is checked in both orders, so an overlap is reported from either widget's
            // side.
            for (QWidget* other : controls) {
                if (other == w)
                    continue;
                // The search field and the category box take turns in one
                // place; the mode label's box runs under them (its long text
                // shows only in the favourites mode, when both are hidden).
                const QStringList shared{QStringLiteral("IDC_SEARCH_TEXT"), QStringLiteral("IDC_CATEGORY"),
                                         QStringLiteral("IDC_SEARCH_LABEL")};
                // A pair is exempt only when both widgets are in the shared set. A shared widget
                // must still stay clear of every other control.
                const bool sharedPlace = shared.contains(w->objectName()) && shared.contains(other->objectName());
                if (!sharedPlace)
                    QVERIFY2(!w->geometry().intersects(other->geometry()),
                             qPrintable(w->objectName() + QLatin1String(" overlaps ") + other->objectName()));
            }
        }
        // The two that share a place do so exactly.
        QCOMPARE(s.Item(IDC_SEARCH_TEXT)->geometry().topLeft(), s.Item(IDC_CATEGORY)->geometry().topLeft());
    }

    // Texts the window shows before any joke is selected. The joke title starts empty.
    void placeholders()
    {
        Started s;
        QCOMPARE(s.Item<QLabel>(IDC_THEME_NAME)->text(), QStringLiteral("Aucun skin"));
        QCOMPARE(s.Item<QLabel>(IDC_JOKE_TITLE)->text(), QString());
        QCOMPARE(s.Item<QLabel>(IDC_SCOPE_LABEL)->text(), QStringLiteral("dans"));
        QCOMPARE(s.Item<QAbstractButton>(IDC_MODE_KEYWORD)->text(), QStringLiteral("Mot clé"));
        QCOMPARE(s.Item<QAbstractButton>(IDC_MODE_CATEGORY)->text(), QStringLiteral("Catég."));
        QCOMPARE(s.Item<QAbstractButton>(IDC_MODE_FAVOURITES)->text(), QStringLiteral("J'aime"));
        const QFont title = s.Item(IDC_JOKE_TITLE)->font();
        QVERIFY(title.bold());
    }

    // Each row gives a mode index, whether a joke is selected, and the expected focus stops. The
    // list starts and ends on the mode's radio button, so a full round of Tab must wrap back to
    // where it began. Only one radio of each group appears as a stop.
    void tabOrder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("jokeShown");
        QTest::addColumn<QStringList>("stops");
        // The category box is hidden the way the keyword mode hides it.
        QTest::newRow("keyword mode") << int(MODE_KEYWORD) << false
                                      << QStringList{"IDC_MODE_KEYWORD", "IDC_SEARCH_TEXT", "IDC_SCOPE_TEXT", "IDC_RESULT_LIST",
                                                     "IDC_JOKE_VIEW", "IDC_PREFS", "IDC_WEB", "IDC_INFO", "IDC_THEME_PREV",
                                                     "IDC_THEME_NEXT", "IDC_MODE_KEYWORD"};
        // In category mode, the category box replaces the search field and the scope radio in the
        // chain.
        QTest::newRow("category mode") << int(MODE_CATEGORY) << false
                                       << QStringList{"IDC_MODE_CATEGORY", "IDC_CATEGORY", "IDC_RESULT_LIST", "IDC_JOKE_VIEW",
                                                      "IDC_PREFS", "IDC_WEB", "IDC_INFO", "IDC_THEME_PREV", "IDC_THEME_NEXT",
                                                      "IDC_MODE_CATEGORY"};
        // Once a joke is shown: "Préférée" comes after "Info".
        QTest::newRow("keyword mode, joke shown") << int(MODE_KEYWORD) << true
                                                  << QStringList{"IDC_MODE_KEYWORD", "IDC_SEARCH_TEXT", "IDC_SCOPE_TEXT", "IDC_RESULT_LIST",
                                                                 "IDC_JOKE_VIEW", "IDC_PREFS", "IDC_MAIL", "IDC_CLIPBOARD", "IDC_WEB", "IDC_INFO",
                                                                 "IDC_FAVOURITE", "IDC_THEME_PREV", "IDC_THEME_NEXT", "IDC_MODE_KEYWORD"};
        // In favourites mode, neither the search field nor the category box is a stop.
        QTest::newRow("favourites mode, joke shown") << int(MODE_FAVOURITES) << true
                                                     << QStringList{"IDC_MODE_FAVOURITES", "IDC_RESULT_LIST", "IDC_JOKE_VIEW", "IDC_PREFS", "IDC_MAIL",
                                                                    "IDC_CLIPBOARD", "IDC_WEB", "IDC_INFO", "IDC_FAVOURITE", "IDC_THEME_PREV",
                                                                    "IDC_THEME_NEXT", "IDC_MODE_FAVOURITES"};
    }
    void tabOrder()
    {
        QFETCH(int, mode);
        QFETCH(bool, jokeShown);
        QFETCH(QStringList, stops);
        Started s;
        const int modeIds[] = {IDC_MODE_KEYWORD, IDC_MODE_CATEGORY, IDC_MODE_FAVOURITES};
        // The row's mode value also serves as an index into modeIds. radioGroupsReadBack confirms
        // that mode values and button positions match.
        QTest::mouseClick(s.Item(modeIds[mode]), Qt::LeftButton); // the mode's own layout
        if (jokeShown) {
            // Adding one item and selecting it is how the test puts a joke on show. The IDC_MAIL
            // check confirms the selection enabled the joke buttons.
            auto* list = s.Item<CSortedListBox>(IDC_RESULT_LIST);
            list->AddString(QStringLiteral("Une blague"));
            list->SetCurSel(0);
            QVERIFY(s.Item(IDC_MAIL)->isEnabled());
        }
        s.dlg.GetDlgItem(modeIds[mode])->setFocus();
        // The starting widget is recorded before any Tab, so after the loop visited has as many
        // entries as stops.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops);
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // After the loop focus is back on the radio, the last stop. Backtab must land on the
        // second-to-last stop, which is IDC_THEME_NEXT in every row.
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.at(stops.size() - 2));
    }

    void arrowsMoveTheCheck()
    {
        Started s;
        auto* text = s.Item<QAbstractButton>(IDC_SCOPE_TEXT);
        text->setFocus();
        // The Right arrow moves the check from the text scope button to the next one in its group.
        QTest::keyClick(text, Qt::Key_Right);
        // UpdateData(true) copies the radio states into m_nScope and m_nMode. The mode staying
        // keyword shows the arrow did not cross into the mode group.
        s.dlg.UpdateData(true);
        QCOMPARE(s.dlg.m_nScope, int(SCOPE_BOTH));
        QCOMPARE(s.dlg.m_nMode, int(MODE_KEYWORD)); // the other group is its own
    }

    void radioGroupsReadBack_data()
    {
        // Values index the mode and scope button arrays in the test. -1 leaves that group
        // unclicked.
        QTest::addColumn<int>("clickedMode"); // -1: none clicked
        QTest::addColumn<int>("clickedScope");
        QTest::newRow("none") << -1 << -1;
        QTest::newRow("0 / 2") << 0 << 2;
        QTest::newRow("1 / 0") << 1 << 0;
        QTest::newRow("2 / 1") << 2 << 1;
    }
    void radioGroupsReadBack()
    {
        QFETCH(int, clickedMode);
        QFETCH(int, clickedScope);
        BoxRecorder boxes;
        TempWorkDir dir;
        // With no radio checked, each group must read back as -1.
        CMainDlg dlg; // not started: no radio checked yet
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const int modeIds[] = {IDC_MODE_KEYWORD, IDC_MODE_CATEGORY, IDC_MODE_FAVOURITES};
        const int scopeIds[] = {IDC_SCOPE_TITLE, IDC_SCOPE_TEXT, IDC_SCOPE_BOTH};
        if (clickedScope >= 0)
            QTest::mouseClick(dlg.GetDlgItem(scopeIds[clickedScope]), Qt::LeftButton);
        if (clickedMode >= 0)
            QTest::mouseClick(dlg.GetDlgItem(modeIds[clickedMode]), Qt::LeftButton);
        dlg.UpdateData(true);
        // The value read back equals the clicked button's position in its array.
        QCOMPARE(dlg.m_nMode, clickedMode);
        QCOMPARE(dlg.m_nScope, clickedScope);
        // And back the other way, -1 clearing the group.
        dlg.m_nMode = -1;
        // The scope is rotated one place, so a clicked scope 2 becomes 0 and 0 becomes 1. With
        // nothing clicked it becomes 0.
        dlg.m_nScope = clickedScope >= 0 ? (clickedScope + 1) % 3 : 0;
        // UpdateData(false) pushes the members onto the radios. An m_nMode of -1 must leave every
        // mode radio unchecked.
        dlg.UpdateData(false);
        for (int id : modeIds)
            QVERIFY(!static_cast<QAbstractButton*>(dlg.GetDlgItem(id))->isChecked());
        // Reading back again must return exactly the values just written, in both groups.
        dlg.UpdateData(true);
        QCOMPARE(dlg.m_nMode, -1);
        QCOMPARE(dlg.m_nScope, clickedScope >= 0 ? (clickedScope + 1) % 3 : 0);
    }

    void buttonsBeforeAnyJoke()
    {
        Started s;
        for (int id : {IDC_MAIL, IDC_CLIPBOARD, IDC_FAVOURITE}) {
            auto* button = s.Item<QAbstractButton>(id);
            QVERIFY(!button->isEnabled());
            // The spy counts clicked signals. A disabled button must emit none when clicked.
            QSignalSpy clicks(button, &QAbstractButton::clicked);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(clicks.count(), 0);
        }
        // The heart shows no caption, only its icon.
        auto* heart = s.Item<CButtonST>(IDC_FAVOURITE);
        // Whitespace is trimmed first, so a caption of spaces also counts as empty. A non-null
        // IconRect shows the icon still has room to draw.
        QVERIFY(heart->text().trimmed().isEmpty());
        QVERIFY(!heart->IconRect().isNull());
    }

    void tooltips_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("icon");
        // Each row gives a button, its tooltip text and the icon resource it must carry.
        QTest::newRow("prefs") << IDC_PREFS << QStringLiteral("Réglages") << IDI_PREFS;
        QTest::newRow("mail") << IDC_MAIL << QStringLiteral("Envoyer la blague par mail") << IDI_MAIL;
        QTest::newRow("clipboard") << IDC_CLIPBOARD << QStringLiteral("Copier la blague dans le presse papier") << IDI_CLIPBOARD;
        QTest::newRow("web") << IDC_WEB << QStringLiteral("Visiter Quolibrac sur le web") << IDI_WEB;
        QTest::newRow("info") << IDC_INFO << QStringLiteral("A propos de QuolibracLite") << IDI_INFO;
        QTest::newRow("favourite") << IDC_FAVOURITE << QStringLiteral("Ajouter la blague aux préférées (Ctrl+D)") << IDI_FAVOURITE;
        QTest::newRow("previous theme") << IDC_THEME_PREV << QStringLiteral("Thème précédent") << IDI_THEME_PREV;
        QTest::newRow("next theme") << IDC_THEME_NEXT << QStringLiteral("Thème suivant") << IDI_THEME_NEXT;
    }
    void tooltips()
    {
        QFETCH(int, id);
        QFETCH(QString, tip);
        QFETCH(int, icon);
        Started s;
        auto* button = s.Item<CButtonST>(id);
        QCOMPARE(button->toolTip(), tip);
        // The displayed tooltip text must equal the raw tip, meaning no line breaks were inserted.
        QCOMPARE(button->TooltipDisplayText(), tip); // short tips stay on one line
        QCOMPARE(button->IconId(), icon);
        // The picture really draws: a good part of the icon is opaque.
        int opaque = 0;
        // The pixmap is taken straight from the resources, not from the button, so the drawn image
        // itself is checked.
        const QImage alone = Resources::IconPixmap(icon).toImage();
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                opaque += alone.pixelColor(x, y).alpha() > 200;
        // More than a fifth of the pixels must be opaque. For a 32 by 32 pixmap that means more
        // than 204.
        QVERIFY2(opaque > alone.width() * alone.height() / 5, qPrintable(QString::number(opaque)));

        QVERIFY(button->IsTransparent());
        const bool captioned = id != IDC_THEME_PREV && id != IDC_THEME_NEXT;
        // The two theme arrows use icon layout 0. Every other button here uses layout 1.
        QCOMPARE(button->GetIconLayout(), captioned ? 1 : 0);
    }

    void webButtonOpensTheSiteOnly()
    {
        Started s;
        FakeUrlOpener opener;
        // The snapshot taken before the click must match the one taken after it, so the click
        // changed nothing visible in the window.
        const QStringList before = Snapshot(s.dlg);
        QTest::mouseClick(s.Item(IDC_WEB), Qt::LeftButton);
        QCOMPARE(opener.targets, QStringList{QStringLiteral(QL_WEB_URL)});
        QCOMPARE(Snapshot(s.dlg), before);
        // A successful open must not raise any message box.
        QVERIFY(s.boxes.boxes.empty());
    }

    void webWithoutBrowserGivesTheAddress_data()
    {
        QTest::addColumn<int>("result");
        // Both the no-association code and the value 2 are treated as a failed open.
        QTest::newRow("no handler") << kOpenNoAssociation;
        QTest::newRow("nothing found") << 2;
    }
    void webWithoutBrowserGivesTheAddress()
    {
        QFETCH(int, result);
        Started s;
        FakeUrlOpener opener(result);
        QTest::mouseClick(s.Item(IDC_WEB), Qt::LeftButton);
        QCOMPARE(opener.targets, QStringList{QStringLiteral(QL_WEB_URL)});
        // Exactly one box is shown. It names the failure, gives the address so the user can type
        // it, and is owned by the main window.
        QCOMPARE(s.boxes.boxes.size(), std::size_t(1));
        const BoxRequest& box = s.boxes.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("QuolibracLite"));
        QVERIFY2(box.text.contains(QStringLiteral("Aucun navigateur web")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral(QL_WEB_URL)), qPrintable(box.text));
        QCOMPARE(box.owner, static_cast<QWidget*>(&s.dlg));
    }

    void aboutFromInfoAndFromTheBodyMenu()
    {
        Started s;
        {
            // The inner block ends the first driver before the second one is created, so the two
            // About openings are observed separately.
            ModalDriver info;
            QTest::mouseClick(s.Item(IDC_INFO), Qt::LeftButton);
            QCOMPARE(info.title, QStringLiteral("A propos de QuolibracLite"));
        }

        // Right click on the body: the menu ends with a separator and About.
        ModalDriver about;
        QStringList entries;
        bool separatorBefore = false;
        // Runs the next time events are processed, while the context menu is up. If no popup is
        // active it returns, and the test then fails on the title. Otherwise it records every
        // entry, checks that the second-to-last action is a separator, and triggers the last
        // action.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const QList<QAction*> actions = menu->actions();
            for (QAction* action : actions)
                entries << action->text();
            separatorBefore = actions.size() >= 2 && actions.at(actions.size() - 2)->isSeparator();
            actions.last()->trigger();
            menu->close();
        });
        // A point 5 pixels in from the top-right corner. childAt confirms no control covers it, so
        // the event reaches the window body.
        const QPoint body(s.dlg.width() - 5, 5); // no control there
        QVERIFY(s.dlg.childAt(body) == nullptr);
        // The event carries the point in both local and global coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, body, s.dlg.mapToGlobal(body));
        QApplication::sendEvent(&s.dlg, &event);
        // QTRY_COMPARE keeps processing events until the About title appears or it times out,
        // which gives the timer its chance to run.
        QTRY_COMPARE(about.title, QStringLiteral("A propos de QuolibracLite"));
        QVERIFY(separatorBefore);
        QCOMPARE(entries.last(), QStringLiteral("&A propos de QuolibracLite..."));
    }

    void sysCommandLowBitsIgnored()
    {
        Started s;
        {
            ModalDriver about;
            // The low four bits are set here, and the About box must still open.
            s.dlg.OnSysCommand(IDM_ABOUTBOX | 0x000F, 0);
            QCOMPARE(about.title, QStringLiteral("A propos de QuolibracLite"));
        }
        ModalDriver none;
        // Adding 16 changes a bit above the low four, so the command no longer matches and no
        // modal dialog runs.
        s.dlg.OnSysCommand(IDM_ABOUTBOX + 16, 0); // another command: nothing opens
        QCOMPARE(none.ran, false);
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
