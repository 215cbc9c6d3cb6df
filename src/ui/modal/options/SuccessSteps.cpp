/*
 * Runs an option's success steps at once or wraps them for a later result.
 */
#include "ui/modal/options/SuccessSteps.h"

#include "ui/modal/ModalOption.h"

namespace Fernix::UI::Internal {

void RunSuccessSteps(const ModalOption& option) {
    if (option.onSucessCallback) option.onSucessCallback();
}

Callback<> LaterSuccessSteps(ModalOption* option) {
    // Holds a checked reference, so a result that arrives after the option is gone is dropped. The
    // steps are read when it runs, so those appended meanwhile count too.
    return [live = Platform::Ref<ModalOption>(option)] {
        if (live) RunSuccessSteps(*live);
    };
}

} // namespace Fernix::UI::Internal
