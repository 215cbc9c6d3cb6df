#pragma once
// A view onto content larger than it: dragging moves the content (horizontally, vertically or
// both), which then keeps gliding and slows down (inertia), and which is held inside the view
// hard (clamped) or springs back when pulled past an end (elastic). The content is expected to
// be a child of the viewport (the scroll rect's own rectangle when none is set).

#include "platform/events/Event.h"
#include "platform/objects/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    FERNIX_REFLECTED(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // The normalised position after every move.
    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    RectTransform* Viewport() const { return m_viewport.Get(); }
    RectTransform* ViewRect() const;
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    void SetMovementType(MovementType type) { m_movementType = type; }

    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2::zero; }
    bool IsDragging() const { return m_dragging; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Describe(TypeBuilder<ScrollRect>& t);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOn(int axis) const;
    void Glide(float deltaTime);
    void ReportChanges();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f; // velocity kept after a second of gliding

    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Vector2 m_previousPosition;
    Bounds m_previousView;
    Bounds m_previousContent;
};

void Describe(TypeBuilder<ScrollRect::MovementType>& t);

} // namespace Fernix::Platform
