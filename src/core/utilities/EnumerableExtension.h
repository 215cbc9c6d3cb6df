#pragma once
// List operations for random picks and reordering (global namespace). Random numbers come from the
// platform's generator, so a seeded run repeats.

#include "platform/math/Random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct EnumerableExtension {
    enum class MoveDirection { Up = 0, Down = 1 };

    // One element, uniformly at random; std::invalid_argument for an empty source.
    template <class T> static const T& PickRandom(const std::vector<T>& source) {
        if (source.empty())
            throw std::invalid_argument("PickRandom needs a source with at least one element");
        return source[static_cast<std::size_t>(
            Fernix::Platform::Random::Range(0, static_cast<int>(source.size())))];
    }

    // The first count elements of Shuffle(source): distinct positions in random order.
    template <class T> static std::vector<T> PickRandom(const std::vector<T>& source, int count) {
        std::vector<T> shuffled = Shuffle(source);
        shuffled.resize(std::min(shuffled.size(), static_cast<std::size_t>(std::max(count, 0))));
        return shuffled;
    }

    // Every element in a uniformly random order: each gets a fresh random 128-bit key and the
    // elements are sorted by key.
    template <class T> static std::vector<T> Shuffle(const std::vector<T>& source) {
        std::vector<std::pair<Key, std::size_t>> keyed;
        keyed.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            keyed.emplace_back(NewKey(), i);
        std::sort(keyed.begin(), keyed.end());
        std::vector<T> result;
        result.reserve(source.size());
        for (const auto& entry : keyed)
            result.push_back(source[entry.second]);
        return result;
    }

    // Swaps the element at index with the one before it (Up) or after it (Down). A move past either
    // end raises std::out_of_range and leaves the list unchanged.
    template <class T> static void Move(std::vector<T>& list, int index, MoveDirection direction) {
        const int other = direction == MoveDirection::Up ? index - 1 : index + 1;
        const int count = static_cast<int>(list.size());
        if (index < 0 || index >= count || other < 0 || other >= count)
            throw std::out_of_range("Cannot move the element at " + std::to_string(index) + " of " +
                                    std::to_string(count) +
                                    (direction == MoveDirection::Up ? " up" : " down"));
        std::swap(list[static_cast<std::size_t>(index)], list[static_cast<std::size_t>(other)]);
    }

    // The same for the first occurrence of element (an element not in the list is out of range). For
    // a list of int the index form is the one called.
    template <class T>
    requires(!std::is_same_v<T, int>) static void Move(std::vector<T>& list, const T& element,
                                                       MoveDirection direction) {
        const auto it = std::find(list.begin(), list.end(), element);
        if (it == list.end()) throw std::out_of_range("Cannot move an element that is not in the list");
        Move(list, static_cast<int>(it - list.begin()), direction);
    }

private:
    using Key = std::array<std::uint32_t, 4>;
    static Key NewKey() {
        auto& generator = Fernix::Platform::Random::Generator();
        return {generator.NextUInt(), generator.NextUInt(), generator.NextUInt(), generator.NextUInt()};
    }
};
