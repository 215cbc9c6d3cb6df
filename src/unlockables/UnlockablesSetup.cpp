#include "unlockables/UnlockablesSetup.h"

#include "economy/EconomySetup.h"
#include "localization/LocalizationSetup.h"
#include "ui/UiFrameworkSetup.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/CurrencyUnlockable.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables {

void RegisterUnlockablesTypes() {
    using Platform::TypeOf;
    Currency::RegisterEconomyTypes();
    Localization::RegisterLocalizationTypes();
    Fernix::UI::RegisterUiFrameworkTypes();
    TypeOf<UnlockableRarity>();
    TypeOf<UIPanelSize>();
    TypeOf<UnlockableCategory>();
    TypeOf<Unlockable>();
    TypeOf<MultipleUnlockable>();
    TypeOf<CurrencyUnlockable>();
    TypeOf<UI::UIModalUnlockableRendererContent>();
    TypeOf<ApplicationUnlockablesData>();
    TypeOf<UnlockablesManagerData>();
    TypeOf<UnlockablesManager>();
}

} // namespace Fernix::Unlockables
