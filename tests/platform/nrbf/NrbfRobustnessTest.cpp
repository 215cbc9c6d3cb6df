// Damaged and random input: reading ends in a graph or in one FormatError, never anything else,
// and whatever it does decode writes back stably.

#include "NrbfTestSupport.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <random>

using namespace Fernix::Platform::Nrbf;
using namespace Fernix::Platform::Nrbf::Test;

namespace {

void ExpectCleanOutcome(const std::vector<std::uint8_t>& bytes, const std::string& context) {
    Document document;
    try {
        document = Read(bytes);
    } catch (const FormatError&) {
        return;
    } catch (const std::exception& error) {
        ADD_FAILURE() << context << ": " << error.what();
        return;
    }
    std::vector<std::uint8_t> written;
    try {
        written = Write(document.Root());
    } catch (const Error&) {
        return; // a graph the format cannot carry, such as a value type made to contain itself
    }
    EXPECT_EQ(DescribeDifference(Write(Read(written).Root()), written), "") << context;
}

TEST(NrbfRobustness, EveryTruncationIsAFormatError) {
    for (const std::string& name : VectorNames()) {
        const std::vector<std::uint8_t> bytes = LoadVector(name + ".bin");
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(Read(std::span(bytes).first(length)), FormatError) << name << " cut at " << length;
    }
}

TEST(NrbfRobustness, FlippedBitsReadCleanly) {
    for (const std::string& name : VectorNames()) {
        const std::vector<std::uint8_t> original = LoadVector(name + ".bin");
        // Up to 512 positions spread over the stream, a different bit at each.
        const std::size_t positions = std::min<std::size_t>(original.size(), 512);
        for (std::size_t i = 0; i < positions; ++i) {
            const std::size_t at = i * original.size() / positions;
            std::vector<std::uint8_t> bytes = original;
            bytes[at] ^= static_cast<std::uint8_t>(1u << (i % 8));
            ExpectCleanOutcome(bytes, name + " flipped at " + std::to_string(at));
        }
    }
}

TEST(NrbfRobustness, OverwrittenSpansReadCleanly) {
    std::mt19937 random(7);
    for (const std::string& name : VectorNames()) {
        const std::vector<std::uint8_t> original = LoadVector(name + ".bin");
        for (int round = 0; round < 300; ++round) {
            std::vector<std::uint8_t> bytes = original;
            const std::size_t at = random() % bytes.size();
            const std::size_t span = std::min<std::size_t>(1 + random() % 8, bytes.size() - at);
            for (std::size_t i = 0; i < span; ++i)
                bytes[at + i] = static_cast<std::uint8_t>(random());
            ExpectCleanOutcome(bytes, name + " round " + std::to_string(round));
        }
    }
}

TEST(NrbfRobustness, RandomBytesReadCleanly) {
    std::mt19937 random(20240601);
    const std::vector<std::uint8_t> header = StreamBuilder().Header().Bytes();
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bytes = round % 2 ? header : std::vector<std::uint8_t>{};
        const std::size_t length = random() % 96;
        for (std::size_t i = 0; i < length; ++i) {
            // Mostly small values, so record types and short lengths come up often.
            const std::uint32_t draw = random();
            bytes.push_back(static_cast<std::uint8_t>(draw % 4 ? draw % 24 : draw >> 8));
        }
        ExpectCleanOutcome(bytes, "round " + std::to_string(round));
    }
}

} // namespace
