#pragma once
// The JSON form of the store: one member per key, each record an object of its fields. So that
// reading restores each record's class, the object's first member "$type" names it:
//
//   {"Fernix.Currency.CurrencyManager": {"$type": "Fernix.Currency.CurrencyData", "premiumCurrencyAmount": 5,
//   …}}
//
// Date-times are ISO 8601 text, enumerations their numbers. Reading ignores fields the record
// class no longer has; a class that is not known is an error.

#include "core/serialization/IFormatter.h"

namespace Fernix::Serialization {

class JsonFormatter final : public IFormatter {
public:
    std::vector<std::uint8_t> Serialize(const DataStore& store) const override;
    DataStore Deserialize(std::span<const std::uint8_t> bytes) const override;
};

} // namespace Fernix::Serialization
