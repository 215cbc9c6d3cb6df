/*
 * Turns typed characters into edits of one string and keeps a label and a placeholder in step with
 * it. Update cuts the frame's input into runs of text and control characters and hands them to
 * AppendText, Backspace and Submit. Text edits then go through Set, which applies the limit,
 * refreshes the label and raises onValueChanged. Editable gates typing only, so SetText and
 * SetCharacterLimit also work on a read-only or unfocused field.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/text/Utf8.h"
#include "platform/ui/StyledText.h"

#include <algorithm>
#include <utility>

namespace Fernix::Platform {

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.Name("InputField").Base<Selectable>();
    t.Field("text", &InputField::m_text);
    t.Field("characterLimit", &InputField::m_characterLimit);
    t.Field("readOnly", &InputField::m_readOnly);
    t.Field("textComponent", &InputField::m_textComponent);
    t.Field("placeholder", &InputField::m_placeholder);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The reflected fields can be filled without Set, so the limit is applied here as well; no
    // event is raised.
    m_text = Limited(std::move(m_text));
    UpdateLabel();
}

void InputField::OnDisable() {
    // Focus goes first, so a DeactivateInputField that follows finds no edit to end and raises no
    // onEndEdit.
    m_focused = false;
    Selectable::OnDisable();
}

std::string InputField::Limited(std::string text) const {
    return m_characterLimit > 0 ? Utf8::Prefix(text, static_cast<std::size_t>(m_characterLimit)) : text;
}

void InputField::Set(std::string text, bool sendCallback) {
    text = Limited(std::move(text));
    // Compared after trimming: with a limit of 3, typing d after abc gives abcd, cut back to abc,
    // so no event is raised.
    if (text == m_text) return;
    m_text = std::move(text);
    UpdateLabel();
    if (sendCallback) onValueChanged.Raise(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(limit, 0);
    Set(m_text, true);
}

void InputField::SetTextComponent(StyledText* text) {
    m_textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    UpdateLabel();
}

// The label shows what was typed as it is, tags included.
void InputField::UpdateLabel() {
    if (StyledText* label = m_textComponent.Get()) {
        label->SetRichText(false);
        label->SetText(m_text);
    }
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

bool InputField::Editable() const {
    return m_focused && !m_readOnly && IsActiveAndEnabled() && IsInteractable();
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    onEndEdit.Raise(m_text);
}

void InputField::AppendText(std::string_view typed) {
    if (!Editable()) return;
    std::string text = m_text;
    // Going byte by byte is fine for UTF-8, where bytes of a multi-byte character never equal a
    // line break.
    for (char c : typed)
        if (c != '\n' && c != '\r') text.push_back(c);
    Set(std::move(text), true);
}

void InputField::Backspace() {
    if (Editable() && !m_text.empty()) Set(Utf8::DropLast(m_text), true);
}

// What the player typed this frame: a backspace deletes, a return ends the edit, the rest is text.
void InputField::Update() {
    if (!Editable()) return;
    std::string run;
    for (const char c : Input::InputString()) {
        if (c != '\b' && c != '\n' && c != '\r') {
            run.push_back(c);
            continue;
        }
        // The run is flushed before the control character acts, so a, b, backspace, c ends as ac.
        AppendText(std::exchange(run, {}));
        if (c == '\b')
            Backspace();
        else
            Submit();
    }
    // If a return has ended the edit, the focus is gone and AppendText drops this remainder.
    AppendText(run);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

} // namespace Fernix::Platform
