/*
 * Drives the main dialog in UI tests without a user. Each MainWindow constructor fills a temporary
 * working folder with a joke collection and an optional ini file, then Start initialises the
 * dialog, shows it and waits until it is exposed. Helpers find controls by their ids, type, click,
 * choose categories and titles as a user would, and read back titles, the marked text in the joke
 * view and popup menu entries. Free functions handle modal flows: RunningWindow finds the visible
 * main dialog, WindowWatchdog closes it after a delay, and MailThroughDialog fills and sends the
 * mail dialog.
 */
#include "tests/ui/MainWindowFixture.h"

#include "ui/ControlIds.h"
#include "ui/MailDlg.h"
#include "ui/SortedListBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

MainWindow::MainWindow(const Collection& collection, const QByteArray& ini, BoxAnswer answer)
    : boxes(answer)
{
    collection.Install(dir);
    // An empty ini writes no file at all.
    if (!ini.isEmpty())
        dir.Write(QStringLiteral("QuolibracLite.ini"), ini);
    Start();
}

MainWindow::MainWindow(const Collection& collection, const QByteArray& ini,
                       const std::function<void(const TempWorkDir&)>& prepare)
{
    collection.Install(dir);
    if (!ini.isEmpty())
        dir.Write(QStringLiteral("QuolibracLite.ini"), ini);
    // prepare runs after the collection and the ini are written but before Start, so it can change
    // the folder the window loads from.
    prepare(dir);
    Start();
}

MainWindow::MainWindow(Data data)
{
    // Only Data::Starter copies the test data file; otherwise the window starts with an empty
    // folder. A failed copy aborts the run.
    if (data == Data::Starter
        && !QFile::copy(QStringLiteral(QL_TEST_DATA_FILE), dir.Path() + QStringLiteral("/QuolibracLite.qlb")))
        qFatal("cannot install the starter collection");
    Start();
}

void MainWindow::Start()
{
    dlg.OnInitDialog();
    dlg.show();
    // Waiting for exposure lets later mouse and key events reach a window that is already on
    // screen.
    if (!QTest::qWaitForWindowExposed(&dlg))
        qFatal("window not exposed");
}

QLineEdit* MainWindow::Search() { return Item<QLineEdit>(IDC_SEARCH_TEXT); }
CSortedListBox* MainWindow::List() { return Item<CSortedListBox>(IDC_RESULT_LIST); }
QTextEdit* MainWindow::View() { return Item<QTextEdit>(IDC_JOKE_VIEW); }
QString MainWindow::Info() { return Item<QLabel>(IDC_SEARCH_INFO)->text(); }

QStringList MainWindow::Titles()
{
    QStringList titles;
    for (int i = 0; i < List()->count(); ++i)
        titles << List()->Text(i);
    return titles;
}

void MainWindow::Type(const QString& text)
{
    // Clearing first makes the typed text replace the search instead of adding to it.
    Search()->clear();
    // One key press a character, accented letters included.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, Search(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void MainWindow::Click(int id)
{
    QTest::mouseClick(Item(id), Qt::LeftButton);
}

void MainWindow::ChooseCategory(const QString& name)
{
    auto* combo = Item<QComboBox>(IDC_CATEGORY);
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted here to run the window's handler.
    emit combo->activated(index); // what a choice in the drop-down sends
}

void MainWindow::Select(const QString& title)
{
    const int row = List()->FindString(title);
    QVERIFY2(row >= 0, qPrintable(title));
    // The click goes to the centre of the row in the viewport, so the selection passes through the
    // list's own mouse handling.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->ItemRect(row).center());
}

void MainWindow::Show(const QString& category, const QString& title)
{
    ChooseCategory(category);
    Select(title);
    QCOMPARE(Item<QLabel>(IDC_JOKE_TITLE)->text(), title);
}

QAction* MainWindow::Command(const QString& text)
{
    // The text must match exactly, including any '&'; the first match is returned, and nullptr if
    // there is none.
    for (QAction* action : dlg.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QList<int> MarkedPositions(QTextEdit* view)
{
    QList<int> marked;
    QTextCursor cursor(view->document());
    // characterCount includes the final paragraph separator, which is left out here.
    const int end = view->document()->characterCount() - 1;
    for (int position = 0; position < end; ++position) {
        // A cursor's charFormat is that of the character before it, so position + 1 reads the
        // character at position.
        cursor.setPosition(position + 1); // the format of the character before
        const QTextCharFormat format = cursor.charFormat();
        // A mark: bold, in a red of its own (as light or dark as the view
        // needs), where the joke's text has no colour of its own.
        const QColor colour = format.foreground().color().toHsl();
        // Red here means a hue within 10 degrees of 0 and a saturation above 100 out of 255,
        // whatever the lightness.
        const bool red = colour.hslSaturation() > 100 && (colour.hslHue() <= 10 || colour.hslHue() >= 350);
        // hasProperty requires a colour set on the text itself, not one inherited from the view.
        if (format.fontWeight() >= QFont::Bold && format.hasProperty(QTextFormat::ForegroundBrush) && red)
            marked << position;
    }
    return marked;
}

QStringList MenuEntries(const std::function<void()>& open, const QString& choose)
{
    QStringList entries;
    // open() is expected to return only after the menu closes, so the timer reads the popup while
    // it is showing; if no menu is up, nothing is recorded.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Each entry is "text|shortcut|on" or "...|off", for example "Copy|Ctrl+C|on".
            entries << action->text() + QLatin1Char('|') + action->shortcut().toString() + QLatin1Char('|')
                    + (action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
            // '&' is removed so that choose can be the plain text shown.
            if (!choose.isEmpty() && action->text().remove(QLatin1Char('&')) == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        menu->close();
    });
    open();
    return entries;
}

CMainDlg* RunningWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<CMainDlg*>(top); dlg && dlg->isVisible())
            return dlg;
    return nullptr;
}

WindowWatchdog::WindowWatchdog(int ms)
{
    m_timer.setSingleShot(true);
    // done(42) ends the dialog with 42, so a test whose window does not close still ends.
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        if (CMainDlg* dlg = RunningWindow())
            dlg->done(42);
    });
    m_timer.start(ms);
}

bool MailThroughDialog(MainWindow& w, const std::function<void(CMailDlg*)>& edit, bool send, QString* title)
{
    bool mailDialog = false;
    ModalDriver driver([&](QWidget* modal) {
        auto* dlg = qobject_cast<CMailDlg*>(modal);
        // Any other modal widget is left alone.
        if (!dlg)
            return;
        mailDialog = true;
        if (edit)
            edit(dlg);
        // OK is clicked only if the dialog is still visible, because edit may already have closed
        // it.
        if (send && dlg->isVisible())
            QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
    });
    w.Click(IDC_MAIL);
    if (title)
        *title = driver.title;
    // True only if the driver ran and the modal it met was the mail dialog.
    return driver.ran && mailDialog;
}

void SetMailField(CMailDlg* dlg, int id, const QString& text)
{
    // The recipient field is a plain text edit; the other fields are line edits.
    if (id == IDC_MAIL_RECIPIENT)
        static_cast<QPlainTextEdit*>(dlg->GetDlgItem(id))->setPlainText(text);
    else
        static_cast<QLineEdit*>(dlg->GetDlgItem(id))->setText(text);
}

QString MailFieldText(CMailDlg* dlg, int id)
{
    if (id == IDC_MAIL_RECIPIENT)
        return static_cast<QPlainTextEdit*>(dlg->GetDlgItem(id))->toPlainText();
    return static_cast<QLineEdit*>(dlg->GetDlgItem(id))->text();
}
