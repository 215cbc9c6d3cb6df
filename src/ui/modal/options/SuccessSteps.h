#pragma once
// The success steps of an option, run now or, for an ad that reports later, once the option still
// exists.

#include "core/events/Callback.h"

class ModalOption;

namespace Fernix::UI::Internal {

// Runs the option's onSucessCallback when it is set.
void RunSuccessSteps(const ModalOption& option);
// A callback that runs them while the option exists.
Callback<> LaterSuccessSteps(ModalOption* option);

} // namespace Fernix::UI::Internal
