/*
 * Test doubles for the platform hooks: each one hands its hook a lambda that records every call in
 * public lists and answers with a public field that is read when the call is made, so a test can
 * change the answer later. FakeSpeech builds engines that report back to it, and its Started and
 * Emit let a test decide when a start finishes and which state comes next. PrivateSpeechDispatcher
 * runs a real speech-dispatcher daemon configured inside a temporary directory. ModalDriver polls
 * for a modal window, runs an action on it once and then closes it. The remaining functions are
 * shared helpers for showing windows and building clipboard failure rows.
 */
#include "tests/platform/Fakes.h"

#include "share/SmtpSession.h"
#include "tests/base/TestBase.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

// The onBox hook sees each request before it is recorded, and the answer returned is whatever
// answer holds at that moment.
BoxRecorder::BoxRecorder(BoxAnswer answer)
    : answer(answer)
    , m_fake(Platform::MessageBox(), [this](const BoxRequest& request) {
        if (onBox)
            onBox(request);
        boxes.push_back(request);
        return this->answer;
    })
{
}

FakeUrlOpener::FakeUrlOpener(int result)
    : result(result)
    , m_fake(Platform::UrlOpener(), [this](const QString& target) {
        targets << target;
        return this->result;
    })
{
}

FakeFontChooser::FakeFontChooser(std::optional<QFont> answer)
    : answer(std::move(answer))
    , m_fake(Platform::FontChooser(), [this](QFont& font, QWidget* parent) {
        offered << font;
        parents << parent;
        if (!this->answer)
            return false;
        font = *this->answer;
        return true;
    })
{
}

// Every step is logged; the owner, text and image are logged only on the steps that carry them,
// with a null text logged as empty. The call fails only at the failAt step.
FakeClipboard::FakeClipboard(std::optional<Platform::ClipboardStep> failAt)
    : failAt(failAt)
    , m_fake(Platform::Clipboard(), [this](const Platform::ClipboardRequest& request) {
        steps << request.step;
        if (request.step == Platform::ClipboardStep::Open)
            owners << request.owner;
        if (request.step == Platform::ClipboardStep::SetText)
            texts << QByteArray(request.text ? request.text : "");
        if (request.step == Platform::ClipboardStep::SetImage)
            images << (request.image ? *request.image : QImage());
        return !(this->failAt && *this->failAt == request.step);
    })
{
}

// Each engine registers itself as the owner's current engine. Its destructor clears that pointer
// only if it still points to this engine, so destroying an older engine does not unhook a newer
// one.
class FakeSpeech::Engine : public Share::SpeechEngine {
public:
    explicit Engine(FakeSpeech& owner)
        : m_owner(owner)
    {
        m_owner.current = this;
    }
    ~Engine() override
    {
        if (m_owner.current == this)
            m_owner.current = nullptr;
    }
    // The done callback runs at once with startAtOnce; otherwise it is held until the test calls
    // Started.
    void Start(std::function<void()> done) override
    {
        if (m_owner.startAtOnce)
            done();
        else
            m_owner.m_pendingStart = std::move(done);
    }
    bool Loaded() const override { return m_owner.loaded; }
    QList<QLocale> Locales() const override { return m_owner.locales; }
    void SetLocale(const QLocale& locale) override { m_owner.asked << locale; }
    // With autoSpeak, saying a text also moves the state to Speaking, as a real engine would.
    void Say(const QString& text) override
    {
        m_owner.said << text;
        if (m_owner.autoSpeak)
            m_owner.Emit(State::Speaking);
    }
    // Each stop is counted and always reports Ready.
    void Stop() override
    {
        ++m_owner.stops;
        m_owner.Emit(State::Ready);
    }
    State CurrentState() const override { return m_owner.state; }

private:
    FakeSpeech& m_owner;
};

FakeSpeech::FakeSpeech(QList<QLocale> locales)
    : locales(std::move(locales))
    , m_fake(Platform::Speech(), [this]() -> std::unique_ptr<Share::SpeechEngine> {
        ++made;
        if (none)
            return nullptr;
        return std::make_unique<Engine>(*this);
    })
{
}

FakeSpeech::~FakeSpeech() = default;

void FakeSpeech::Started()
{
    // The pending callback is cleared before it runs, so a second Started does nothing and a
    // callback that starts again can store a new one.
    if (const std::function<void()> done = std::exchange(m_pendingStart, nullptr))
        done();
}

// The state is stored even when no engine exists, so a later CurrentState reports it.
void FakeSpeech::Emit(Share::SpeechEngine::State next)
{
    state = next;
    if (current && current->stateChanged)
        current->stateChanged(next);
}

namespace {
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

PrivateSpeechDispatcher::PrivateSpeechDispatcher(Audio audio)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    installed = !daemon.isEmpty();
    // If the daemon is missing or the directory cannot be prepared, the object stays with ready
    // false and no process.
    if (!installed || !m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("conf/modules")))
        return;
    // The Null choice selects libao, and the .libao file written below sets libao's default driver
    // to null.
    const QByteArray output = audio == Audio::Null ? "libao" : "pulse";
    WriteFile(m_dir.filePath(QStringLiteral("conf/speechd.conf")),
              "AudioOutputMethod \"" + output + "\"\n"
                                                "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                                "DefaultModule espeak-ng\n"
                                                "DefaultLanguage \"fr\"\n");
    WriteFile(m_dir.filePath(QStringLiteral("conf/modules/espeak-ng.conf")), {});
    WriteFile(m_dir.filePath(QStringLiteral(".libao")), "default_driver=null\n");
    const QString socket = m_dir.filePath(QStringLiteral("speechd.sock"));

    // HOME, the config and runtime directories are moved into the temporary directory, and
    // PULSE_SERVER points at a path inside it instead of the user's sound server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("no-pulse")));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
    m_process.start(daemon, {QStringLiteral("--run-single"), QStringLiteral("--config-dir"), m_dir.filePath(QStringLiteral("conf")), QStringLiteral("--communication-method"), QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socket, QStringLiteral("--timeout"), QStringLiteral("60")});
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    // Waits up to 15 s for the daemon's socket, polling every 50 ms with qWait so events keep
    // running, and stops early if the process exits. Only an existing socket counts as ready.
    while (!QFile::exists(socket) && clock.elapsed() < 15000 && m_process.state() == QProcess::Running)
        QTest::qWait(50);
    ready = QFile::exists(socket);
}

PrivateSpeechDispatcher::~PrivateSpeechDispatcher()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the daemon to terminate and kills it only if it has not ended after 3 s.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString PrivateSpeechDispatcher::Address() const
{
    // The same socket path the constructor passes to the daemon.
    return QStringLiteral("unix_socket:") + m_dir.filePath(QStringLiteral("speechd.sock"));
}

QString PrivateSpeechDispatcher::Log() const
{
    return QString::fromLocal8Bit(FileBytes(m_dir.filePath(QStringLiteral("server.log"))));
}

FakeSaveDialog::FakeSaveDialog(QString answer)
    : answer(std::move(answer))
    , m_fake(Platform::SaveDialog(), [this](const Platform::SaveRequest& request) {
        requests << request;
        return this->answer;
    })
{
}

FakeWindowOpacity::FakeWindowOpacity(int result)
    : result(result)
    , m_fake(Platform::WindowOpacity(), [this](QWidget* window, int alpha) {
        windows << window;
        alphas << alpha;
        return this->result;
    })
{
}

ShortMailWaits::ShortMailWaits(int waitMs)
    : m_waitMs(waitMs)
    , m_fake(Platform::MailSession(), [this](int replyTimeoutMs) {
        requested << replyTimeoutMs;
        return std::make_unique<Share::CSmtpSession>(m_waitMs);
    })
{
}

FakeKeyring::FakeKeyring(bool service)
    : service(service)
    , m_fake(Platform::Keyring(), [this](Platform::KeyringOp op, const QString& account, QString& secret) {
        // Calls are recorded even when service is false, and then every operation answers
        // NoService.
        calls.append({op, account});
        if (!this->service)
            return Platform::KeyringResult::NoService;
        const auto found = kept.find(account);
        switch (op) {
        case Platform::KeyringOp::Read:
            if (found == kept.end())
                return Platform::KeyringResult::NotFound;
            secret = found->second;
            return Platform::KeyringResult::Ok;
        // A write replaces any secret already kept for the account.
        case Platform::KeyringOp::Write:
            kept[account] = secret;
            return Platform::KeyringResult::Ok;
        case Platform::KeyringOp::Delete:
            if (found == kept.end())
                return Platform::KeyringResult::NotFound;
            kept.erase(found);
            return Platform::KeyringResult::Ok;
        }
        // Reached only for an operation value outside the three cases.
        return Platform::KeyringResult::Failed;
    })
{
}

int FakeKeyring::Count(Platform::KeyringOp op) const
{
    int n = 0;
    for (const Call& call : calls)
        n += call.op == op ? 1 : 0;
    return n;
}

FakePasswordPrompt::FakePasswordPrompt(std::optional<QString> answer)
    : answer(std::move(answer))
    , m_fake(Platform::PasswordPrompt(), [this](QWidget*, const QString& user, const QString& server, QString& password) {
        // Accounts are recorded as "user sur server" strings.
        accounts << user + QStringLiteral(" sur ") + server;
        if (!this->answer)
            return false;
        password = *this->answer;
        return true;
    })
{
}

FakeSystemMove::FakeSystemMove(bool result)
    : result(result)
    , m_fake(Platform::SystemMove(), [this](QWidget* window) {
        windows << window;
        return this->result;
    })
{
}

ModalDriver::ModalDriver(Action action)
    : m_action(std::move(action))
{
    // Polls every 10 ms.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
    m_timer.start();
}

void ModalDriver::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Gives up after 500 polls without a visible modal window, which is about 5 s at 10 ms.
    if (!modal || !modal->isVisible()) {
        if (++m_tries > 500)
            m_timer.stop();
        return;
    }
    // The timer is stopped before the action runs, so a nested event loop inside the action cannot
    // trigger Poll again.
    m_timer.stop();
    if (!ran) {
        ran = true;
        title = modal->windowTitle();
        if (m_action)
            m_action(modal);
    }
    // If the action left the window open, a QDialog is rejected and any other window is closed.
    if (modal->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

int BoxRecorder::Count(const QString& caption) const
{
    return CountCaption(boxes, caption);
}

QStringList BoxRecorder::Captions() const
{
    return CaptionsOf(boxes);
}

void ShowActive(QWidget* window)
{
    window->show();
    // A window that is never exposed ends the test run, while a window that never becomes active
    // only produces a warning.
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("window not exposed");
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000))
        qWarning("the window is not the active window");
}

void ClipboardFailureRows(Platform::ClipboardStep setStep)
{
    using Platform::ClipboardStep;
    QTest::addColumn<ClipboardStep>("failAt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<ClipboardStep>>("steps");
    // A failure at Open stops everything, so no Close follows; a failure at any later step is
    // still followed by Close.
    QTest::newRow("open") << ClipboardStep::Open << QStringLiteral("Cannot open the Clipboard")
                          << QList<ClipboardStep>{ClipboardStep::Open};
    QTest::newRow("empty") << ClipboardStep::Empty << QStringLiteral("Cannot empty the Clipboard")
                           << QList<ClipboardStep>{ClipboardStep::Open, ClipboardStep::Empty, ClipboardStep::Close};
    QTest::newRow("set") << setStep << QStringLiteral("Unable to set Clipboard data")
                         << QList<ClipboardStep>{ClipboardStep::Open, ClipboardStep::Empty, setStep,
                                                 ClipboardStep::Close};
}
