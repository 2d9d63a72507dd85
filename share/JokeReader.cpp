/*
 * Reads a joke aloud by handing its parts, one at a time, to a speech engine that the reader makes
 * itself, with pauses timed by the reader between parts. The constructor wires four single-shot
 * timers and starts an engine. The engine's answer picks a French locale and sets the
 * availability, and a generation counter ignores answers from engines that have since been
 * replaced. Read builds the parts and calls SayNext, which either waits on the pause timer or
 * hands a part to Say. OnState then moves on when the engine returns to Ready after Speaking. Stop
 * and Fail reset the shared state (parts, index, flags) and report through the callbacks.
 */
#include "share/JokeReader.h"

#include <limits>

namespace Share {

SpeechTimeLimits& SpeechLimits()
{
    // A function-local static, built on first call: every reader shares this one set, and the
    // returned reference lets callers change the limits.
    static SpeechTimeLimits limits;
    return limits;
}

const QString kNoAudioSilent = QStringLiteral(
    "Aucune sortie audio disponible : la synthèse vocale ne se fait pas entendre. Vérifiez que le son "
    "de la session fonctionne (PulseAudio ou PipeWire) et la sortie audio de speech-dispatcher.");
const QString kNoAudioError = QStringLiteral(
    "Aucune sortie audio disponible : la synthèse vocale a signalé une erreur. Vérifiez que le son "
    "de la session fonctionne (PulseAudio ou PipeWire) et la sortie audio de speech-dispatcher.");

CJokeReader::CJokeReader(EngineMaker make)
    : m_make(std::move(make))
{
    m_pause.setSingleShot(true);
    // A pause never shorter than asked (a coarse timer may end it early).
    m_pause.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_pause, &QTimer::timeout, [this] {
        // The reading check drops a timeout that arrives after the reading ended; the
        // post-increment moves past the part, so the next Ready goes on with the part after it.
        if (m_reading && m_next < m_parts.size())
            Say(m_parts.at(m_next++).text);
    });
    m_voiceSearch.setSingleShot(true);
    QObject::connect(&m_voiceSearch, &QTimer::timeout, [this] {
        // The engine is kept: should it answer after all, its voice is
        // taken.
        m_availability = Availability::NoAnswer;
        m_retryReady = false;
        // CanRead turns true only once this retry delay ends and sets m_retryReady.
        m_retry.start(SpeechLimits().retryAfterMs);
        if (availabilityChanged)
            availabilityChanged();
    });
    m_retry.setSingleShot(true);
    QObject::connect(&m_retry, &QTimer::timeout, [this] {
        m_retryReady = true;
        if (availabilityChanged)
            availabilityChanged();
    });
    m_partWatch.setSingleShot(true);
    // Armed first for the start of speech, then re-armed for the part's end, so a part that never
    // starts or never ends fails the reading as silent.
    QObject::connect(&m_partWatch, &QTimer::timeout, [this] { Fail(kNoAudioSilent); });
    StartEngine();
}

void CJokeReader::StartEngine()
{
    // Clearing the callback first keeps the old engine from calling OnState while it is being
    // destroyed.
    if (m_engine)
        m_engine->stateChanged = nullptr;
    // An engine that did not answer is destroyed within its own bound.
    m_engine.reset();
    m_engine = m_make ? m_make() : nullptr;
    // The Start callback captures this number; when a later StartEngine bumps it, an answer from
    // the earlier engine no longer matches and is dropped.
    const int generation = ++m_generation;
    m_retryReady = false;
    m_retry.stop();
    // No maker, or a maker that returns null, gives NoEngine at once: no voice-search timer is
    // started and availabilityChanged is not called here.
    if (!m_engine) {
        m_availability = Availability::NoEngine;
        return;
    }
    m_availability = Availability::Unknown;
    // Started before Start, because Start may call back before it returns, and OnStarted must then
    // find the timer running to stop it.
    m_voiceSearch.start(SpeechLimits().voiceSearchMs);
    m_engine->Start([this, generation] {
        if (generation == m_generation)
            OnStarted();
    });
}

void CJokeReader::OnStarted()
{
    m_voiceSearch.stop();
    m_retry.stop();
    m_retryReady = false;
    if (!m_engine->Loaded()) {
        m_availability = Availability::NoEngine;
    } else {
        bool found = false;
        for (const QLocale& locale : m_engine->Locales()) {
            if (locale.language() != QLocale::French)
                continue;
            // The first French locale is kept unless a France one comes later. For example, with
            // fr_CA, fr_BE and fr_FR, fr_CA is taken, fr_BE is skipped, and fr_FR replaces it.
            if (!found || (locale.territory() == QLocale::France && m_locale.territory() != QLocale::France))
                m_locale = locale;
            found = true;
        }
        if (found) {
            m_availability = Availability::Available;
            m_engine->SetLocale(m_locale);
            // States are wired only when a French voice was found, so otherwise OnState never
            // runs.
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
        // The callback is already cleared, so any state change the engine reports from this Stop
        // cannot reach the reader being destroyed.
        if (m_reading)
            m_engine->Stop();
    }
}

bool CJokeReader::CanRead() const
{
    // NoAnswer after the retry delay counts as usable, but pressing the command then starts a new
    // search instead of reading.
    return m_availability == Availability::Available || (m_availability == Availability::NoAnswer && m_retryReady);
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
    case Availability::NoAnswer:
        if (m_retryReady)
            return QStringLiteral("La synthèse vocale n'a pas répondu : Ctrl+L pour réessayer");
        return QStringLiteral("Lecture à voix haute impossible : la synthèse vocale ne répond pas "
                              "(vérifiez que speech-dispatcher fonctionne)");
    }
    return QString();
}

void CJokeReader::Read(const QString& title, const QString& text)
{
    Stop();
    // In this case the title and text are dropped: the call only starts a new search, whose
    // availability is Unknown until the engine answers.
    if (m_availability == Availability::NoAnswer && m_retryReady) {
        StartEngine();
        if (availabilityChanged)
            availabilityChanged();
        return;
    }
    if (m_availability != Availability::Available)
        return;
    m_parts = SpeechParts(title, text);
    m_next = 0;
    // With no parts, nothing is said and readingChanged is not called.
    if (m_parts.isEmpty())
        return;
    SetReading(true);
    SayNext();
}

void CJokeReader::Stop()
{
    m_pause.stop();
    m_partWatch.stop();
    m_parts.clear();
    m_next = 0;
    if (m_saying) {
        // Cleared before the engine's Stop, so any state the engine reports from it is ignored by
        // OnState.
        m_saying = false;
        m_engine->Stop();
    }
    SetReading(false);
}

void CJokeReader::SayNext()
{
    // All parts have been said: the reading ends normally, and failed is not called.
    if (m_next >= m_parts.size()) {
        m_parts.clear();
        m_next = 0;
        SetReading(false);
        return;
    }
    const int pause = m_parts.at(m_next).pauseBeforeMs;
    if (pause > 0) {
        // m_next is not advanced here; the pause timer's handler says the part and advances it.
        m_pause.start(pause); // says the part when it ends
        return;
    }
    Say(m_parts.at(m_next++).text);
}

void CJokeReader::Say(const QString& text)
{
    m_saying = true;
    // Until Speaking arrives, a Ready left over from a stopped earlier part is not taken for the
    // end of this one.
    m_started = false;
    m_partLength = text.size();
    m_partWatch.start(SpeechLimits().speakingStartMs);
    m_engine->Say(text);
}

void CJokeReader::OnState(SpeechEngine::State state)
{
    if (!m_saying)
        return;
    switch (state) {
    case SpeechEngine::State::Speaking:
        if (!m_started) {
            m_started = true;
            const SpeechTimeLimits& limits = SpeechLimits();
            // The bound grows with the part's length. With the defaults and a 40-character part,
            // the wait is 5000 + 200 × 40 = 13000 ms, capped at int's maximum for QTimer.
            const qsizetype wait = limits.partEndMs + limits.partEndPerCharMs * m_partLength;
            m_partWatch.start(int(qMin(wait, qsizetype(std::numeric_limits<int>::max()))));
        }
        break;
    case SpeechEngine::State::Ready:
        if (!m_started)
            return; // the end of a part stopped before this one
        m_saying = false;
        m_partWatch.stop();
        SayNext();
        break;
    case SpeechEngine::State::Error:
        // An error ends the reading whether or not the part had started.
        Fail(kNoAudioError);
        break;
    }
}

void CJokeReader::Fail(const QString& reason)
{
    // Stop tells the engine to drop what it was handed, and ends the
    // reading.
    Stop();
    if (failed)
        failed(reason);
}

void CJokeReader::SetReading(bool reading)
{
    // The callback fires only on a real change, so repeated Stop calls do not report the end
    // again.
    if (m_reading == reading)
        return;
    m_reading = reading;
    if (readingChanged)
        readingChanged(reading);
}

} // namespace Share
