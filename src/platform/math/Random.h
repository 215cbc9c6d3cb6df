#pragma once
// Random numbers. RandomGenerator is a seedable xorshift128 generator with the engine's seeding (the
// mapping onto ranges is our own, so sequences differ from the engine's). Random is the engine's
// class-wide facade over one generator kept in the application context: each context (each test,
// each headless run) starts from kDefaultSeed and repeats.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>

namespace Fernix::Platform {

class RandomGenerator {
public:
    static constexpr std::uint32_t kDefaultSeed = 0;
    using State = std::array<std::uint32_t, 4>;

    explicit RandomGenerator(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(std::uint32_t seed);
    State GetState() const { return m_state; }
    // An all-zero state would only ever give zeros: it is replaced by the default seed's state.
    void SetState(const State& state);

    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform between the two, both ends included; the order of the ends does not matter.
    float Range(float minInclusive, float maxInclusive);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    // Uniformly distributed over all rotations.
    Quaternion Rotation();

private:
    State m_state{};
};

class Random {
public:
    static void InitState(std::uint32_t seed) { Generator().Seed(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Generator().Range(minInclusive, maxInclusive);
    }
    static float Value() { return Generator().Value(); }
    static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static Quaternion Rotation() { return Generator().Rotation(); }

    // The current context's generator (throws std::logic_error without a context).
    static RandomGenerator& Generator();
};

} // namespace Fernix::Platform
