// Damaged binary saves: whatever the bytes, reading ends in a store or in one error, never in a
// crash, a hang or an unbounded allocation (the sanitizer preset runs these too).

#include "SaveRecordStandIns.h"

#include "core/serialization/UnityFormatter.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

using namespace Fernix;

namespace {

class UnityFormatterRobustnessTest : public ::testing::Test {
protected:
    UnityFormatterRobustnessTest() {
        Platform::Log::SetConsoleEnabled(false);
        Testing::StandIns::RegisterStandIns();
        saved = formatter.Serialize(Testing::StandIns::FullStore());
    }
    // True when the bytes load; an error must be a std::exception that says something.
    bool Loads(const std::vector<std::uint8_t>& bytes) const {
        try {
            formatter.Deserialize(bytes);
            return true;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()), "");
            return false;
        }
    }

    Platform::Context context;
    External::Formatters::UnityFormatter formatter;
    std::vector<std::uint8_t> saved;
};

} // namespace

TEST_F(UnityFormatterRobustnessTest, EveryTruncationIsAnError) {
    for (std::size_t length = 0; length < saved.size(); ++length)
        EXPECT_FALSE(Loads({saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(length)})) << length;
}

// One flipped bit in every third byte, a different bit from byte to byte.
TEST_F(UnityFormatterRobustnessTest, AFlippedBitLoadsOrIsAnError) {
    std::size_t tries = 0, errors = 0;
    for (std::size_t at = 0; at < saved.size(); at += 3, ++tries) {
        std::vector<std::uint8_t> damaged = saved;
        damaged[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
        if (!Loads(damaged)) ++errors;
    }
    // Flips in values (a count, a letter of a string) still make a store; flips in the structure do not.
    EXPECT_GT(errors, tries / 8);
    EXPECT_LT(errors, tries);
}

TEST_F(UnityFormatterRobustnessTest, RandomBytesAfterAValidHeaderAreAnError) {
    Platform::RandomGenerator random(11);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::uint8_t> bytes(saved.begin(), saved.begin() + 17); // SerializedStreamHeader
        const std::size_t length = random.NextUInt() % 512;
        for (std::size_t i = 0; i < length; ++i)
            bytes.push_back(static_cast<std::uint8_t>(random.NextUInt()));
        EXPECT_FALSE(Loads(bytes)) << round;
    }
}
