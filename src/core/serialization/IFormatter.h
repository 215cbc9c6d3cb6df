#pragma once
// One file form of the save-data store: the whole store to bytes and back.

#include "core/serialization/DataStore.h"
#include "platform/files/BytesMaker.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Fernix::Serialization {

class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual std::vector<std::uint8_t> Serialize(const DataStore& store) const = 0;
    // Takes from the store now what its bytes need and hands back what makes them, on any thread,
    // however the store changes meanwhile: the part of a save that must run where the store lives
    // is kept short. By default the bytes are made now.
    virtual Platform::BytesMaker SerializeLater(const DataStore& store) const {
        return [bytes = Serialize(store)]() mutable { return std::move(bytes); };
    }
    // Raises an error that names the defect when the bytes do not hold a store.
    virtual DataStore Deserialize(std::span<const std::uint8_t> bytes) const = 0;
};

} // namespace Fernix::Serialization
