// The speech engine behind the seam: Qt TextToSpeech (with Debian's
// speech-dispatcher plugin and its espeak-ng voices) on a thread of its own,
// made when the window first needs it. Tests put an engine of their own in
// its place.
#pragma once

#include "platform/Seam.h"
#include "share/JokeReader.h"

#include <functional>
#include <memory>

namespace Platform {

// Answers a new engine; null when none can be made.
using SpeechSeam = Seam<std::unique_ptr<Share::SpeechEngine>()>;
SpeechSeam& Speech();

// The real engine, whatever answers the seam (for the test that speaks).
std::unique_ptr<Share::SpeechEngine> MakeQtSpeechEngine();

// What runs on the speech thread. Any of its calls (making it, listing its
// voices, saying, stopping, destroying it) may block for as long as the
// speech service does not answer; the user-interface thread never waits
// for them beyond kSpeechWaitMs.
class SpeechBackend {
public:
    using State = Share::SpeechEngine::State;
    virtual ~SpeechBackend() = default;
    virtual QList<QLocale> Locales() = 0;
    virtual void SetLocale(const QLocale& locale) = 0;
    virtual void Say(const QString& text) = 0;
    virtual void Stop() = 0;
    // Set by the engine; the backend calls it on the speech thread.
    std::function<void(State)> stateChanged;
};

// Makes the backend, on the speech thread; null when there is no engine.
using SpeechBackendMaker = std::function<std::unique_ptr<SpeechBackend>()>;

// An engine whose backend lives on a thread of its own. Its destruction
// waits at most kSpeechWaitMs for the backend to be destroyed and for the
// thread to end; past that the thread is abandoned, still blocked, with what
// it holds (it is never joined, and any answer it gives later goes nowhere).
std::unique_ptr<Share::SpeechEngine> MakeThreadedSpeechEngine(SpeechBackendMaker make);
constexpr int kSpeechWaitMs = 1000;

// How many speech threads were abandoned in this process. When there is
// one, the program ends without running the libraries' exit code, which
// could be pulled from under that thread (app/main.cpp).
int AbandonedSpeechThreads();

} // namespace Platform
