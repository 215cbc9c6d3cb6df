/*
 * Puts an item's picture, or the fallback, into the first image found under the display and starts
 * an endless bob on it. Without such an image it does nothing.
 */
#include "progression/unlocking/ItemShowcase.h"

#include "platform/curves/Ease.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "unlockables/Unlockable.h"

namespace Fernix::ProgressiveUnlocking {

namespace {
constexpr float kBobHeight = 8.0f;
constexpr float kBobSeconds = 1.0f;
} // namespace

void BuildItemShowcase(Platform::RectTransform& display, const Unlockables::Unlockable& item,
                       Platform::Sprite* fallbackPicture) {
    auto* picture = display.GetGameObject()->GetComponentInChildren<Platform::Image>(true);
    if (!picture) return;
    // The template tints the fallback picture; an item's own picture shows in its own colours.
    if (item.uiImage) {
        picture->SetSprite(item.uiImage.Get());
        picture->SetColor(Platform::Color::white);
    } else {
        picture->SetSprite(fallbackPicture);
    }
    auto& rect = static_cast<Platform::RectTransform&>(picture->GetTransform());
    const Platform::Vector2 rest = rect.AnchoredPosition();
    // Starts half the height below the rest position and ends half above, so the motion is centred
    // on it: a rest y of 10 moves between 6 and 14. Yoyo runs each second pass backwards, and -1
    // repeats without end.
    rect.SetAnchoredPosition(rest - Platform::Vector2{0.0f, kBobHeight / 2});
    Platform::Tweens::To(rect, &Platform::RectTransform::AnchoredPosition,
                         &Platform::RectTransform::SetAnchoredPosition,
                         rest + Platform::Vector2{0.0f, kBobHeight / 2}, kBobSeconds)
        .SetEase(Platform::Ease::InOutSine)
        .SetLoops(-1, Platform::LoopType::Yoyo);
}

} // namespace Fernix::ProgressiveUnlocking
