/*
 * Produces pseudo-random numbers and shapes them into ranges, points and rotations. Every draw
 * ends in NextUInt, which advances the four-word state, so results depend on the seed and on the
 * order of calls. The static facade takes its generator from the current context.
 */
#include "platform/math/Random.h"

#include "platform/context/Context.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace Fernix::Platform {

namespace {

struct RandomState {
    RandomGenerator generator;
};

constexpr std::uint32_t kSeedMultiplier = 1812433253u;

} // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    m_state[0] = seed;
    for (std::size_t i = 1; i < m_state.size(); ++i)
        m_state[i] = m_state[i - 1] * kSeedMultiplier + 1u;
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) return Seed(kDefaultSeed);
    m_state = state;
}

std::uint32_t RandomGenerator::NextUInt() {
    // t must be taken from the oldest word before the shift below overwrites it.
    const std::uint32_t t = m_state[0] ^ (m_state[0] << 11);
    m_state[0] = m_state[1];
    m_state[1] = m_state[2];
    m_state[2] = m_state[3];
    m_state[3] = m_state[3] ^ (m_state[3] >> 19) ^ t ^ (t >> 8);
    return m_state[3];
}

float RandomGenerator::Value() {
    constexpr std::uint32_t mantissa = 0x7FFFFFu;
    // 23 bits fit a float exactly, so no rounding occurs before the division and a draw with all
    // of them set gives exactly 1.
    return static_cast<float>(NextUInt() & mantissa) / static_cast<float>(mantissa);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening before the subtraction keeps a span such as INT_MIN to INT_MAX from overflowing
    // int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales 32 random bits to the span: a draw of 0x80000000 with span 10 gives offset 5.
    const auto offset = static_cast<std::int64_t>((NextUInt() * span) >> 32);
    return static_cast<int>(minInclusive + offset);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // This form gives both ends exactly at t == 0 and t == 1.
    return minInclusive * (1.0f - t) + maxInclusive * t;
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the squared radius, so the root spreads points evenly: 0.25 gives radius
    // 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomGenerator::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The clamp keeps a rounding error near the poles from giving sqrt a negative number.
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cubed radius, hence the cube root: 0.125 gives 0.5.
    return direction * std::cbrt(Value());
}

Quaternion RandomGenerator::Rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u = Value();
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    const float b = Range(0.0f, 2.0f * Mathf::PI);
    const float s = std::sqrt(1.0f - u), c = std::sqrt(u);
    // The squares sum to (1 - u) + u = 1, so the quaternion already has unit length.
    return {s * std::sin(a), s * std::cos(a), c * std::sin(b), c * std::cos(b)};
}

RandomGenerator& Random::Generator() {
    return Context::Current().State<RandomState>().generator;
}

} // namespace Fernix::Platform
