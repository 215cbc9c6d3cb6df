/*
 * Feeds the NRBF tests with captured streams from disk and with streams built by hand. Loading
 * goes through one file reader that throws when the file cannot be opened. The builder appends to
 * a single byte vector and returns itself, so the order of chained calls is the order of bytes in
 * the stream. Nothing checks that order, so the caller must spell out a valid sequence.
 */
#include "NrbfTestSupport.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Fernix::Platform::Nrbf::Test {

namespace {

std::string ReadFile(const std::string& fileName) {
    const std::string path = std::string(FERNIX_TEST_DATA_DIR) + "/nrbf/" + fileName;
    // Binary mode keeps line-end translation from altering stream bytes on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

std::vector<std::uint8_t> LoadVector(const std::string& fileName) {
    const std::string text = ReadFile(fileName);
    return {text.begin(), text.end()};
}

std::string LoadVectorText(const std::string& fileName) {
    return ReadFile(fileName);
}

const std::vector<std::string>& VectorNames() {
    static const std::vector<std::string> names = {"nrbfrs_list_string_2",  "sharplearning_dict_string_int_5",
                                                   "tvarney_binary_arrays", "tvarney_empty_string",
                                                   "tvarney_game_data",     "tvarney_primitive_arrays",
                                                   "tvarney_primitives",    "tvarney_string_array"};
    return names;
}

std::string DescribeDifference(const std::vector<std::uint8_t>& actual,
                               const std::vector<std::uint8_t>& expected) {
    if (actual == expected) return {};
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    // When one stream is a prefix of the other, the scan stops at the shorter length, and that
    // side reads "end" instead of indexing past its last byte.
    auto byteAt = [](const std::vector<std::uint8_t>& bytes, std::size_t i) {
        return i < bytes.size() ? std::to_string(bytes[i]) : std::string("end");
    };
    return "first difference at byte " + std::to_string(at) + ": " + byteAt(actual, at) + " instead of " +
           byteAt(expected, at) + " (sizes " + std::to_string(actual.size()) + " and " +
           std::to_string(expected.size()) + ")";
}

StreamBuilder& StreamBuilder::Header(std::int32_t rootId) {
    return Record(Internal::RecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
}

StreamBuilder& StreamBuilder::Record(Internal::RecordType type) {
    return Byte(static_cast<std::uint8_t>(type));
}

StreamBuilder& StreamBuilder::Byte(std::uint8_t value) {
    m_bytes.push_back(value);
    return *this;
}

StreamBuilder& StreamBuilder::Int32(std::int32_t value) {
    // Lowest byte first: 300 gives 2C 01 00 00. Shifting as unsigned keeps negative values well
    // defined, so -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i)
        Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
}

StreamBuilder& StreamBuilder::Int64(std::int64_t value) {
    for (int i = 0; i < 8; ++i)
        Byte(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return *this;
}

StreamBuilder& StreamBuilder::String(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits per byte, low group first, with the high bit set while more follow: length 300
    // gives AC 02. The body runs once even for empty text, which still needs its single zero byte.
    do {
        Byte(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        length >>= 7;
    } while (length != 0);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

StreamBuilder& StreamBuilder::End() {
    return Record(Internal::RecordType::MessageEnd);
}

StreamBuilder& StreamBuilder::Mark(std::size_t& offset) {
    offset = m_bytes.size();
    return *this;
}

} // namespace Fernix::Platform::Nrbf::Test
