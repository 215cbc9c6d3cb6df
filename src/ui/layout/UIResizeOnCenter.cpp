/*
 * Update measures the rectangle afresh each frame, so the child's scale follows changes of layout
 * and of screen width alike.
 */
#include "ui/layout/UIResizeOnCenter.h"

#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Fernix::UI {

void UIResizeOnCenter::Describe(Platform::TypeBuilder<UIResizeOnCenter>& t) {
    t.Name("Fernix.UI.UIResizeOnCenter").Base<Behaviour>();
    t.Field("scaleCurve", &UIResizeOnCenter::scaleCurve);
}

void UIResizeOnCenter::Update() {
    const Platform::RectTransform* rect = Platform::RectOf(*this);
    if (!rect || GetTransform().ChildCount() == 0) return;
    arr = rect->WorldCorners();
    // Corners 0 and 2 are diagonal opposites; a width of 540 with a screen width of 1080 evaluates
    // the curve at 0.5.
    const float widthShare = (arr[2].x - arr[0].x) / static_cast<float>(Platform::Screen::Width());
    const float s = scaleCurve.Evaluate(widthShare);
    GetTransform().GetChild(0)->SetLocalScale({s, s, s});
}

} // namespace Fernix::UI
