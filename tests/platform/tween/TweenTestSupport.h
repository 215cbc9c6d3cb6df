#pragma once
// A fresh context per test, frames of 1/80 s, and a float the tweens animate.

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace Fernix::Platform::TweenTests {

inline constexpr float kFrame = 1.0f / 80.0f;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { Log::SetConsoleEnabled(false); }

    static void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            PlayerLoop::RunFrame(seconds);
    }

    // A linear tween of `value` to `end`.
    Tween TweenValue(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    Context context;
    float value = 0.0f;
};

} // namespace Fernix::Platform::TweenTests
