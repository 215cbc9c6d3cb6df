/*
 * Checks the translation from SDL key codes to the engine's, which yields an empty optional for
 * keys the engine has no code for.
 */
#include "desktop/input/SdlKeys.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

using namespace Fernix::Desktop;
using Fernix::Platform::KeyCode;

namespace {

TEST(SdlKeys, EveryEngineKeyHasItsSdlKey) {
    // Letters, digits and function keys are sampled at both ends of their runs, where a wrong
    // offset or bound shows. Both Enter keys give Return, so the mapping cannot be reversed.
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
    };
    for (const auto& [sdl, engine] : table)
        EXPECT_EQ(KeyCodeFromSdl(sdl), engine) << SDL_GetKeyName(sdl);
}

TEST(SdlKeys, KeysTheEngineDoesNotNumberHaveNone) {
    // F13 lies just past the last function key checked above, and the keypad's 1 must not pass for
    // Alpha1.
    for (const SDL_Keycode key : {SDLK_UNKNOWN, SDLK_COMMA, SDLK_CAPSLOCK, SDLK_F13, SDLK_KP_1})
        EXPECT_FALSE(KeyCodeFromSdl(key).has_value()) << SDL_GetKeyName(key);
}

} // namespace
