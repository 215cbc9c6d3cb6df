/*
 * Builds one rich-text string from the credit rows in the UI settings and writes it into the
 * widget once the base has cloned the template. The text is composed at instantiation, so rows
 * changed later do not reach an open widget.
 */
#include "ui/settings/SettingsCreditsModelContent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/StyledText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

namespace {

std::string CreditsText() {
    std::string text = "<b>Credits</b>";
    // Without UI settings the text is the title alone.
    if (const ApplicationUIData* defaults = UIManager::Defaults())
        for (const ApplicationUIData::CreditRow& row : defaults->creditRows)
            text += "\n <size=20><b>" + row.what + "</b> " + row.who + "</size>";
    return text;
}

} // namespace

void SettingsCreditsModelContent::Describe(Platform::TypeBuilder<SettingsCreditsModelContent>& t) {
    t.Name("Fernix.UI.SettingsCreditsModelContent").Base<UIModalContent>();
}

UIWidget& SettingsCreditsModelContent::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    if (instance)
        if (auto* text = instance->GetComponent<Platform::StyledText>()) text->SetText(CreditsText());
    return *this;
}

} // namespace Fernix::UI
