// The main window started in a fresh working folder on a collection, shown,
// with every message box recorded; and what tests do with it, as a user would.
#pragma once

#include "tests/base/TestBase.h"
#include "tests/platform/Fakes.h"
#include "tests/store/StoreFixtures.h"
#include "ui/MainDlg.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class CMailDlg;
class CSortedListBox;
class QAction;
class QLineEdit;
class QTextEdit;

class MainWindow {
public:
    enum class Data { None,
                      Starter }; // no data file, or the packed starter collection
    explicit MainWindow(const Collection& collection, const QByteArray& ini = {},
                        BoxAnswer answer = BoxAnswer::Ok);
    // Lets `prepare` lay out more files (theme files, say) before the start.
    MainWindow(const Collection& collection, const QByteArray& ini,
               const std::function<void(const TempWorkDir&)>& prepare);
    explicit MainWindow(Data data);

    BoxRecorder boxes;
    TempWorkDir dir;
    // Settings kept apart from other tests when the folder has no data file.
    ScopedConfigHome config;
    // No real voice in window tests: a French one that says nothing.
    FakeSpeech speech;
    CMainDlg dlg;

    template <typename T = QWidget>
    T* Item(int id)
    {
        return static_cast<T*>(dlg.GetDlgItem(id));
    }
    QLineEdit* Search();
    CSortedListBox* List();
    QTextEdit* View();
    QString Info();                 // the search status line
    QStringList Titles();           // the result list, in its order
    void Type(const QString& text); // key presses in the emptied search field
    void Click(int id);
    void ChooseCategory(const QString& name);
    void Select(const QString& title);
    // Shows a joke: its category chosen, then its title clicked in the list.
    void Show(const QString& category, const QString& title);
    // The window's command of that text (shortcut and context menu), or null.
    QAction* Command(const QString& text);

private:
    void Start();
};

// The main window the program runs now (CJokeApp::InitInstance), or null.
CMainDlg* RunningWindow();

// Closes the running main window (done(42)) when it is still open `ms` after
// the start: a test that waits for the program loop fails instead of
// hanging. Fired() says whether it had to.
class WindowWatchdog {
public:
    explicit WindowWatchdog(int ms);
    bool Fired() const { return !m_timer.isActive(); }

private:
    QTimer m_timer;
};

// Positions of the view's text shown bold and red.
QList<int> MarkedPositions(QTextEdit* view);

// The entries of the context menu opened by `open`, each
// "text|shortcut|on" (or "|off" when disabled), separators left out; the
// entry whose text (without its '&') is `choose` is triggered.
QStringList MenuEntries(const std::function<void()>& open, const QString& choose = {});

// The mail dialog as a test drives it.
// Clicks "Mail" in `w`; `edit` runs on the mail dialog once it is up, then
// "Envoyer" is clicked when `send` and the dialog is still open (a dialog
// left open after it is closed by the driver). Answers whether a mail
// dialog came up; `title` receives the modal window's title.
bool MailThroughDialog(MainWindow& w, const std::function<void(CMailDlg*)>& edit = {}, bool send = true,
                       QString* title = nullptr);
// A field of the mail dialog, the recipients' box included.
void SetMailField(CMailDlg* dlg, int id, const QString& text);
QString MailFieldText(CMailDlg* dlg, int id);
