/*
 * Makes an option in two stages: New fills in the data, and InstantiateWidget later clones the
 * shared template and puts that data on it. A press travels from the button through callback to
 * Click, which pays the criteria before it runs onSucessCallback. Label, colour and callback are
 * copied to the clone, so changing those fields afterwards does not alter a button already made;
 * SetText and RefreshInteractable do.
 */
#include "ui/modal/ModalOption.h"

#include "economy/CriteriaExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/StyledText.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"

using namespace Fernix;
using Platform::Ref;

namespace {
// Seconds between making the clone and counting its active children, so that an icon switched on
// in the meantime is counted.
constexpr float kLoneChildCheckDelay = 0.1f;
constexpr int kLoneChildMargin = 10;
} // namespace

void ModalOption::Describe(Platform::TypeBuilder<ModalOption>& t) {
    t.Name("ModalOption").Base<UIButtonWidget>();
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("discription", &ModalOption::description);
    t.Field("color", &ModalOption::color);
    t.Field("criteria", &ModalOption::criteria);
}

ModalOption* ModalOption::New(std::string description, Callback<> callback,
                              std::vector<Currency::Criteria> criteria) {
    auto* option = Asset::Create<ModalOption>();
    option->description = std::move(description);
    // Without UI settings the colour stays at the field's default, white.
    if (const UI::ApplicationUIData* defaults = UI::UIManager::Defaults()) option->color = defaults->okColor;
    option->onSucessCallback = std::move(callback);
    // The button runs Click, not the caller's callback, which waits in onSucessCallback until the
    // criteria are paid. The live handler makes a press do nothing once the option is gone.
    option->callback = UI::Internal::LiveHandler<&ModalOption::Click>(option);
    option->criteria = std::move(criteria);
    return option;
}

ModalOption* ModalOption::New(std::string description, Callback<> callback, Platform::Color color,
                              std::vector<Currency::Criteria> criteria) {
    ModalOption* option = New(std::move(description), std::move(callback), std::move(criteria));
    option->color = color;
    return option;
}

ModalOption* ModalOption::New(std::string description, Callback<> callback, Platform::Color color,
                              const Currency::Criteria& criterion) {
    return New(std::move(description), std::move(callback), color,
               std::vector<Currency::Criteria>{criterion});
}

bool ModalOption::CanUseOption() {
    return Currency::CriteriaExtensions::CanFulfillCriteria(criteria);
}

bool ModalOption::UseOption() {
    return Currency::CriteriaExtensions::FulfillCriteria(criteria);
}

// A use that fails leaves the button as the price now allows; after a success the success steps
// decide (a dialog that closes takes its options out of reach).
void ModalOption::Click() {
    // Tested before UseOption, so a press while the dialog is closing costs nothing.
    if (dialog && dialog->IsClosing()) return;
    // Asked again at the press because the answer may have changed since the button was drawn;
    // UseOption is not tried when CanUseOption is false.
    if (!CanUseOption() || !UseOption()) {
        RefreshInteractable();
        return;
    }
    if (onSucessCallback) onSucessCallback();
}

void ModalOption::RefreshInteractable() {
    if (Platform::Button* button = GetButton()) button->SetInteractable(CanUseOption());
}

UI::UIWidget& ModalOption::InstantiateWidget(Platform::Transform* parent) {
    const UI::ApplicationUIData* defaults = UI::UIManager::Defaults();
    const Platform::GameObject* optionTemplate =
        defaults && defaults->defaultModalOption ? defaults->defaultModalOption->widgetPrefab.Get() : nullptr;
    // Checked before the old clone is destroyed, so a missing template leaves an existing clone in
    // place.
    if (!optionTemplate) {
        Platform::Log::Error("ModalOption: the UI settings name no option template (defaultModalOption)");
        return *this;
    }
    if (instance) Platform::Object::Destroy(instance.Get());
    Platform::GameObject* clone = Platform::GameObject::Instantiate(*optionTemplate, parent);
    clone->GetTransform().SetParent(parent, false);
    if (auto* indexer = clone->GetComponent<UI::UIIndexer>()) {
        iconImage = indexer->ForceIndex().Find<Platform::Image>("icon");
        // The icon starts hidden; iconImage keeps the reference through which it can be shown,
        // which also affects the count in FitLoneChild.
        if (iconImage) iconImage->GetGameObject()->SetActive(false);
    }
    Platform::Button* button = clone->GetComponentInChildren<Platform::Button>(true);
    Platform::Graphic* background = button ? button->TargetGraphic() : nullptr;
    if (background) background->SetColor(color);
    if (button) {
        const Callback<> click = callback;
        button->onClick.Add([click] {
            if (click) click();
        });
        button->SetInteractable(CanUseOption());
    }
    if (auto* label = clone->GetComponentInChildren<Platform::StyledText>(true)) label->SetText(description);
    instance = clone;
    // Black with zero alpha marks an option without a background: (0, 0, 0, 0) matches, while (1,
    // 1, 1, 0) keeps its graphic. This must follow the assignment of instance, which
    // RemoveBackground reads.
    if (background && color == Platform::Color(0.0f, 0.0f, 0.0f, 0.0f)) RemoveBackground(*background);
    // The reference is tested when the delay ends, since the option may be destroyed before then.
    Platform::Tweens::DelayedCall(kLoneChildCheckDelay, [live = Ref<ModalOption>(this)] {
        if (live) live->FitLoneChild();
    });
    return *this;
}

// Without its background the label stands on the dialog's panel, so it takes the dark text colour.
void ModalOption::RemoveBackground(Platform::Graphic& background) {
    Platform::Object::Destroy(&background);
    const UI::ApplicationUIData* defaults = UI::UIManager::Defaults();
    if (auto* label = instance->GetComponentInChildren<Platform::StyledText>(true); label && defaults)
        label->SetColor(defaults->darkFontColor);
}

// An option showing only its label gets side margins and a label as wide as the button.
void ModalOption::FitLoneChild() {
    if (!instance) return;
    int active = 0;
    for (const Platform::Transform* child : instance->GetTransform().Children())
        if (child->GetGameObject()->ActiveSelf()) ++active;
    // A count of 0 or 1 goes on to the margins; with 2, such as an icon shown beside the label,
    // the template's own padding stays.
    if (active > 1) return;
    if (auto* row = instance->GetComponent<Platform::HorizontalLayoutGroup>()) {
        // Padding is read, changed and set back as a whole, so top and bottom keep the template's
        // values.
        Platform::RectOffset padding = row->Padding();
        padding.left = padding.right = kLoneChildMargin;
        row->SetPadding(padding);
        row->SetChildControlWidth(true);
    }
}

void ModalOption::SetText(const std::string& text) {
    if (!instance) return;
    // Changes the clone only: description stays as it was, so another InstantiateWidget shows the
    // earlier text again.
    if (auto* label = instance->GetComponentInChildren<Platform::StyledText>(true)) label->SetText(text);
}
