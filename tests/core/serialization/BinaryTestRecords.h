#pragma once
// Records for the binary form's tests beyond the system's own: value kinds the system's records do
// not use yet (surrogate types, owned objects), and store streams made from hand-built graphs.

#include "../../platform/nrbf/NrbfTestSupport.h"
#include "core/serialization/IDataStruct.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/nrbf/NrbfCollections.h"

#include <memory>
#include <string>
#include <vector>

namespace Fernix::Testing {

inline const std::string kPlayerLibrary =
    "Fernix.Player, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline const std::string kCurrencyLibrary =
    "Fernix.Runtime.Currency, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline const std::string kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A placed object: vectors and rotations through the surrogates, an owned record inside.
class Placement : public IDataStruct {
    FERNIX_REFLECTED(Placement)
public:
    Platform::Vector3 position;
    Platform::Quaternion rotation;
    std::vector<Platform::Vector3> path;
    std::shared_ptr<IDataStruct> inner;
    int count = 0;
    static void Describe(Platform::TypeBuilder<Placement>& t);
};

// A record class that names no module.
class Moduleless : public IDataStruct {
    FERNIX_REFLECTED(Moduleless)
public:
    static void Describe(Platform::TypeBuilder<Moduleless>& t);
};

// A store graph of the given entries, values declared as IDataStruct, as our formatter writes it.
std::vector<std::uint8_t> StoreStream(std::vector<Platform::Nrbf::DictionaryEntry> entries);
// A record of the class and library with Int32 members.
std::shared_ptr<Platform::Nrbf::ClassNode>
IntRecord(const std::string& className, const std::string& library,
          const std::vector<std::pair<std::string, std::int32_t>>& members);

} // namespace Fernix::Testing
