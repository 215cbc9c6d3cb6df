#pragma once
// The engine key for an SDL key, for the keys the engine numbers.

#include "platform/input/KeyCode.h"

#include <SDL_keycode.h>
#include <optional>

namespace Fernix::Desktop {

std::optional<Platform::KeyCode> KeyCodeFromSdl(SDL_Keycode key);

} // namespace Fernix::Desktop
