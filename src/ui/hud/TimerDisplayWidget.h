#pragma once
// The HUD's countdown: the time left in two digits, dark above 10 and in the warning colour from 10
// down.

#include "ui/widgets/UIWidget.h"

namespace Fernix::Core::Gameplaymodules::UI {

class TimerDisplayWidget : public Fernix::UI::UIWidget {
    FERNIX_REFLECTED(TimerDisplayWidget)
public:
    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    void SetTime(int timeLeft);

    static void Describe(Platform::TypeBuilder<TimerDisplayWidget>& t);
};

} // namespace Fernix::Core::Gameplaymodules::UI
