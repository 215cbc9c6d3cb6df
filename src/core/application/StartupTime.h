#pragma once
// The start-up time as the ready line writes it: minutes, seconds and hundredths, "00:03.47".

#include "platform/datetime/TimeSpan.h"

#include <string>

namespace Fernix {

std::string FormatStartupTime(Platform::TimeSpan elapsed);

} // namespace Fernix
