#include "ui/gameover/UIModalGameOverModalWidget.h"

#include "ads/AdsManager.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/gameover/UIModalGameOverWidgetContent.h"
#include "ui/gameover/UIModalGameOverWidgetExtensions.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/ModalOption.h"
#include "ui/transitions/UITransition.h"
#include "ui/widgets/UIIndexer.h"

#include <stdexcept>
#include <utility>

using namespace Fernix;
using Platform::Ref;

namespace {

void StopGame() {
    if (Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject())
        gameplay->StopAfterGameOver();
}

// The options of a game-over dialog are made for it by its contents, so they go with their clone.
void DestroyOption(const Ref<ModalOption>& option) {
    if (!option) return;
    option->Destroy();
    Platform::Object::Destroy(option.Get());
}

} // namespace

void UIModalGameOverModalWidget::Describe(Platform::TypeBuilder<UIModalGameOverModalWidget>& t) {
    t.Name("UIModalGameOverModalWidget").Base<UIModalWidget>();
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("adPropability", &UIModalGameOverModalWidget::adProbability);
    t.Field("sequenceIndex", &UIModalGameOverModalWidget::sequenceIndex);
}

UIModalGameOverModalWidget& UIModalGameOverModalWidget::DialogOf(const UI::UIModalContent& content) {
    // A content without a parent fails the cast as well and ends in the same exception.
    auto* dialog = dynamic_cast<UIModalGameOverModalWidget*>(content.parent.Get());
    if (!dialog)
        throw std::logic_error("Content " + content.Name() +
                               " moves the game-over sequence on but is not inside a game-over dialog");
    return *dialog;
}

bool UIModalGameOverModalWidget::NoThanksAdPlays(std::int32_t adProbability, int draw) {
    return adProbability < draw;
}

UI::UIWidget& UIModalGameOverModalWidget::Activate() {
    // When the sequence ends inside the base call, for instance because no element applies,
    // EndSequence only notes it. The real close waits until the base has finished activating.
    m_activating = true;
    UIModalWidget::Activate();
    m_activating = false;
    if (m_endedWhileActivating) CloseWithoutShowing();
    return *this;
}

UI::UIWidget& UIModalGameOverModalWidget::InstantiateWidget(Platform::Transform* parent) {
    title.clear();
    UIModalWidget::InstantiateWidget(parent);
    AdvanceSequence();
    return *this;
}

void UIModalGameOverModalWidget::AdvanceSequence() {
    if (m_replacing) {
        m_advanceWhenInPlace = true;
        return;
    }
    const std::vector<GameoverSequenceElement> elements =
        UIModalGameOverWidgetExtensions::ApplicableElements();
    if (sequenceIndex + 1 < static_cast<std::int32_t>(elements.size()))
        ShowElement(elements[static_cast<std::size_t>(++sequenceIndex)]);
    else
        EndSequence();
}

void UIModalGameOverModalWidget::ShowElement(const GameoverSequenceElement& element) {
    // The order matters. Old listeners go before new ones are added, or one press would also act
    // for the previous element. The old options are hidden before the content is placed, because
    // widgets such as the timer add their own options and listeners while they come in.
    NoThanksButtonClicked.Clear();
    // An advertisement still playing for the element left behind no longer moves the sequence on.
    m_waitingForAd = false;
    SetNoThanksButton(element);
    HideOptions();
    PlaceContent(element.widgetsToDisplay);
}

// Advances asked for while a content comes in wait until it is in place and count once, so two quick
// presses never show two elements at once.
void UIModalGameOverModalWidget::PlaceContent(const std::vector<Ref<UI::UIModalContent>>& contents) {
    UIModalGameOverWidgetContent* wrapper = UIModalGameOverWidgetContent::New(contents, this);
    m_wrappers.emplace_back(wrapper);
    if (!modalContent) {
        AddContent(wrapper, nullptr);
        FitContentArea();
        return;
    }
    m_replacing = true;
    AddContent(wrapper, UI::Internal::LiveHandler<&UIModalGameOverModalWidget::OnContentInPlace>(this));
}

void UIModalGameOverModalWidget::OnContentInPlace() {
    m_replacing = false;
    if (std::exchange(m_advanceWhenInPlace, false)) AdvanceSequence();
}

// The first element is placed while the dialog is still inactive, where layout does not run: the
// content area takes the element's height now, so the panel lays out right when the dialog shows.
void UIModalGameOverModalWidget::FitContentArea() {
    auto* indexer = instance ? instance->GetComponent<UI::UIIndexer>() : nullptr;
    auto* area = indexer ? indexer->Find<Platform::RectTransform>("contentParent") : nullptr;
    auto* layout = area ? area->GetGameObject()->GetComponent<Platform::VerticalLayoutGroup>() : nullptr;
    // Only the height changes; the width is kept. If the indexer, the area or its layout is
    // missing, the size stays as it is.
    if (layout) area->SetSizeDelta({area->SizeDelta().x, CalculateHeight(*layout)});
}

void UIModalGameOverModalWidget::SetNoThanksButton(const GameoverSequenceElement& element) {
    if (!element.shouldEnableNoThanksButton) {
        DisableNoThanksButton();
        return;
    }
    EnableNoThanksButton();
    if (element.displayAdOnNoThanksButton)
        NoThanksButtonClicked.Add(
            UI::Internal::LiveHandler<&UIModalGameOverModalWidget::DisplayAdOnNoThanks>(this));
    else
        NoThanksButtonClicked.Add(
            UI::Internal::LiveHandler<&UIModalGameOverModalWidget::AdvanceSequence>(this));
    if (element.endOnNoThanksButton) NoThanksButtonClicked.Add(&StopGame);
}

void UIModalGameOverModalWidget::HideOptions() {
    for (const Ref<ModalOption>& option : modalOptions)
        if (option)
            option->Hide(
                true,
                [live = option] {
                    // The option is destroyed only once its hide has finished. The callback keeps
                    // its own reference and checks it, as the option may have been destroyed in
                    // the meantime, for example by the coin widget.
                    if (live) live->Destroy();
                },
                false);
}

void UIModalGameOverModalWidget::Destroy() {
    const auto options = modalOptions;
    UIModalWidget::Destroy();
    for (const Ref<ModalOption>& option : options) DestroyOption(option);
    for (const Ref<UIModalGameOverWidgetContent>& wrapper : std::exchange(m_wrappers, {}))
        if (wrapper) Platform::Object::Destroy(wrapper.Get());
    Platform::Object::Destroy(this);
}

void UIModalGameOverModalWidget::EndSequence() {
    StopGame();
    if (m_activating)
        m_endedWhileActivating = true;
    else
        Close();
}

// The dialog was never on screen, so its hide completes at once and it is destroyed on return.
void UIModalGameOverModalWidget::CloseWithoutShowing() {
    Close();
    if (UI::Internal::UITransition* hiding = GetTransition()) hiding->Stop();
}

void UIModalGameOverModalWidget::ActivateNewWidgets(const std::vector<Ref<UI::UIModalContent>>& uIWidgets) {
    // Swaps the content alone: sequenceIndex, the no-thanks button and the current options stay as
    // they are.
    PlaceContent(uIWidgets);
}

void UIModalGameOverModalWidget::DisplayAdOnNoThanks() {
    if (m_waitingForAd) return;
    const int draw = Platform::Random::Range(0, 100);
    if (!Core::GameManager::ShouldDisplayAds() || !NoThanksAdPlays(adProbability, draw)) {
        AdvanceSequence();
        return;
    }
    m_waitingForAd = true;
    const Callback<> advance = UI::Internal::LiveHandler<&UIModalGameOverModalWidget::AdvanceAfterAd>(this);
    Ads::AdsManager::ShowRewardAd(advance, advance, advance);
}

// Whichever of the advertisement's callbacks comes first advances, once.
void UIModalGameOverModalWidget::AdvanceAfterAd() {
    if (std::exchange(m_waitingForAd, false)) AdvanceSequence();
}
