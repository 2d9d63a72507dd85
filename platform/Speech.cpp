#include "platform/Speech.h"

#include <QTextToSpeech>

namespace Platform {

namespace {

class QtSpeechEngine : public Share::SpeechEngine {
public:
    QtSpeechEngine()
    {
        // The first engine Qt finds (on Debian, speech-dispatcher), if any.
        if (QTextToSpeech::availableEngines().isEmpty())
            return;
        m_speech = std::make_unique<QTextToSpeech>();
        QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
                         [this](QTextToSpeech::State state) {
                             if (stateChanged)
                                 stateChanged(Convert(state));
                         });
    }

    bool Loaded() const override { return m_speech && m_speech->state() != QTextToSpeech::Error; }
    QList<QLocale> Locales() const override { return m_speech ? m_speech->availableLocales() : QList<QLocale>(); }
    void SetLocale(const QLocale& locale) override
    {
        if (m_speech)
            m_speech->setLocale(locale);
    }
    void Say(const QString& text) override
    {
        if (m_speech)
            m_speech->say(text);
    }
    void Stop() override
    {
        if (m_speech)
            m_speech->stop();
    }
    State CurrentState() const override { return m_speech ? Convert(m_speech->state()) : State::Error; }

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

    std::unique_ptr<QTextToSpeech> m_speech;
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
