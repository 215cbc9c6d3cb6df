#pragma once
// A module's save record under a fixed key: the stored one, or a new default record added to the
// store when it holds none.

#include "core/components/Component.h"

#include <memory>
#include <string>

namespace Fernix::Core::GameplayModules {

// Raises std::runtime_error when the key holds a record of another class, and the save-data
// component's error when none is live.
template <class Record> std::shared_ptr<Record> StoredRecord(const std::string& key) {
    const std::shared_ptr<IDataStruct> record =
        Detail::FindOrAddRecord(key, [] { return std::make_shared<Record>(); });
    auto typed = std::dynamic_pointer_cast<Record>(record);
    if (!typed) Detail::ThrowWrongRecord(key, *record, Platform::TypeOf<Record>());
    return typed;
}

} // namespace Fernix::Core::GameplayModules
