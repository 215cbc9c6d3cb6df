#include "core/serialization/UnityFormatter.h"

#include "core/serialization/IgnoreUnknownTypesBinder.h"
#include "core/serialization/RecordGraphReader.h"
#include "core/serialization/RecordGraphWriter.h"
#include "core/serialization/SerializationSurrogates.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace Fernix::External::Formatters {

UnityFormatter::UnityFormatter()
    : m_surrogates(std::make_unique<const SurrogateSelector>(SurrogateSelector::Standard())),
      m_binder(std::make_unique<const IgnoreUnknownTypesBinder>()),
      m_writer(std::make_unique<RecordGraphWriter>(*m_surrogates)),
      m_lastSize(std::make_shared<std::atomic<std::size_t>>(0)) {}

// Defined here because the header only declares the two owned classes, and unique_ptr needs them
// complete to delete them.
UnityFormatter::~UnityFormatter() = default;

std::vector<std::uint8_t> UnityFormatter::Serialize(const Serialization::DataStore& store) const {
    return SerializeLater(store)();
}

// The graph holds copies of the values and the writer forgets the store's objects, so the stream can
// be made while the records change; the class descriptions it shares with later graphs never change.
Platform::BytesMaker UnityFormatter::SerializeLater(const Serialization::DataStore& store) const {
    const std::scoped_lock lock(m_writing);
    auto graph = std::make_shared<const Platform::Nrbf::Value>(m_writer->Store(store));
    return [graph = std::move(graph), lastSize = m_lastSize] {
        std::vector<std::uint8_t> bytes = Platform::Nrbf::Write(*graph, lastSize->load(std::memory_order_relaxed));
        lastSize->store(bytes.size(), std::memory_order_relaxed);
        return bytes;
    };
}

Serialization::DataStore UnityFormatter::Deserialize(std::span<const std::uint8_t> bytes) const {
    // The document keeps a graph with reference cycles alive while the records are rebuilt.
    const Platform::Nrbf::Document document = Platform::Nrbf::Read(bytes);
    return RecordGraphReader(*m_surrogates, *m_binder).Store(document.Root());
}

} // namespace Fernix::External::Formatters
