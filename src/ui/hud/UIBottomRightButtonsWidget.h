#pragma once
// The column of buttons at the bottom right through which other screens are opened. Other subsystems
// add their entry buttons: at once when `instance()` is set, otherwise from OnReady, which fires once,
// 0.1 s after the column's activation, and then forgets its listeners. The first button added sits at
// the bottom; the column's ends get their own sprites.

#include "core/events/Callback.h"
#include "platform/events/Event.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::Platform {
class Sprite;
}

namespace Fernix::UI {

class UIButtonWidget;

class UIBottomRightButtonsWidget : public UIWidget {
    FERNIX_REFLECTED(UIBottomRightButtonsWidget)
public:
    Platform::Ref<Platform::GameObject> buttonPrefab;
    Platform::Ref<Platform::Sprite> topButtonSprite;
    Platform::Ref<Platform::Sprite> middleButtonSprite;
    Platform::Ref<Platform::Sprite> bottomButtonSprite;

    // Class-wide: the column last activated, and its ready event.
    static UIBottomRightButtonsWidget* instance();
    static Platform::Event<UIBottomRightButtonsWidget*>& OnReady();

    using UIWidget::Activate;
    UIWidget& Activate() override;
    // A new button at the top of the column showing image, whose press runs eventCallback; none
    // when buttonPrefab has no UI rectangle.
    UIButtonWidget* AddButton(Callback<> eventCallback, Platform::Sprite* image);
    // The sprite of the first image in the object and its children.
    static void SetSprite(Platform::Transform& transformToAffect, Platform::Sprite* spriteToApply);

    static void Describe(Platform::TypeBuilder<UIBottomRightButtonsWidget>& t);

private:
    void Restyle();
};

} // namespace Fernix::UI
