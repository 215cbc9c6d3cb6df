/*
 * Fills a category's page and keeps it in step with the items' state. InstantiateWidget builds the
 * list, centres the item in use, then makes the dots and the action button; events later rebuild
 * the dots and button through Refresh. displaysForUnlockables is the shared state: an entry's
 * index is its page number, for scrolling, title and button alike. Work that finishes later, such
 * as timers, button actions and hide callbacks, holds Refs and tests them, because the page or
 * item may be gone by then.
 */
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

#include "core/timekeeping/TimeManager.h"
#include "localization/LocalizationKey.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/text/UIText.h"
#include "ui/transitions/UITransition.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UnlockableShowcaseContent.h"

#include <algorithm>
#include <stdexcept>

namespace Fernix::Unlockables::UI {

using Fernix::UI::Internal::LiveHandler;
using Platform::GameObject;
using Platform::Ref;
using Platform::RectTransform;
using Platform::Transform;

namespace {

constexpr float kScrollerRestartDelay = 0.03f;
// Side of a list item when the page has a scroller. The scales below apply to the item's first
// child and not to the item, so the scroller's page spacing stays the same.
constexpr float kPageSize = 300.0f;
constexpr float kScaleSeconds = 0.1f;
constexpr float kSideScale = 0.7f;
constexpr float kCentreScale = 1.5f;
constexpr float kUnlockedStepDelay = 0.2f;
const Platform::Color kInUseDot{0.0f, 1.0f, 0.0f, 0.3f};
const Platform::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr float kShowcaseShare = 0.6f;
const Platform::Vector2 kShowcaseHolderSize{400.0f, 500.0f};

std::string Localized(const char* key) {
    return Localization::LocalizationKey(key).ToString();
}

// May be null, so the colour helpers below fall back to plain green and red.
const Fernix::UI::ApplicationUIData* UiSettings() {
    return Fernix::UI::UIManager::Defaults();
}

Platform::Color GreenColor() {
    return UiSettings() ? UiSettings()->greenColor : Platform::Color::green;
}

Platform::Color NoColor() {
    return UiSettings() ? UiSettings()->noColor : Platform::Color::red;
}

// Tweens the first child, the one CreateItem puts the picture on; an item without children is left
// alone. Running tweens are killed first, or a quick page change would leave two of them pulling
// the scale different ways.
void TweenScale(GameObject& listItem, float scale) {
    if (listItem.GetTransform().ChildCount() == 0) return;
    Transform& shown = *listItem.GetTransform().GetChild(0);
    Platform::Tweens::KillAll(shown);
    Platform::DOScale(shown, scale, kScaleSeconds);
}

} // namespace

// Only the prefab's parts are described. The category, the active button and the displays are
// filled at run time and are not fields of the content.
void UIModalUnlockableRendererContent::Describe(Platform::TypeBuilder<UIModalUnlockableRendererContent>& t) {
    using P = UIModalUnlockableRendererContent;
    t.Name("Fernix.Unlockables.UI.UIModalUnlockableRendererContent").Base<UIModalContent>();
    t.Field("listParent", &P::listParent).Field("listItemDefault", &P::listItemDefault);
    t.Field("horizontalScrollSnap", &P::horizontalScrollSnap).Field("toggleParent", &P::toggleParent);
    t.Field("unlockableTitle", &P::unlockableTitle).Field("buttonParent", &P::buttonParent);
    t.Field("buttonTransition", &P::buttonTransition).Field("togglePrefab", &P::togglePrefab);
}

// Checks before the base class does any work, so a page without a category fails at once instead
// of coming up empty.
Fernix::UI::UIWidget& UIModalUnlockableRendererContent::Activate(Transform* parentTransform) {
    if (!category) throw std::logic_error("Category is empty. Should be filled when using unlockable widget.");
    return UIModalContent::Activate(parentTransform);
}

// Keeps the pointer without owning it: the category must outlive the page. Returns the page so
// that calls can be chained.
UIModalUnlockableRendererContent& UIModalUnlockableRendererContent::SetCategoryToDisplay(
    const UnlockableCategory* shown) {
    category = shown;
    return *this;
}

// The order matters: ChangePage, the dots and the button all read the displays that CreateItemList
// records. Without an instance from the base class nothing is built and nothing is subscribed.
Fernix::UI::UIWidget& UIModalUnlockableRendererContent::InstantiateWidget(Transform* parentTransform) {
    if (!category) throw std::logic_error("Category is empty. Should be filled when using unlockable widget.");
    UIModalContent::InstantiateWidget(parentTransform);
    if (!instance) return *this;
    // Added here and not in Subscribe(true), but Subscribe(false) removes it with the other two.
    UnlockablesManager::UnlockedUnlockableEvent().Add(
        LiveHandler<&UIModalUnlockableRendererContent::OnUnlockableUnlocked>(this));
    CreateItemList();
    ChangePage(GetActivePage());
    CreateToggleList();
    CreateNewButton(CurrentPage());
    Subscribe(true);
    return *this;
}

// Every subscription the page made goes with it: handlers left behind would run on a dead page.
void UIModalUnlockableRendererContent::Subscribe(bool add) {
    // Built afresh on each call from the same method and page, so removal relies on handlers
    // comparing equal by those two.
    const auto changed = LiveHandler<&UIModalUnlockableRendererContent::Refresh>(this);
    const auto closed = LiveHandler<&UIModalUnlockableRendererContent::RefreshAfterShowcase>(this);
    if (add) {
        UnlockablesManager::EnabledUnlockableEvent().Add(changed);
        UnlockableShowcaseContent::DestroyEvent().Add(closed);
        return;
    }
    UnlockablesManager::UnlockedUnlockableEvent().Remove(
        LiveHandler<&UIModalUnlockableRendererContent::OnUnlockableUnlocked>(this));
    UnlockablesManager::EnabledUnlockableEvent().Remove(changed);
    UnlockableShowcaseContent::DestroyEvent().Remove(closed);
}

// Uses the scroller's page and not the active one, so the player stays on the item being viewed
// when another is put in use.
void UIModalUnlockableRendererContent::Refresh(Unlockable* /*changed*/) {
    CreateNewButton(CurrentPage());
    CreateToggleList();
}

void UIModalUnlockableRendererContent::RefreshAfterShowcase() {
    Refresh(nullptr);
}

// Creates one list item for each item that may be shown, in category order. Empty entries and
// hidden items take no page, so page numbers can differ from positions in the category: with the
// second of three items hidden, the third is on page 1.
void UIModalUnlockableRendererContent::CreateItemList() {
    RectTransform* list = Part(listParent);
    RectTransform* itemTemplate = Part(listItemDefault);
    if (!list || !itemTemplate) {
        Platform::Log::Error("The unlockables page " + Name() + " has no list or list item to fill");
        return;
    }
    for (const Ref<Unlockable>& entry : category->unlockables)
        if (entry && ShouldDisplayUnlockable(*entry)) CreateItem(*entry, *list, *itemTemplate->GetGameObject());
    if (Platform::PageScrollView* scroller = Part(horizontalScrollSnap)) {
        scroller->SetStartingPage(GetActivePage());
        scroller->onPageChanged.Add(LiveHandler<&UIModalUnlockableRendererContent::ChangePage>(this));
        // The scroller is off while the new items settle and comes back 0.03 seconds later with
        // its starting page already set. The timer holds a Ref because the dialog can close in
        // between.
        scroller->SetEnabled(false);
        const Ref<Platform::PageScrollView> live(scroller);
        Timekeeping::TimeManager::SetTimedEvent(kScrollerRestartDelay, [live] {
            if (live) live->SetEnabled(true);
        });
        for (const Display& display : displaysForUnlockables)
            if (auto* rect = display.second ? display.second->GetComponent<RectTransform>() : nullptr)
                rect->SetSizeDelta({kPageSize, kPageSize});
    }
    // The template goes only after the last copy has been made from it.
    Platform::Object::Destroy(itemTemplate->GetGameObject());
}

// Hides only an item that is locked, not in use and not for sale. A locked reward that cannot be
// bought stays out of the list until it is unlocked.
bool UIModalUnlockableRendererContent::ShouldDisplayUnlockable(const Unlockable& unlockableToDisplay) const {
    return unlockableToDisplay.Unlocked() || unlockableToDisplay.InUse() ||
           !unlockableToDisplay.notAvailableForPurchase;
}

void UIModalUnlockableRendererContent::CreateItem(Unlockable& targetUnlockable, Transform& parent,
                                                  const GameObject& prefab) {
    GameObject* listItem = GameObject::Instantiate(prefab, &parent);
    listItem->SetName(targetUnlockable.GetName());
    listItem->SetActive(true);
    // The picture goes on the first child, which TweenScale later scales. Stretched anchors with
    // these offsets leave margins of 10 at the sides, 100 below and 30 above: a 300 x 300 item
    // gives a 280 x 170 area, in which the sprite keeps its proportions.
    if (listItem->GetTransform().ChildCount() > 0) {
        GameObject& frame = *listItem->GetTransform().GetChild(0)->GetGameObject();
        auto* image = frame.AddComponent<Platform::Image>();
        auto& rect = static_cast<RectTransform&>(image->GetTransform());
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetOffsetMin({10.0f, 100.0f});
        rect.SetOffsetMax({-10.0f, -30.0f});
        image->SetPreserveAspect(true);
        image->SetSprite(targetUnlockable.uiImage.Get());
        image->SetRaycastTarget(false);
    }
    Record(targetUnlockable, *listItem);
}

// Has to run once for each item created, in page order, also from a subclass's CreateItem: a
// missing entry would shift the title and button of every later page.
void UIModalUnlockableRendererContent::Record(Unlockable& unlockable, GameObject& listItem) {
    displaysForUnlockables.emplace_back(Ref<Unlockable>(&unlockable), Ref<GameObject>(&listItem));
}

int UIModalUnlockableRendererContent::CurrentPage() const {
    const Platform::PageScrollView* scroller = Part(horizontalScrollSnap);
    return scroller && scroller->CurrentPage() > 0 ? scroller->CurrentPage() : 0;
}

// Counted among the items shown: hidden items before the one in use would otherwise point past it.
int UIModalUnlockableRendererContent::GetActivePage() const {
    const auto inUse = std::find_if(displaysForUnlockables.begin(), displaysForUnlockables.end(),
                                    [](const Display& display) { return display.first && display.first->InUse(); });
    return inUse == displaysForUnlockables.end() ? 0 : static_cast<int>(inUse - displaysForUnlockables.begin());
}

// Gives null for a page outside the list and also for an entry whose item no longer exists.
Unlockable* UIModalUnlockableRendererContent::ItemOnPage(int pageNumber) const {
    if (pageNumber < 0 || pageNumber >= static_cast<int>(displaysForUnlockables.size())) return nullptr;
    return displaysForUnlockables[static_cast<std::size_t>(pageNumber)].first.Get();
}

// Runs both on direct calls and as the scroller's page listener. Every item is first sent to the
// side scale, then the centred one to 1.5, which replaces the tween just started on it.
void UIModalUnlockableRendererContent::ChangePage(int pageNumber) {
    for (const Display& display : displaysForUnlockables)
        if (display.second) TweenScale(*display.second, kSideScale);
    const int count = static_cast<int>(displaysForUnlockables.size());
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With 5 items, page 7 becomes 4; with none, page is 0, which is not below the count, so
    // nothing is centred.
    const int page = std::clamp(pageNumber, 0, std::max(count - 1, 0));
    if (page < count) {
        const Display& centred = displaysForUnlockables[static_cast<std::size_t>(page)];
        if (centred.second) TweenScale(*centred.second, kCentreScale);
        if (Fernix::UI::UIText* title = Part(unlockableTitle); title && centred.first)
            title->SetText(centred.first->GetName());
    }
    Platform::PageScrollView* scroller = Part(horizontalScrollSnap);
    // Scrolling only when the page differs ends the loop between this method and onPageChanged:
    // once the scroller has arrived, the call it triggers asks for no further move.
    if (scroller && page != scroller->CurrentPage()) {
        Platform::Log::Info("Change screen to: " + std::to_string(page));
        scroller->GoToPage(page);
    }
    CreateNewButton(page);
}

bool UIModalUnlockableRendererContent::ModalIsClosing() const {
    return parent && parent->IsClosing();
}

// A button on screen is hidden first and its replacement built when the hiding ends; without one,
// the new button is built at once. A page with no item keeps the old button.
void UIModalUnlockableRendererContent::CreateNewButton(int pageNumber) {
    if (!ItemOnPage(pageNumber)) return;
    if (!activeButton || !activeButton->instance) {
        BuildButton(pageNumber);
        return;
    }
    const Ref<UIModalUnlockableRendererContent> live(this);
    activeButton->Hide(true, [live, pageNumber] {
        if (live) live->BuildButton(pageNumber);
    }, false);
}

// Looks the item up again, since time may have passed while the old button was hiding. The label
// follows the item's state now, not its state when the change was requested.
void UIModalUnlockableRendererContent::BuildButton(int pageNumber) {
    Unlockable* item = ItemOnPage(pageNumber);
    if (!item) return;
    if (activeButton) activeButton->Destroy();
    const Ref<Unlockable> live(item);
    const Ref<UIModalUnlockableRendererContent> page(this);
    // Tested first, so an unlocked item that can never be put in use reads as unlocked and is
    // offered no "Use" action. This case and the next have no action and a clear colour: they
    // serve as labels.
    if (item->Unlocked() && !item->CanBeInUse()) {
        activeButton = ModalOption::New(Localized("unlocked_button_text"), nullptr, kClear);
    } else if (item->Unlocked() && item->InUse()) {
        activeButton = ModalOption::New(Localized("active_button_text"), nullptr, kClear);
    } else if (item->Unlocked()) {
        activeButton = ModalOption::New(Localized("use_button_text"), [live] {
            if (live) live->SetInUse();
        }, GreenColor());
    } else {
        // Does not unlock anything itself; it opens the confirmation, whose own button does.
        activeButton = ModalOption::New(Localized("unlock_button_text"), [live, page] {
            if (live && page) page->CreateUnlockableMondal(*live);
        });
    }
    RectTransform* place = Part(buttonParent);
    // When this returns early the option exists but has no instance, so the next CreateNewButton
    // builds directly and does not wait for a hide.
    if (!instance || !place || ModalIsClosing()) return;
    activeButton->Activate(place);
    activeButton->SetTransition(Fernix::UI::Internal::UITransition::New());
    activeButton->Hide(false, nullptr, true);
}

// The title joins the localized "unlock" text, the item's name and a question mark, and the body
// is the formatted criteria. The criteria also go to the unlock option itself, while cancel has no
// action, so closing that way changes nothing.
void UIModalUnlockableRendererContent::CreateUnlockableMondal(Unlockable& unlockable) {
    const std::string title = Localized("unlock_button_text") + " " + unlockable.GetName() + "?";
    const std::string text = UnlockableExtensions::GetFormattedString(unlockable.unlockCriteria, true);
    const Ref<Unlockable> live(&unlockable);
    ModalOption* unlock = ModalOption::New(Localized("unlock_button_text"), [live] {
        if (live) live->Unlock();
    }, GreenColor(), unlockable.unlockCriteria);
    ModalOption* cancel = ModalOption::New(Localized("cancel_key"), nullptr, NoColor());
    Fernix::UI::UIModalWidget* confirmation = Fernix::UI::UIModalWidget::New(title, text, unlock, cancel);
    if (!confirmation) return;
    confirmation->Activate();
    confirmation->Hide(false, nullptr, false);
}

// Throws the old dots away and makes one per shown item, in page order, so locks and the in-use
// mark need no updating in place. If the page is closing or a part is missing, the existing dots
// stay.
void UIModalUnlockableRendererContent::CreateToggleList() {
    RectTransform* dots = Part(toggleParent);
    if (!instance || ModalIsClosing() || !dots || !togglePrefab) return;
    // Walks a copy of the child list, because destroying children may change the list being
    // walked.
    for (Transform* child : std::vector<Transform*>(dots->Children()))
        Platform::Object::Destroy(child->GetGameObject());
    for (const Display& display : displaysForUnlockables) {
        if (!display.first) continue;
        GameObject* dot = GameObject::Instantiate(*togglePrefab, dots);
        dot->SetActive(true);
        if (auto* toggle = dot->GetComponent<Platform::Toggle>()) {
            // Set without notifying, so that building the row does not fire the toggles' change
            // handlers. The dots only show state and cannot be pressed.
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetInteractable(false);
        }
        // The prefab comes with its lock, so unlocked items have it removed; a prefab without a
        // child of that name is left as it is.
        if (display.first->Unlocked())
            if (Transform* lock = dot->GetTransform().Find("Lock")) Platform::Object::Destroy(lock->GetGameObject());
        if (display.first->InUse() && dot->GetTransform().ChildCount() > 0)
            if (auto* mark = dot->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::Image>())
                mark->SetColor(kInUseDot);
    }
}

// An item bought without a showcase must not keep its "Unlock" button: the page refreshes once the
// confirmation has gone, as it does when a showcase closes.
void UIModalUnlockableRendererContent::OnUnlockableUnlocked(Unlockable* /*unlockable*/) {
    const Ref<UIModalUnlockableRendererContent> live(this);
    // The wait of 0.2 seconds gives the confirmation time to close, and the Ref covers a page
    // destroyed meanwhile.
    Timekeeping::TimeManager::SetTimedEvent(kUnlockedStepDelay, [live] {
        if (live) live->Refresh(nullptr);
    });
}

void UIModalUnlockableRendererContent::SetupShowcase(GameObject& displayObject, Unlockable& unlockable,
                                                     bool animate) {
    auto* image = displayObject.AddComponent<Platform::Image>();
    auto& rect = static_cast<RectTransform&>(image->GetTransform());
    // With both anchors on the centre point, the size delta set below is the picture's actual size
    // and not a difference from its parent's.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    image->SetPreserveAspect(true);
    image->SetSprite(unlockable.uiImage.Get());
    image->SetRaycastTarget(false);
    const float side = ShowcaseSide();
    rect.SetSizeDelta({side, side});
    // The cast gives null when there is no parent or it is not a RectTransform, and the holder is
    // then left alone.
    if (auto* holder = dynamic_cast<RectTransform*>(rect.Parent())) holder->SetSizeDelta(kShowcaseHolderSize);
    if (animate) UnlockableShowcaseContent::AnimateRect(*image);
    // Comes last, so the item's own showcase step receives a rect that already has its place and
    // size.
    unlockable.ShowcaseUnlockable(rect);
}

// A canvas 1000 wide gives a side of 600. Without a UI manager the side is 0, and the picture has
// no area.
float UIModalUnlockableRendererContent::ShowcaseSide() {
    const Fernix::UI::UIManager* manager = Fernix::UI::UIManager::Instance();
    return manager ? kShowcaseShare * manager->GetScreenSize().x : 0.0f;
}

// Unsubscribes first, so that no event reaches the page while it is being taken down. The button
// is destroyed separately, before the base class removes the page.
void UIModalUnlockableRendererContent::Destroy() {
    Subscribe(false);
    if (activeButton) activeButton->Destroy();
    UIModalContent::Destroy();
}

} // namespace Fernix::Unlockables::UI
