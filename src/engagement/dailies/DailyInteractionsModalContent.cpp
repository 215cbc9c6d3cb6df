/*
 * Builds the row of daily rewards inside the dialog and carries a claim from the button press to
 * the recorded streak. Instantiate fills the entries from the manager's item list and adds the
 * claim option; a per-frame callback then pulses today's entry. Claim plays one tween sequence
 * over the entries, and its completion calls Grant, which unlocks the item, updates the player
 * data and closes the dialog. Entry 0 is kept apart from the others throughout, because it is the
 * one that stays visible and is granted.
 */
#include "engagement/dailies/DailyInteractionsModalContent.h"

#include "audio/AudioClipExtensions.h"
#include "engagement/ItemIcon.h"
#include "engagement/FrameUpdater.h"
#include "engagement/PlayerInteractionManager.h"
#include "engagement/dailies/DailyRewardItems.h"
#include "localization/LocalizationKey.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/Unlockable.h"

#include <cmath>
#include <memory>

namespace Fernix::PlayerInteraction::Dailies::UI {

using Platform::RectTransform;
using Platform::Ref;

namespace {

constexpr float kEntryInset = 5.0f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kPulseSmallest = 0.95f;
constexpr float kPulseLargest = 1.025f;

} // namespace

// Registers the authored fields. The entry references and the item list are left out, being filled
// at run time by AddEntry.
void DailyInteractionsModalContent::Describe(Platform::TypeBuilder<DailyInteractionsModalContent>& t) {
    using C = DailyInteractionsModalContent;
    t.Name("Fernix.PlayerInteraction.Dailies.UI.DailyInteractionsModalContent").Base<Fernix::UI::UIModalContent>();
    t.Field("dailiesEntryPrefab", &C::dailiesEntryPrefab);
    t.Field("moveCurve", &C::moveCurve);
    t.Field("shrinkClip", &C::shrinkClip);
}

Fernix::UI::UIModalContent& DailyInteractionsModalContent::Instantiate(Platform::Transform* parentTransform) {
    // The base call comes first, since everything below works on the instance and the parent
    // dialog.
    UIModalContent::Instantiate(parentTransform);
    auto* indexer = instance ? instance->GetComponent<Fernix::UI::UIIndexer>() : nullptr;
    // If the indexer or its "parent" container is missing, no entries are built, but the claim
    // option is still added.
    if (indexer)
        if (auto* container = indexer->ForceIndex().Find<RectTransform>("parent")) BuildEntries(*container);
    const Fernix::UI::ApplicationUIData* ui = Fernix::UI::UIManager::Defaults();
    const Ref<DailyInteractionsModalContent> self(this);
    auto* claim = ModalOption::New(Localization::LocalizationKey("dailies_claim").ToString(),
                                   [self] {
                                       if (self) self->Claim();
                                   },
                                   ui ? ui->greenColor : Platform::Color::green);
    if (parent) parent->AddOption(claim, false);
    return *this;
}

void DailyInteractionsModalContent::BuildEntries(Platform::Transform& container) {
    const PlayerInteractionManager* manager = PlayerInteractionManager::Instance();
    if (!manager) return;
    const DailyItemSources sources{manager->dailyUnlockablesList, manager->defaultCoinUnlockable.Get(),
                                   manager->defaultPremiumUnlockable.Get()};
    // The streak is the position in the reward list: with a streak of 3 the four entries show
    // positions 3, 4, 5 and 6. DailyItems returns exactly kEntries elements, so the loop below can
    // index without a check.
    const std::vector<Unlockables::Unlockable*> items = DailyItems(sources, manager->Data()->dailyStreak, kEntries);
    for (int i = 0; i < kEntries; ++i) AddEntry(container, items[static_cast<std::size_t>(i)], i);
    // Set by AddEntry for entry 0; when that entry could not be built there is nothing to pulse
    // and no callback is added.
    if (rectTransformToScale) {
        const Ref<DailyInteractionsModalContent> self(this);
        FrameUpdater::AddTo(*instance, [self] {
            if (self) self->AnimateScale();
        });
    }
}

void DailyInteractionsModalContent::AddEntry(Platform::Transform& container, Unlockables::Unlockable* item, int index) {
    // Recorded before the early returns below, so the first element stays today's item even when
    // its entry has no prefab or display.
    unlockables.emplace_back(item);
    if (!dailiesEntryPrefab) return;
    Platform::GameObject* entry = Platform::GameObject::Instantiate(*dailiesEntryPrefab, &container);
    auto* indexer = entry->GetComponent<Fernix::UI::UIIndexer>();
    auto* display = indexer ? indexer->ForceIndex().Find<RectTransform>("display") : nullptr;
    RectTransform* holder = display ? FitDisplay(*display, kEntryInset) : nullptr;
    if (!holder) return;
    if (item) ShowItem(*item, *indexer);
    // Today's holder is kept out of the list that Claim shrinks, so it remains on screen for the
    // final slide.
    if (index == 0)
        rectTransformToScale = holder;
    else
        buttons.emplace_back(holder);
}

void DailyInteractionsModalContent::AnimateScale() {
    if (!rectTransformToScale) return;
    // The sine is moved from -1..1 to 0..1 for the interpolation. At a sine of 0 the wave is 0.5
    // and the scale is 0.9875, halfway between 0.95 and 1.025.
    const float wave = (std::sin(2.0f * static_cast<float>(Platform::Time::GameTime())) + 1.0f) / 2.0f;
    rectTransformToScale->SetLocalScale(Platform::Vector3::one * Platform::Mathf::Lerp(kPulseSmallest, kPulseLargest, wave));
}

void DailyInteractionsModalContent::Claim() {
    if (m_claiming || !instance) return;
    // Set before the animation starts and not cleared again, so one dialog instance cannot grant
    // twice.
    m_claiming = true;
    Platform::Log::Info("Claim animation");
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    sequence.SetTarget(instance.Get());
    // Backwards, so the entry farthest from today's disappears first. Without a clip the three
    // shrinks take 3 × 0.3 = 0.9 seconds and the slide 0.6, so the grant follows after about 1.5
    // seconds.
    for (auto entry = buttons.rbegin(); entry != buttons.rend(); ++entry) {
        // Entries whose transform has been destroyed meanwhile are skipped.
        if (!*entry) continue;
        if (shrinkClip) sequence.Append(Audio::AudioClipExtensions::GetTweener(shrinkClip.Get()));
        sequence.Append(Platform::DOScale(**entry, 0.0f, kShrinkSeconds));
    }
    AddGridSlide(sequence);
    const Ref<DailyInteractionsModalContent> self(this);
    // The reward is tied to the end of the sequence, after the slide, not to the button press.
    sequence.OnComplete([self] {
        if (self) self->Grant();
    });
}

// Moves today's entry by growing the grid's left padding. Without a grid the sequence simply has
// no slide and still ends in Grant. The instance must exist, which Claim checks.
void DailyInteractionsModalContent::AddGridSlide(Platform::Sequence& sequence) const {
    auto* grid = instance->GetComponentInChildren<Platform::GridLayoutGroup>();
    if (!grid) return;
    // The width beside a single cell: a preferred width of 430 with cells 100 wide leaves 330, the
    // padding when the curve reaches 1.
    const float room = grid->PreferredWidth() - grid->CellSize().x;
    const Ref<Platform::GridLayoutGroup> live(grid);
    // Copied so that the tween does not depend on this content object still being alive.
    const Platform::AnimationCurve curve = moveCurve;
    // Getter and setter share this value and run long after this function has returned, so it
    // cannot be a local variable.
    auto progress = std::make_shared<float>(0.0f);
    sequence.Append(Platform::Tweens::To([progress] { return *progress; },
                                         [progress, live, room, curve](float value) {
                                             *progress = value;
                                             if (!live) return;
                                             Platform::RectOffset padding = live->Padding();
                                             // Padding is held in whole units, hence the rounding
                                             // of the interpolated value.
                                             padding.left = Platform::Mathf::RoundToInt(
                                                 Platform::Mathf::Lerp(0.0f, room, curve.Evaluate(value)));
                                             live->SetPadding(padding);
                                             if (auto* rect = live->GetComponent<RectTransform>())
                                                 Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
                                         },
                                         1.0f, kSlideSeconds));
}

// The day's item, then the claim recorded, then the dialog closed: a dialog gone before the end
// leaves the reward to be offered again.
void DailyInteractionsModalContent::Grant() {
    PlayerInteractionManager* manager = PlayerInteractionManager::Instance();
    if (!manager) return;
    // The front element is entry 0; the list is empty when no entries were built.
    Unlockables::Unlockable* item = unlockables.empty() ? nullptr : unlockables.front().Get();
    if (item)
        item->Unlock();
    else
        Platform::Log::Error("The daily reward has no item to grant");
    PlayerInteractionData& data = *manager->Data();
    data.lastDailyClaimed = PlayerInteractionManager::LocalNow();
    // A negative streak is raised to 0 before counting, so -1 becomes 1 rather than 0. The new
    // value is also the list position the next reward is read from. This runs even when no item
    // was found, so an empty entry does not hold the streak back.
    data.dailyStreak = std::max(data.dailyStreak, 0) + 1;
    if (parent) parent->Close();
}

} // namespace Fernix::PlayerInteraction::Dailies::UI
