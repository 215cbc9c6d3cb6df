#pragma once
// One file form of the save-data store: the whole store to bytes and back.

#include "core/serialization/DataStore.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Fernix::Serialization {

class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual std::vector<std::uint8_t> Serialize(const DataStore& store) const = 0;
    // Raises an error that names the defect when the bytes do not hold a store.
    virtual DataStore Deserialize(std::span<const std::uint8_t> bytes) const = 0;
};

} // namespace Fernix::Serialization
