#pragma once
// Shared by the NRBF tests: the captured streams in tests/data/nrbf and a builder that spells
// expected streams out record by record.

#include "platform/nrbf/WireFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform::Nrbf::Test {

std::vector<std::uint8_t> LoadVector(const std::string& fileName);
std::string LoadVectorText(const std::string& fileName);

// The .bin streams in tests/data/nrbf, without extension.
const std::vector<std::string>& VectorNames();

// Empty when equal; otherwise where the first difference is, so a failure stays readable.
std::string DescribeDifference(const std::vector<std::uint8_t>& actual,
                               const std::vector<std::uint8_t>& expected);

// Little-endian encoding written independently of the production encoder.
class StreamBuilder {
public:
    StreamBuilder& Header(std::int32_t rootId = 1);
    StreamBuilder& Record(Internal::RecordType type);
    StreamBuilder& Byte(std::uint8_t value);
    StreamBuilder& Int32(std::int32_t value);
    StreamBuilder& Int64(std::int64_t value);
    StreamBuilder& String(std::string_view text); // 7-bit length prefix
    StreamBuilder& End();                         // MessageEnd
    // Notes where the next byte goes.
    StreamBuilder& Mark(std::size_t& offset);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace Fernix::Platform::Nrbf::Test
