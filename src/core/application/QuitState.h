#pragma once
// Whether the game manager has relayed application quit. From then on the class-wide lookups of
// component singletons and settings assets yield none.

namespace Fernix::Core {

class QuitState {
public:
    static bool HasQuit();
    static void MarkQuit();
};

} // namespace Fernix::Core
