#pragma once
// A text that shows a localization key in the current language, resolved every frame, so it follows
// language changes at the next frame.

#include "ui/text/UITextComponent.h"

#include <string>

class UILocalizedText : public Fernix::UI::Internal::UITextComponent {
    FERNIX_REFLECTED(UILocalizedText)
public:
    std::string localizationkey;

    static void Describe(Fernix::Platform::TypeBuilder<UILocalizedText>& t);

protected:
    void Start() override;
};
