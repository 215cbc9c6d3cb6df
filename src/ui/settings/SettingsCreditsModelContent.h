#pragma once
// The credits: a bold title and one line per credit row of the UI settings (the role in bold, then
// the name, in a smaller size), written into the styled text on the root of its template.

#include "ui/modal/UIModalContent.h"

#include <string>
#include <vector>

namespace Fernix::UI {

class SettingsCreditsModelContent : public UIModalContent {
    FERNIX_REFLECTED(SettingsCreditsModelContent)
public:
    UIWidget& InstantiateWidget(Platform::Transform* parent) override;

    static void Describe(Platform::TypeBuilder<SettingsCreditsModelContent>& t);
};

} // namespace Fernix::UI
