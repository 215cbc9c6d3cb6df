#pragma once
// The park-management screen: a dialog whose contents are authored on its asset.

#include "ui/modal/UIModalWidget.h"

namespace Skatepark::UI {

class SkateparkUI : public Fernix::UI::UIModalWidget {
    FERNIX_REFLECTED(SkateparkUI)
public:
    static void Describe(Fernix::Platform::TypeBuilder<SkateparkUI>& t);
};

} // namespace Skatepark::UI
