/*
 * Checks the seeded generator for repeatable sequences, range limits and geometric samples, then
 * the static Random calls that work on the current Context. Fixed seeds make the statistical
 * checks give the same result on each run. The order of draws matters throughout, because a draw
 * moves the generator on and later values depend on it.
 */
#include "platform/math/Random.h"

#include "platform/context/Context.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using Fernix::Platform::Context;
using Fernix::Platform::Random;
using Fernix::Platform::RandomGenerator;
using Fernix::Platform::Vector3;

namespace {

// Takes the generator by reference, so calling it twice yields successive stretches of the
// sequence, not the same one.
std::vector<std::uint32_t> Draw(RandomGenerator& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

} // namespace

TEST(RandomGenerator, EachSeedGivesItsOwnRepeatableSequence) {
    RandomGenerator a(42), b(42), c(43);
    const auto first = Draw(a, 16);
    EXPECT_EQ(first, Draw(b, 16));
    EXPECT_NE(first, Draw(c, 16));
    a.Seed(42);
    EXPECT_EQ(Draw(a, 16), first);
    // Saved after 16 draws, the state must resume at the 17th value and not at the start.
    const auto saved = a.GetState();
    const auto next = Draw(a, 8);
    a.SetState(saved);
    EXPECT_EQ(Draw(a, 8), next);
}

TEST(RandomGenerator, AllZeroStateIsReplaced) {
    RandomGenerator random;
    random.SetState({0, 0, 0, 0});
    const auto values = Draw(random, 4);
    // Zeros alone would mean the state had been used as given and the generator was stuck.
    EXPECT_NE(values, std::vector<std::uint32_t>(4, 0u));
}

TEST(RandomGenerator, IntRangeCoversBothEndsAndExcludesMax) {
    RandomGenerator random(1);
    std::set<int> seen;
    // 2000 draws over seven values leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
    // With nothing between the ends, the first argument comes back; the reversed pair below gives
    // the same.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -10), 5);
    // The span from INT_MIN to INT_MAX is 2^32 - 1, too wide for an int, so computing it in signed
    // arithmetic would overflow.
    for (int i = 0; i < 100; ++i) ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomGenerator, FloatRangeStaysInsideEitherOrderOfEnds) {
    RandomGenerator random(2);
    // Each starts at the opposite extreme, so real draws must pull it to its own end.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        lowest = std::min(lowest, value), highest = std::max(highest, value);
        const float ranged = random.Range(2.0f, -1.0f);
        ASSERT_GE(ranged, -1.0f);
        ASSERT_LE(ranged, 2.0f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomGenerator, GeometricSamplesHaveTheRightLengths) {
    RandomGenerator random(3);
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(random.InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(random.InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
        const Vector3 onSphere = random.OnUnitSphere();
        ASSERT_NEAR(onSphere.Magnitude(), 1.0f, 1e-5f);
        sum += onSphere;
        const auto q = random.Rotation();
        // Squared length 1 means a unit quaternion, which a pure rotation requires.
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
    // Uniform directions average out near the centre.
    EXPECT_LT((sum / 2000.0f).Magnitude(), 0.1f);
}

TEST(Random, EachContextStartsFromTheDefaultSeed) {
    RandomGenerator reference(RandomGenerator::kDefaultSeed);
    // Both expected values are drawn beforehand, in order, from a separate generator.
    const float expectedFirst = reference.Value();
    const float expectedSecond = reference.Value();
    Context outer;
    EXPECT_EQ(Random::Value(), expectedFirst);
    {
        // While this context lives, Random works on its generator; leaving the scope brings the
        // outer one back, still one draw in.
        Context inner;
        Random::InitState(99);
        Random::Range(0, 10);
    }
    // The inner context's seeding did not touch the outer generator.
    EXPECT_EQ(Random::Value(), expectedSecond);
    Random::InitState(99);
    RandomGenerator seeded(99);
    EXPECT_EQ(Random::Range(0, 1000), seeded.Range(0, 1000));
}
