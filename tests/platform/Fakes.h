// Fakes in the program's seams to the desktop (boxes, links, fonts, the
// clipboard, speech, the save dialog, mail sessions, the keyring, the
// password question, window effects), and what drives a dialog.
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

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QWidget;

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
    QList<QWidget*> owners; // of each Open
    QByteArrayList texts;   // of each SetText, as handed over
    QList<QImage> images;   // of each SetImage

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

    int made = 0;         // engines made
    QStringList said;     // texts handed to Say, in order
    QList<QLocale> asked; // locales set
    int stops = 0;        // Stop calls
    Share::SpeechEngine::State state = Share::SpeechEngine::State::Ready;
    // Changes the engine's state and tells the reader, as the engine does.
    void Emit(Share::SpeechEngine::State next);

    class Engine;
    Engine* current = nullptr;

private:
    std::function<void()> m_pendingStart;
    ScopedFake<Platform::SpeechSeam> m_fake;
};

// A speech-dispatcher of the test's own, on a private socket, with espeak-ng
// speaking French: never the user's. Its audio output is libao's null one
// (nothing heard, no sound card needed) or, for the failing case, PulseAudio
// towards a server that is not there (opening the audio fails).
class PrivateSpeechDispatcher {
public:
    enum class Audio { Null,
                       Failing };
    explicit PrivateSpeechDispatcher(Audio audio);
    ~PrivateSpeechDispatcher();
    PrivateSpeechDispatcher(const PrivateSpeechDispatcher&) = delete;
    PrivateSpeechDispatcher& operator=(const PrivateSpeechDispatcher&) = delete;
    // Whether speech-dispatcher is installed at all.
    bool installed = false;
    // Whether it listens on its socket.
    bool ready = false;
    // For SPEECHD_ADDRESS.
    QString Address() const;
    QString Log() const;

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/ql-speech-XXXXXX")}; // a socket path is short
    QProcess m_process;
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
// asked for ("user sur server"), and gives `answer` (or cancels when there
// is none).
class FakePasswordPrompt {
public:
    explicit FakePasswordPrompt(std::optional<QString> answer);
    std::optional<QString> answer;
    QStringList accounts;

private:
    ScopedFake<Platform::PasswordPromptSeam> m_fake;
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

// Shows a window and waits until it is exposed and the active window (a
// test types into it).
void ShowActive(QWidget* window);

// The rows of a clipboard failure table: the step that fails ("failAt"),
// the box text the user reads ("text") and the steps taken ("steps"); the
// data step is `setStep` (SetText or SetImage).
void ClipboardFailureRows(Platform::ClipboardStep setStep);
