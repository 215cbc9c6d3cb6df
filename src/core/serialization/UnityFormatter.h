#pragma once
// The binary form of the store: the map written as .NET's binary object formatter writes a
// Dictionary<string, IDataStruct> ([MS-NRBF]), every record a class record of its full class name
// and its module ("<module>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), every field a
// member of its declared name and .NET type. The 3-component vector and the quaternion go through
// surrogates; a class the stream names but this build does not know is answered by
// IgnoreUnknownTypesBinder's placeholder and left out, so the rest of the store still loads.
//
// Our types as .NET types: bool Boolean, int Int32, float Single, string String, date-time
// DateTime (ticks and kind), vector List`1, string-keyed map Dictionary`2 with String keys, an
// enumeration a value type of its own name and module with the member value__ (Int32), a record
// or owned object a class record linked by reference. The device language is the enumeration
// Fernix.Platform.SystemLanguage of the module Fernix.Platform; the vector and quaternion are
// Fernix.Platform.Vector3 and Fernix.Platform.Quaternion of the same module.

#include "core/serialization/IFormatter.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Fernix::External::Formatters {

class IgnoreUnknownTypesBinder;
class RecordGraphWriter;
class SurrogateSelector;

class UnityFormatter final : public Serialization::IFormatter {
public:
    // With the standard surrogates and IgnoreUnknownTypesBinder.
    UnityFormatter();
    ~UnityFormatter() override;

    // Throws std::invalid_argument for a record the binary form cannot hold (a field of an
    // engine reference, a record class that names no module).
    std::vector<std::uint8_t> Serialize(const Serialization::DataStore& store) const override;
    // The records become the object graph now; the graph becomes the stream later.
    Platform::BytesMaker SerializeLater(const Serialization::DataStore& store) const override;
    // Every defect is one error: Platform::Nrbf::FormatError for the stream, std::runtime_error
    // for a graph that does not fit the records' declarations.
    Serialization::DataStore Deserialize(std::span<const std::uint8_t> bytes) const override;

private:
    std::unique_ptr<const SurrogateSelector> m_surrogates;
    std::unique_ptr<const IgnoreUnknownTypesBinder> m_binder;
    // Kept between saves so the class layouts and .NET names are worked out once, not every save.
    mutable std::mutex m_writing;
    const std::unique_ptr<RecordGraphWriter> m_writer;
    // The last stream's size, to reserve the next one's buffer; shared with streams still to make.
    const std::shared_ptr<std::atomic<std::size_t>> m_lastSize;
};

} // namespace Fernix::External::Formatters
