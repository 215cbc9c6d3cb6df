#pragma once
// The park-management screen: the unlockables dialog as its asset authors it, opened on the tab of
// the parks.

#include "unlockables/ui/UnlockablesModalWidget.h"

namespace Skatepark::UI {

class SkateparkUI : public Fernix::Unlockables::UI::UnlockablesModalWidget {
    FERNIX_REFLECTED(SkateparkUI)
public:
    static void Describe(Fernix::Platform::TypeBuilder<SkateparkUI>& t);
};

} // namespace Skatepark::UI
