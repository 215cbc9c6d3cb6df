#pragma once
// Which formatter writes each file form of the store. The binary form's formatter is registered by
// the code that provides it; until one is, the binary form falls back to the JSON formatter, so a
// store with useJson false still saves and loads (as JSON text).

#include "core/serialization/IFormatter.h"

#include <memory>

namespace Fernix::Serialization {

class SaveFormatters {
public:
    static const IFormatter& Json();
    static const IFormatter& Binary();
    static void SetBinary(std::shared_ptr<const IFormatter> formatter);
};

} // namespace Fernix::Serialization
