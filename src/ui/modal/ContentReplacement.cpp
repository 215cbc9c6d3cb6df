#include "ui/modal/ContentReplacement.h"

#include "core/timekeeping/TimeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "ui/modal/UIModalContent.h"
#include "ui/modal/UIModalWidget.h"

#include <memory>

namespace Fernix::UI::Internal {

using Platform::Ref;

namespace {

constexpr float kShowDelay = 0.1f;
constexpr float kGrowthSeconds = 0.7f;

// What the steps of one replacement share.
struct Replacement {
    Ref<UIModalWidget> dialog;
    Ref<UIModalContent> oldContent;
    Ref<UIModalContent> newContent;
    Ref<Platform::RectTransform> area;
    Ref<Platform::ContentSizeFitter> fitter;
    Callback<> onAdded;
    float height = 0.0f;
};
using Shared = std::shared_ptr<Replacement>;

void SetMaskEnabled(Platform::RectTransform& area, bool enabled) {
    if (auto* mask = area.GetGameObject()->GetComponent<Platform::Mask>()) mask->SetEnabled(enabled);
}

void SetHeight(Platform::RectTransform& area, float height) {
    const Platform::Vector2 size = area.SizeDelta();
    area.SetSizeDelta({size.x, height});
}

// C: the new content is in place.
void Finish(const Shared& step) {
    if (step->area) {
        SetMaskEnabled(*step->area, false);
        if (step->dialog) step->dialog->modalContent = step->newContent;
        if (step->fitter) step->fitter->SetEnabled(true);
        if (step->onAdded) step->onAdded();
    }
}

void Grow(const Shared& step, float targetHeight) {
    const bool animate = step->dialog && step->dialog->animateContentGrowth;
    if (!animate) {
        SetHeight(*step->area, targetHeight);
        Finish(step);
        return;
    }
    Platform::Tweens::To([step] { return step->height; },
                         [step](float height) {
                             step->height = height;
                             Platform::RectTransform* area = step->area.Get();
                             if (!area) return;
                             if (Platform::RectTransform* parent = area->ParentRect())
                                 Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
                             SetHeight(*area, height);
                         },
                         targetHeight, kGrowthSeconds)
        .OnComplete([step] { Finish(step); });
}

// B: the new content shows and the area grows to fit it.
void ShowNew(const Shared& step) {
    Platform::RectTransform* area = step->area.Get();
    UIModalContent* content = step->newContent.Get();
    if (!area || !content) return;
    content->Instantiate(area);
    content->Hide(false, nullptr, false);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*area);
    auto* layout = area->GetGameObject()->GetComponent<Platform::VerticalLayoutGroup>();
    Grow(step, layout ? UIModalWidget::CalculateHeight(*layout) : step->height);
}

// A: the old content is hidden.
void RemoveOld(const Shared& step) {
    if (step->oldContent) step->oldContent->Destroy();
    if (step->area) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*step->area);
    Platform::Canvas::ForceUpdateCanvases();
    Timekeeping::TimeManager::SetTimedEvent(kShowDelay, [step] { ShowNew(step); });
}

} // namespace

void ReplaceContent(UIModalWidget& dialog, UIModalContent& content, Platform::RectTransform& area,
                    Callback<> onAddedCallback) {
    auto step = std::make_shared<Replacement>();
    step->dialog = &dialog;
    step->oldContent = dialog.modalContent;
    step->newContent = &content;
    step->area = &area;
    step->fitter = area.GetGameObject()->GetComponent<Platform::ContentSizeFitter>();
    step->onAdded = std::move(onAddedCallback);
    step->height = area.SizeDelta().y;
    if (step->fitter) step->fitter->SetEnabled(false);
    SetMaskEnabled(area, true);
    dialog.modalContent->Hide(
        true, [step] { RemoveOld(step); }, true);
}

} // namespace Fernix::UI::Internal
