/*
 * Makes the unlockables' types known to the platform's reflection by asking for the type of each
 * in turn. The economy, localization and UI framework registrations run first, then come the item
 * data, the dialog pages and preview behaviours, and last the application's data and the manager.
 */
#include "unlockables/UnlockablesSetup.h"

#include "economy/EconomySetup.h"
#include "localization/LocalizationSetup.h"
#include "ui/UiFrameworkSetup.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/CurrencyUnlockable.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/PreviewRig.h"
#include "unlockables/ui/UIModalUnlockableRendererBigContent.h"
#include "unlockables/ui/UIModalUnlockableRendererCurrencyContent.h"
#include "unlockables/ui/UIModalUnlockableRendererPrefabContent.h"
#include "unlockables/ui/UIRedeemCodeModalContent.h"
#include "unlockables/ui/UnlockableShowcaseContent.h"
#include "unlockables/ui/UnlockablesModalWidget.h"

namespace Fernix::Unlockables {

// A new type that content or save records refer to by name needs its own line here; otherwise its
// name may be unknown when it is looked up.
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
    // The base page comes ahead of the pages derived from it, such as the big-picture page, whose
    // Describe names it as its base.
    TypeOf<UI::UIModalUnlockableRendererContent>();
    TypeOf<UI::UIModalUnlockableRendererBigContent>();
    TypeOf<UI::UIModalUnlockableRendererMultipleContent>();
    TypeOf<UI::UIModalUnlockableRendererCurrencyContent>();
    TypeOf<UI::UIModalUnlockableRendererPrefabContent>();
    TypeOf<UI::PreviewRigOwner>();
    TypeOf<Fernix::UI::UIRedeemCodeModalContent>();
    TypeOf<UI::PreviewSpin>();
    TypeOf<UI::PreviewTextureOwner>();
    TypeOf<UI::UnlockableShowcaseContent>();
    TypeOf<UI::UnlockablesModalWidget>();
    TypeOf<ApplicationUnlockablesData>();
    TypeOf<UnlockablesManagerData>();
    TypeOf<UnlockablesManager>();
}

} // namespace Fernix::Unlockables
