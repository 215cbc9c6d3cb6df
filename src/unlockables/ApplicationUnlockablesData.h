#pragma once
// The unlockables settings asset: the categories, the table of every unlockable, the entry button's
// icon, the dialogs of the unlockables screens and the showcase, and the two redeem codes that
// switch the debug mode.

#include "core/settings/ApplicationDataHolder.h"
#include "platform/objects/Ref.h"
#include "unlockables/UnlockableCategory.h"

#include <string>
#include <vector>

namespace Fernix::Platform {
class Sprite;
}

namespace Fernix::UI {
class UIModalWidget;
}

namespace Fernix::Unlockables {

class Unlockable;

class ApplicationUnlockablesData : public GameSettings::ApplicationDataHolder<ApplicationUnlockablesData> {
    FERNIX_REFLECTED(ApplicationUnlockablesData)
public:
    static constexpr const char* kDefaultEnableDebuggingCode = "opentools";
    static constexpr const char* kDefaultDisableDebuggingCode = "closedtools";

    std::vector<UnlockableCategory> unlockableCategories;
    // The lookup table for GUIDs.
    std::vector<Platform::Ref<Unlockable>> allUnlockables;
    Platform::Ref<Platform::Sprite> unlockablesButtonIcon;
    // Copied each time the unlockables screens, or a showcase, open.
    Platform::Ref<Fernix::UI::UIModalWidget> unlockableModal;
    Platform::Ref<Fernix::UI::UIModalWidget> unlockableShowcaseModal;
    // Redeem codes, compared exactly (case counts).
    std::string enableDebuggingCode = kDefaultEnableDebuggingCode;
    std::string disableDebuggingCode = kDefaultDisableDebuggingCode;

    static void Describe(Platform::TypeBuilder<ApplicationUnlockablesData>& t);
};

} // namespace Fernix::Unlockables
