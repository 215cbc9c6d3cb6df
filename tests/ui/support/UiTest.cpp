/*
 * Sets up and drives a headless game for the UI tests. The fixture's constructor runs
 * PrepareUiContext, which fills the device settings and registers the game's types;
 * StartApplication then creates the host and runs frames until the UI manager is ready. Taps, key
 * presses and the frame helpers work through that host, so a test has to call StartApplication
 * before them.
 */
#include "UiTest.h"

#include "GameSetup.h"
#include "core/application/CoreSetup.h"
#include "platform/device/Device.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/widgets/UIManager.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::Testing {

void PrepareUiContext(const std::filesystem::path& dataFolder) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::DeviceSettings& device = Platform::Device::Settings();
    device.dataPath = dataFolder.string();
    device.productName = "UiTest";
    device.reachability = Platform::InternetReachability::NotReachable;
    device.language = Platform::SystemLanguage::English;
    Skatepark::RegisterGameTypes();
}

void UiTest::StartApplication(bool waitForCover) {
    Core::RegisterStartupHooks();
    Platform::HostOptions options;
    options.contentDir = FERNIX_CONTENT_DIR;
    host = std::make_unique<Platform::HeadlessHost>(options);
    host->Start();
    // Stops at the first frame with a ready UI and gives up after 100. The assertion below then
    // tells the two outcomes apart; when it fails it returns from this function only, not from the
    // calling test.
    for (int frame = 0; frame < 100 && !(UI::UIManager::Instance() && UI::UIManager::Instance()->IsReady());
         ++frame)
        host->RunFrame();
    ASSERT_TRUE(UI::UIManager::Instance() && UI::UIManager::Instance()->IsReady())
        << "the UI never became ready";
    if (waitForCover) RunSeconds(1.0); // the start-up cover fades out once the game is ready
}

void UiTest::PressKey(Platform::KeyCode key) {
    Platform::InputFeed::KeyDown(key);
    RunFrames(1);
    Platform::InputFeed::KeyUp(key);
    RunFrames(1);
}

void UiTest::Tap(Platform::Vector2 screenPoint) {
    Platform::InputFeed::PointerDown(0, screenPoint);
    RunFrames(1);
    Platform::InputFeed::PointerUp(0, screenPoint);
    RunFrames(1);
}

Platform::Vector2 UiTest::ScreenCentre(const Platform::RectTransform& rect) {
    return Platform::RectTransformUtility::ScreenRect(rect).Center();
}

UI::UIWidget* UiTest::ActiveWidget(const std::string& name) {
    UI::UIManager* manager = UI::UIManager::Instance();
    if (!manager) return nullptr;
    // Null entries are skipped, and the first widget with the name wins.
    for (const auto& widget : manager->GetActiveWidgets())
        if (widget && widget->Name() == name) return widget.Get();
    return nullptr;
}

Platform::GameObject* UiTest::MakeTemplate(const std::string& name, Platform::Vector2 size) {
    Platform::GameObject* object =
        Platform::GameObject::CreateDetached(name, Platform::TypeOf<Platform::RectTransform>());
    // The cast holds because the object was created with a RectTransform as its transform one line
    // above.
    static_cast<Platform::RectTransform&>(object->GetTransform()).SetSizeDelta(size);
    object->MakeFreeStanding();
    return object;
}

} // namespace Fernix::Testing
