/*
 * Calls TypeOf once for each stock dialog type and drops the result, as the call is made only for
 * its registering effect. The list is written by hand, so a new stock type needs its own line.
 */
#include "ui/StockDialogsSetup.h"

#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalBackOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"
#include "ui/modal/options/UIModalReviveOption.h"
#include "ui/settings/SettingsCreditsModelContent.h"
#include "ui/settings/UISettingsButton.h"
#include "ui/settings/UISettingsContent.h"

namespace Fernix::UI {

void RegisterStockDialogTypes() {
    using Platform::TypeOf;
    TypeOf<UIModalAdOption>();
    TypeOf<UIModalBackOption>();
    TypeOf<UIModalPremiumOption>();
    TypeOf<UIModalReviveOption>();
    TypeOf<UISettingsContent>();
    TypeOf<SettingsCreditsModelContent>();
    TypeOf<UISettingsButton>();
}

} // namespace Fernix::UI
