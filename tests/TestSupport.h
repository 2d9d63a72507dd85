// Shared fixtures of the test suite.
#pragma once

#include "platform/Clipboard.h"
#include "platform/FontChooser.h"
#include "platform/Keyring.h"
#include "platform/PasswordPrompt.h"
#include "platform/MailSession.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "platform/Speech.h"
#include "platform/UrlOpener.h"
#include "platform/WindowEffects.h"
#include "store/JokeStore.h"

#include <QAction>
#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Puts a fake in one of the program's seams for the lifetime of the object,
// then gives the previous answerer back, also when a check fails and the test
// function returns early.
template <typename SeamType>
class ScopedFake {
public:
    ScopedFake(SeamType& seam, typename SeamType::Function fake)
        : m_seam(seam)
        , m_previous(seam.Replace(std::move(fake)))
    {
    }
    ~ScopedFake() { m_seam.Replace(std::move(m_previous)); }
    ScopedFake(const ScopedFake&) = delete;
    ScopedFake& operator=(const ScopedFake&) = delete;

private:
    SeamType& m_seam;
    typename SeamType::Function m_previous;
};

// Records every message box instead of showing it, and answers it.
class BoxRecorder {
public:
    explicit BoxRecorder(BoxAnswer answer = BoxAnswer::Ok);
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<BoxRequest> boxes;
    BoxAnswer answer;
    // Called with each box before it is recorded (to look at the window as
    // the box finds it).
    std::function<void(const BoxRequest&)> onBox;
    int Count(const QString& caption) const;
    QStringList Captions() const;

private:
    ScopedFake<Platform::MessageBoxSeam> m_fake;
};

// Opens no link: records every target and answers a chosen result code, so
// that no browser or mail program starts.
class FakeUrlOpener {
public:
    explicit FakeUrlOpener(int result = kOpenSucceeded);
    QStringList targets;
    int result;

private:
    ScopedFake<Platform::UrlOpenerSeam> m_fake;
};

// Answers the font chooser without any window: records the font and the
// parent it is started with, and confirms `answer`, or cancels when there is
// none.
class FakeFontChooser {
public:
    explicit FakeFontChooser(std::optional<QFont> answer);
    std::optional<QFont> answer;
    QList<QFont> offered;
    QList<QWidget*> parents;

private:
    ScopedFake<Platform::FontChooserSeam> m_fake;
};

// Answers the clipboard steps without touching the clipboard: records each
// step in order, and makes the step `failAt` fail (none by default).
class FakeClipboard {
public:
    explicit FakeClipboard(std::optional<Platform::ClipboardStep> failAt = std::nullopt);
    std::optional<Platform::ClipboardStep> failAt;
    QList<Platform::ClipboardStep> steps;
    QList<QWidget*> owners;   // of each Open
    QByteArrayList texts;     // of each SetText, as handed over
    QList<QImage> images;     // of each SetImage

private:
    ScopedFake<Platform::ClipboardSeam> m_fake;
};

// A speech engine without a voice: each engine the seam makes records what it
// is told here, and says it at once (its state goes to Speaking when told to
// say); the test ends each text with Emit(Ready), as the real engine does
// when it has spoken. `locales` are the ones it offers; without `loaded` it
// is an engine that did not answer; with `none` the seam makes no engine.
class FakeSpeech {
public:
    explicit FakeSpeech(QList<QLocale> locales = {QLocale(QLocale::French, QLocale::France)});
    ~FakeSpeech();
    FakeSpeech(const FakeSpeech&) = delete;
    FakeSpeech& operator=(const FakeSpeech&) = delete;

    QList<QLocale> locales;
    bool loaded = true;
    bool none = false;
    // Whether Say reports Speaking at once (else the test does, with Emit).
    bool autoSpeak = true;
    // Whether the engine answers Start at once (else when the test calls
    // Started()).
    bool startAtOnce = true;
    void Started();

    int made = 0;             // engines made
    QStringList said;         // texts handed to Say, in order
    QList<QLocale> asked;     // locales set
    int stops = 0;            // Stop calls
    Share::SpeechEngine::State state = Share::SpeechEngine::State::Ready;
    // Changes the engine's state and tells the reader, as the engine does.
    void Emit(Share::SpeechEngine::State next);

    class Engine;
    Engine* current = nullptr;

private:
    std::function<void()> m_pendingStart;
    ScopedFake<Platform::SpeechSeam> m_fake;
};

// Answers the save dialog without a window: records each request and answers
// `answer` (empty: cancelled).
class FakeSaveDialog {
public:
    explicit FakeSaveDialog(QString answer = {});
    QString answer;
    QList<Platform::SaveRequest> requests;

private:
    ScopedFake<Platform::SaveDialogSeam> m_fake;
};

// The real SMTP sessions, with their connection and reply waits shortened
// to `waitMs`; records the wait the program asked for each session.
class ShortMailWaits {
public:
    explicit ShortMailWaits(int waitMs);
    QList<int> requested;

private:
    int m_waitMs;
    ScopedFake<Platform::MailSessionSeam> m_fake;
};

// A keyring in memory in place of the desktop's: keeps passwords by
// account, records every operation, and can play a desktop without a
// keyring (`service` false: every operation answers NoService).
class FakeKeyring {
public:
    explicit FakeKeyring(bool service = true);
    bool service;
    std::map<QString, QString> kept; // account -> password
    struct Call {
        Platform::KeyringOp op;
        QString account;
    };
    QList<Call> calls;
    int Count(Platform::KeyringOp op) const;

private:
    ScopedFake<Platform::KeyringSeam> m_fake;
};

// Answers the password question without a window: records the account
// asked for, and gives `answer` (or cancels when there is none).
class FakePasswordPrompt {
public:
    explicit FakePasswordPrompt(std::optional<QString> answer);
    std::optional<QString> answer;
    QStringList accounts;

private:
    ScopedFake<Platform::PasswordPromptSeam> m_fake;
};

// The test's scripted SMTP server (tests/smtp_scripted.py) in one of its
// modes, on 127.0.0.1 and a port of its choosing; it ends by itself after
// `lifetime` seconds, and when the object goes.
class ScriptedSmtpServer {
public:
    explicit ScriptedSmtpServer(const QString& mode, int lifetime = 30);
    ~ScriptedSmtpServer();
    ScriptedSmtpServer(const ScriptedSmtpServer&) = delete;
    ScriptedSmtpServer& operator=(const ScriptedSmtpServer&) = delete;
    bool Started() const { return port != 0; }
    quint16 port = 0;
    // Every event so far (each a JSON object with "event" and, for a line,
    // "data"), in order.
    QList<QJsonObject> Events() const;
    // The lines received, as sent (line breaks included).
    QByteArrayList Lines() const;
    int Connections() const;
    // Waits until the server has seen `count` connections closed (the
    // client's side may close before the server writes it down).
    bool WaitClosed(int count, int ms = 5000) const;

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
};

// A real SMTP server: Debian's aiosmtpd (python3 -m aiosmtpd) on 127.0.0.1
// and a free port, with the handler tests/smtp_capture.py recording what it
// receives; stopped after `lifetime` seconds at the latest.
class RealSmtpServer {
public:
    explicit RealSmtpServer(int lifetime = 60);
    ~RealSmtpServer();
    RealSmtpServer(const RealSmtpServer&) = delete;
    RealSmtpServer& operator=(const RealSmtpServer&) = delete;
    bool Started() const { return m_started; }
    quint16 port = 0;
    QList<QJsonObject> Events() const;
    // The records of the messages received ("event" == "DATA").
    QList<QJsonObject> Messages() const;
    // Waits for an event of this kind (the server writes asynchronously).
    bool WaitFor(const QString& event, int ms = 5000) const;

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    bool m_started = false;
};

// The number of file descriptors this process has open (to tell a leaked
// socket).
int OpenDescriptors();

// How far this process's resident memory rose at its peak since the object
// was made (Linux: the peak is reset through /proc/self/clear_refs, then read
// as VmHWM from /proc/self/status), in MiB.
class MemoryRise {
public:
    MemoryRise();
    double PeakMiB() const;

private:
    qint64 m_startKb = 0;
};

// Changes no window's opacity: records every alpha value asked for, with the
// window, and answers `result` (0: a platform that cannot change opacity).
class FakeWindowOpacity {
public:
    explicit FakeWindowOpacity(int result = 1);
    QList<int> alphas;
    QList<QWidget*> windows;
    int result;

private:
    ScopedFake<Platform::WindowOpacitySeam> m_fake;
};

// Starts no move: records the windows the window manager would have been
// asked to move, and answers `result`.
class FakeSystemMove {
public:
    explicit FakeSystemMove(bool result = true);
    QList<QWidget*> windows;
    bool result;

private:
    ScopedFake<Platform::SystemMoveSeam> m_fake;
};

// Drives the next modal dialog that opens: as soon as one is up, runs
// `action` on it once, then closes it if it is still open. Gives up after
// five seconds without a modal dialog.
class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalDriver(Action action = {});
    bool ran = false;
    QString title; // the window title of the dialog it drove

private:
    void Poll();
    Action m_action;
    QTimer m_timer;
    int m_tries = 0;
};

// The messages a store reported, as the tests read them.
struct RecordedMessage {
    QString caption;
    QString text;
    MessageIcon icon;
};

// A fresh temporary working folder for the lifetime of the object.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    QString Path() const { return m_dir.path(); }
    // Writes a file in the folder (its folders made as needed).
    void Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A joke store without window: rows of the list requests go to vectors, and
// the messages it reports are recorded.
class MemoryStore : public CJokeStore {
public:
    std::vector<QByteArray> results;
    std::vector<QByteArray> keywords;
    std::vector<RecordedMessage> messages;
    int ResultCount() const override { return static_cast<int>(results.size()); }
    void AddResult(const char* title) override { results.emplace_back(title); }
    void AddKeyword(const char* name) override { keywords.emplace_back(name); }
    void ReportMessage(const StoreMessage& message) override;
    int Count(const QString& caption) const;
    QStringList Captions() const;

    // Runs SQL directly (fixture set-up); fails the test on error.
    bool Run(const char* sql);
    // Answers the first column of the first row of a query.
    QByteArray Scalar(const char* sql);
};

// A data-file image made of these records, each enciphered with the build key.
QByteArray DataFileImage(const std::vector<QByteArray>& records);
// The length header of one record.
QByteArray LengthHeader(quint32 length);

// A small joke collection for a test, packed into QuolibracLite.qlb.
struct FixtureJoke {
    int id;
    QString title;
    QString text;
    QString prefere = QStringLiteral("non");
    QStringList keywords;
    QString creation = QStringLiteral("2007-01-01 10:00:00");
};

class Collection {
public:
    std::vector<FixtureJoke> jokes;
    Collection& Add(int id, const QString& title, const QString& text, const QStringList& keywords = {},
                    const QString& prefere = QStringLiteral("non"));
    // `count` jokes "<prefix> NNN" whose text holds `word`, from id `firstId`.
    Collection& AddMany(int firstId, int count, const QString& prefix, const QString& word,
                        const QStringList& keywords = {});
    // The readable SQL (UTF-8) of the collection.
    QByteArray Sql() const;
    // Packs it into QuolibracLite.qlb in the folder.
    void Install(const TempWorkDir& dir) const;
};

class CMainDlg;
struct sqlite3;

// Every statement the database runs, as the engine sees it.
class SqlSpy {
public:
    explicit SqlSpy(sqlite3* db);
    ~SqlSpy();
    SqlSpy(const SqlSpy&) = delete;
    SqlSpy& operator=(const SqlSpy&) = delete;
    QByteArrayList statements;

private:
    sqlite3* m_db;
};

// A fingerprint of the whole database, to tell that nothing changed it.
QByteArray DatabaseFingerprint(sqlite3* db);

// Gives up the powers that let root write where permissions forbid it, so
// that a read-only folder is read-only for this test process too. Returns
// false when that could not be done.
bool DropFileAccessOverride();

// A file's whole content ("" when missing).
QByteArray FileBytes(const QString& path);

// The main window started in a fresh working folder on a collection, shown,
// with every message box recorded; and what tests do with it, as a user would.
#include "ui/MainDlg.h"

class CSortedListBox;
class QLineEdit;
class QTextEdit;

class MainWindow {
public:
    enum class Data { None, Starter }; // no data file, or the packed starter collection
    explicit MainWindow(const Collection& collection, const QByteArray& ini = {},
                        BoxAnswer answer = BoxAnswer::Ok);
    // Lets `prepare` lay out more files (theme files, say) before the start.
    MainWindow(const Collection& collection, const QByteArray& ini,
               const std::function<void(const TempWorkDir&)>& prepare);
    explicit MainWindow(Data data);

    BoxRecorder boxes;
    TempWorkDir dir;
    // No real voice in window tests: a French one that says nothing.
    FakeSpeech speech;
    CMainDlg dlg;

    template <typename T = QWidget> T* Item(int id) { return static_cast<T*>(dlg.GetDlgItem(id)); }
    QLineEdit* Search();
    CSortedListBox* List();
    QTextEdit* View();
    QString Info();          // the search status line
    QStringList Titles();    // the result list, in its order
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

// Positions of the view's text shown bold and red.
QList<int> MarkedPositions(QTextEdit* view);
