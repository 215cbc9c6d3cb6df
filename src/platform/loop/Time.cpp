/*
 * Reads and adjusts the clocks in the current Context's TimeState. Nothing here advances them; the
 * setters change only the fixed step, the time scale and the target frame rate.
 */
#include "platform/loop/Time.h"

#include "platform/context/Context.h"

#include <algorithm>

namespace Fernix::Platform {

TimeState& TheTimeState() { return Context::Current().State<TimeState>(); }

// Switches clocks on the same flag as DeltaTime, so both agree inside a fixed step.
double Time::GameTime() { return TheTimeState().inFixedStep ? TheTimeState().fixedTime : TheTimeState().gameTime; }
float Time::DeltaTime() {
    const TimeState& t = TheTimeState();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
double Time::UnscaledTime() { return TheTimeState().unscaledTime; }
float Time::UnscaledDeltaTime() { return TheTimeState().unscaledDeltaTime; }
double Time::RealtimeSinceStartup() { return TheTimeState().realtime; }
float Time::FixedDeltaTime() { return TheTimeState().fixedDeltaTime; }
// Zero and negative steps become 0.0001 s, so the step stays above zero.
void Time::SetFixedDeltaTime(float seconds) { TheTimeState().fixedDeltaTime = std::max(seconds, 0.0001f); }
// Negative scales become 0; there is no upper limit.
void Time::SetTimeScale(float scale) { TheTimeState().timeScale = std::max(scale, 0.0f); }
int Time::FrameCount() { return TheTimeState().frameCount; }
int Time::TargetFrameRate() { return TheTimeState().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheTimeState().targetFrameRate = framesPerSecond; }

} // namespace Fernix::Platform
