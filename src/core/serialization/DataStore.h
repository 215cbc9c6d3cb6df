#pragma once
// The save-data store: string keys to save records, every record owned by the store.

#include "core/serialization/IDataStruct.h"

#include <map>
#include <memory>
#include <string>

namespace Fernix::Serialization {

using DataStore = std::map<std::string, std::shared_ptr<IDataStruct>>;

} // namespace Fernix::Serialization
