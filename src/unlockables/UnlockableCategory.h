#pragma once
// A group of unlockables of one kind (boards, parks): one page of the unlockables screens, with
// exactly one of its items in use at a time.

#include "platform/objects/Ref.h"
#include "platform/reflection/TypeOf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Fernix::Unlockables {

class Unlockable;

// Which layout the unlockables screens use for the category.
enum class UIPanelSize : std::int32_t {
    Default = 0,
    Big = 1,
    PrefabDisplay = 2,
};

void Describe(Platform::TypeBuilder<UIPanelSize>& t);

struct UnlockableCategory {
    UnlockableCategory();

    // The localization key of the category's name.
    std::string categoryname;
    // In display order.
    std::vector<Platform::Ref<Unlockable>> unlockables;
    UIPanelSize uiPanelSize = UIPanelSize::Default;
    bool displayUnlockEffect = true;
    // A fresh GUID, which authored data replaces.
    std::string GUID;

    bool Contains(const Unlockable& unlockable) const;

    static void Describe(Platform::TypeBuilder<UnlockableCategory>& t);
};

} // namespace Fernix::Unlockables
