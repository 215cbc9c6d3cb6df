#include "ui/StockDialogsSetup.h"

#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"

namespace Fernix::UI {

void RegisterStockDialogTypes() {
    using Platform::TypeOf;
    TypeOf<UIModalAdOption>();
    TypeOf<UIModalPremiumOption>();
}

} // namespace Fernix::UI
