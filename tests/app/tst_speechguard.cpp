// Reading aloud never holds the program: the voice search and the start of
// speaking have time limits, a failed reading says why, and an engine that
// blocks for ever in any of its calls (made, listing its voices, saying,
// stopping, destroyed) never keeps the window or the closing waiting beyond
// a short bound; a termination request still ends the window loop.
#include "tests/ui/MainWindowFixture.h"

#include "app/JokeApp.h"
#include "platform/Speech.h"
#include "settings/ProfileFile.h"
#include "share/JokeReader.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>

using State = Share::SpeechEngine::State;
using Availability = Share::CJokeReader::Availability;

namespace {

const QString kTitle = QStringLiteral("Chez le docteur");
const QString kOtherTitle = QStringLiteral("Le facteur");
const QString kCategory = QStringLiteral("Santé");
const QString kSearching = QStringLiteral("Recherche d'une voix française…");
const QString kNoAnswer = QStringLiteral(
    "Lecture à voix haute impossible : la synthèse vocale ne répond pas (vérifiez que speech-dispatcher fonctionne)");
const QString kRetry = QStringLiteral("La synthèse vocale n'a pas répondu : Ctrl+L pour réessayer");

// What the user-interface thread may spend on one step with a blocked
// engine: the engine's own bound and some slack for a loaded machine.
constexpr int kStepBoundMs = Platform::kSpeechWaitMs + 700;

Collection Jokes()
{
    Collection c;
    c.Add(1, kTitle, QStringLiteral("— Docteur, j’ai mal partout.\n— Où ça ?"), {kCategory});
    c.Add(2, kOtherTitle, QStringLiteral("Il sonne toujours deux fois."), {kCategory});
    return c;
}

// Short limits for the length of a test, the usual ones again after it.
class ShortSpeechLimits {
public:
    explicit ShortSpeechLimits(const Share::SpeechTimeLimits& limits)
        : m_saved(Share::SpeechLimits())
    {
        Share::SpeechLimits() = limits;
    }
    ~ShortSpeechLimits() { Share::SpeechLimits() = m_saved; }
    ShortSpeechLimits(const ShortSpeechLimits&) = delete;
    ShortSpeechLimits& operator=(const ShortSpeechLimits&) = delete;

private:
    Share::SpeechTimeLimits m_saved;
};

QAction* Listen(MainWindow& w)
{
    return w.Command(QStringLiteral("Écouter la blague"));
}

void CtrlL(MainWindow& w)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w.dlg;
    QTest::keyClick(target, Qt::Key_L, Qt::ControlModifier);
}

// Where a blocking backend blocks.
enum class Block { Nowhere,
                   Create,
                   ListVoices,
                   Say,
                   Stop,
                   Destroy };

// Holds the speech thread until opened (maybe never). Shared with the
// backend, so that it outlives an abandoned thread waiting on it.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// A backend with a French voice that speaks at once, except that it blocks
// in the chosen call until its gate opens.
class BlockingBackend : public Platform::SpeechBackend {
public:
    BlockingBackend(Block at, std::shared_ptr<Gate> gate)
        : m_at(at)
        , m_gate(std::move(gate))
    {
    }
    ~BlockingBackend() override
    {
        if (m_at == Block::Destroy)
            m_gate->Wait();
    }
    QList<QLocale> Locales() override
    {
        if (m_at == Block::ListVoices)
            m_gate->Wait();
        return {QLocale(QLocale::French, QLocale::France)};
    }
    void SetLocale(const QLocale&) override { }
    void Say(const QString&) override
    {
        if (m_at == Block::Say)
            m_gate->Wait();
        if (stateChanged)
            stateChanged(State::Speaking);
    }
    void Stop() override
    {
        if (m_at == Block::Stop)
            m_gate->Wait();
        if (stateChanged)
            stateChanged(State::Ready);
    }

private:
    Block m_at;
    std::shared_ptr<Gate> m_gate;
};

Platform::SpeechBackendMaker BlockingMaker(Block at, std::shared_ptr<Gate> gate)
{
    return [at, gate]() -> std::unique_ptr<Platform::SpeechBackend> {
        if (at == Block::Create)
            gate->Wait();
        return std::make_unique<BlockingBackend>(at, gate);
    };
}

// Runs `step` and fails the test when it held the thread longer than `bound`.
#define BOUNDED(what, bound, step)                                                                                         \
    do {                                                                                                                   \
        QElapsedTimer clock_;                                                                                              \
        clock_.start();                                                                                                    \
        step;                                                                                                              \
        QVERIFY2(clock_.elapsed() < (bound), qPrintable(QStringLiteral("%1 took %2 ms").arg(what).arg(clock_.elapsed()))); \
    } while (false)

} // namespace

class TestSpeechGuard : public QObject {
    Q_OBJECT
private slots:
    void voiceSearchRunsOutThenRetries()
    {
        ShortSpeechLimits limits({200, 5000, 5000, 200, 300});
        FakeSpeech speech;
        speech.startAtOnce = false; // the engine does not answer
        Share::CJokeReader reader([] { return Platform::Speech()(); });
        int changes = 0;
        reader.availabilityChanged = [&] { ++changes; };
        QCOMPARE(reader.UnavailableReason(), kSearching);
        QTRY_COMPARE(int(reader.Check()), int(Availability::NoAnswer));
        QCOMPARE(reader.UnavailableReason(), kNoAnswer);
        QVERIFY(!reader.CanRead());
        reader.Read(kTitle, QStringLiteral("Texte."));
        QCOMPARE(speech.made, 1); // no new search before the delay
        // After the delay a press tries again, with a new engine.
        QTRY_VERIFY(reader.CanRead());
        QCOMPARE(reader.UnavailableReason(), kRetry);
        QCOMPARE(changes, 2);
        reader.Read(kTitle, QStringLiteral("Texte."));
        QVERIFY(!reader.Reading());
        QCOMPARE(speech.made, 2);
        QCOMPARE(int(reader.Check()), int(Availability::Unknown));
        QVERIFY(!reader.CanRead());
        QCOMPARE(changes, 3);
        speech.Started(); // this one answers
        QCOMPARE(int(reader.Check()), int(Availability::Available));
        reader.Read(kTitle, QStringLiteral("Texte."));
        QCOMPARE(speech.said, QStringList{kTitle});
        // Answered: the limit of the search no longer runs.
        QTest::qWait(400);
        QCOMPARE(int(reader.Check()), int(Availability::Available));
    }

    void lateAnswerIsTaken()
    {
        // An engine slower than the limit still gives its voice when it
        // answers.
        ShortSpeechLimits limits({100, 5000, 5000, 200, 60000});
        FakeSpeech speech;
        speech.startAtOnce = false;
        Share::CJokeReader reader([] { return Platform::Speech()(); });
        QTRY_COMPARE(int(reader.Check()), int(Availability::NoAnswer));
        speech.Started();
        QCOMPARE(int(reader.Check()), int(Availability::Available));
        QVERIFY(reader.CanRead());
        QCOMPARE(speech.asked, QList<QLocale>{QLocale(QLocale::French, QLocale::France)});
    }

    void failedReading_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason"); // empty: read on
        QTest::newRow("reports an error") << QStringLiteral("error") << kTitle << Share::kNoAudioError;
        QTest::newRow("never starts speaking") << QStringLiteral("silent") << kTitle << Share::kNoAudioSilent;
        QTest::newRow("starts, never ends") << QStringLiteral("endless") << kTitle << Share::kNoAudioSilent;
        QTest::newRow("starts and ends in time") << QStringLiteral("in time") << kTitle << QString();
        QTest::newRow("a long part is given its time") << QStringLiteral("endless") << QString(100, QLatin1Char('a'))
                                                       << QString();
    }
    void failedReading()
    {
        QFETCH(QString, engine);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        // 300 ms to start; 400 ms and 10 ms a character to end.
        ShortSpeechLimits limits({5000, 300, 400, 10, 5000});
        FakeSpeech speech;
        speech.autoSpeak = false;
        Share::CJokeReader reader([] { return Platform::Speech()(); });
        QList<bool> reading;
        QStringList failures;
        reader.readingChanged = [&](bool now) { reading << now; };
        reader.failed = [&](const QString& why) {
            QVERIFY(!reader.Reading()); // told after the reading ended
            failures << why;
        };
        reader.Read(title, QStringLiteral("— Oui ?\n— Non."));
        if (engine == QLatin1String("error")) {
            speech.Emit(State::Speaking);
            speech.Emit(State::Error);
        } else if (engine == QLatin1String("endless")) {
            speech.Emit(State::Speaking);
        } else if (engine == QLatin1String("in time")) {
            QTest::qWait(150);
            speech.Emit(State::Speaking);
            QTest::qWait(300);
            speech.Emit(State::Ready); // the title said: the pause runs
        }
        QTest::qWait(800); // past the limits of a short part
        if (reason.isEmpty()) {
            QVERIFY(failures.isEmpty());
            QVERIFY(reader.Reading());
            QCOMPARE(speech.stops, 0);
            return;
        }
        QCOMPARE(failures, QStringList{reason});
        QCOMPARE(reading, (QList<bool>{true, false}));
        QCOMPARE(speech.stops, 1); // the engine drops what it was given
        // Nothing more is said, and a late end of the part changes nothing.
        speech.Emit(State::Ready);
        QTest::qWait(800);
        QCOMPARE(speech.said, QStringList{title});
        QCOMPARE(failures.size(), 1);
    }

    void failureShownInTheWindow()
    {
        ShortSpeechLimits limits({5000, 300, 5000, 200, 5000});
        MainWindow w(Jokes());
        w.speech.autoSpeak = false; // nothing is heard
        w.Show(kCategory, kTitle);
        QAction* listen = Listen(w);
        const QString usual = listen->toolTip();
        w.View()->setFocus();
        CtrlL(w);
        QVERIFY(listen->isChecked());
        QTRY_VERIFY(!listen->isChecked());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), Share::kNoAudioSilent);
        QCOMPARE(listen->toolTip(), Share::kNoAudioSilent);
        QVERIFY(listen->isEnabled()); // a later press tries again
        QVERIFY(w.boxes.boxes.empty());
        // The next reading starts: the usual tooltip is back.
        CtrlL(w);
        QVERIFY(listen->isChecked());
        QCOMPARE(listen->toolTip(), usual);
        w.speech.Emit(State::Speaking);
        QTest::qWait(500);
        QVERIFY(listen->isChecked());
    }

    void voiceSearchRunsOutInTheWindow()
    {
        ShortSpeechLimits limits({200, 5000, 5000, 200, 300});
        MainWindow w(Jokes());
        w.speech.startAtOnce = false;
        w.Show(kCategory, kTitle);
        QAction* listen = Listen(w);
        QCOMPARE(listen->toolTip(), kSearching);
        QTRY_COMPARE(listen->toolTip(), kNoAnswer);
        QVERIFY(!listen->isEnabled());
        QTRY_VERIFY(listen->isEnabled());
        QCOMPARE(listen->toolTip(), kRetry);
        w.View()->setFocus();
        CtrlL(w);
        QCOMPARE(w.speech.made, 2);
        QVERIFY(!listen->isEnabled());
        QVERIFY(!listen->isChecked());
        QCOMPARE(listen->toolTip(), kSearching);
        w.speech.Started();
        QVERIFY(listen->isEnabled());
        CtrlL(w);
        QCOMPARE(w.speech.said, QStringList{kTitle});
    }

    void blockedEngineNeverHoldsTheWindow_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("release"); // the blocked call returns once all is over
        QTest::addColumn<int>("abandoned");
        QTest::newRow("answering engine") << int(Block::Nowhere) << true << 0;
        // Never answers: the search runs out, a retry makes a second engine.
        QTest::newRow("blocked being made") << int(Block::Create) << true << 2;
        QTest::newRow("blocked listing its voices") << int(Block::ListVoices) << true << 2;
        QTest::newRow("blocked saying") << int(Block::Say) << true << 1;
        QTest::newRow("blocked stopping") << int(Block::Stop) << true << 1;
        QTest::newRow("blocked being destroyed") << int(Block::Destroy) << true << 1;
        // Left blocked until the test program ends, which must not wait.
        QTest::newRow("blocked for ever") << int(Block::Create) << false << 2;
    }
    void blockedEngineNeverHoldsTheWindow()
    {
        QFETCH(int, at);
        QFETCH(bool, release);
        QFETCH(int, abandoned);
        const Block block = Block(at);
        ShortSpeechLimits limits({400, 300, 5000, 200, 200});
        const auto gate = std::make_shared<Gate>();
        auto w = std::make_unique<MainWindow>(Jokes());
        std::optional<ScopedFake<Platform::SpeechSeam>> engine;
        engine.emplace(Platform::Speech(), [block, gate] {
            return Platform::MakeThreadedSpeechEngine(BlockingMaker(block, gate));
        });
        const int abandonedBefore = Platform::AbandonedSpeechThreads();
        QAction* listen = Listen(*w);

        BOUNDED("first joke and the engine made", kStepBoundMs, w->Show(kCategory, kTitle));
        w->View()->setFocus();
        if (block == Block::Create || block == Block::ListVoices) {
            QTRY_COMPARE(listen->toolTip(), kNoAnswer);
            QVERIFY(!listen->isEnabled());
            QTRY_VERIFY(listen->isEnabled());
            // Another try: the blocked engine is given up within the bound.
            BOUNDED("a new voice search", kStepBoundMs, CtrlL(*w));
            QCOMPARE(listen->toolTip(), kSearching);
        } else {
            QTRY_VERIFY(listen->isEnabled());
            BOUNDED("a reading started", kStepBoundMs, CtrlL(*w));
            QVERIFY(listen->isChecked());
            if (block == Block::Say) {
                // Nothing is said: the reading ends with its reason.
                QTRY_VERIFY(!listen->isChecked());
                QCOMPARE(QToolTip::text(), Share::kNoAudioSilent);
            } else {
                QTest::qWait(500); // past the limit: it did start speaking
                QVERIFY(listen->isChecked());
                BOUNDED("a reading stopped", kStepBoundMs, CtrlL(*w));
                QVERIFY(!listen->isChecked());
                BOUNDED("a reading started again", kStepBoundMs, CtrlL(*w));
            }
        }
        BOUNDED("another joke", kStepBoundMs, w->Select(kOtherTitle));
        QVERIFY(!listen->isChecked());
        BOUNDED("the window closed", kStepBoundMs, w->dlg.OnCancel());
        QVERIFY(!w->dlg.isVisible());
        engine.reset();
        BOUNDED("the window destroyed", kStepBoundMs, w.reset());
        QCOMPARE(Platform::AbandonedSpeechThreads() - abandonedBefore, abandoned);
        if (release) {
            // The abandoned threads go on: whatever they answer now goes
            // nowhere, and they end.
            gate->Open();
            QTest::qWait(300);
        }
    }

    void failingAudioOutput()
    {
        // The real engine, with a dispatcher whose audio output cannot be
        // opened: the reading ends with its reason, and the window closes
        // at once with its settings written.
        PrivateSpeechDispatcher dispatcher(PrivateSpeechDispatcher::Audio::Failing);
        if (!dispatcher.installed)
            QSKIP("speech-dispatcher is not installed");
        QVERIFY2(dispatcher.ready, qPrintable(dispatcher.Log()));
        // Quicker than the usual limits; still far more than a voice takes
        // to start and say the title.
        ShortSpeechLimits limits({30000, 3000, 2000, 100, 5000});
        qputenv("SPEECHD_ADDRESS", dispatcher.Address().toLocal8Bit());
        auto w = std::make_unique<MainWindow>(Jokes());
        std::optional<ScopedFake<Platform::SpeechSeam>> engine;
        engine.emplace(Platform::Speech(), [] { return Platform::MakeQtSpeechEngine(); });
        w->Type(QStringLiteral("docteur"));
        w->Select(kTitle);
        QAction* listen = Listen(*w);
        QTRY_VERIFY_WITH_TIMEOUT(listen->isEnabled(), 30000);
        qunsetenv("SPEECHD_ADDRESS");
        w->View()->setFocus();
        CtrlL(*w);
        QVERIFY(listen->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!listen->isChecked(), 15000);
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("Aucune sortie audio disponible : ")),
                 qPrintable(QToolTip::text()));
        QCOMPARE(listen->toolTip(), QToolTip::text());
        QVERIFY(w->boxes.boxes.empty());
        QElapsedTimer clock;
        clock.start();
        w->dlg.OnCancel();
        char value[64];
        Profile::ReadString("General", "LastSearch", "", value, sizeof value,
                            w->dir.Path() + QStringLiteral("/QuolibracLite.ini"));
        QCOMPARE(QByteArray(value), QByteArray("docteur"));
        engine.reset();
        w.reset();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void terminationWithABlockedEngine_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationWithABlockedEngine()
    {
        QFETCH(int, signal);
        BoxRecorder boxes;
        TempWorkDir dir;
        Jokes().Install(dir);
        const auto gate = std::make_shared<Gate>(); // never opened
        const ScopedFake<Platform::SpeechSeam> engine(Platform::Speech(), [gate] {
            return Platform::MakeThreadedSpeechEngine(BlockingMaker(Block::ListVoices, gate));
        });
        bool shown = false;
        QElapsedTimer clock;
        QTimer::singleShot(100, [&] {
            CMainDlg* dlg = RunningWindow();
            if (!dlg)
                return;
            auto* combo = static_cast<QComboBox*>(dlg->GetDlgItem(IDC_CATEGORY));
            combo->setCurrentIndex(combo->findText(kCategory));
            emit combo->activated(combo->currentIndex());
            auto* list = static_cast<CSortedListBox*>(dlg->GetDlgItem(IDC_RESULT_LIST));
            const int row = list->FindString(kTitle);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(row).center());
            dlg->m_editSearch->setText(QStringLiteral("docteur"));
            shown = true;
            clock.start();
            std::raise(signal);
        });
        // A window still open after 10 s fails the test, closed.
        const WindowWatchdog watchdog(10000);
        const int abandonedBefore = Platform::AbandonedSpeechThreads();
        CJokeApp app;
        QVERIFY(!app.InitInstance());
        QVERIFY(shown);
        QVERIFY2(clock.elapsed() < kStepBoundMs + 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!watchdog.Fired());
        QCOMPARE(Platform::AbandonedSpeechThreads() - abandonedBefore, 1);
        char value[64];
        Profile::ReadString("General", "LastSearch", "", value, sizeof value,
                            dir.Path() + QStringLiteral("/QuolibracLite.ini"));
        QCOMPARE(QByteArray(value), QByteArray("docteur"));
        QVERIFY(boxes.boxes.empty());
    }
};

QTEST_MAIN(TestSpeechGuard)
#include "tst_speechguard.moc"
