// The speech engine behind the seam: Qt TextToSpeech (with Debian's
// speech-dispatcher plugin and its espeak-ng voices) on a thread of its own,
// made when the window first needs it. Tests put an engine of their own in
// its place.
#pragma once

#include "platform/Seam.h"
#include "share/JokeReader.h"

#include <memory>

namespace Platform {

// Answers a new engine; null when none can be made.
using SpeechSeam = Seam<std::unique_ptr<Share::SpeechEngine>()>;
SpeechSeam& Speech();

// The real engine, whatever answers the seam (for the test that speaks).
std::unique_ptr<Share::SpeechEngine> MakeQtSpeechEngine();

} // namespace Platform
