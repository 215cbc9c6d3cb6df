/*
 * Carries a dialog from copy to destruction. Content and options can be added before the dialog
 * has a clone: they wait in modalContentToAdd and modalOptions until InstantiateWidget places
 * them, and later additions are placed directly. Activate hides the requested widgets and lists
 * the dialog as open. Closing disables the option buttons, then hides the dialog with a callback
 * that destroys it, and Destroy reverses what Activate did. The open list and the hidden-widget
 * entries are shared by the dialogs of the current platform context.
 */
#include "ui/modal/UIModalWidget.h"

#include "localization/LocalizationManager.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/internal/LiveHandler.h"
#include "ui/internal/RefList.h"
#include "ui/modal/ContentReplacement.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalContent.h"
#include "ui/modal/UIModalTextContent.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"

#include <algorithm>
#include <stdexcept>

namespace Fernix::UI {

using Platform::Ref;

namespace {

// A copy of the dialog's widgetsToHide taken when it opens, so that a closing dialog can see what
// the remaining ones still keep hidden.
struct HiddenEntry {
    Ref<UIModalWidget> dialog;
    std::vector<Ref<UIWidget>> widgets;
};

struct ModalState {
    std::vector<Ref<UIModalWidget>> modalList;
    // For each open dialog, the widgets it keeps hidden, in the order the dialogs opened.
    std::vector<HiddenEntry> hiddenWidgets;
};

ModalState& State() {
    return Platform::Context::Current().State<ModalState>();
}

// Gives end() when the dialog has no entry. The iterator points into the shared vector, so use it
// before anything adds or erases entries.
std::vector<HiddenEntry>::iterator EntryOf(const UIModalWidget* dialog) {
    auto& entries = State().hiddenWidgets;
    return std::find_if(entries.begin(), entries.end(),
                        [dialog](const HiddenEntry& e) { return e.dialog == dialog; });
}

bool HasEntry(const UIModalWidget* dialog) {
    return EntryOf(dialog) != State().hiddenWidgets.end();
}

std::string Localized(const char* key) {
    return Localization::LocalizationManager::GetLocalizedText(Localization::LocalizationKey(key));
}

// Hide(state) on every registered widget named like `named`.
void HideNamed(const UIWidget& named, bool state) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    // Matching is by name, so one listed widget reaches every active widget of that name. The loop
    // runs over its own copy of the list, which Hide cannot disturb.
    const auto active = manager->GetActiveWidgets();
    for (const Ref<UIWidget>& widget : active)
        // A widget that may not show now (one for menus, while a revived game plays) stays hidden.
        if (widget && widget->Name() == named.Name() && (state || widget->MayShowNow()))
            widget->Hide(state, nullptr, false);
}

} // namespace

void UIModalWidget::Describe(Platform::TypeBuilder<UIModalWidget>& t) {
    // Only the settings are registered here; callbacks, events, options and content are runtime
    // state and are left out.
    t.Name("Fernix.UI.UIModalWidget").Base<UIWidget>();
    t.Field("title", &UIModalWidget::title).Field("text", &UIModalWidget::text);
    t.Field("imageToDisplay", &UIModalWidget::imageToDisplay);
    t.Field("animateContentGrowth", &UIModalWidget::animateContentGrowth);
    t.Field("hideAllUiPanels", &UIModalWidget::hideAllUiPanels);
    t.Field("widgetsToHide", &UIModalWidget::widgetsToHide);
}

std::vector<Ref<UIModalWidget>>& UIModalWidget::ModalList() {
    return State().modalList;
}

void UIModalWidget::CloseAllModals() {
    // A copy, because Close leads to Destroy, which erases the dialog from the live list and would
    // invalidate the loop.
    const auto open = ModalList();
    for (const Ref<UIModalWidget>& dialog : open)
        if (dialog) dialog->Close();
}

bool UIModalWidget::BackOnTopModal() {
    // Searched from the newest back. A closing dialog stays listed until it is destroyed, so it
    // has to be skipped: with three open and the third closing, the second receives the back.
    const auto open = ModalList();
    for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog)
        if (*dialog && !(*dialog)->IsClosing()) {
            (*dialog)->Back();
            return true;
        }
    return false;
}

UIModalWidget* UIModalWidget::New() {
    const ApplicationUIData* defaults = UIManager::Defaults();
    if (!defaults || !defaults->defaultModal) {
        Platform::Log::Error("UIModalWidget: the UI settings name no default dialog (defaultModal)");
        return nullptr;
    }
    return Asset::Copy(*defaults->defaultModal);
}

UIModalWidget* UIModalWidget::New(const std::string& title, const std::string& text,
                                  ModalOption* confirmOption, ModalOption* cancelOption,
                                  Platform::Sprite* imageToDisplay) {
    UIModalWidget* dialog = New();
    if (!dialog) return nullptr;
    dialog->title = title;
    dialog->text = text;
    if (confirmOption) {
        // Stored before AddOption appends the closing step, so confirmCallback holds just the
        // caller's own steps. The cancel option below follows the same order.
        dialog->confirmCallback = confirmOption->onSucessCallback;
        dialog->AddOption(confirmOption, true);
    }
    if (cancelOption) {
        dialog->cancelCallback = cancelOption->onSucessCallback;
        dialog->AddOption(cancelOption, true);
    }
    // The dialog has no clone yet, so AddContent only parks the text content until
    // InstantiateWidget.
    if (!text.empty())
        if (UIModalTextContent* content = UIModalTextContent::New(text, imageToDisplay))
            dialog->AddContent(content, nullptr);
    return dialog;
}

UIModalWidget* UIModalWidget::New(const std::string& title, const std::string& text,
                                  Callback<> confirmCallback, Callback<> cancelCallback,
                                  Platform::Sprite* imageToDisplay) {
    const ApplicationUIData* defaults = UIManager::Defaults();
    const Platform::Color ok = defaults ? defaults->okColor : Platform::Color::white;
    const Platform::Color no = defaults ? defaults->noColor : Platform::Color::white;
    ModalOption* confirm = ModalOption::New(Localized("confirm_key"), std::move(confirmCallback), ok);
    // An empty cancelCallback gives no option at all, which the other overload accepts as a dialog
    // with a single button.
    ModalOption* cancel =
        cancelCallback ? ModalOption::New(Localized("cancel_key"), std::move(cancelCallback), no) : nullptr;
    return New(title, text, confirm, cancel, imageToDisplay);
}

UIWidget& UIModalWidget::Activate() {
    UIWidget::Activate();
    if (instance) {
        // The clone is switched off and IsHidden set together, so the caller's later Hide(false,
        // ...) is what shows the dialog.
        instance->SetActive(false);
        IsHidden = true;
    }
    if (hideAllUiPanels) HideAllPanels();
    // Empty references go first, so the entry that SetWidgets copies from this list holds none.
    std::erase_if(widgetsToHide, [](const Ref<UIWidget>& widget) { return !widget; });
    SetWidgets(true);
    ModalList().emplace_back(this);
    return *this;
}

void UIModalWidget::ActivateCopyWith(UIModalContent* content) {
    UIModalWidget* copy = Asset::Copy(*this);
    // Activated before the content and option are added, so both can go straight into the clone.
    // The copy is still hidden at that point, and the final Hide shows everything together.
    copy->Activate();
    copy->AddContent(content, nullptr);
    // The callback is read from the asset, not from the copy. The option closes the copy on click.
    copy->AddOption(ModalOption::New(Localized("confirm_key"), confirmCallback), true);
    copy->Hide(false, nullptr, false);
}

void UIModalWidget::HideAllPanels() {
    // Starts afresh, so Destroy shows again just the widgets recorded by this call.
    DisabledWidgets.clear();
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    const auto registered = manager->widgetList;
    for (const Ref<UIWidget>& widget : registered) {
        if (!widget) continue;
        widget->Hide(true, widget->CloneActivation(false), false);
        DisabledWidgets.push_back(widget);
    }
}

UIWidget& UIModalWidget::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    if (!instance) return *this;
    // The clone ends up switched off: an option a content adds while it is placed waits for the
    // dialog's show like the others, instead of starting a show of its own on a hidden dialog.
    IsHidden = true;
    if (auto* indexer = instance->GetComponent<UIIndexer>()) {
        // The index is built before the three setters look up their entries in it.
        indexer->ForceIndex();
        SetTitle(*indexer);
        SetNoThanksButton(*indexer);
        SetModalOptions(*indexer);
    }
    // Outside the indexer check, because AddContent looks for the indexer itself and logs an error
    // when the content area is missing.
    SetModalContent();
    instance->SetActive(false);
    return *this;
}

void UIModalWidget::SetTitle(UIIndexer& indexer) {
    // A template may leave the title out, but an entry that is not a styled text raises
    // std::invalid_argument. An empty title switches the label's object off.
    if (!indexer.Has("title")) return;
    auto* label = dynamic_cast<Platform::StyledText*>(indexer.Find("title"));
    if (!label)
        throw std::invalid_argument("The \"title\" entry of dialog " + Name() + " is not a styled text");
    label->SetText(title);
    label->GetGameObject()->SetActive(!title.empty());
}

void UIModalWidget::SetNoThanksButton(UIIndexer& indexer) {
    Platform::RectTransform* rect = indexer.Find<Platform::RectTransform>("nothanksbutton");
    if (!rect) return;
    // Starts switched off until EnableNoThanksButton. Without this entry noThanksButton stays
    // unset, and enabling or disabling it does nothing.
    rect->GetGameObject()->SetActive(false);
    noThanksButton = rect;
    if (auto* button = rect->GetGameObject()->GetComponentInChildren<Platform::Button>(true))
        button->onClick.Add(Internal::LiveHandler<&UIModalWidget::RaiseNoThanks>(this));
    if (auto* label = rect->GetGameObject()->GetComponentInChildren<Platform::StyledText>(true))
        label->SetText(Localized("no_botton"));
}

void UIModalWidget::SetModalOptions(UIIndexer& indexer) {
    if (auto* list = indexer.Find<Platform::RectTransform>("buttonList")) modalOptionParent = list;
    if (!modalOptionParent) return;
    // A copy, so an option added during an Activate cannot invalidate the loop. Such an option is
    // placed by AddOption itself, since modalOptionParent is already set, and is not activated
    // twice.
    const auto options = modalOptions;
    for (const Ref<ModalOption>& option : options)
        if (option) option->Activate(modalOptionParent.Get());
}

void UIModalWidget::SetModalContent() {
    if (!modalContentToAdd) return;
    UIModalContent* pending = modalContentToAdd.Get();
    // Cleared before the call, so the same content is not left waiting once it has been placed.
    modalContentToAdd = nullptr;
    AddContent(pending, nullptr);
}

UIModalWidget& UIModalWidget::AddContent(UIModalContent* content, Callback<> onAddedCallback) {
    if (!content) return *this;
    content->parent = this;
    // Only one content can wait: a second call before the clone exists replaces the first.
    // onAddedCallback is not kept for a waiting content, nor used for the first one placed.
    if (!instance) {
        modalContentToAdd = content;
        return *this;
    }
    auto* indexer = instance->GetComponent<UIIndexer>();
    auto* area = indexer ? indexer->ForceIndex().Find<Platform::RectTransform>("contentParent") : nullptr;
    if (!area) {
        Platform::Log::Error("UIModalWidget: dialog " + Name() + " has no \"contentParent\" for its content");
        return *this;
    }
    if (!modalContent) {
        modalContent = content;
        content->Instantiate(area);
        content->Hide(false, nullptr, false);
    } else {
        Internal::ReplaceContent(*this, *content, *area, std::move(onAddedCallback));
    }
    // Contents are handed to the manager here because their own Activate raises std::logic_error.
    if (UIManager* manager = UIManager::Instance()) manager->ActivateWidget(content);
    content->parent = this;
    return *this;
}

UIModalWidget& UIModalWidget::AddOption(ModalOption* option, bool hideOnClick) {
    if (!option) return *this;
    modalOptions.emplace_back(option);
    option->dialog = this;
    if (hideOnClick) {
        // The option's callback can outlive the dialog, so it holds a reference it can test
        // instead of a bare this.
        const Ref<UIModalWidget> live(this);
        // Appended, so the option's own steps run first. Assigning onSucessCallback after
        // AddOption would drop the closing step. Unlike Close, this path does not raise
        // ModalClosed.
        option->onSucessCallback += [live] {
            if (!live) return;
            live->DisableOptions();
            live->Hide(true, live->DestroyThis(), false);
        };
    }
    // Without a parent the option just waits in modalOptions for SetModalOptions. On a dialog
    // already showing it also needs a show of its own, which the next line starts.
    if (modalOptionParent) option->Activate(modalOptionParent.Get());
    if (!IsHidden) option->Hide(false, nullptr, true);
    return *this;
}

UIModalWidget& UIModalWidget::SetTitle(const std::string& newTitle) {
    // Kept even without a clone, because InstantiateWidget writes the stored title into the label.
    title = newTitle;
    auto* indexer = instance ? instance->GetComponent<UIIndexer>() : nullptr;
    if (auto* label = indexer ? indexer->ForceIndex().Find<Platform::StyledText>("title") : nullptr)
        label->SetText(title);
    return *this;
}

UIModalWidget& UIModalWidget::EnableNoThanksButton() {
    if (noThanksButton) noThanksButton->GetGameObject()->SetActive(true);
    return *this;
}

UIModalWidget& UIModalWidget::DisableNoThanksButton() {
    if (noThanksButton) noThanksButton->GetGameObject()->SetActive(false);
    return *this;
}

Callback<> UIModalWidget::DestroyThis() {
    // The dialog may be destroyed by other means before the callback runs; the reference then
    // tests empty and nothing happens.
    const Ref<UIModalWidget> live(this);
    return [live] {
        if (live) live->Destroy();
    };
}

void UIModalWidget::Close() {
    // Raised first, while the content, options and clone are still in place for the listeners.
    ModalClosed.Raise();
    DisableOptions();
    Hide(true, DestroyThis(), true);
}

// A dialog on its way out takes no second press: a paid option would pay again.
void UIModalWidget::DisableOptions() {
    // This is the flag that makes BackOnTopModal pass over the dialog while it hides.
    closing = true;
    for (const Ref<ModalOption>& option : modalOptions)
        if (Platform::Button* button = option ? option->GetButton() : nullptr) button->SetInteractable(false);
}

void UIModalWidget::Destroy() {
    // Content and options go first, then the hidden widgets return, then the dialog leaves the
    // open list. The base Destroy comes last because the steps before it still use the dialog.
    if (modalContent) modalContent->Destroy();
    const auto options = modalOptions;
    for (const Ref<ModalOption>& option : options)
        if (option) option->Destroy();
    if (hideAllUiPanels)
        for (const Ref<UIWidget>& widget : DisabledWidgets)
            if (widget) widget->Hide(false, widget->CloneActivation(true), false);
    SetWidgets(false);
    // A dialog that was never activated is not in the list, so the search may find nothing.
    if (const auto it = Internal::FindRef(ModalList(), this); it != ModalList().end()) ModalList().erase(it);
    UIWidget::Destroy();
}

void UIModalWidget::SetWidgets(bool toHide) {
    if (toHide) {
        // The check keeps a repeated call from adding a second entry, which a single erase on
        // closing would leave behind.
        if (!HasEntry(this)) State().hiddenWidgets.push_back({Ref<UIModalWidget>(this), widgetsToHide});
        for (const Ref<UIWidget>& widget : widgetsToHide)
            if (widget) HideNamed(*widget, true);
        OnNewWidgetEvent().Add(Internal::LiveHandler<&UIModalWidget::SetWidgetsFor>(this));
        return;
    }
    // The dialog's own entry goes first, so keptHidden collects only what other open dialogs hide.
    // If one dialog hides a map and a shop and another hides the map, destroying the first shows
    // the shop, and the map waits for the second.
    if (const auto entry = EntryOf(this); entry != State().hiddenWidgets.end())
        State().hiddenWidgets.erase(entry);
    std::vector<Ref<UIWidget>> keptHidden;
    for (const HiddenEntry& entry : State().hiddenWidgets)
        keptHidden.insert(keptHidden.end(), entry.widgets.begin(), entry.widgets.end());
    for (const Ref<UIWidget>& widget : widgetsToHide)
        if (widget && !Internal::HoldsRef(keptHidden, widget.Get())) HideNamed(*widget, false);
}

void UIModalWidget::SetWidgetsFor(UIWidget* widget) {
    // The entry exists only while the dialog is open, so its presence decides between hiding and
    // showing.
    if (widget && Internal::HoldsRef(widgetsToHide, widget)) widget->Hide(HasEntry(this), nullptr, false);
}

float UIModalWidget::CalculateHeight(Platform::VerticalLayoutGroup& layout) {
    const Platform::Transform& group = layout.GetTransform();
    float sum = 0.0f;
    std::string previousName;
    for (Platform::Transform* child : group.Children()) {
        auto* rect = dynamic_cast<Platform::RectTransform*>(child);
        // Rebuilt first so that the height read below is current.
        if (rect) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        const std::string& name = child->GetGameObject()->Name();
        // Neighbours with the same name count once, by the first. Heights 40 for a title and 100
        // and 120 for two children both named Text, with padding 10 and 10, give 40 + 100 + 20 =
        // 160.
        if (rect && child->GetGameObject()->ActiveSelf() && name != previousName)
            sum += rect->GetRect().height;
        // Updated for uncounted children too, so the comparison is with the direct neighbour.
        previousName = name;
    }
    const Platform::RectOffset& padding = layout.Padding();
    return sum + static_cast<float>(padding.top + padding.bottom);
}

} // namespace Fernix::UI
