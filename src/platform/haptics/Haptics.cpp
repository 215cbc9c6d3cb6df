/*
 * Keeps one haptics service per context and translates between patterns and their names. The state
 * starts with a recording service, so playing works before a host calls Set; Set then replaces and
 * destroys the previous one, which ends the life of references from Current.
 */
#include "platform/haptics/Haptics.h"

#include "platform/context/Context.h"
#include "platform/math/AsciiCase.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Fernix::Platform {

namespace {

struct HapticsService {
    std::unique_ptr<IHaptics> service = std::make_unique<HeadlessHaptics>();
};

// Indexed by the enum's value, so the order must match HapticPattern: "nope" at index 2 is Nope. A
// new pattern needs its name at the same position.
constexpr std::array<const char*, 10> kNames{"pop",          "peek",       "nope",    "selection",
                                             "success",      "warning",    "failure", "lightImpact",
                                             "mediumImpact", "heavyImpact"};

} // namespace

HapticPattern ParseHapticPattern(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (EqualsIgnoringAsciiCase(name, kNames[i])) return static_cast<HapticPattern>(i);
    throw std::invalid_argument("'" + std::string(name) + "' is not a haptic pattern");
}

const char* HapticPatternName(HapticPattern pattern) {
    return kNames.at(static_cast<std::size_t>(pattern));
}

IHaptics& Haptics::Current() {
    return *Context::Current().State<HapticsService>().service;
}

void Haptics::Set(std::unique_ptr<IHaptics> haptics) {
    if (!haptics) throw std::invalid_argument("Haptics need a service, not none");
    Context::Current().State<HapticsService>().service = std::move(haptics);
}

} // namespace Fernix::Platform
