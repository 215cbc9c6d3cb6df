#pragma once
// The engine clocks. Game time advances by the frame time scaled by the time scale; unscaled
// and real time ignore the scale. Inside a fixed step, DeltaTime is the fixed step.

namespace Fernix::Platform {

class Time {
public:
    static double GameTime();           // seconds of game time since start-up
    static float DeltaTime();           // this frame's game time (the fixed step inside one)
    static double UnscaledTime();
    static float UnscaledDeltaTime();
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static void SetTimeScale(float scale);
    static int FrameCount();

    // Frames per second the host paces itself to; -1 means as fast as it can.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

// What the player loop changes on the clocks.
struct TimeState {
    double gameTime = 0.0;
    float deltaTime = 0.0f;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

TimeState& TheTimeState();

} // namespace Fernix::Platform
