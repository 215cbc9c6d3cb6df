#pragma once
// Base of the controls: whether it takes input, and a colour tint on a target graphic for each
// state (normal, highlighted while the pointer is over it, pressed, selected, disabled). The
// tint fades in `fadeDuration` seconds of unscaled time. A control without a target graphic
// takes the graphic on its own object when it wakes.

#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};
void Describe(TypeBuilder<ColorBlock>& t);

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    FERNIX_REFLECTED(Selectable)
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and the canvas groups above allow interaction.
    bool IsInteractable() const;
    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition transition);
    Graphic* TargetGraphic() const;
    const ColorBlock& Colors() const { return m_colors; }
    SelectionState CurrentSelectionState() const;

    // Makes this the event system's selected object.
    void Select();
    // A canvas group above changed what it allows.
    void OnCanvasGroupChanged() { EvaluateAndTransition(false); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void EvaluateAndTransition(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
};

void Describe(TypeBuilder<Selectable::Transition>& t);

} // namespace Fernix::Platform
