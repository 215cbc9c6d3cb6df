#pragma once
// A fresh engine with the game's content and one 720x1280 overlay canvas, without an application:
// for the transitions and the building blocks that need no UI manager.

#include "UiTest.h"

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace Fernix::Platform {
class Canvas;
}

namespace Fernix::Testing {

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest();

    // Frames of 1/80 s, as the game runs.
    void Frames(int count);
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 80.0 + 0.5)); }
    // A rectangle under parent (the canvas when none).
    Platform::RectTransform& Make(const std::string& name, Platform::RectTransform* parent = nullptr,
                                  Platform::Vector2 size = {100, 100});
    template <class T> T* Add(Platform::RectTransform& rect) {
        return rect.GetGameObject()->AddComponent<T>();
    }

    Platform::Testing::TempFolder data;
    Platform::Context context;
    Platform::LogCapture log;
    Platform::Canvas* canvas = nullptr;
};

} // namespace Fernix::Testing
