#pragma once
// The framework component of the UI: creates the UI root at Init (kept across scene loads), activates
// the start-up widgets and the HUD at Ready, keeps the activated widgets and their draw order, and
// opens the game-over dialog when a game ends.

#include "core/components/Component.h"
#include "core/serialization/IDataStruct.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"

#include <vector>

namespace Fernix::Platform {
class Canvas;
class GameObject;
class Transform;
} // namespace Fernix::Platform

namespace Fernix::UI {

class ApplicationUIData;
class UIButtonWidget;
class UIWidget;

class UIManager : public Core::Component<IDataStruct, UIManager> {
    FERNIX_REFLECTED(UIManager)
public:
    // The activated widgets in activation order (references only).
    std::vector<Platform::Ref<UIWidget>> widgetList;
    // The UI root: it holds the canvas, whose object's first child is every widget's default parent.
    Platform::Ref<Platform::GameObject> UIPrefab;
    // Carried for designers; nothing reads these three.
    Platform::Ref<Platform::GameObject> UIModalPrefab;
    Platform::Ref<Platform::GameObject> UIButtonListButtonPrefab;
    Platform::Ref<UIButtonWidget> playButtonWidget;
    Platform::Ref<Platform::Transform> uiParent;
    std::vector<Platform::Ref<UIWidget>> widgetsToActivate;
    Platform::Ref<Platform::Canvas> canvas;

    // The UI settings asset.
    static ApplicationUIData* Defaults();

    // Instantiates the UI root; logs an error when the settings name none or it lacks a canvas
    // with a child.
    virtual void CreateCanvas();
    Platform::Canvas* GetCanvas() const;
    // The size of the widget parent's rectangle.
    Platform::Vector2 GetScreenSize() const;
    // The widget list after dropping widgets that no longer exist.
    const std::vector<Platform::Ref<UIWidget>>& GetActiveWidgets();
    // Registers the widget once, names it after its asset, and redoes the draw order.
    void ActivateWidget(UIWidget* widgetToActivate);
    void RemoveWidget(const UIWidget* widgetToRemove);

    static void Describe(Platform::TypeBuilder<UIManager>& t);

protected:
    // Creates the canvas and reads the main font's files, so that no frame of play waits for them.
    void Init() override;
    void Ready() override;

private:
    // Widgets with setAsLastChild, by zIndex (stable), each moved to the end of its siblings.
    void ReOrderWidgets();
    void CreateGameOverUI();
    void ActivateHud();
};

} // namespace Fernix::UI
