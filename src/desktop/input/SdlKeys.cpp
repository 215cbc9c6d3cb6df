/*
 * Translates SDL key codes to engine ones: codes below 128 carry over by value if the engine names
 * them, and the others go through a table. A key with no counterpart gives nullopt.
 */
#include "desktop/input/SdlKeys.h"

namespace Fernix::Desktop {

namespace {

using Platform::KeyCode;

std::optional<KeyCode> SpecialKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    // The keypad's Enter shares the main Return key's code.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    default:
        break;
    }
    // Relies on both sides numbering F1 to F12 in a row: F5 is SDLK_F1 + 4 and becomes KeyCode::F1
    // + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return std::nullopt;
}

} // namespace

std::optional<KeyCode> KeyCodeFromSdl(SDL_Keycode key) {
    // SDL numbers printable keys, Return, Escape, Backspace, Tab and Delete by their characters, as
    // the engine does; the rest differ.
    if (key > 0 && key < 128) {
        const auto ascii = static_cast<KeyCode>(key);
        // An empty name marks a number the engine has no key for.
        if (!Platform::KeyCodeName(ascii).empty()) return ascii;
        return std::nullopt;
    }
    return SpecialKey(key);
}

} // namespace Fernix::Desktop
