#pragma once
// The daily reward dialog's content: today's reward, pulsing, and the next three in a grid. "Claim"
// shrinks the other entries away one by one, slides today's into the middle, then grants it and
// records the claim.

#include "platform/curves/AnimationCurve.h"
#include "platform/objects/Ref.h"
#include "ui/modal/UIModalContent.h"

#include <vector>

namespace Fernix::Platform {
class AudioClip;
class GridLayoutGroup;
class RectTransform;
class Sequence;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::PlayerInteraction::Dailies::UI {

class DailyInteractionsModalContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(DailyInteractionsModalContent)
public:
    static constexpr int kEntries = 4;

    Platform::Ref<Platform::GameObject> dailiesEntryPrefab;
    Platform::AnimationCurve moveCurve;
    Platform::Ref<Platform::AudioClip> shrinkClip;
    Platform::Ref<Platform::RectTransform> rectTransformToScale;
    std::vector<Platform::Ref<Platform::RectTransform>> buttons;
    // Entry 0 is today's reward; an entry without an item holds none.
    std::vector<Platform::Ref<Unlockables::Unlockable>> unlockables;

    UIModalContent& Instantiate(Platform::Transform* parentTransform) override;
    // Today's entry between 95 % and 102.5 % of its size, one pulse every pi seconds.
    void AnimateScale();
    // Once per dialog: a second press while the animation runs does nothing.
    void Claim();

    static void Describe(Platform::TypeBuilder<DailyInteractionsModalContent>& t);

private:
    void BuildEntries(Platform::Transform& container);
    void AddEntry(Platform::Transform& container, Unlockables::Unlockable* item, int index);
    void AddGridSlide(Platform::Sequence& sequence) const;
    void Grant();

    bool m_claiming = false;
};

} // namespace Fernix::PlayerInteraction::Dailies::UI
