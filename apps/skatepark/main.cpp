// The game: parses the command line, wires the application core into the host and runs it to the end.

#include "CommandLine.h"
#include "DataLayout.h"
#include "DesktopMain.h"

#include "GameSetup.h"
#include "platform/context/Context.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/log/Log.h"
#include "skatepark/autoplay/AutoplayBot.h"

#include <cstdio>
#include <stdexcept>

using namespace Fernix;

int main(int argc, char** argv) {
    Platform::Context context;
    Skatepark::UseDataLayout(Skatepark::LocateData());
    Skatepark::CommandLine line;
    Skatepark::DesktopArguments desktop;
    try {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        desktop = Skatepark::TakeDesktopArguments(arguments);
        line = Skatepark::ParseCommandLine(arguments);
        if (line.headless && desktop.screenshot)
            throw std::invalid_argument("--screenshot needs the window, not --headless");
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "skatepark: %s\n", error.what());
        return 2;
    }
    Platform::Log::Info("Content from " + line.host.contentDir.string());
    std::vector<Platform::InputScriptEvent> script;
    try {
        if (line.script) script = Platform::InputScript::Load(*line.script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skatepark: %s\n", error.what());
        return 2;
    }
    // Without a display and without a script nobody could play, so the bot does.
    if (!line.headless && !desktop.screenshot && !Skatepark::DisplayAvailable()) {
        Platform::Log::Info("No display (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER): running headless");
        line.headless = true;
        if (!line.script && !line.autoplay) line.autoplay = 1.0f;
    }

    Skatepark::SetUpGame();
    // The scripted input and the bot start once the host has started.
    const auto playScript = [&] {
        if (line.script) Platform::InputScriptPlayer::Play(std::move(script));
        if (line.autoplay) Skatepark::AutoplayBot::Start(*line.autoplay, line.host.seed.value_or(0));
    };
    if (!line.headless) return Skatepark::RunDesktop(line.host, desktop, playScript);
    Platform::HeadlessHost host(line.host);
    host.Start();
    playScript();
    host.RunToEnd();
    return 0;
}
