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
      m_writer(std::make_unique<RecordGraphWriter>(*m_surrogates)) {}

UnityFormatter::~UnityFormatter() = default;

std::vector<std::uint8_t> UnityFormatter::Serialize(const Serialization::DataStore& store) const {
    const std::scoped_lock lock(m_writing);
    std::vector<std::uint8_t> bytes = Platform::Nrbf::Write(m_writer->Store(store), m_lastSize);
    m_lastSize = bytes.size();
    return bytes;
}

Serialization::DataStore UnityFormatter::Deserialize(std::span<const std::uint8_t> bytes) const {
    // The document keeps a graph with reference cycles alive while the records are rebuilt.
    const Platform::Nrbf::Document document = Platform::Nrbf::Read(bytes);
    return RecordGraphReader(*m_surrogates, *m_binder).Store(document.Root());
}

} // namespace Fernix::External::Formatters
