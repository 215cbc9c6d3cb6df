#pragma once
// The background of an option's button: the image on the root of its clone.

#include "platform/math/Color.h"

class ModalOption;

namespace Fernix::UI::Internal {

// The UI settings' okColor; white without UI settings.
Platform::Color OkColor();
// Colours the image on the option's clone root, when the option has a clone with one.
void SetBackgroundColor(const ModalOption& option, Platform::Color color);

} // namespace Fernix::UI::Internal
