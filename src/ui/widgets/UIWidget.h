#pragma once
// A widget: a settings-asset object describing one piece of screen UI — which template to clone,
// where to anchor the clone, which transition animates it in and out, in which game states it may
// be seen — that owns the clone while it is on screen. Widgets are authored as assets or made at
// run time from a template; every screen is a widget or a subclass of one. Operations return the
// widget, so calls chain.

#include "core/events/Callback.h"
#include "core/events/EventListener.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"
#include "ui/events/WidgetEvent.h"
#include "ui/widgets/UIAnchorPoint.h"

#include <cstdint>
#include <memory>

namespace Fernix::Platform {
class GameObject;
class RectTransform;
class Transform;
} // namespace Fernix::Platform

namespace Fernix::UI {

namespace Internal {
class UITransition;
}

class UIWidget : public Platform::Asset {
    FERNIX_REFLECTED(UIWidget)
public:
    enum class OnlyShowWhen { WhilePlaying = 0, WhileNotPlaying = 1, AlwaysShow = 2 };

    // The transition shows and hides run on; a private copy made by each activation, destroyed
    // once done when the next one replaces it or the widget is destroyed.
    Platform::Ref<Internal::UITransition> transition;
    // The clone of widgetPrefab on screen, owned by the widget.
    Platform::Ref<Platform::GameObject> instance;
    Platform::Ref<Internal::UITransition> serialized_transition;
    Platform::Ref<Platform::GameObject> widgetPrefab;
    // None leaves the template's anchors.
    std::shared_ptr<UIAnchorPoint> anchorPoint;
    bool setAsLastChild = false;
    std::int32_t zIndex = 0;
    OnlyShowWhen onlyShowWhen = OnlyShowWhen::AlwaysShow;
    Events::EventListener showEvent;
    Events::EventListener hideEvent;
    // The hidden state the last completed show or hide reached.
    bool IsHidden = false;

    // Raised at the end of every Activate(parent) with the activated widget.
    static Events::WidgetEvent& OnNewWidgetEvent();

    // A widget for a template, or none (with an error logged) when the template has no UI rectangle.
    static UIWidget* New(Platform::GameObject* widgetPrefab);
    static UIWidget* New(Platform::GameObject* widgetPrefab, std::shared_ptr<UIAnchorPoint> anchorPoint);

    // Activate(the UI manager's widget parent).
    virtual UIWidget& Activate();
    // Clones, anchors and registers the widget, sets up conditional display, prepares the
    // transition and announces the widget. Without a UI manager only the last two happen.
    virtual UIWidget& Activate(Platform::Transform* parent);
    // Clones the template under parent (destroying a previous clone), all on the "UI" layer.
    virtual UIWidget& InstantiateWidget(Platform::Transform* parent);
    // Destroys the clone and the widget's own transition (once it is done) and unregisters the
    // widget; the widget itself can be activated again.
    virtual void Destroy();

    UIWidget& SetAnchor(std::shared_ptr<UIAnchorPoint> point);
    // state true hides, false shows; callback runs when the change is done (not at all without a
    // clone); overrideState forces a transition even when the widget already is there.
    UIWidget& Hide(bool state, Callback<> callback, bool overrideState);
    // Hides, then switches the clone off.
    UIWidget& Hide();
    // Switches the clone on when shown.
    UIWidget& Show();
    // A callback that switches the clone on or off, when there still is one.
    Callback<> CloneActivation(bool active);

    Internal::UITransition* GetTransition() const;
    UIWidget& SetTransition(Internal::UITransition* newTransition);
    // The clone's transform and rectangle, or none when there is no clone.
    Platform::Transform* GetTransform() const;
    Platform::RectTransform* GetRectTransform() const;

    // Whether the game state lets the widget be seen now.
    bool MayShowNow() const;

    static void Describe(Platform::TypeBuilder<UIWidget>& t);

protected:
    // Makes the widget's own transition: a copy of the authored one, or the default.
    void MakeTransition();
    // What New makes of a template, for subclasses with their own New.
    template <class W> static W* NewFor(Platform::GameObject* widgetPrefab) {
        std::shared_ptr<UIAnchorPoint> anchors = TemplateAnchors(widgetPrefab);
        if (!anchors) return nullptr;
        auto* widget = Asset::Create<W>();
        widget->widgetPrefab = widgetPrefab;
        widget->anchorPoint = std::move(anchors);
        return widget;
    }

private:
    // The template rectangle's anchors; none, with the error logged, without a UI rectangle.
    static std::shared_ptr<UIAnchorPoint> TemplateAnchors(const Platform::GameObject* widgetPrefab);
    void SetupConditionalDisplay();
    // Lets go of the current transition: the widget's own goes once it is done.
    void ReleaseTransition();
    void ShowFromEvent() { Show(); }
    void HideFromEvent() { Hide(); }

    bool m_ownsTransition = false; // made by the widget, not handed in by SetTransition
};

void Describe(Platform::TypeBuilder<UIWidget::OnlyShowWhen>& t);

} // namespace Fernix::UI
