// Reading a joke aloud: the parts of SpeechText said one after the other by a
// speech engine, with a silence of our own between them (the engine says one
// text at a time and has no pauses or queue of its own).
#pragma once

#include "share/SpeechText.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace Share {

// What the program needs of a speech engine. The real one is Qt
// TextToSpeech (platform/Speech.h); tests put a fake in its place.
class SpeechEngine {
public:
    enum class State { Ready,
                       Speaking,
                       Error };
    virtual ~SpeechEngine() = default;
    // Gets the engine going (a real one may take seconds to list its
    // voices) and calls `done` on the user-interface thread once Loaded and
    // Locales can answer; maybe before Start returns.
    virtual void Start(std::function<void()> done) = 0;
    // Whether an engine answered at all.
    virtual bool Loaded() const = 0;
    virtual QList<QLocale> Locales() const = 0;
    virtual void SetLocale(const QLocale& locale) = 0;
    virtual void Say(const QString& text) = 0;
    virtual void Stop() = 0;
    virtual State CurrentState() const = 0;
    // Called with each change of state, on the user-interface thread.
    std::function<void(State)> stateChanged;
};

// How long reading aloud waits for the engine. Tests shorten them
// (SpeechLimits() is the one set of limits the readers use).
struct SpeechTimeLimits {
    // The engine's start and its list of voices.
    int voiceSearchMs = 15000;
    // A part handed to the engine starts being spoken.
    int speakingStartMs = 5000;
    // A part being spoken ends (a dispatcher that cannot open its audio
    // output says it speaks, then never ends): this and a time a character,
    // three times what a voice takes.
    int partEndMs = 5000;
    int partEndPerCharMs = 200;
    // After a voice search that ran out, the command comes back for another
    // try.
    int retryAfterMs = 5000;
};
SpeechTimeLimits& SpeechLimits();

// Why a reading ended before its end, in French: nothing was heard (a part
// did not start or did not end in time), or the engine reported an error.
extern const QString kNoAudioSilent;
extern const QString kNoAudioError;

class CJokeReader {
public:
    enum class Availability { Unknown,
                              Available,
                              NoEngine,
                              NoFrenchVoice,
                              NoAnswer };
    using EngineMaker = std::function<std::unique_ptr<SpeechEngine>()>;

    // Makes an engine (null: there is none) and starts it; once it has
    // answered, picks its French voice (France's when offered, else the first
    // French locale) and calls availabilityChanged. Until then the
    // availability is Unknown; when it has not answered within the voice
    // search limit, NoAnswer (and, after the retry delay, Read makes a new
    // engine and searches again).
    explicit CJokeReader(EngineMaker make);
    ~CJokeReader();
    CJokeReader(const CJokeReader&) = delete;
    CJokeReader& operator=(const CJokeReader&) = delete;

    Availability Check() const { return m_availability; }
    // Whether the command can be used: a French voice, or another try of a
    // voice search that ran out.
    bool CanRead() const;
    // Why the command cannot be used, or what a press does when the search
    // ran out, in French (empty when a French voice is available).
    QString UnavailableReason() const;
    std::function<void()> availabilityChanged;
    // The locale asked of the engine (the C locale when none was).
    QLocale Locale() const { return m_locale; }

    // Stops what is being read, then reads the title and the text. Does
    // nothing when no French voice is available; starts a new voice search
    // when the last one ran out and the retry delay is over.
    void Read(const QString& title, const QString& text);
    void Stop();
    bool Reading() const { return m_reading; }
    // Called when the reading starts and when it ends (read through, stopped
    // or failed).
    std::function<void(bool reading)> readingChanged;
    // Called once when a reading ends on a failure (the engine's error, or a
    // part that did not start or end in time), with the reason, after
    // readingChanged(false).
    std::function<void(const QString& reason)> failed;

private:
    void StartEngine();
    void SayNext();
    void Say(const QString& text);
    void OnState(SpeechEngine::State state);
    void SetReading(bool reading);
    void OnStarted();
    void Fail(const QString& reason);

    EngineMaker m_make;
    std::unique_ptr<SpeechEngine> m_engine;
    int m_generation = 0; // of m_engine: a late answer of one replaced is dropped
    bool m_retryReady = false;
    Availability m_availability = Availability::Unknown;
    QLocale m_locale = QLocale::c();
    QList<SpeechPart> m_parts;
    int m_next = 0;
    // The part handed to the engine: its end is the engine's return to Ready
    // after it has started speaking (a late Ready of a stopped part is not).
    bool m_saying = false;
    bool m_started = false;
    bool m_reading = false;
    QTimer m_pause;
    QTimer m_voiceSearch; // the engine's answer to Start
    QTimer m_retry;       // the delay before another voice search
    QTimer m_partWatch;   // the engine's Speaking after Say, then its Ready
    qsizetype m_partLength = 0;
};

} // namespace Share
