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
    enum class State { Ready, Speaking, Error };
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

class CJokeReader {
public:
    enum class Availability { Unknown, Available, NoEngine, NoFrenchVoice };

    // Takes the engine (null: there is none) and starts it; once it has
    // answered, picks its French voice (France's when offered, else the first
    // French locale) and calls availabilityChanged. Until then the
    // availability is Unknown.
    explicit CJokeReader(std::unique_ptr<SpeechEngine> engine);
    ~CJokeReader();
    CJokeReader(const CJokeReader&) = delete;
    CJokeReader& operator=(const CJokeReader&) = delete;

    Availability Check() const { return m_availability; }
    // Why the command cannot be used, in French (empty when it can).
    QString UnavailableReason() const;
    std::function<void()> availabilityChanged;
    // The locale asked of the engine (the C locale when none was).
    QLocale Locale() const { return m_locale; }

    // Stops what is being read, then reads the title and the text. Does
    // nothing when no French voice is available.
    void Read(const QString& title, const QString& text);
    void Stop();
    bool Reading() const { return m_reading; }
    // Called when the reading starts and when it ends (read through, stopped
    // or failed).
    std::function<void(bool reading)> readingChanged;

private:
    void SayNext();
    void OnState(SpeechEngine::State state);
    void SetReading(bool reading);
    void OnStarted();

    std::unique_ptr<SpeechEngine> m_engine;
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
};

} // namespace Share
