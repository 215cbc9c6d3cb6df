#pragma once
// Fresh UI applications for the tests: their own context, a quiet console, an empty data folder, and
// the game's own content (settings, UI root, dialog and HUD templates, sprites) in a headless host.

#include "../../platform/files/TempFolder.h"

#include "platform/context/Context.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/math/Vector2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Fernix::Platform {
class GameObject;
class RectTransform;
} // namespace Fernix::Platform

namespace Fernix::UI {
class UIWidget;
}

namespace Fernix::Testing {

// Registers every library the UI needs and points the device at the data folder.
void PrepareUiContext(const std::filesystem::path& dataFolder);

class UiTest : public ::testing::Test {
protected:
    UiTest() { PrepareUiContext(data.Path()); }

    // Starts the game on its content and runs until the UI is ready and, unless told otherwise, the
    // start-up cover is gone.
    void StartApplication(bool waitForCover = true);
    void RunFrames(int count) { host->RunFrames(count); }
    void RunSeconds(double seconds) { host->RunSeconds(seconds); }
    // A finger down in one frame and up in the next, at a screen point.
    void Tap(Platform::Vector2 screenPoint);
    // A key down in one frame and up in the next.
    void PressKey(Platform::KeyCode key);
    static Platform::Vector2 ScreenCentre(const Platform::RectTransform& rect);

    // The registered widget of that name, or none.
    static UI::UIWidget* ActiveWidget(const std::string& name);
    // A template (outside every scene) with a rectangle of that size.
    static Platform::GameObject* MakeTemplate(const std::string& name, Platform::Vector2 size = {100, 100});

    Platform::Testing::TempFolder data;
    Platform::Context context;
    Platform::LogCapture log;
    std::unique_ptr<Platform::HeadlessHost> host;
};

} // namespace Fernix::Testing
