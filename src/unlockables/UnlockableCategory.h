#pragma once
// A group of unlockables of one kind (boards, parks): one page of the unlockables screens, with
// exactly one of its items in use at a time.

#include "localization/LocalizationKey.h"
#include "platform/objects/Ref.h"
#include "platform/reflection/TypeOf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Fernix::Platform {
class Sprite;
}

namespace Fernix::Unlockables {

class Unlockable;
namespace UI {
class UIModalUnlockableRendererContent;
}

// Which layout the unlockables screens use for the category.
enum class UIPanelSize : std::int32_t {
    Default = 0,
    Big = 1,
    PrefabDisplay = 2,
};

void Describe(Platform::TypeBuilder<UIPanelSize>& t);

struct UnlockableCategory {
    UnlockableCategory();

    Localization::LocalizationKey categoryname;
    // In display order.
    std::vector<Platform::Ref<Unlockable>> unlockables;
    // The tab icon.
    Platform::Ref<Platform::Sprite> uiImage;
    UIPanelSize uiPanelSize = UIPanelSize::Default;
    // The page asset that shows the category.
    Platform::Ref<UI::UIModalUnlockableRendererContent> categoryRenderer;
    bool displayUnlockEffect = true;
    // A fresh GUID, which authored data replaces.
    std::string GUID;

    bool Contains(const Unlockable& unlockable) const;

    static void Describe(Platform::TypeBuilder<UnlockableCategory>& t);
};

} // namespace Fernix::Unlockables
