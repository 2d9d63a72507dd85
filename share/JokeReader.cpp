#include "share/JokeReader.h"

namespace Share {

CJokeReader::CJokeReader(std::unique_ptr<SpeechEngine> engine)
    : m_engine(std::move(engine))
{
    m_pause.setSingleShot(true);
    // A pause never shorter than asked (a coarse timer may end it early).
    m_pause.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_pause, &QTimer::timeout, [this] {
        if (m_reading && m_next < m_parts.size()) {
            m_saying = true;
            m_started = false;
            m_engine->Say(m_parts.at(m_next++).text);
        }
    });
    if (!m_engine) {
        m_availability = Availability::NoEngine;
        return;
    }
    m_engine->Start([this] { OnStarted(); });
}

void CJokeReader::OnStarted()
{
    if (!m_engine->Loaded()) {
        m_availability = Availability::NoEngine;
    } else {
        bool found = false;
        for (const QLocale& locale : m_engine->Locales()) {
            if (locale.language() != QLocale::French)
                continue;
            if (!found || (locale.territory() == QLocale::France && m_locale.territory() != QLocale::France))
                m_locale = locale;
            found = true;
        }
        if (found) {
            m_availability = Availability::Available;
            m_engine->SetLocale(m_locale);
            m_engine->stateChanged = [this](SpeechEngine::State state) { OnState(state); };
        } else {
            m_availability = Availability::NoFrenchVoice;
        }
    }
    if (availabilityChanged)
        availabilityChanged();
}

CJokeReader::~CJokeReader()
{
    if (m_engine) {
        m_engine->stateChanged = nullptr;
        if (m_reading)
            m_engine->Stop();
    }
}

QString CJokeReader::UnavailableReason() const
{
    switch (m_availability) {
    case Availability::Available:
        return QString();
    case Availability::Unknown:
        return QStringLiteral("Recherche d'une voix française…");
    case Availability::NoEngine:
        return QStringLiteral("Lecture à voix haute impossible : aucun moteur de synthèse vocale "
                              "(installez speech-dispatcher)");
    case Availability::NoFrenchVoice:
        return QStringLiteral("Lecture à voix haute impossible : aucune voix française "
                              "(installez espeak-ng)");
    }
    return QString();
}

void CJokeReader::Read(const QString& title, const QString& text)
{
    Stop();
    if (m_availability != Availability::Available)
        return;
    m_parts = SpeechParts(title, text);
    m_next = 0;
    if (m_parts.isEmpty())
        return;
    SetReading(true);
    SayNext();
}

void CJokeReader::Stop()
{
    m_pause.stop();
    m_parts.clear();
    m_next = 0;
    if (m_saying) {
        m_saying = false;
        m_engine->Stop();
    }
    SetReading(false);
}

void CJokeReader::SayNext()
{
    if (m_next >= m_parts.size()) {
        m_parts.clear();
        m_next = 0;
        SetReading(false);
        return;
    }
    const int pause = m_parts.at(m_next).pauseBeforeMs;
    if (pause > 0) {
        m_pause.start(pause); // says the part when it ends
        return;
    }
    m_saying = true;
    m_started = false;
    m_engine->Say(m_parts.at(m_next++).text);
}

void CJokeReader::OnState(SpeechEngine::State state)
{
    if (!m_saying)
        return;
    switch (state) {
    case SpeechEngine::State::Speaking:
        m_started = true;
        break;
    case SpeechEngine::State::Ready:
        if (!m_started)
            return; // the end of a part stopped before this one
        m_saying = false;
        SayNext();
        break;
    case SpeechEngine::State::Error:
        m_saying = false;
        m_pause.stop();
        m_parts.clear();
        m_next = 0;
        SetReading(false);
        break;
    }
}

void CJokeReader::SetReading(bool reading)
{
    if (m_reading == reading)
        return;
    m_reading = reading;
    if (readingChanged)
        readingChanged(reading);
}

} // namespace Share
