#pragma once
// The player's sound settings, a save record under "UserSettings".

#include "core/serialization/IDataStruct.h"

#include <memory>

namespace Fernix {

class UserSettings : public IDataStruct {
    FERNIX_REFLECTED(UserSettings)
public:
    static constexpr const char* Key = "UserSettings";

    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

    // The stored record, added with both volumes 1 when the store has none.
    static std::shared_ptr<UserSettings> Serialized();
    static void SetSerialized(std::shared_ptr<UserSettings> settings);

    static void Describe(Platform::TypeBuilder<UserSettings>& t);
};

} // namespace Fernix
