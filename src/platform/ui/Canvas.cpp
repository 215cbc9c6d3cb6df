/*
 * Fits root canvases to the screen and finds which canvas an object or a nested canvas belongs to.
 * A canvas joins the update registry and is fitted when enabled, and leaves the registry when
 * disabled. Root status and sorting are worked out from the parents on each call, so reparenting
 * needs no bookkeeping here.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Screen.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentCast.h"

namespace Fernix::Platform {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Name("Canvas").Base<UIBehaviour>();
    t.Field("sortingOrder", &Canvas::m_sortingOrder);
    t.Field("overrideSorting", &Canvas::m_overrideSorting);
    t.Field("scaleFactor", &Canvas::m_scaleFactor);
    t.Field("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit);
}

// The search begins at the object itself and passes over canvases that are not live, so objects
// under a disabled canvas fall to the next one above. Returns null when there is none.
Canvas* CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->ParentObject())
        for (const auto& component : o->Components())
            if (Canvas* canvas = ComponentAs<Canvas>(component.get()); canvas && IsLive(canvas))
                return canvas;
    return nullptr;
}

void Canvas::Awake() {
    if (!GetRectTransform())
        Log::Error("The canvas on '" + GetGameObject()->Name() + "' needs a RectTransform; it draws nothing");
}

void Canvas::OnEnable() {
    CanvasUpdateRegistry::RegisterCanvas(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    CanvasUpdateRegistry::UnregisterCanvas(*this);
}

void Canvas::SetScaleFactor(float scale) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(scale > 0.0f)) {
        Log::Error("A canvas scale factor must be above zero; " + std::to_string(scale) + " is ignored");
        return;
    }
    m_scaleFactor = scale;
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject()->ParentObject();
    // The search starts at the parent, because from its own object a live canvas would find
    // itself.
    return !parent || !CanvasOf(*parent);
}

Canvas* Canvas::RootCanvas() const {
    auto* root = const_cast<Canvas*>(this);
    // Keeps climbing after a match, so the topmost live canvas wins.
    for (GameObject* o = GetGameObject()->ParentObject(); o; o = o->ParentObject())
        if (Canvas* canvas = FirstComponent<Canvas>(*o); canvas && IsLive(canvas)) root = canvas;
    return root;
}

Canvas* Canvas::SortingCanvas() const {
    if (m_overrideSorting || IsRootCanvas()) return const_cast<Canvas*>(this);
    const GameObject* parent = GetGameObject()->ParentObject();
    Canvas* above = parent ? CanvasOf(*parent) : nullptr;
    // Climbs one canvas at a time and stops at the first that overrides sorting or is a root.
    return above ? above->SortingCanvas() : const_cast<Canvas*>(this);
}

void Canvas::FitScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && IsLive(scaler)) {
        // A live scaler replaces the stored factor on every fit, so a value from SetScaleFactor
        // lasts only until the next one.
        m_scaleFactor = scaler->ScaleFactorFor(Screen::Width(), Screen::Height());
        m_referencePixelsPerUnit = scaler->ReferencePixelsPerUnit();
    }
    if (!(m_scaleFactor > 0.0f)) m_scaleFactor = 1.0f; // content may have set anything
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    rect->SetLocalRotation(Quaternion::identity);
    rect->SetLocalScale({m_scaleFactor, m_scaleFactor, m_scaleFactor});
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});
    // With both anchors on one point, the size delta is the size itself. A 1920x1080 screen at
    // scale 2 gives 960x540 units, which the local scale brings back to 1920x1080, centred at
    // 960,540.
    rect->SetSizeDelta(screen / m_scaleFactor);
    rect->SetAnchoredPosition(screen / 2.0f);
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

} // namespace Fernix::Platform
