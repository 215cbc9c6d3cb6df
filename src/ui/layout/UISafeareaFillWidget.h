#pragma once
// Fills the strip of the canvas that the widget area leaves free (the area outside the safe area):
// it sits beside the widget area, under the canvas object, drawn beneath it, and follows its height
// every frame.

#include "platform/objects/Ref.h"
#include "ui/widgets/UIWidget.h"

class UISafeareaFillWidget : public Fernix::UI::UIWidget {
    FERNIX_REFLECTED(UISafeareaFillWidget)
public:
    // The widget area's rectangle.
    Fernix::Platform::Ref<Fernix::Platform::RectTransform> panel;

    using UIWidget::Activate;
    UIWidget& Activate() override;
    void Update();

    static void Describe(Fernix::Platform::TypeBuilder<UISafeareaFillWidget>& t);
};
