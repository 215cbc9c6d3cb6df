#pragma once
// A dialog content that stacks copies of other contents top to bottom, so that one game-over element
// can show several widgets at once. Its template is made in code: an empty rectangle with a vertical
// layout group and a content-size fitter. The copies are not registered with the UI manager; they
// live inside the wrapper's clone and go with it. Destroying a wrapper destroys the copies and the
// template and fade made for it; the wrapper itself goes with the dialog that made it.

#include "ui/modal/UIModalContent.h"

#include <vector>

namespace Fernix::Platform {
class ContentSizeFitter;
class VerticalLayoutGroup;
} // namespace Fernix::Platform

class UIModalGameOverWidgetContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(UIModalGameOverWidgetContent)
public:
    Fernix::Platform::Ref<Fernix::Platform::VerticalLayoutGroup> verticalLayoutGroup;
    Fernix::Platform::Ref<Fernix::Platform::ContentSizeFitter> contentSizeFitter;
    std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>> widgetsToWrap;

    // A wrapper fading in and out over 0.7 s; parent is not used (AddContent sets it).
    static UIModalGameOverWidgetContent*
    New(std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>> widgetsToWrap,
        Fernix::UI::UIModalWidget* parent);

    // Clones the wrapper and a copy of each wrapped content inside it, in order.
    Fernix::UI::UIWidget& InstantiateWidget(Fernix::Platform::Transform* parent) override;
    // The copies of widgetsToWrap in the clone, in order.
    const std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>>& Copies() const { return m_copies; }
    // Destroys the clone, the copies and the template and fade made for it.
    void Destroy() override;

    static void Describe(Fernix::Platform::TypeBuilder<UIModalGameOverWidgetContent>& t);

private:
    void Wrap(const Fernix::UI::UIModalContent& asset, Fernix::Platform::RectTransform& area);
    void FitToStack(Fernix::Platform::RectTransform& area) const;
    void DestroyCopies();

    std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>> m_copies;
};
