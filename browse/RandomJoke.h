// A joke at random from the whole collection, whatever the list shows.
#pragma once

#include <random>

class CJokeStore;

namespace Browse {

// Every joke as likely as another: draws a rank below the store's joke count
// (m_nJokeCount) with `engine` and reads the title at that rank in id order
// into store.m_szPickedTitle. Answers false when there is no joke, or when
// the lookup fails or finds no title (the title is then empty).
bool PickRandomJoke(CJokeStore& store, std::mt19937& engine);

} // namespace Browse
