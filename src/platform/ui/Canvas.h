#pragma once
// A screen-space overlay canvas. A root canvas covers the screen: its rectangle is the screen
// size divided by the scale factor (from a CanvasScaler on the same object, when there is one)
// and is scaled back up, so world coordinates under it are screen pixels, origin bottom-left.
// Canvases draw, and are hit by the pointer, in sorting order: higher is on top. A nested
// canvas draws with its parent's order unless it overrides the sorting.

#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class Canvas : public UIBehaviour {
    FERNIX_REFLECTED(Canvas)
public:
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    // Used as it is by a root canvas without a scaler.
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float scale);
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas whose sorting order this one draws with.
    Canvas* SortingCanvas() const;
    // Covers the screen (root canvases only).
    void FitScreen();

    // Brings every canvas up to date now: screen fit, layout, rectangles.
    static void ForceUpdateCanvases();

    static void Describe(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

// The canvas an object draws on: the nearest one in it or its parents.
Canvas* CanvasOf(const GameObject& object);

} // namespace Fernix::Platform
