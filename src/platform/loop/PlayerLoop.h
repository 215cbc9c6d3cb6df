#pragma once
// One frame of the engine: the fixed steps owed by the accumulator, then update, routines and
// the facilities hooked after it (tweens), late update, the GUI pass, and end-of-frame
// destruction. Hosts call RunFrame; facilities hook into the phases.

#include <functional>

namespace Fernix::Platform {

enum class LoopPhase {
    FrameStart,      // after pending scene loads complete: input, the host's own devices
    AfterFixedStep,  // after each fixed step's behaviours: physics
    AfterUpdate,     // after update and routines: tweens
    AfterLateUpdate, // cameras, rendering
    FrameEnd,        // after end-of-frame destruction
};

class PlayerLoop {
public:
    // Runs one frame that took `frameSeconds` of unscaled time.
    static void RunFrame(float frameSeconds);
    // Real time passes on its own clock; the headless host advances it with the frame time.
    static void AdvanceRealtime(double seconds);

    // Hooks run in the order they were added within a phase; returns an id for RemoveHook.
    static int AddHook(LoopPhase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    // Asks the host to end the application after this frame.
    static void RequestQuit();
    static bool QuitRequested();
    // The quit notification: every behaviour's OnApplicationQuit, once.
    static void NotifyQuit();
};

} // namespace Fernix::Platform
