/*
 * Clones a widget's template onto the screen, anchors it, and runs its shows and hides through a
 * transition. Activate drives the setup, and the UIManager supplies the default parent and keeps
 * the list of active widgets. Show, Hide() and the bound show and hide events all end in the
 * three-argument Hide, which picks between turning a running transition back, starting a new one
 * and just running the callback. The clone may be missing at any time, so the methods that use it
 * check for it first.
 */
#include "ui/widgets/UIWidget.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/ui/RectTransform.h"
#include "ui/internal/LiveHandler.h"
#include "ui/transitions/UITransition.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

using Platform::GameObject;
using Platform::Ref;

namespace {

struct WidgetState {
    Events::WidgetEvent onNewWidget;
};

void SetLayerOfHierarchy(GameObject& root, int layer) {
    root.VisitHierarchy(true, [layer](GameObject& object) {
        object.SetLayer(layer);
        return true;
    });
}

} // namespace

void Describe(Platform::TypeBuilder<UIWidget::OnlyShowWhen>& t) {
    using Mode = UIWidget::OnlyShowWhen;
    t.Name("Fernix.UI.UIWidget+OnlyShowWhen");
    t.Value("WhilePlaying", Mode::WhilePlaying).Value("WhileNotPlaying", Mode::WhileNotPlaying);
    t.Value("AlwaysShow", Mode::AlwaysShow);
}

// Only authored fields are described; transition, instance, IsHidden and m_ownsTransition are
// run-time state and stay out of content.
void UIWidget::Describe(Platform::TypeBuilder<UIWidget>& t) {
    t.Name("Fernix.UI.UIWidget").Base<Asset>();
    t.Field("serialized_transition", &UIWidget::serialized_transition);
    t.Field("widgetPrefab", &UIWidget::widgetPrefab);
    t.Field("anchorPoint", &UIWidget::anchorPoint);
    t.Field("setAsLastChild", &UIWidget::setAsLastChild);
    t.Field("zIndex", &UIWidget::zIndex);
    t.Field("onlyShowWhen", &UIWidget::onlyShowWhen);
    t.Field("showEvent", &UIWidget::showEvent);
    t.Field("hideEvent", &UIWidget::hideEvent);
}

Events::WidgetEvent& UIWidget::OnNewWidgetEvent() {
    return Platform::Context::Current().State<WidgetState>().onNewWidget;
}

// A null template takes the same error path as one without a rectangle. NewFor tests the result
// before it creates the asset, so a failed call leaves no half-made widget behind.
std::shared_ptr<UIAnchorPoint> UIWidget::TemplateAnchors(const GameObject* widgetPrefab) {
    const auto* rect =
        widgetPrefab ? dynamic_cast<const Platform::RectTransform*>(&widgetPrefab->GetTransform()) : nullptr;
    if (!rect) {
        Platform::Log::Error("Delivered prefab is not an UI element. Returning null");
        return nullptr;
    }
    return std::make_shared<UIAnchorPoint>(rect->AnchorMin(), rect->AnchorMax());
}

UIWidget* UIWidget::New(GameObject* widgetPrefab) {
    return NewFor<UIWidget>(widgetPrefab);
}

// A null point is accepted: it replaces the anchors read from the template, and the clone then
// keeps the ones it was made with.
UIWidget* UIWidget::New(GameObject* widgetPrefab, std::shared_ptr<UIAnchorPoint> point) {
    UIWidget* widget = New(widgetPrefab);
    if (widget) widget->SetAnchor(std::move(point));
    return widget;
}

// The call goes through the virtual overload, so a subclass that overrides only Activate(parent)
// is still reached from here.
UIWidget& UIWidget::Activate() {
    UIManager* manager = UIManager::Instance();
    return Activate(manager ? manager->uiParent.Get() : nullptr);
}

UIWidget& UIWidget::Activate(Platform::Transform* parent) {
    if (UIManager* manager = UIManager::Instance()) {
        // The clone must come first: SetAnchor writes to its rectangle and ActivateWidget moves
        // its transform among the siblings. SetupConditionalDisplay also needs it, since Hide does
        // nothing without a clone.
        InstantiateWidget(parent);
        SetAnchor(anchorPoint);
        manager->ActivateWidget(this);
        SetupConditionalDisplay();
    }
    // Any forced show or hide from SetupConditionalDisplay has by now started on the earlier
    // transition, or on a default one made by Hide. If the widget owns that transition, it is
    // released to finish by itself while the new copy takes its place.
    MakeTransition();
    OnNewWidgetEvent().Raise(this);
    return *this;
}

UIWidget& UIWidget::InstantiateWidget(Platform::Transform* parent) {
    if (!UIManager::Instance()) return *this;
    if (instance) {
        Platform::Object::Destroy(instance.Get());
        instance = nullptr;
    }
    if (widgetPrefab) {
        GameObject* clone = GameObject::Instantiate(*widgetPrefab, parent);
        instance = clone;
        SetLayerOfHierarchy(*clone, Platform::Layers::NameToLayer("UI"));
    }
    return *this;
}

void UIWidget::MakeTransition() {
    ReleaseTransition();
    // The authored transition is copied because a transition carries running state, which widgets
    // sharing one asset would otherwise overwrite for each other.
    transition = serialized_transition ? Asset::Copy(*serialized_transition) : Internal::UITransition::New();
    m_ownsTransition = true;
}

void UIWidget::ReleaseTransition() {
    // A transition handed in through SetTransition is only let go of here, never destroyed, since
    // it belongs to the caller.
    if (Internal::UITransition* old = transition.Get(); old && m_ownsTransition) old->DestroyWhenDone();
    transition = nullptr;
    m_ownsTransition = false;
}

void UIWidget::Destroy() {
    if (instance) {
        Platform::Object::Destroy(instance.Get());
        instance = nullptr;
    }
    ReleaseTransition();
    if (UIManager* manager = UIManager::Instance()) manager->RemoveWidget(this);
}

UIWidget& UIWidget::SetAnchor(std::shared_ptr<UIAnchorPoint> point) {
    anchorPoint = std::move(point);
    if (Platform::RectTransform* rect = GetRectTransform(); rect && anchorPoint) {
        rect->SetAnchorMin(anchorPoint->min);
        rect->SetAnchorMax(anchorPoint->max);
    }
    return *this;
}

void UIWidget::SetupConditionalDisplay() {
    if (Platform::Event<>* event = showEvent.GetEvent()) {
        // Removing before adding keeps a single subscription when the widget is activated again.
        event->Remove(Internal::LiveHandler<&UIWidget::ShowFromEvent>(this));
        event->Add(Internal::LiveHandler<&UIWidget::ShowFromEvent>(this));
    }
    if (Platform::Event<>* event = hideEvent.GetEvent()) {
        event->Remove(Internal::LiveHandler<&UIWidget::HideFromEvent>(this));
        event->Add(Internal::LiveHandler<&UIWidget::HideFromEvent>(this));
    }
    // The override makes the widget match the game state whatever IsHidden says. For example,
    // WhilePlaying with no game running calls Hide(true, nullptr, true), a forced hide. AlwaysShow
    // widgets are left as they are.
    const bool playing = Core::GameplayObject::IsPlaying();
    if (onlyShowWhen == OnlyShowWhen::WhileNotPlaying) Hide(playing, nullptr, true);
    if (onlyShowWhen == OnlyShowWhen::WhilePlaying) Hide(!playing, nullptr, true);
}

bool UIWidget::MayShowNow() const {
    switch (onlyShowWhen) {
    case OnlyShowWhen::WhileNotPlaying:
        return !Core::GameplayObject::IsPlaying();
    case OnlyShowWhen::WhilePlaying:
        return Core::GameplayObject::IsPlaying();
    case OnlyShowWhen::AlwaysShow:
        break;
    }
    return true;
}

UIWidget& UIWidget::Hide(bool state, Callback<> callback, bool overrideState) {
    if (!instance) return *this;
    if (!transition) {
        transition = Internal::UITransition::New();
        m_ownsTransition = true;
    }
    // Direction and state have opposite senses: a show runs with direction 1 and a hide with 0,
    // while state is true for a hide. So during a show (1), a request to hide (true, or 1)
    // compares equal and reverts; a second request to show (0) does not.
    Internal::UITransition& running = *transition;
    // A show asked to hide (or a hide asked to show) turns back from where it is.
    if (running.IsTweening() && !overrideState && running.Direction() == state) {
        running.Revert(std::move(callback));
        return *this;
    }
    if (overrideState || IsHidden != state || !MayShowNow()) {
        // The transition can outlast the widget, so the callback holds a Ref and tests it instead
        // of capturing this. IsHidden changes only when the callback runs, not when the transition
        // starts.
        const Ref<UIWidget> live(this);
        Callback<> done = std::move(callback);
        done += [live, state] {
            if (live) live->IsHidden = state;
        };
        running.StartTransition(state ? 0 : 1, std::move(done), GetRectTransform());
    } else if (callback) {
        // No transition is needed here, but the callback still runs, at once, so Hide() on a
        // widget already hidden still switches its clone off.
        callback();
    }
    return *this;
}

UIWidget& UIWidget::Hide() {
    return Hide(true, CloneActivation(false), false);
}

UIWidget& UIWidget::Show() {
    return Hide(false, CloneActivation(true), false);
}

// The clone is looked up when the callback runs, not when it is made, so after a new activation it
// acts on the new clone.
Callback<> UIWidget::CloneActivation(bool active) {
    const Ref<UIWidget> live(this);
    return [live, active] {
        if (live && live->instance) live->instance->SetActive(active);
    };
}

Internal::UITransition* UIWidget::GetTransition() const {
    return transition.Get();
}

// ReleaseTransition has cleared m_ownsTransition, so the new transition stays the caller's. The
// next Activate replaces it with the widget's own.
UIWidget& UIWidget::SetTransition(Internal::UITransition* newTransition) {
    ReleaseTransition();
    transition = newTransition;
    return *this;
}

Platform::Transform* UIWidget::GetTransform() const {
    return instance ? &instance->GetTransform() : nullptr;
}

// A null transform passes through dynamic_cast as null, so a missing clone and a clone without a
// rectangle give the same result.
Platform::RectTransform* UIWidget::GetRectTransform() const {
    return dynamic_cast<Platform::RectTransform*>(GetTransform());
}

} // namespace Fernix::UI
