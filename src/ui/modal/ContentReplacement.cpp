/*
 * Swaps a dialog's content in a chain of delayed steps: ReplaceContent hides the old content,
 * RemoveOld destroys it, ShowNew instantiates the new one, Grow sets the height and Finish hands
 * over. One shared record travels through the callbacks and is kept alive by them. A map in the
 * current context holds the record running in each dialog, so later requests can queue on it. A
 * run ends through Release, which clears the map entry and starts the queue.
 */
#include "ui/modal/ContentReplacement.h"

#include "core/timekeeping/TimeManager.h"
#include "platform/context/Context.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "ui/modal/UIModalContent.h"
#include "ui/modal/UIModalWidget.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Fernix::UI::Internal {

using Platform::Ref;

namespace {

constexpr float kShowDelay = 0.1f;
constexpr float kGrowthSeconds = 0.7f;

// What the steps of one replacement share.
struct Replacement {
    // Engine objects are held as Refs because the steps run later, and an object may be gone by
    // then.
    Ref<UIModalWidget> dialog;
    Ref<UIModalContent> oldContent;
    Ref<UIModalContent> newContent;
    Ref<Platform::RectTransform> area;
    Ref<Platform::ContentSizeFitter> fitter;
    Callback<> onAdded;
    // Replacements asked for while this one runs, started once it is done.
    std::vector<Callback<>> queued;
    // The area's height before the swap; the growth tween starts from it and updates it at each
    // step.
    float height = 0.0f;
};
using Shared = std::shared_ptr<Replacement>;

// The replacement running in each dialog. A second one must wait: until the first is done the
// dialog's content is the one the first is taking away.
struct RunningReplacements {
    std::map<const UIModalWidget*, Shared> byDialog;
};

std::map<const UIModalWidget*, Shared>& Running() {
    return Platform::Context::Current().State<RunningReplacements>().byDialog;
}

// The replacement running in the dialog, if one is; entries of destroyed dialogs are dropped.
Shared RunningIn(const UIModalWidget& dialog) {
    auto& running = Running();
    const auto it = running.find(&dialog);
    if (it == running.end()) return nullptr;
    // The map key is a bare address that a new dialog could reuse, so the entry counts only while
    // its Ref still yields this dialog and the area exists.
    if (it->second->dialog.Get() == &dialog && it->second->area) return it->second;
    running.erase(it);
    return nullptr;
}

// The replacement is over, done or given up: the next one asked for in the dialog may start.
void Release(const Shared& step) {
    auto& running = Running();
    // Searches by record, not by dialog: the dialog may be destroyed by now, or its key may belong
    // to a newer replacement.
    const auto it =
        std::find_if(running.begin(), running.end(), [&](const auto& entry) { return entry.second == step; });
    // Erase before running the queue. The first queued request that is still valid then finds
    // nothing running and starts, and the ones after it queue again on the new record.
    if (it != running.end()) running.erase(it);
    for (Callback<>& next : step->queued)
        next();
}

void SetMaskEnabled(Platform::RectTransform& area, bool enabled) {
    if (auto* mask = area.GetGameObject()->GetComponent<Platform::Mask>()) mask->SetEnabled(enabled);
}

void SetHeight(Platform::RectTransform& area, float height) {
    const Platform::Vector2 size = area.SizeDelta();
    area.SetSizeDelta({size.x, height});
}

// C: the new content is in place.
void Finish(const Shared& step) {
    // With the area gone there is nothing to hand over, but Release below still runs so that
    // waiting requests get their turn.
    if (step->area) {
        SetMaskEnabled(*step->area, false);
        // Must precede both onAdded and Release: the callback then sees the new content as the
        // dialog's, and a queued replacement takes it as the old content to remove.
        if (step->dialog) step->dialog->modalContent = step->newContent;
        if (step->fitter) step->fitter->SetEnabled(true);
        if (step->onAdded) step->onAdded();
    }
    Release(step);
}

void Grow(const Shared& step, float targetHeight) {
    // A dialog that is gone or does not animate gets the final height at once and finishes in the
    // same call.
    const bool animate = step->dialog && step->dialog->animateContentGrowth;
    if (!animate) {
        SetHeight(*step->area, targetHeight);
        Finish(step);
        return;
    }
    // Moves step->height to the target, for example from 200 to 350 over 0.7 s. The lambdas own
    // the record, so it outlives this call.
    Platform::Tweens::To([step] { return step->height; },
                         [step](float height) {
                             step->height = height;
                             Platform::RectTransform* area = step->area.Get();
                             // The area may vanish during the tween; the remaining steps then only
                             // record the height, and Finish copes with the missing area.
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
    // Either object may have been destroyed during the delay. The swap is given up without calling
    // onAdded, yet it must still be released or the queue would not start.
    if (!area || !content) {
        Release(step);
        return;
    }
    content->Instantiate(area);
    content->Hide(false, nullptr, false);
    // The new child has to be laid out before the height is calculated from the layout group
    // below.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*area);
    auto* layout = area->GetGameObject()->GetComponent<Platform::VerticalLayoutGroup>();
    // Without a vertical layout group the target equals the starting height, so the area keeps its
    // size.
    Grow(step, layout ? UIModalWidget::CalculateHeight(*layout) : step->height);
}

// A: the old content is hidden.
void RemoveOld(const Shared& step) {
    // Null when the dialog had no content before; the rest of the chain runs just the same.
    if (step->oldContent) step->oldContent->Destroy();
    if (step->area) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*step->area);
    Platform::Canvas::ForceUpdateCanvases();
    Timekeeping::TimeManager::SetTimedEvent(kShowDelay, [step] { ShowNew(step); });
}

} // namespace

void ReplaceContent(UIModalWidget& dialog, UIModalContent& content, Platform::RectTransform& area,
                    Callback<> onAddedCallback) {
    if (const Shared running = RunningIn(dialog)) {
        // The waiting request holds Refs and checks them when its turn comes; if one object has
        // gone, it ends without calling its callback. The lambda is mutable so that it can move
        // the callback out, which makes it good for one run.
        running->queued.push_back(
            [dialog = Ref<UIModalWidget>(&dialog), content = Ref<UIModalContent>(&content),
             area = Ref<Platform::RectTransform>(&area), onAdded = std::move(onAddedCallback)]() mutable {
                if (dialog && content && area) ReplaceContent(*dialog, *content, *area, std::move(onAdded));
            });
        return;
    }
    auto step = std::make_shared<Replacement>();
    step->dialog = &dialog;
    step->oldContent = dialog.modalContent;
    step->newContent = &content;
    step->area = &area;
    step->fitter = area.GetGameObject()->GetComponent<Platform::ContentSizeFitter>();
    step->onAdded = std::move(onAddedCallback);
    // Read before the old content goes, while the area still has the height that the growth must
    // start from.
    step->height = area.SizeDelta().y;
    // An active fitter would size the area to its children and compete with the heights set by the
    // steps.
    if (step->fitter) step->fitter->SetEnabled(false);
    SetMaskEnabled(area, true);
    // Registered before the hide starts, so a request made while it runs is queued instead of
    // starting a second swap.
    Running()[&dialog] = step;
    UIModalContent* current = dialog.modalContent.Get();
    // Only content with an instance has something to hide; otherwise the chain goes straight to
    // removal.
    if (current && current->instance)
        current->Hide(
            true, [step] { RemoveOld(step); }, true);
    else
        RemoveOld(step);
}

} // namespace Fernix::UI::Internal
