#include "platform/Speech.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QTextToSpeech>
#include <QThread>

#include <atomic>

namespace Platform {

namespace {

std::atomic<int> g_abandoned{0};

// Qt TextToSpeech: the first engine Qt finds (on Debian, speech-dispatcher).
// With speech-dispatcher, making it may start the dispatcher and listing its
// voices takes seconds; a dispatcher that does not answer blocks any call.
class QtBackend : public SpeechBackend {
public:
    static std::unique_ptr<SpeechBackend> Make()
    {
        if (QTextToSpeech::availableEngines().isEmpty())
            return nullptr;
        auto backend = std::make_unique<QtBackend>();
        if (backend->m_speech.state() == QTextToSpeech::Error)
            return nullptr;
        return backend;
    }

    QtBackend()
    {
        QObject::connect(&m_speech, &QTextToSpeech::stateChanged, &m_speech, [this](QTextToSpeech::State state) {
            if (stateChanged)
                stateChanged(Convert(state));
        });
    }

    QList<QLocale> Locales() override { return m_speech.availableLocales(); }
    void SetLocale(const QLocale& locale) override { m_speech.setLocale(locale); }
    void Say(const QString& text) override { m_speech.say(text); }
    void Stop() override { m_speech.stop(); }

private:
    static State Convert(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            return State::Speaking;
        case QTextToSpeech::Error:
            return State::Error;
        default:
            return State::Ready; // Ready, and Paused, which the program never asks for
        }
    }

    QTextToSpeech m_speech;
};

// What the engine and its thread share. The thread may outlive the engine
// (abandoned while blocked in the speech service), so it holds this and
// never the engine itself.
struct Link {
    QMutex mutex;
    // On the user-interface thread; null once the engine is gone.
    QObject* receiver = nullptr;
    // Made, used and destroyed on the speech thread only.
    std::unique_ptr<SpeechBackend> backend;

    // Runs `answer` on the user-interface thread, unless the engine is gone
    // (its receiver deleted: what was posted to it is dropped with it).
    template <typename Answer>
    void Send(Answer answer)
    {
        QMutexLocker lock(&mutex);
        if (receiver)
            QMetaObject::invokeMethod(receiver, std::move(answer));
    }
};

// Everything the backend does runs on the speech thread; its answers come
// back to the user-interface thread, which only ever posts work to it.
class ThreadedSpeechEngine : public Share::SpeechEngine {
public:
    explicit ThreadedSpeechEngine(SpeechBackendMaker make)
        : m_make(std::move(make))
        , m_link(std::make_shared<Link>())
        , m_receiver(std::make_unique<QObject>())
        , m_thread(new QThread)
        , m_worker(new QObject)
    {
        m_link->receiver = m_receiver.get();
        m_thread->setObjectName(QStringLiteral("speech"));
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }

    ~ThreadedSpeechEngine() override
    {
        {
            QMutexLocker lock(&m_link->mutex);
            m_link->receiver = nullptr;
        }
        m_receiver.reset();
        // The backend is destroyed on its own thread, then the thread ends;
        // both behind whatever it is doing now.
        auto destroyed = std::make_shared<QSemaphore>();
        QThread* thread = m_thread;
        QMetaObject::invokeMethod(m_worker, [link = m_link, destroyed, thread] {
            link->backend.reset();
            destroyed->release();
            thread->quit();
        });
        QDeadlineTimer deadline(kSpeechWaitMs);
        if (destroyed->tryAcquire(1, int(deadline.remainingTime())) && m_thread->wait(deadline)) {
            delete m_worker;
            delete m_thread;
            return;
        }
        // Blocked in the speech service: the thread, its worker and the
        // backend are left to it. Deleting a running QThread would abort
        // the program; joining it could wait for ever.
        ++g_abandoned;
    }

    void Start(std::function<void()> done) override
    {
        QMetaObject::invokeMethod(m_worker, [link = m_link, make = m_make, self = this, done = std::move(done)] {
            link->backend = make ? make() : nullptr;
            const bool loaded = link->backend != nullptr;
            QList<QLocale> locales;
            if (loaded) {
                link->backend->stateChanged = [link, self](State state) {
                    link->Send([self, state] {
                        self->m_state = state;
                        if (self->stateChanged)
                            self->stateChanged(state);
                    });
                };
                locales = link->backend->Locales();
            }
            link->Send([self, loaded, locales, done] {
                self->m_loaded = loaded;
                self->m_locales = locales;
                self->m_state = loaded ? State::Ready : State::Error;
                done();
            });
        });
    }

    bool Loaded() const override { return m_loaded; }
    QList<QLocale> Locales() const override { return m_locales; }
    void SetLocale(const QLocale& locale) override
    {
        OnThread([locale](SpeechBackend& backend) { backend.SetLocale(locale); });
    }
    void Say(const QString& text) override
    {
        OnThread([text](SpeechBackend& backend) { backend.Say(text); });
    }
    void Stop() override
    {
        OnThread([](SpeechBackend& backend) { backend.Stop(); });
    }
    State CurrentState() const override { return m_state; }

private:
    // Posts the work and returns at once.
    template <typename Work>
    void OnThread(Work work)
    {
        QMetaObject::invokeMethod(m_worker, [link = m_link, work] {
            if (link->backend)
                work(*link->backend);
        });
    }

    SpeechBackendMaker m_make;
    std::shared_ptr<Link> m_link;
    std::unique_ptr<QObject> m_receiver; // on the user-interface thread
    QThread* m_thread;                   // owned, unless abandoned
    QObject* m_worker;                   // on m_thread; owned, unless abandoned
    bool m_loaded = false;
    QList<QLocale> m_locales;
    State m_state = State::Ready;
};

} // namespace

std::unique_ptr<Share::SpeechEngine> MakeThreadedSpeechEngine(SpeechBackendMaker make)
{
    return std::make_unique<ThreadedSpeechEngine>(std::move(make));
}

std::unique_ptr<Share::SpeechEngine> MakeQtSpeechEngine()
{
    return MakeThreadedSpeechEngine(&QtBackend::Make);
}

int AbandonedSpeechThreads()
{
    return g_abandoned.load();
}

SpeechSeam& Speech()
{
    static SpeechSeam seam(MakeQtSpeechEngine);
    return seam;
}

} // namespace Platform
