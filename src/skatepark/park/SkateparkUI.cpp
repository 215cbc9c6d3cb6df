/*
 * Registers the park screen for reflection, adding no fields to its base dialog.
 */
#include "skatepark/park/SkateparkUI.h"

namespace Skatepark::UI {

void SkateparkUI::Describe(Fernix::Platform::TypeBuilder<SkateparkUI>& t) {
    t.Name("Skatepark.UI.SkateparkUI").Base<UnlockablesModalWidget>();
}

} // namespace Skatepark::UI
