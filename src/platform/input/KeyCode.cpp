/*
 * Translates between key codes and their names by scanning one table built from the key list in
 * the header, so a key added to that list gains both directions at once.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Fernix::Platform {

namespace {

#define FERNIX_KEY_CODE_ENTRY(name, value) std::pair{KeyCode::name, std::string_view{#name}},
constexpr std::array keyNames{FERNIX_KEY_CODES(FERNIX_KEY_CODE_ENTRY)};
#undef FERNIX_KEY_CODE_ENTRY

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto* entry = std::ranges::find(keyNames, key, &std::pair<KeyCode, std::string_view>::first);
    return entry == keyNames.end() ? std::string_view{} : entry->second;
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // A lone digit matches no table name, since those read "Alpha7", so it is computed: "7" gives
    // 48 + 7 = 55, which is Alpha7. This relies on the ten number-row values staying consecutive.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    for (const auto& [key, keyName] : keyNames)
        if (EqualsIgnoringCase(keyName, name)) return key;
    return std::nullopt;
}

} // namespace Fernix::Platform
