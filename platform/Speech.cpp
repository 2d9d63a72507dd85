#include "platform/Speech.h"

#include <QCoreApplication>
#include <QObject>
#include <QTextToSpeech>
#include <QThread>

namespace Platform {

namespace {

// Qt TextToSpeech on a thread of its own: with speech-dispatcher, making the
// engine (which may start the dispatcher) and listing its voices takes
// seconds, which the window must not wait for. Everything the engine does
// runs on that thread; its answers come back to the user-interface thread.
class QtSpeechEngine : public Share::SpeechEngine {
public:
    QtSpeechEngine()
    {
        m_thread.setObjectName(QStringLiteral("speech"));
        m_worker.moveToThread(&m_thread);
        m_thread.start();
    }

    ~QtSpeechEngine() override
    {
        // The engine goes on its own thread, then the thread ends.
        QMetaObject::invokeMethod(&m_worker, [this] { m_speech.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    void Start(std::function<void()> done) override
    {
        QMetaObject::invokeMethod(&m_worker, [this, done = std::move(done)] {
            bool loaded = false;
            QList<QLocale> locales;
            // The first engine Qt finds (on Debian, speech-dispatcher), if any.
            if (!QTextToSpeech::availableEngines().isEmpty()) {
                m_speech = std::make_unique<QTextToSpeech>();
                loaded = m_speech->state() != QTextToSpeech::Error;
                if (loaded)
                    locales = m_speech->availableLocales();
                QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, &m_worker,
                                 [this](QTextToSpeech::State state) {
                                     QMetaObject::invokeMethod(&m_receiver, [this, state] {
                                         m_state = Convert(state);
                                         if (stateChanged)
                                             stateChanged(m_state);
                                     });
                                 });
            }
            QMetaObject::invokeMethod(&m_receiver, [this, loaded, locales, done] {
                m_loaded = loaded;
                m_locales = locales;
                m_state = loaded ? State::Ready : State::Error;
                done();
            });
        });
    }

    bool Loaded() const override { return m_loaded; }
    QList<QLocale> Locales() const override { return m_locales; }
    void SetLocale(const QLocale& locale) override
    {
        OnEngine([this, locale] { m_speech->setLocale(locale); });
    }
    void Say(const QString& text) override
    {
        OnEngine([this, text] { m_speech->say(text); });
    }
    void Stop() override
    {
        OnEngine([this] { m_speech->stop(); });
    }
    State CurrentState() const override { return m_state; }

private:
    template <typename Work>
    void OnEngine(Work work)
    {
        QMetaObject::invokeMethod(&m_worker, [this, work] {
            if (m_speech)
                work();
        });
    }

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

    // Lives on the user-interface thread: what the engine's thread sends
    // back is run there, and dropped once the engine is gone.
    QObject m_receiver;
    QThread m_thread;
    QObject m_worker; // on m_thread
    std::unique_ptr<QTextToSpeech> m_speech; // made, used and destroyed on m_thread
    bool m_loaded = false;
    QList<QLocale> m_locales;
    State m_state = State::Ready;
};

} // namespace

std::unique_ptr<Share::SpeechEngine> MakeQtSpeechEngine()
{
    return std::make_unique<QtSpeechEngine>();
}

SpeechSeam& Speech()
{
    static SpeechSeam seam(MakeQtSpeechEngine);
    return seam;
}

} // namespace Platform
