#pragma once
// A one-line text entry. A click or selection focuses it; while focused, what the player types
// (Input::InputString each frame, or AppendText, Backspace and Submit called directly) edits the
// text up to the character limit.
// The label shows the text, the placeholder shows while it is empty. Losing focus or
// submitting ends the edit.

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace Fernix::Platform {

class Graphic;
class StyledText;

class InputField : public Selectable, public IPointerClickHandler {
    FERNIX_REFLECTED(InputField)
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    // Characters (code points) allowed; 0 for no limit. A lower limit shortens the text.
    void SetCharacterLimit(int limit);
    void SetTextComponent(StyledText* text);
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    // Typing; ignored unless the field is focused, interactable and editable. Line breaks are
    // dropped.
    void AppendText(std::string_view typed);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void Describe(TypeBuilder<InputField>& t);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool sendCallback);
    bool Editable() const;
    std::string Limited(std::string text) const;
    void UpdateLabel();

    std::string m_text;
    int m_characterLimit = 0;
    bool m_readOnly = false;
    Ref<StyledText> m_textComponent;
    Ref<Graphic> m_placeholder;
    bool m_focused = false;
};

} // namespace Fernix::Platform
