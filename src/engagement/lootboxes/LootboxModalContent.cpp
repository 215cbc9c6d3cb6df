/*
 * Shows the lootbox as a turning wheel of item icons and awards the one that ends up on top.
 * Instantiate fans the wheel out, fills it with items not yet owned and starts a per-frame update
 * that turns it by rotateSpeed and names the topmost item. Tweens change just that speed;
 * PlayAnimation speeds it up, lets it run and brings it to zero, after which CheckProgress reads
 * the winner and offers to claim it or to reroll. Claim unlocks the item and spends the box, while
 * Reset restores the earlier options for another spin.
 */
#include "engagement/lootboxes/LootboxModalContent.h"

#include "audio/AudioClipExtensions.h"
#include "engagement/FrameUpdater.h"
#include "engagement/ItemIcon.h"
#include "engagement/PlayerInteractionApplicationSettings.h"
#include "engagement/lootboxes/LootboxSubManager.h"
#include "localization/LocalizationKey.h"
#include "platform/audio/AudioClip.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RadialLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/OptionBackground.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/text/UIText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"

#include <algorithm>

namespace Fernix::PlayerInteraction::Lootboxes {

using Platform::Ref;
using Platform::Tweens;

namespace {

constexpr float kFanSeconds = 1.5f;
constexpr float kStartSeconds = 1.5f;
constexpr float kSpeedUpSeconds = 3.0f;
constexpr float kIconSize = 100.0f;
constexpr float kIconInset = 7.0f;
constexpr float kTickerVolume = 0.5f;

std::string Localized(const char* key) {
    return Localization::LocalizationKey(key).ToString();
}

Platform::Color Green() {
    const UI::ApplicationUIData* ui = UI::UIManager::Defaults();
    return ui ? ui->greenColor : Platform::Color::green;
}

// A tween of the wheel's speed, from whatever it is when the tween starts.
Platform::Tween SpeedTo(const Ref<LootboxModalContent>& wheel, float endValue, float seconds) {
    // Reads as 0 once the content is gone, so a tween that outlives it touches nothing.
    return Tweens::To([wheel] { return wheel ? wheel->rotateSpeed : 0.0f; },
                      [wheel](float speed) {
                          if (wheel) wheel->rotateSpeed = speed;
                      },
                      endValue, seconds);
}

} // namespace

void LootboxModalContent::Describe(Platform::TypeBuilder<LootboxModalContent>& t) {
    using C = LootboxModalContent;
    t.Name("Fernix.PlayerInteraction.Lootboxes.LootboxModalContent").Base<UI::UIModalContent>();
    t.Field("radialLayoutComponent", &C::radialLayoutComponent);
    t.Field("tickerTransform", &C::tickerTransform);
    t.Field("unlockableName", &C::unlockableName);
    t.Field("unlockableImage", &C::unlockableImage);
    t.Field("rotateSpeedStart", &C::rotateSpeedStart);
    t.Field("rotateSpeedFinish", &C::rotateSpeedFinish);
    t.Field("tickerSound", &C::tickerSound);
}

Platform::Color LootboxModalContent::GetColor(const Unlockables::Unlockable& unlockable) {
    return RarityColor(unlockable);
}

UI::UIModalContent& LootboxModalContent::Instantiate(Platform::Transform* parentTransform) {
    UIModalContent::Instantiate(parentTransform);
    if (!instance) return *this;
    radialLayout = radialLayoutComponent.Reflect(*instance);
    rotateSpeed = 0.0f;
    if (UI::UIText* name = unlockableName.Reflect(*instance)) name->SetText("");
    // Without a wheel there is nothing to animate or fill, and the content stays as the base class
    // made it.
    if (!radialLayout) return *this;
    radialLayout->SetMinAngle(360.0f);
    radialLayout->SetMaxAngle(360.0f);
    FanOut();
    const Ref<LootboxModalContent> self(this);
    FrameUpdater::AddTo(*instance, [self] {
        if (self) self->MoveLayout();
    });
    SetupIcons();
    return *this;
}

// Opens the wheel from a single point to a full circle, equally to both sides: at progress 0.5 the
// angles are 90 and 270, at 1 they are 0 and 360.
void LootboxModalContent::FanOut() {
    Platform::RadialLayoutGroup* wheel = radialLayout.Get();
    // Shared by the getter and setter, which outlive this call.
    auto fan = std::make_shared<float>(0.0f);
    Platform::Sequence sequence = Tweens::NewSequence();
    sequence.SetTarget(instance.Get());
    sequence.Append(Tweens::To([fan] { return *fan; },
                               [fan, live = Ref<Platform::RadialLayoutGroup>(wheel)](float value) {
                                   *fan = value;
                                   if (!live) return;
                                   live->SetMinAngle(Platform::Mathf::Lerp(180.0f, 0.0f, value));
                                   live->SetMaxAngle(Platform::Mathf::Lerp(180.0f, 360.0f, value));
                               },
                               1.0f, kFanSeconds));
    // Appended, so the wheel starts to turn when the fan is complete at 1.5 seconds and reaches
    // its idle speed at 3 seconds.
    sequence.Append(SpeedTo(Ref<LootboxModalContent>(this), static_cast<float>(rotateSpeedStart), kStartSeconds));
}

// Owned items are left out, so a spin cannot land on something the player already had when the
// wheel was filled. The list ends up empty when everything is owned, which SetOpenOption and
// PlayAnimation both test for. Needs radialLayout, which Instantiate checks before calling.
void LootboxModalContent::SetupIcons() {
    unlockables.clear();
    if (const PlayerInteractionApplicationSettings* settings = PlayerInteractionApplicationSettings::settings())
        for (const Ref<Unlockables::Unlockable>& item : settings->lootboxContents)
            if (item && !Unlockables::UnlockablesManager::IsUnlockableUnlocked(*item)) unlockables.push_back(item);
    // The children must go immediately: the loop below runs until the child count is 0, and a
    // deferred destroy would leave that count unchanged and never let it end.
    Platform::Transform& wheel = radialLayout->GetTransform();
    while (wheel.ChildCount() > 0) Platform::Object::DestroyImmediate(wheel.GetChild(0)->GetGameObject());
    for (const Ref<Unlockables::Unlockable>& item : unlockables) AddIcon(*item);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&wheel))
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LootboxModalContent::AddIcon(Unlockables::Unlockable& item) {
    if (!unlockableImage) return;
    Platform::GameObject* icon = Platform::GameObject::Instantiate(*unlockableImage, &radialLayout->GetTransform());
    auto* rect = dynamic_cast<Platform::RectTransform*>(&icon->GetTransform());
    if (rect) rect->SetSizeDelta({kIconSize, kIconSize});
    if (auto* image = icon->GetComponent<Platform::Image>()) image->SetColor(GetColor(item));
    // TopItem finds the winner through this map, so an icon missing from it could never be named
    // or awarded.
    transformForUnlockable[&icon->GetTransform()] = &item;
    auto* indexer = icon->GetComponent<UI::UIIndexer>();
    // An icon without an indexer keeps its place on the wheel and can still win; it just shows the
    // tint without the item's picture.
    if (!indexer) return;
    indexer->ForceIndex();
    // The icon's own label is removed, as the name of the topmost item appears in the one shared
    // text.
    if (Platform::Component* text = indexer->Find("text")) Platform::Object::DestroyImmediate(text->GetGameObject());
    if (auto* display = indexer->Find<Platform::RectTransform>("display")) FitDisplay(*display, kIconInset);
    ShowItem(item, *indexer);
}

float LootboxModalContent::WrapStartAngle(float angle) {
    if (angle < 0.0f) return 365.0f;
    if (angle > 360.0f) return 0.0f;
    return angle;
}

// Runs each frame. The speed is in degrees per second: 90 over a frame of 0.02 seconds turns the
// wheel by 1.8 degrees, whatever the frame rate.
void LootboxModalContent::MoveLayout() {
    if (!radialLayout) return;
    radialLayout->SetStartAngle(WrapStartAngle(radialLayout->StartAngle() + Platform::Time::DeltaTime() * rotateSpeed));
    // The rebuild has to come before UpdateName, which compares the icons' positions and would
    // otherwise see those of the previous angle.
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&radialLayout->GetTransform()))
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    UpdateName();
}

// The icon with the greatest vertical position wins, and on a tie the earlier child, because the
// comparison is strict. The same answer feeds the name on screen and the prize, so the two agree.
// Gives none for a wheel without icons.
Unlockables::Unlockable* LootboxModalContent::TopItem() const {
    if (!radialLayout) return nullptr;
    const Platform::RectTransform* top = nullptr;
    for (const Platform::Transform* child : radialLayout->GetTransform().Children()) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(child);
        if (rect && (!top || rect->AnchoredPosition().y > top->AnchoredPosition().y)) top = rect;
    }
    const auto found = transformForUnlockable.find(top);
    return found == transformForUnlockable.end() ? nullptr : found->second.Get();
}

void LootboxModalContent::UpdateName() {
    Unlockables::Unlockable* item = TopItem();
    UI::UIText* name = instance ? unlockableName.Reflect(*instance) : nullptr;
    if (!item || !name) return;
    const std::string itemName = item->GetName();
    // The text on screen serves as memory of the last item, so the tick sounds once per change and
    // not in each frame. Neighbours with the same name pass without a tick.
    if (name->Text() == itemName) return;
    if (tickerSound) Audio::AudioClipExtensions::Play(tickerSound.Get()).Volume(kTickerVolume);
    name->SetText(itemName);
}

// Relies on the list filled by SetupIcons, so it has to be called after Instantiate. With items on
// the wheel it leaves the option as it is.
void LootboxModalContent::SetOpenOption(ModalOption* option) {
    if (!unlockables.empty()) return;
    if (Platform::Button* button = option ? option->GetButton() : nullptr) button->SetInteractable(false);
    // This message stays, since UpdateName leaves the text alone when there is no top item.
    if (UI::UIText* name = instance ? unlockableName.Reflect(*instance) : nullptr)
        name->SetText(Localized("lootbox_empty"));
}

// The prize is not drawn beforehand; it follows from where the wheel stops. The spin takes 3
// seconds to speed up, 2 to 3 at full speed and 8 to 10 to slow down, so between 13 and 16 seconds
// in all.
void LootboxModalContent::PlayAnimation() {
    if (m_spinning || unlockables.empty() || !instance) return;
    m_spinning = true;
    // Keeps the dialog's options from being pressed during the spin; Reset turns them on again for
    // a reroll.
    SetOptionsUsable(false);
    const auto finish = static_cast<float>(rotateSpeedFinish);
    Platform::Sequence sequence = Tweens::NewSequence();
    sequence.SetTarget(instance.Get());
    const Ref<LootboxModalContent> self(this);
    sequence.Append(SpeedTo(self, finish, kSpeedUpSeconds));
    sequence.AppendInterval(static_cast<float>(Platform::Random::Range(2, 3)));
    sequence.Append(SpeedTo(self, 0.0f, static_cast<float>(Platform::Random::Range(8, 10))));
    // Comes after the speed has reached 0, so the top item no longer changes when it is read.
    sequence.AppendCallback([self] {
        if (self) self->CheckProgress();
    });
}

void LootboxModalContent::SetOptionsUsable(bool usable) const {
    if (!parent) return;
    for (const Ref<ModalOption>& option : parent->GetModalOptions())
        if (Platform::Button* button = option ? option->GetButton() : nullptr) button->SetInteractable(usable);
}

void LootboxModalContent::CheckProgress() {
    // Cleared before the early returns, so that the flag cannot stay set after a finished spin.
    m_spinning = false;
    if (!radialLayout || !parent) return;
    Unlockables::Unlockable* reward = TopItem();
    if (!reward) return;
    const Ref<LootboxModalContent> self(this);
    // The prize is fixed here and captured by the claim option, rather than read from the wheel
    // again at the press.
    const Ref<Unlockables::Unlockable> prize(reward);
    ModalOption* claim = ModalOption::New(Localized("lootbox_claim"), [self, prize] {
        if (self) self->Claim(prize.Get());
    });
    UI::UIModalAdOption* reroll = UI::UIModalAdOption::New(Localized("lootbox_reroll"), [self] {
        if (self) self->Reset();
    });
    reroll->SetRewardAd();
    // Remembered so that Reset can take exactly these two out of the dialog again.
    extraModalOptions = {claim, reroll};
    // The existing options are hidden before the new ones are added; the other way round the loop
    // would hide claim and reroll as well.
    for (const Ref<ModalOption>& option : parent->GetModalOptions())
        if (option) option->Hide();
    parent->AddOption(claim, true);
    parent->AddOption(reroll, false);
    UI::Internal::SetBackgroundColor(*reroll, Green());
}

// The box is spent here, with the prize in hand: a dialog closed or a game quit during the spin
// keeps it.
void LootboxModalContent::Claim(Unlockables::Unlockable* reward) {
    // A second press neither unlocks the item again nor spends another box.
    if (m_claimed || !reward) return;
    m_claimed = true;
    // The box is spent in the callback handed to Unlock, which ties the cost to the unlocking.
    reward->Unlock([] { LootboxSubManager::OpenLootBox(); });
}

// Prepares another spin on the same wheel: the icons are not rebuilt, and the next spin starts
// from the angle where the last one stopped.
void LootboxModalContent::Reset() {
    if (!parent) return;
    std::vector<Ref<ModalOption>>& options = parent->modalOptions;
    for (const Ref<ModalOption>& extra : extraModalOptions) {
        // Taken out of the dialog's list before being destroyed, so the loops below meet just the
        // options that were there before the spin.
        std::erase(options, extra);
        if (extra) extra->Destroy();
    }
    extraModalOptions.clear();
    for (const Ref<ModalOption>& option : options)
        if (option) option->Hide(false, nullptr, true);
    // Showing the options is not enough, because PlayAnimation had made their buttons unusable.
    SetOptionsUsable(true);
}

} // namespace Fernix::PlayerInteraction::Lootboxes
