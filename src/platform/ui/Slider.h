#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle stretched up to the value
// and a handle anchored at it (both anchored inside their parents), and set by pressing or
// dragging along the slider's direction.

#include "platform/events/Event.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Selectable.h"

namespace Fernix::Platform {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    FERNIX_REFLECTED(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as 0..1 of the range (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetRange(float minimum, float maximum);
    void SetWholeNumbers(bool whole);
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    static void Describe(TypeBuilder<Slider>& t);

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPoint);
    int Axis() const;
    bool Reversed() const;

    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Vector2 m_offset; // where on the handle the press took it
};

void Describe(TypeBuilder<Slider::Direction>& t);

} // namespace Fernix::Platform
