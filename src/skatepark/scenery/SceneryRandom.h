#pragma once
// The scenery's own random numbers, apart from the game's: walkers, tints and beeps drawing from the
// game's generator would change which tricks a seeded game deals. One generator per context, so a
// run repeats.

#include "platform/math/Random.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Skatepark::SceneryRandom {

Fernix::Platform::RandomGenerator& Generator();

inline int Range(int minInclusive, int maxExclusive) {
    return Generator().Range(minInclusive, maxExclusive);
}

// One element, uniformly at random; std::invalid_argument for an empty list.
template <class T> const T& Pick(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("Pick needs a list with at least one element");
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
}

} // namespace Skatepark::SceneryRandom
