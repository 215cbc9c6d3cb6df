/*
 * Presents one unlockable in a dialog, with its animated display, its name, a slowly turning
 * background and a sound. Instantiate builds these after the base class has made the content.
 * Destroy announces the end through a shared event, removes the display and then takes the dialog,
 * its options and the content itself with it. The endless motions check that their object still
 * exists before they touch it.
 */
#include "unlockables/ui/UnlockableShowcaseContent.h"

#include "audio/AudioClipExtensions.h"
#include "platform/audio/AudioClip.h"
#include "platform/context/Context.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/text/UIText.h"
#include "ui/widgets/UIIndexer.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UnlockableDisplay.h"

namespace Fernix::Unlockables::UI {

using Platform::GameObject;
using Platform::Ref;
using Platform::RectTransform;

namespace {

constexpr float kBackgroundTurnSeconds = 120.0f;
// Applied once per tween update, so this step sets the turning speed and the loop length above
// does not: a full turn takes 360 / 0.1 = 3600 updates.
constexpr float kBackgroundStepDegrees = 0.1f;
constexpr float kDisplayScale = 1.3f;
constexpr float kBobHeight = 4.0f;
constexpr float kBobHalfPeriod = 1.0f;

// Kept in the platform context rather than in a content object, so listeners can subscribe without
// holding a particular showcase.
struct ShowcaseState {
    Platform::Event<> destroyEvent;
};

// One half of the bob: from `from` to `to` over a second, then the other half.
void Bob(const Ref<Platform::Image>& image, float from, float to) {
    if (!image) return;
    auto& rect = static_cast<RectTransform&>(image->GetTransform());
    // The tween runs from 0 to 1 as the blend between the two heights. On completion Bob calls
    // itself with the ends swapped, so the motion goes on until the image is gone. Just the y
    // coordinate is written, which leaves x free for others to move.
    Platform::Tweens::To([] { return 0.0f; },
                         [image, from, to](float value) {
                             if (!image) return;
                             auto& moved = static_cast<RectTransform&>(image->GetTransform());
                             moved.SetAnchoredPosition({moved.AnchoredPosition().x, Platform::Mathf::Lerp(from, to, value)});
                         },
                         1.0f, kBobHalfPeriod)
        .SetTarget(&rect)
        .OnComplete([image, from, to] { Bob(image, to, from); });
}

} // namespace

void UnlockableShowcaseContent::Describe(Platform::TypeBuilder<UnlockableShowcaseContent>& t) {
    t.Name("Fernix.Unlockables.UI.UnlockableShowcaseContent").Base<UIModalContent>();
}

Platform::Event<>& UnlockableShowcaseContent::DestroyEvent() {
    return Platform::Context::Current().State<ShowcaseState>().destroyEvent;
}

// The caller need not destroy the content: it destroys itself at the end of its own Destroy.
UnlockableShowcaseContent* UnlockableShowcaseContent::New(Unlockable& shown) {
    auto* content = Asset::Create<UnlockableShowcaseContent>();
    content->unlockable = &shown;
    return content;
}

UnlockableShowcaseContent& UnlockableShowcaseContent::Instantiate(Platform::Transform* parentTransform) {
    UIModalContent::Instantiate(parentTransform);
    SpinBackground();
    if (parentTransform && unlockable) {
        GameObject* display = GameObject::Create("Unlockable Display", Platform::TypeOf<RectTransform>());
        display->GetTransform().SetParent(parentTransform, false);
        display->SetLayer(parentTransform->GetGameObject()->Layer());
        // Set before the item is shown, because the 3D page reads the current scale as the size
        // its pop-in settles at.
        display->GetTransform().SetLocalScale(Platform::Vector3::one * kDisplayScale);
        // Remembered so that Destroy can remove the display, which hangs under the parent passed
        // in here.
        localObject = display;
        ShowUnlockable(*display, *unlockable, true);
    }
    ShowName();
    const UnlockablesManager* manager = UnlockablesManager::Instance();
    // The sound is optional: with no manager or no clip the showcase opens silently.
    if (manager && manager->unlockSoundEffect) Audio::AudioClipExtensions::Play(manager->unlockSoundEffect.Get());
    return *this;
}

// The tween is bound to the background, so it ends with it.
void UnlockableShowcaseContent::SpinBackground() {
    const Fernix::UI::UIModalWidget* dialog = parent.Get();
    // The dialog's first child is taken to be the background, so a dialog without children has
    // nothing to turn.
    if (!dialog || !dialog->instance || dialog->instance->GetTransform().ChildCount() == 0) return;
    Platform::Transform* background = dialog->instance->GetTransform().GetChild(0);
    const Ref<Platform::Transform> live(background);
    // This tween animates no value: its getter is constant and its setter empty. It serves as an
    // endless clock whose update callback does the turning.
    Platform::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, kBackgroundTurnSeconds)
        .SetTarget(background)
        .SetLoops(-1)
        .OnUpdate([live] {
            if (live) live->Rotate({0.0f, 0.0f, kBackgroundStepDegrees});
        });
}

void UnlockableShowcaseContent::ShowName() {
    const Fernix::UI::UIModalWidget* dialog = parent.Get();
    auto* indexer = dialog && dialog->instance ? dialog->instance->GetComponent<Fernix::UI::UIIndexer>() : nullptr;
    // The index is rebuilt before the lookup. With no item the text is cleared, so a placeholder
    // does not remain.
    if (auto* text = indexer ? indexer->ForceIndex().Find<Fernix::UI::UIText>("objectText") : nullptr)
        text->SetText(unlockable ? unlockable->GetName() : std::string());
}

void UnlockableShowcaseContent::Destroy() {
    // Raised first, while the display and the dialog still exist, so listeners run before anything
    // is taken down.
    DestroyEvent().Raise();
    if (localObject) Platform::Object::Destroy(localObject.Get());
    localObject = nullptr;
    UIModalContent::Destroy();
    // Last, because it marks this very object for destruction.
    DestroyShowcase();
}

// The dialog is in its own Destroy when it destroys its content; these go at the end of the frame,
// once it has finished.
void UnlockableShowcaseContent::DestroyShowcase() {
    if (Fernix::UI::UIModalWidget* dialog = parent.Get()) {
        // The options are reached through the dialog, so they are handled before it.
        for (const Ref<ModalOption>& option : dialog->GetModalOptions())
            if (option) Platform::Object::Destroy(option.Get());
        Platform::Object::Destroy(dialog);
    }
    // Outside the test, so the content goes even when its dialog is already gone.
    Platform::Object::Destroy(this);
}

// Swings 4 units either side of the resting height: from y = 50 the image moves between 46 and 54,
// 2 s for a full cycle. The first half starts at the lower end, not at the resting height.
void UnlockableShowcaseContent::AnimateRect(Platform::Image& image) {
    const float y = static_cast<RectTransform&>(image.GetTransform()).AnchoredPosition().y;
    Bob(Ref<Platform::Image>(&image), y - kBobHeight, y + kBobHeight);
}

} // namespace Fernix::Unlockables::UI
