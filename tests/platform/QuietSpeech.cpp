// Linked into every suite of the platform seams and above.
#include "tests/platform/Fakes.h"

namespace {
// No test reaches the desktop's speech service unless it asks for it: the
// speech seam makes no engine (reading aloud disabled) unless a FakeSpeech
// answers it, and the test that speaks makes the real engine itself.
const ScopedFake<Platform::SpeechSeam> g_noSpeech(Platform::Speech(),
                                                  []() -> std::unique_ptr<Share::SpeechEngine> { return nullptr; });
} // namespace
