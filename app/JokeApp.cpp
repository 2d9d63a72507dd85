/*
 * Runs the window and the --notification path. InitInstance ignores SIGPIPE through SocketStartup,
 * then runs CMainDlg modally while QuitSignals turns SIGTERM, SIGINT and SIGHUP into a cancel of
 * the window, and finally restores SIGPIPE's earlier action. RunNotification reads the day's joke
 * through a CConsoleStore and sends it as a desktop notification with a shortened body. It then
 * waits in a local event loop and opens the window on that joke when the user asks to read it. The
 * signal handler reaches the window only through a non-blocking pipe watched by a QSocketNotifier.
 */
#include "app/JokeApp.h"

#include "app/CommandLine.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"
#include "platform/Notification.h"
#include "ui/MainDlg.h"

#include "BuildConfig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The SIGPIPE action in place before SocketStartup. SocketCleanup restores it only when the flag
// says it was saved.
struct sigaction g_previousPipeAction;
bool g_pipeActionSaved = false;

// A request to end (the session logging out, `kill`) closes the window the
// way Escape does, so the settings of the run are kept. The handler only
// writes a byte into a pipe; the window loop reads it.
int g_quitPipe[2] = {-1, -1};

void OnQuitSignal(int)
{
    const char byte = 1;
    // write is usable inside a signal handler. Because the pipe is non-blocking, a full pipe makes
    // it fail instead of hanging.
    const ssize_t written = write(g_quitPipe[1], &byte, 1);
    (void)written; // a full pipe already holds a request
}

struct QuitSignals {
    explicit QuitSignals(CMainDlg& dialog)
    {
        // Non-blocking, so the handler never waits and the drain loop ends once the pipe is empty.
        // Close-on-exec keeps the descriptors out of started programs. Without a pipe, no handler
        // is installed.
        if (pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, &dialog, [&dialog] {
            char bytes[16];
            // Draining every pending byte makes several signals in a row give a single cancel.
            while (read(g_quitPipe[0], bytes, sizeof bytes) > 0) {
            }
            // A dialog open over the window (preferences, a box) is cancelled
            // first, so that the window's own loop can end.
            while (QWidget* modal = QApplication::activeModalWidget()) {
                if (modal == &dialog)
                    break;
                if (auto* over = qobject_cast<QDialog*>(modal))
                    over->reject();
                else
                    modal->close();
                if (QApplication::activeModalWidget() == modal)
                    break; // it refused to close
            }
            // A window already hidden has nothing left to cancel.
            if (dialog.isVisible())
                dialog.OnCancel();
        });
        struct sigaction action = {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART lets system calls the signal interrupts resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
    }
    ~QuitSignals()
    {
        // The default actions come back before the pipe closes, so a late signal cannot write to a
        // closed descriptor. The notifier goes before the descriptor it watches.
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &fallback, nullptr);
        delete notifier;
        for (int& fd : g_quitPipe) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    QSocketNotifier* notifier = nullptr;
};
} // namespace

void CJokeApp::SetupApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("QuolibracLite"));
    // The desktop matches the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QL_APP_ID));
    LoadQtTranslations();
}

bool CJokeApp::LoadQtTranslations()
{
    // One translator for the whole run, owned by the application.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Tries the qtbase file names for fr_FR in Qt's translations directory. A translator that
    // loaded nothing is deleted rather than installed.
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

bool CJokeApp::SocketStartup()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The earlier action is kept for SocketCleanup. On failure nothing is saved, and InitInstance
    // stops.
    if (sigaction(SIGPIPE, &ignore, &g_previousPipeAction) != 0)
        return false;
    g_pipeActionSaved = true;
    return true;
}

void CJokeApp::SocketCleanup()
{
    // Restores once: clearing the flag makes a second call change nothing.
    if (g_pipeActionSaved) {
        sigaction(SIGPIPE, &g_previousPipeAction, nullptr);
        g_pipeActionSaved = false;
    }
}

bool CJokeApp::InitInstance(const QByteArray& startTitle)
{
    if (!SocketStartup())
        return false; // ends silently, before any window exists
    {
        // QuitSignals, declared last, is destroyed before the dialog whose cancel it triggers.
        // SIGPIPE is restored only after both are gone.
        CMainDlg dialog;
        dialog.m_startTitle = startTitle;
        QuitSignals quit(dialog);
        dialog.DoModal();
    }
    SocketCleanup();
    return false;
}

QString CJokeApp::NotificationBody(const QString& joke)
{
    // Trimmed first, so leading or trailing blank lines do not count among the kept lines.
    const QStringList lines = joke.trimmed().split(QLatin1Char('\n'));
    QString body;
    int taken = 0;
    for (const QString& line : lines) {
        if (taken == kNotificationLines)
            break;
        if (!body.isEmpty())
            body += QLatin1Char('\n');
        body += line;
        ++taken;
    }
    // Cut as soon as lines were left out, even when the characters fit.
    bool cut = taken < lines.size();
    if (body.size() > kNotificationChars) {
        body.truncate(kNotificationChars);
        // Never half a word, nor half a surrogate pair.
        const qsizetype blank = body.lastIndexOf(QLatin1Char(' '));
        // A space beyond 150 of the 300 characters ends the body there. With the last space at
        // 280, 280 characters stay. With only one at 100, all 300 stay, less a dangling high
        // surrogate.
        if (blank > kNotificationChars / 2)
            body.truncate(blank);
        else if (body.back().isHighSurrogate())
            body.chop(1);
        cut = true;
    }
    if (cut)
        body = body.trimmed() + QStringLiteral(" …");
    return body;
}

int CJokeApp::RunNotification()
{
    QByteArray title;
    QByteArray text;
    {
        // The store lives only in this scope, so it is gone before the wait and before the window
        // opens.
        CommandLine::CConsoleStore store;
        if (!store.Open())
            return CommandLine::kExitFailure;
        if (!Browse::PickDailyJoke(store, QDate::currentDate())) {
            CommandLine::PrintError(QStringLiteral("aucune blague à lire"));
            return CommandLine::kExitFailure;
        }
        title = QByteArray(store.m_szPickedTitle);
        if (!store.ReadJoke(title, text)) {
            CommandLine::PrintError(QStringLiteral("aucune blague à lire"));
            return CommandLine::kExitFailure;
        }
    }

    Platform::CDesktopNotification notification;
    QString error;
    // Title and body come from the single-byte code page. Send's error text is appended to the
    // French line.
    if (!notification.Send(Text::FromCp1252(title), NotificationBody(Text::FromCp1252(text)), error)) {
        CommandLine::PrintError(QStringLiteral("la blague du jour n'a pas pu être envoyée en notification : %1")
                                    .arg(error));
        return CommandLine::kExitFailure;
    }
    // Until the user answers or the notification goes away.
    bool read = false;
    QEventLoop loop;
    // Only the read action or the default click count as reading. Any other action keeps the loop
    // waiting.
    QObject::connect(&notification, &Platform::CDesktopNotification::ActionInvoked, &loop,
                     [&](const QString& key) {
                         if (key == QLatin1String(Platform::CDesktopNotification::kReadAction)
                             || key == QLatin1String(Platform::CDesktopNotification::kDefaultAction)) {
                             read = true;
                             loop.quit();
                         }
                     });
    QObject::connect(&notification, &Platform::CDesktopNotification::Closed, &loop, &QEventLoop::quit);
    loop.exec();
    // InitInstance's answer is ignored: reaching here always gives exit code 0.
    if (read)
        InitInstance(title);
    return CommandLine::kExitOk;
}
