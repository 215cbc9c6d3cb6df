#pragma once
// The canvas update, once a frame after late update (and on Canvas::ForceUpdateCanvases):
// root canvases take the screen's size and scale, watchers report changes no setter saw, dirty
// layout roots are rebuilt, rectangles are brought up to date, and colour fades advance.
// Engine-internal; components register themselves.

#include <vector>

namespace Fernix::Platform {

class Canvas;
class Graphic;
class RectTransform;
class UIBehaviour;

class CanvasUpdateRegistry {
public:
    static void RegisterCanvas(Canvas& canvas);
    static void UnregisterCanvas(Canvas& canvas);
    // Enabled canvases in the order they were enabled.
    static std::vector<Canvas*> Canvases();

    // Watchers hear every update (UIBehaviour::OnCanvasUpdate).
    static void AddWatcher(UIBehaviour& watcher);
    static void RemoveWatcher(UIBehaviour& watcher);

    static void AddFade(Graphic& graphic);
    static void RemoveFade(Graphic& graphic);

    // Ignored while layout is being rebuilt: what a rebuild sets is its own doing.
    static void QueueLayoutRoot(RectTransform& root);
    static bool PerformingLayout();
    // Marks a stretch of layout work (nests).
    class LayoutPass {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;
    };

    static void PerformUpdate();
};

} // namespace Fernix::Platform
