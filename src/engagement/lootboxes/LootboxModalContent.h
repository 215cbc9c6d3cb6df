#pragma once
// The lootbox wheel: one icon per item of the lootbox contents the player does not own yet, fanned
// out around a circle and turning. A spin speeds it up, holds and slows it to a stop; the item on
// top is the prize, claimed (which spends the lootbox) or rerolled after a rewarded ad. A wheel
// with nothing left to win cannot be spun.

#include "core/utilities/PrefabComponent.h"
#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "ui/modal/UIModalContent.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Fernix::Platform {
class AudioClip;
class RadialLayoutGroup;
class RectTransform;
class Transform;
} // namespace Fernix::Platform

namespace Fernix::UI {
class UIText;
}

namespace Fernix::Unlockables {
class Unlockable;
}

class ModalOption;

namespace Fernix::PlayerInteraction::Lootboxes {

class LootboxModalContent : public UI::UIModalContent {
    FERNIX_REFLECTED(LootboxModalContent)
public:
    PrefabComponent<Platform::RadialLayoutGroup> radialLayoutComponent;
    PrefabComponent<Platform::RectTransform> tickerTransform;
    PrefabComponent<UI::UIText> unlockableName;
    Platform::Ref<Platform::GameObject> unlockableImage;
    std::int32_t rotateSpeedStart = 0;
    std::int32_t rotateSpeedFinish = 0;
    Platform::Ref<Platform::AudioClip> tickerSound;
    Platform::Ref<Platform::RadialLayoutGroup> radialLayout;
    // Degrees per second.
    float rotateSpeed = 0.0f;
    std::vector<Platform::Ref<Unlockables::Unlockable>> unlockables;
    std::map<const Platform::Transform*, Platform::Ref<Unlockables::Unlockable>> transformForUnlockable;
    std::vector<Platform::Ref<ModalOption>> extraModalOptions;

    UIModalContent& Instantiate(Platform::Transform* parentTransform) override;
    // The dialog's option that spins the wheel: not usable while the wheel is empty.
    void SetOpenOption(ModalOption* option);
    // Spins once; nothing while a spin runs or when the wheel is empty.
    void PlayAnimation();
    // The item whose icon is on top, or none on an empty wheel.
    Unlockables::Unlockable* TopItem() const;
    bool Spinning() const { return m_spinning; }
    static Platform::Color GetColor(const Unlockables::Unlockable& unlockable);

    // One turning step: the start angle moves by the frame's share of the speed.
    void MoveLayout();
    // The start angle after moving: below 0 it becomes 365, above 360 it becomes 0.
    static float WrapStartAngle(float angle);

    static void Describe(Platform::TypeBuilder<LootboxModalContent>& t);

private:
    void FanOut();
    void SetupIcons();
    void AddIcon(Unlockables::Unlockable& item);
    void UpdateName();
    void CheckProgress();
    void Claim(Unlockables::Unlockable* reward);
    void Reset();
    void SetOptionsUsable(bool usable) const;

    bool m_spinning = false;
    bool m_claimed = false;
};

} // namespace Fernix::PlayerInteraction::Lootboxes
