/*
 * Builds the UI root and keeps track of the widgets shown on it. Init clones the root template and
 * takes the canvas object's first child as uiParent, which must be in place before Ready activates
 * the start-up widgets and the HUD. An activated widget calls back into ActivateWidget, which
 * lists it and redoes the sibling order; UIWidget::Destroy takes it off the list again. The list
 * does not keep widgets alive, so an entry can go empty and code that walks it tests each one.
 */
#include "ui/widgets/UIManager.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/host/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/UIHudWidget.h"
#include "ui/internal/LiveHandler.h"
#include "ui/internal/RefList.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/UISaveNoticeDialogs.h"
#include "ui/sprites/GeneratedSprites.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIButtonWidget.h"

#include <algorithm>

namespace Fernix::UI {

using Platform::Ref;

namespace {

// "Name (Clone)" → "Name": copies of an asset carry the asset's name, which dialogs match by.
std::string RegisteredName(std::string name) {
    // The loop removes repeated suffixes left by a copy of a copy, and the erase below also drops
    // spaces inside the name: "Main Menu (Clone)(Clone)" becomes "Main Menu " and then "MainMenu".
    for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;)
        name.erase(at, 7);
    std::erase(name, ' ');
    return name;
}

void OpenMainFont() {
    const ApplicationUIData* defaults = UIManager::Defaults();
    if (!defaults || !defaults->mainFont) return;
    try {
        defaults->mainFont->Open();
    } catch (const Platform::FontError&) {
        // Each text that cannot use the font says so when it is laid out.
    }
}

} // namespace

void UIManager::Describe(Platform::TypeBuilder<UIManager>& t) {
    t.Name("Fernix.UI.UIManager").Base<Core::Component<IDataStruct, UIManager>>();
    t.Field("UIPrefab", &UIManager::UIPrefab);
    t.Field("UIModalPrefab", &UIManager::UIModalPrefab);
    t.Field("UIButtonListButtonPrefab", &UIManager::UIButtonListButtonPrefab);
    t.Field("widgetsToActivate", &UIManager::widgetsToActivate);
    t.Field("playButtonWidget", &UIManager::playButtonWidget);
}

void UIManager::Init() {
    CreateCanvas();
    OpenMainFont();
}

ApplicationUIData* UIManager::Defaults() {
    return ApplicationUIData::Data();
}

// An early return leaves uiParent unset. UIWidget::Activate() then passes a null parent and
// GetScreenSize gives an empty size.
void UIManager::CreateCanvas() {
    GeneratedSprites::Locate();
    if (!UIPrefab) {
        Platform::Log::Error("UIManager: no UI root template (UIPrefab) is set");
        return;
    }
    Platform::GameObject* root = Platform::GameObject::Instantiate(*UIPrefab);
    Platform::Object::DontDestroyOnLoad(root);
    canvas = root->GetComponentInChildren<Platform::Canvas>(true);
    if (!canvas || canvas->GetTransform().ChildCount() == 0) {
        Platform::Log::Error(
            "UIManager: the UI root needs a canvas whose object has a child for the widgets");
        return;
    }
    uiParent = canvas->GetTransform().GetChild(0);
}

Platform::Canvas* UIManager::GetCanvas() const {
    return canvas.Get();
}

Platform::Vector2 UIManager::GetScreenSize() const {
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(uiParent.Get());
    if (!rect) return {};
    const Platform::Rect area = rect->GetRect();
    return {area.width, area.height};
}

// Default widgets from the settings are appended after the authored ones, so they activate later
// and, at equal zIndex, end up behind them in the sibling order.
void UIManager::Ready() {
    const ApplicationUIData* defaults = Defaults();
    if (defaults && !defaults->defaultWidgets.empty())
        widgetsToActivate.insert(widgetsToActivate.end(), defaults->defaultWidgets.begin(),
                                 defaults->defaultWidgets.end());
    // The loop runs over a copy because Activate raises events whose handlers may change
    // widgetsToActivate, which would invalidate the iterators.
    const auto widgets = widgetsToActivate;
    for (const Ref<UIWidget>& widget : widgets)
        if (widget) widget->Activate();
    ActivateHud();
    Core::GameplayObject::OnGameOver().Add(Internal::LiveHandler<&UIManager::CreateGameOverUI>(this));
    Platform::Application::AddBackHandler([] { return UIModalWidget::BackOnTopModal(); });
    UISaveNoticeDialogs::Start();
}

void UIManager::ActivateHud() {
    const ApplicationUIData* defaults = Defaults();
    if (!defaults || !defaults->uiHudWidget) return;
    if (!UIHudWidget::isActive()) defaults->uiHudWidget->Activate();
    // The HUD asset itself is activated, but its widgets are copied first, so each HUD entry has
    // its own clone and state and the settings asset stays unchanged.
    for (const Ref<UIWidget>& widget : defaults->defaultHUDWidgets)
        if (widget) UIHudWidget::AddWidgetToHud(Asset::Copy(*widget));
}

const std::vector<Ref<UIWidget>>& UIManager::GetActiveWidgets() {
    std::erase_if(widgetList, [](const Ref<UIWidget>& widget) { return !widget; });
    return widgetList;
}

void UIManager::ActivateWidget(UIWidget* widgetToActivate) {
    if (!widgetToActivate) return;
    // A widget activated again keeps its old place in the list, which decides ties in
    // ReOrderWidgets.
    if (!Internal::HoldsRef(widgetList, widgetToActivate)) widgetList.emplace_back(widgetToActivate);
    widgetToActivate->SetName(RegisteredName(widgetToActivate->Name()));
    ReOrderWidgets();
}

void UIManager::RemoveWidget(const UIWidget* widgetToRemove) {
    const auto it = Internal::FindRef(widgetList, widgetToRemove);
    if (it != widgetList.end()) widgetList.erase(it);
}

void UIManager::ReOrderWidgets() {
    std::vector<UIWidget*> ordered;
    for (const Ref<UIWidget>& widget : widgetList)
        if (widget && widget->setAsLastChild) ordered.push_back(widget.Get());
    // Moving widgets to the end one by one leaves the highest zIndex last. With A at 2, B at 0 and
    // C at 2 in the list, the moves are B, A, C, and siblings not marked setAsLastChild stay
    // before them. The order holds only among clones with the same parent.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const UIWidget* a, const UIWidget* b) { return a->zIndex < b->zIndex; });
    for (UIWidget* widget : ordered)
        if (Platform::Transform* clone = widget->GetTransform()) clone->SetAsLastSibling();
}

void UIManager::CreateGameOverUI() {
    const ApplicationUIData* defaults = Defaults();
    if (!defaults || !defaults->showGameoverUI || !defaults->defaultGameOverModal) return;
    UIModalWidget* dialog = Asset::Copy(*defaults->defaultGameOverModal);
    dialog->Activate();
    // The show is forced because IsHidden starts out false: without overrideState, UIWidget::Hide
    // would take the dialog as already shown and run no transition.
    dialog->Hide(false, nullptr, true);
}

} // namespace Fernix::UI
