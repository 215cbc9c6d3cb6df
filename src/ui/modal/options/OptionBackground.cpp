/*
 * Supplies the common button colour and paints it on an option's clone, so SetBackgroundColor has
 * an effect only after the option has been instantiated; the option kinds call it after their base
 * InstantiateWidget.
 */
#include "ui/modal/options/OptionBackground.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/modal/ModalOption.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI::Internal {

Platform::Color OkColor() {
    const ApplicationUIData* defaults = UIManager::Defaults();
    return defaults ? defaults->okColor : Platform::Color::white;
}

void SetBackgroundColor(const ModalOption& option, Platform::Color color) {
    if (!option.instance) return;
    if (auto* background = option.instance->GetComponent<Platform::Image>()) background->SetColor(color);
}

} // namespace Fernix::UI::Internal
