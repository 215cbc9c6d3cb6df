#pragma once
// Reads an [MS-NRBF] stream into the object graph. Any defect, however the stream was made, is
// one FormatError naming what is wrong and at which byte; the reader never reads out of bounds,
// recurses without limit or allocates more than the stream and the limits justify.

#include "platform/nrbf/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Fernix::Platform::Nrbf {

struct ReadLimits {
    // Records written inside other records (value types within value types ...).
    std::size_t maxDepth = 64;
    // Elements of all arrays together; null runs make huge arrays cheap to write.
    std::size_t maxArrayItems = std::size_t{1} << 22;
};

// The decoded graph. A graph without reference cycles is plain shared ownership and outlives the
// document. When the stream held a cycle, the document cuts the cycle's links when it is
// destroyed (shared pointers alone would leak it): keep it alive while using such a graph.
class Document {
public:
    Document() = default;
    Document(Value root, std::size_t length, std::vector<NodePtr> cyclicGraph);
    Document(Document&& other) noexcept;
    Document& operator=(Document&& other) noexcept;
    ~Document();

    const Value& Root() const { return m_root; }
    // Bytes read, MessageEnd included.
    std::size_t Length() const { return m_length; }
    bool HasCycles() const { return !m_cyclicGraph.empty(); }

private:
    void ReleaseCycles();

    Value m_root;
    std::size_t m_length = 0;
    std::vector<NodePtr> m_cyclicGraph;
};

// Reads up to and including MessageEnd; bytes after it are not looked at.
Document Read(std::span<const std::uint8_t> stream, const ReadLimits& limits = {});

} // namespace Fernix::Platform::Nrbf
