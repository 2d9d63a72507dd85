/*
 * Provides the test harness: fakes for the Platform seams, helper SMTP servers, probes of this
 * process, a driver for modal windows and a main window to drive. Each fake hands a lambda to a
 * ScopedFake on its seam. The lambda records every request in public lists and answers from fields
 * it reads at call time, so a test may change the answer after construction. The SMTP helpers run
 * Python processes that log one JSON object per line to a temporary file, which the accessors
 * reread on each call and the Wait methods poll. Collection writes fixture SQL, packs it with
 * Packer into the data file inside a TempWorkDir, and MainWindow installs it there before showing
 * the dialog.
 */
#include "TestSupport.h"

#include <cstring>

#include "BuildConfig.h"
#include "tools/Packer.h"

#include "ui/ControlIds.h"
#include "ui/SortedListBox.h"

#include "base/Text.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <sqlite3.h>

BoxRecorder::BoxRecorder(BoxAnswer answer)
    : answer(answer)
    , m_fake(Platform::MessageBox(), [this](const BoxRequest& request) {
        // onBox runs before the request is recorded, so inside it boxes does not yet hold the
        // current box.
        if (onBox)
            onBox(request);
        boxes.push_back(request);
        return this->answer;
    })
{
}

namespace {
// Works for any list whose entries have a caption field; both MemoryStore messages and BoxRecorder
// boxes use it.
template <typename Entries>
int CountCaption(const Entries& entries, const QString& caption)
{
    int n = 0;
    for (const auto& entry : entries)
        if (entry.caption == caption)
            ++n;
    return n;
}

template <typename Entries>
QStringList CaptionsOf(const Entries& entries)
{
    QStringList captions;
    for (const auto& entry : entries)
        captions << entry.caption;
    return captions;
}
} // namespace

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

// Every step is recorded, the failing one included, and false is returned only for the step equal
// to failAt.
FakeClipboard::FakeClipboard(std::optional<Platform::ClipboardStep> failAt)
    : failAt(failAt)
    , m_fake(Platform::Clipboard(), [this](const Platform::ClipboardRequest& request) {
        steps << request.step;
        if (request.step == Platform::ClipboardStep::Open)
            owners << request.owner;
        // A null text is recorded as an empty array, so texts keeps one entry for each SetText
        // step.
        if (request.step == Platform::ClipboardStep::SetText)
            texts << QByteArray(request.text ? request.text : "");
        if (request.step == Platform::ClipboardStep::SetImage)
            images << (request.image ? *request.image : QImage());
        return !(this->failAt && *this->failAt == request.step);
    })
{
}

class FakeSpeech::Engine : public Share::SpeechEngine {
public:
    // The newest engine becomes current, so Emit reaches only the engine made last.
    explicit Engine(FakeSpeech& owner)
        : m_owner(owner)
    {
        m_owner.current = this;
    }
    ~Engine() override
    {
        // Cleared only if still current, so destroying an older engine does not detach a newer
        // one.
        if (m_owner.current == this)
            m_owner.current = nullptr;
    }
    void Start(std::function<void()> done) override
    {
        // With startAtOnce off, done waits in m_pendingStart until the test calls Started, and a
        // second Start replaces the first callback.
        if (m_owner.startAtOnce)
            done();
        else
            m_owner.m_pendingStart = std::move(done);
    }
    // These read the owner's fields, so every engine shares one loaded flag, locale list and
    // state.
    bool Loaded() const override { return m_owner.loaded; }
    QList<QLocale> Locales() const override { return m_owner.locales; }
    void SetLocale(const QLocale& locale) override { m_owner.asked << locale; }
    void Say(const QString& text) override
    {
        m_owner.said << text;
        if (m_owner.autoSpeak)
            m_owner.Emit(State::Speaking);
    }
    void Stop() override
    {
        // Each Stop is counted and reports Ready, whatever the state was.
        ++m_owner.stops;
        m_owner.Emit(State::Ready);
    }
    State CurrentState() const override { return m_owner.state; }

private:
    FakeSpeech& m_owner;
};

namespace {
// No test reaches the desktop's speech service unless it asks for it: the
// speech seam makes no engine (reading aloud disabled) unless a FakeSpeech
// answers it, and the test that speaks makes the real engine itself.
const ScopedFake<Platform::SpeechSeam> g_noSpeech(Platform::Speech(),
                                                 []() -> std::unique_ptr<Share::SpeechEngine> { return nullptr; });
} // namespace

FakeSpeech::FakeSpeech(QList<QLocale> locales)
    : locales(std::move(locales))
    , m_fake(Platform::Speech(), [this]() -> std::unique_ptr<Share::SpeechEngine> {
        // made counts every request, including those answered with no engine because none is set.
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
    // The callback is taken out before it runs, so a second Started without a new Start does
    // nothing, and done may itself start again.
    if (const std::function<void()> done = std::exchange(m_pendingStart, nullptr))
        done();
}

void FakeSpeech::Emit(Share::SpeechEngine::State next)
{
    // The state is stored even when no engine or handler listens, so CurrentState shows it later.
    state = next;
    if (current && current->stateChanged)
        current->stateChanged(next);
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
        // The requested timeout is only recorded; every session is built with m_waitMs instead.
        requested << replyTimeoutMs;
        return std::make_unique<Share::CSmtpSession>(m_waitMs);
    })
{
}

FakeKeyring::FakeKeyring(bool service)
    : service(service)
    , m_fake(Platform::Keyring(), [this](Platform::KeyringOp op, const QString& account, QString& secret) {
        // Calls are recorded before the service check, so a keyring with no service still counts
        // them.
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
        case Platform::KeyringOp::Write:
            // Write adds or replaces the secret for that account. Nothing is stored when there is
            // no service.
            kept[account] = secret;
            return Platform::KeyringResult::Ok;
        case Platform::KeyringOp::Delete:
            if (found == kept.end())
                return Platform::KeyringResult::NotFound;
            kept.erase(found);
            return Platform::KeyringResult::Ok;
        }
        // Reached only for an op outside the three handled cases.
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
    , m_fake(Platform::PasswordPrompt(), [this](QWidget*, const QString& account, QString& password) {
        accounts << account;
        // With no answer, false is returned and password is left as it was.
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

namespace {
// One JSON object for each non-blank line; a line that is not a JSON object gives an empty object,
// and a missing log gives no events.
QList<QJsonObject> ReadEvents(const QString& path)
{
    QList<QJsonObject> events;
    for (const QByteArray& line : FileBytes(path).split('\n'))
        if (!line.trimmed().isEmpty())
            events << QJsonDocument::fromJson(line).object();
    return events;
}

void StopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and waits up to 3 s before killing, then waits up to 3 s more.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

const QString kPython = QStringLiteral("/usr/bin/python3");
} // namespace

ScriptedSmtpServer::ScriptedSmtpServer(const QString& mode, int lifetime)
    : m_log(m_dir.filePath(QStringLiteral("events.jsonl")))
{
    // The script gets its mode, the log path and its lifetime, and writes the port it listens on
    // as its first line of output.
    m_process.start(kPython, {QStringLiteral(QL_TEST_SOURCE_DIR "/tests/smtp_scripted.py"), mode, m_log,
                              QString::number(lifetime)});
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    // Waits up to 10 s for that line. If none comes, toUInt of the empty text leaves port at 0.
    while (!m_process.canReadLine() && clock.elapsed() < 10000 && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(200);
    port = quint16(m_process.readLine().trimmed().toUInt());
}

ScriptedSmtpServer::~ScriptedSmtpServer()
{
    StopProcess(m_process);
}

QList<QJsonObject> ScriptedSmtpServer::Events() const
{
    return ReadEvents(m_log);
}

QByteArrayList ScriptedSmtpServer::Lines() const
{
    QByteArrayList lines;
    for (const QJsonObject& event : Events())
        if (event.value(QStringLiteral("event")).toString() == QStringLiteral("line"))
            lines << event.value(QStringLiteral("data")).toString().toLatin1();
    return lines;
}

int ScriptedSmtpServer::Connections() const
{
    int n = 0;
    for (const QJsonObject& event : Events())
        if (event.value(QStringLiteral("event")).toString() == QStringLiteral("connect"))
            ++n;
    return n;
}

bool ScriptedSmtpServer::WaitClosed(int count, int ms) const
{
    // Rereads the log on each poll until at least count "close" events are there, or ms runs out.
    return QTest::qWaitFor([&] {
        int closed = 0;
        for (const QJsonObject& event : Events())
            if (event.value(QStringLiteral("event")).toString() == QStringLiteral("close"))
                ++closed;
        return closed >= count;
    }, ms);
}

RealSmtpServer::RealSmtpServer(int lifetime)
    : m_log(m_dir.filePath(QStringLiteral("events.jsonl")))
{
    // A free port: the system picks one, which is given back at once for
    // the server to take.
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return;
        // The probe server closes at the end of this block and frees the port for aiosmtpd to
        // bind.
        port = probe.serverPort();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // PYTHONPATH points at the tests folder so that "-c smtp_capture.Capture" can load the capture
    // handler from there.
    environment.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(QL_TEST_SOURCE_DIR "/tests"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // coreutils' timeout ends the server after `lifetime` seconds whatever
    // happens to the test.
    m_process.start(QStringLiteral("/usr/bin/timeout"),
                    {QString::number(lifetime), kPython, QStringLiteral("-m"), QStringLiteral("aiosmtpd"),
                     QStringLiteral("-n"), QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port),
                     QStringLiteral("-c"), QStringLiteral("smtp_capture.Capture"), m_log});
    if (!m_process.waitForStarted(5000))
        return;
    // Listening once a connection gets its greeting.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000 && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        // The server counts as listening once a connection reads a line starting with "220"; the
        // probe then sends QUIT so its session ends.
        if (socket.waitForConnected(500) && socket.waitForReadyRead(2000) && socket.readLine().startsWith("220")) {
            socket.write("QUIT\r\n");
            socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(1000);
            m_started = true;
            break;
        }
        QTest::qWait(100);
    }
    // The probe's QUIT is no part of what the test looks at.
    WaitFor(QStringLiteral("QUIT"), 2000);
    QFile::remove(m_log);
}

RealSmtpServer::~RealSmtpServer()
{
    StopProcess(m_process);
}

QList<QJsonObject> RealSmtpServer::Events() const
{
    return ReadEvents(m_log);
}

QList<QJsonObject> RealSmtpServer::Messages() const
{
    QList<QJsonObject> messages;
    for (const QJsonObject& event : Events())
        if (event.value(QStringLiteral("event")).toString() == QStringLiteral("DATA"))
            messages << event;
    return messages;
}

bool RealSmtpServer::WaitFor(const QString& event, int ms) const
{
    return QTest::qWaitFor([&] {
        for (const QJsonObject& e : Events())
            if (e.value(QStringLiteral("event")).toString() == event)
                return true;
        return false;
    }, ms);
}

int OpenDescriptors()
{
    // Linux only: one entry in /proc/self/fd for each open descriptor of this process.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

namespace {
// A "VmXXX:   123 kB" line of /proc/self/status, in kB (-1 when missing).
qint64 StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArrayList lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
} // namespace

MemoryRise::MemoryRise()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // the peak goes back to the present size
    m_startKb = StatusKb("VmRSS:");
}

double MemoryRise::PeakMiB() const
{
    // The rise of the peak (VmHWM) over the resident size taken at construction, in MiB: a rise of
    // 10240 kB gives 10.0.
    return double(StatusKb("VmHWM:") - m_startKb) / 1024.0;
}

ModalDriver::ModalDriver(Action action)
    : m_action(std::move(action))
{
    // Polls every 10 ms for a visible modal window and gives up after 500 empty polls.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
    m_timer.start();
}

void ModalDriver::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        if (++m_tries > 500)
            m_timer.stop();
        return;
    }
    // The timer stops at the first modal found, and ran keeps the action and the title to one run.
    m_timer.stop();
    if (!ran) {
        ran = true;
        title = modal->windowTitle();
        if (m_action)
            m_action(modal);
    }
    // The action may have closed the window already; if not, a QDialog is rejected and any other
    // window is closed.
    if (modal->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void MemoryStore::ReportMessage(const StoreMessage& message)
{
    // The store speaks Windows-1252, so captions and texts are turned into QString to compare with
    // test strings.
    messages.push_back({Text::FromCp1252(message.caption), Text::FromCp1252(message.text), message.icon});
}

int MemoryStore::Count(const QString& caption) const
{
    return CountCaption(messages, caption);
}

QStringList MemoryStore::Captions() const
{
    return CaptionsOf(messages);
}

int BoxRecorder::Count(const QString& caption) const
{
    return CountCaption(boxes, caption);
}

QStringList BoxRecorder::Captions() const
{
    return CaptionsOf(boxes);
}

TempWorkDir::TempWorkDir()
    : m_previous(QDir::currentPath())
{
    // Every relative path the program uses then lands in the temporary folder; the destructor goes
    // back to the previous folder.
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        qFatal("cannot enter a temporary working folder");
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(m_previous);
}

void TempWorkDir::Write(const QString& name, const QByteArray& bytes) const
{
    const QString path = QDir(m_dir.path()).filePath(name);
    // Names may hold subfolders, which are created first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

bool MemoryStore::Run(const char* sql)
{
    char* error = nullptr;
    // On failure the SQLite message is logged and then freed; freeing a null error is harmless.
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        qWarning("fixture SQL failed: %s", error ? error : "?");
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

QByteArray MemoryStore::Scalar(const char* sql)
{
    QByteArray value;
    sqlite3_stmt* statement = nullptr;
    // Gives the first column of the first row as text: empty when the SQL does not prepare,
    // returns no row or yields NULL.
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? QByteArray(text) : QByteArray();
    }
    sqlite3_finalize(statement);
    return value;
}

QByteArray DataFileImage(const std::vector<QByteArray>& records)
{
    // Encodes records exactly as given, with no splitting or grouping, under the build's key.
    return Packer::Encode(records, QByteArray(QL_DATA_KEY));
}

QByteArray LengthHeader(quint32 length)
{
    // Same byte order as Encode: 258 gives 02 01 00 00.
    QByteArray header(4, '\0');
    for (int i = 0; i < 4; ++i)
        header[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return header;
}

Collection& Collection::Add(int id, const QString& title, const QString& text, const QStringList& keywords,
                            const QString& prefere)
{
    // creation is not among the arguments, so it keeps its default.
    FixtureJoke joke{id, title, text, prefere, keywords};
    jokes.push_back(joke);
    return *this;
}

Collection& Collection::AddMany(int firstId, int count, const QString& prefix, const QString& word,
                                const QStringList& keywords)
{
    // Titles get a three-digit counter: firstId 10, count 2 and prefix "Blague" give jokes 10 and
    // 11 titled "Blague 000" and "Blague 001".
    for (int i = 0; i < count; ++i)
        Add(firstId + i, QStringLiteral("%1 %2").arg(prefix).arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("Une histoire avec %1 numéro %2.").arg(word).arg(i), keywords);
    return *this;
}

QByteArray Collection::Sql() const
{
    // Doubles each single quote, so O'Brien becomes 'O''Brien'.
    auto quoted = [](QString text) { return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); };
    QString sql = QStringLiteral(
        "CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT, texte TEXT, prefere TEXT, creation TEXT);\n"
        "CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT);\n"
        "CREATE TABLE a_pour_mot_cle (idBlague INTEGER, idMotCle INTEGER);\n");
    // Keywords are numbered from 1 in the order they are first seen across all jokes, and the link
    // rows use the same indexOf + 1.
    QStringList keywords;
    for (const FixtureJoke& joke : jokes)
        for (const QString& keyword : joke.keywords)
            if (!keywords.contains(keyword))
                keywords << keyword;
    for (int i = 0; i < keywords.size(); ++i)
        sql += QStringLiteral("INSERT INTO mot_cle VALUES (%1, %2);\n").arg(i + 1).arg(quoted(keywords[i]));
    for (const FixtureJoke& joke : jokes) {
        sql += QStringLiteral("INSERT INTO blague VALUES (%1, %2, %3, %4, %5);\n")
                   .arg(joke.id)
                   .arg(quoted(joke.title), quoted(joke.text), quoted(joke.prefere), quoted(joke.creation));
        for (const QString& keyword : joke.keywords)
            sql += QStringLiteral("INSERT INTO a_pour_mot_cle VALUES (%1, %2);\n")
                       .arg(joke.id)
                       .arg(keywords.indexOf(keyword) + 1);
    }
    // Handed to Pack as UTF-8, so a character with no Windows-1252 form makes Install stop the
    // test.
    return sql.toUtf8();
}

void Collection::Install(const TempWorkDir& dir) const
{
    QByteArray image;
    Packer::Error error;
    // A fixture that does not pack ends the test run with the source line and message from Packer.
    if (!Packer::Pack(Sql(), QByteArray(QL_DATA_KEY), image, error))
        qFatal("fixture collection does not pack: line %d: %s", error.line, qPrintable(error.message));
    dir.Write(QStringLiteral("QuolibracLite.qlb"), image);
}

namespace {
int TraceStatement(unsigned, void* context, void* statement, void*)
{
    auto* spy = static_cast<QByteArrayList*>(context);
    // Records each statement with its bound values filled in; a null result is stored as an empty
    // entry so the order stays.
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    spy->append(QByteArray(sql ? sql : ""));
    sqlite3_free(sql);
    return 0;
}
} // namespace

SqlSpy::SqlSpy(sqlite3* db)
    : m_db(db)
{
    // The statements list is the trace context, so it gets every statement run on db until the
    // destructor turns the trace off.
    if (m_db)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, TraceStatement, &statements);
}

SqlSpy::~SqlSpy()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

QByteArray DatabaseFingerprint(sqlite3* db)
{
    QByteArray print;
    // Each query gives one line, or "(failed)" when it does not run. A NULL in any concatenated
    // column makes that row NULL, which group_concat leaves out.
    const char* queries[] = {
        "SELECT group_concat(type || name || sql, '|') FROM sqlite_master",
        "SELECT group_concat(idBlague || titre || texte || prefere || creation, '|') FROM blague",
        "SELECT group_concat(idMotCle || nom, '|') FROM mot_cle",
        "SELECT group_concat(idBlague || '-' || idMotCle, '|') FROM a_pour_mot_cle",
    };
    for (const char* query : queries) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            print += QByteArray(text ? text : "") + '\n';
        } else {
            print += QByteArray("(failed)\n");
        }
        sqlite3_finalize(statement);
    }
    return print;
}

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

bool DropFileAccessOverride()
{
    // A process not running as root has nothing to drop and reports success.
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Clearing both the effective and permitted bits means the process cannot raise these
    // capabilities again. Capability 33, for instance, would be bit 1 of data[1].
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

MainWindow::MainWindow(const Collection& collection, const QByteArray& ini, BoxAnswer answer)
    : boxes(answer)
{
    collection.Install(dir);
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
    // prepare runs after the collection and ini are written and before the dialog starts, so it
    // can add or change files first.
    prepare(dir);
    Start();
}

MainWindow::MainWindow(Data data)
{
    // Any other Data value starts with no data file in the folder.
    if (data == Data::Starter
        && !QFile::copy(QStringLiteral(QL_TEST_DATA_FILE), dir.Path() + QStringLiteral("/QuolibracLite.qlb")))
        qFatal("cannot install the starter collection");
    Start();
}

void MainWindow::Start()
{
    // OnInitDialog runs before show, and the test stops if the window never appears.
    dlg.OnInitDialog();
    dlg.show();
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
    // QVERIFY2 returns from this function on failure, so nothing further runs when the category is
    // missing.
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not send activated, so the signal is emitted by hand to reach the
    // dialog's handler.
    emit combo->activated(index); // what a choice in the drop-down sends
}

void MainWindow::Select(const QString& title)
{
    const int row = List()->FindString(title);
    QVERIFY2(row >= 0, qPrintable(title));
    // Clicks the centre of the row's rectangle in the list's viewport.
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
    // The first action whose text matches exactly, or null when none does.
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
    // characterCount counts the closing paragraph separator as well, and the - 1 leaves it out.
    const int end = view->document()->characterCount() - 1;
    for (int position = 0; position < end; ++position) {
        cursor.setPosition(position + 1); // the format of the character before
        const QTextCharFormat format = cursor.charFormat();
        // A character is marked only when it is bold or heavier and pure red.
        if (format.fontWeight() >= QFont::Bold && format.foreground().color() == QColor(255, 0, 0))
            marked << position;
    }
    return marked;
}
