// The game: parses the command line, wires the application core into the host and runs it to the end.

#include "CommandLine.h"
#include "DataLayout.h"
#include "DesktopMain.h"

#include "GameService.h"
#include "GameSetup.h"
#include "platform/context/Context.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/log/Log.h"
#include "skatepark/autoplay/AutoplayBot.h"
#include "webservice/EmbeddedService.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

using namespace Fernix;

namespace {

// A run that writes a screenshot must end by itself: the picture is of its last frame.
void CheckScreenshotHasAnEnd(const Skatepark::CommandLine& line, const std::vector<Platform::InputScriptEvent>& script) {
    const bool scriptQuits = std::any_of(script.begin(), script.end(), [](const Platform::InputScriptEvent& event) {
        return event.kind == Platform::InputScriptEvent::Kind::Quit;
    });
    if (!line.host.frames && !line.host.seconds && !scriptQuits)
        throw std::invalid_argument("--screenshot needs an end: --frames N, --seconds S or a --script that ends in quit");
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the context, so it stops only once the context has ended its exchanges.
    std::unique_ptr<WebService::EmbeddedService> embeddedService;
    Platform::Context context;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (Skatepark::AsksForHelp(arguments)) {
        std::fputs(Skatepark::Usage(), stdout);
        return 0;
    }
    Skatepark::UseDataLayout(Skatepark::LocateData());
    Skatepark::CommandLine line;
    Skatepark::DesktopArguments desktop;
    std::vector<Platform::InputScriptEvent> script;
    try {
        desktop = Skatepark::TakeDesktopArguments(arguments);
        line = Skatepark::ParseCommandLine(arguments);
        if (line.headless && desktop.screenshot)
            throw std::invalid_argument("--screenshot needs the window, not --headless");
        Skatepark::CheckContentFolder(line.host.contentDir);
        if (line.script) script = Platform::InputScript::Load(*line.script);
        if (desktop.screenshot) CheckScreenshotHasAnEnd(line, script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skatepark: %s\n", error.what());
        return 2;
    }
    Platform::Log::Info("Content from " + line.host.contentDir.string());
    // Without a display and without a script nobody could play, so the bot does.
    if (!line.headless && !desktop.screenshot && !Skatepark::DisplayAvailable()) {
        Platform::Log::Info("No display (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER): running headless");
        line.headless = true;
        if (!line.script && !line.autoplay) line.autoplay = 1.0f;
    }

    Skatepark::SetUpGame();
    embeddedService = Skatepark::UseGameService(line.serviceUrl, line.host.contentDir);
    // The scripted input and the bot start once the host has started.
    const auto playScript = [&] {
        if (line.script) Platform::InputScriptPlayer::Play(std::move(script));
        if (line.autoplay) Skatepark::AutoplayBot::Start(*line.autoplay, line.host.seed.value_or(0));
    };
    if (!line.headless) return Skatepark::RunDesktop(line.host, desktop, playScript);
    line.host.audioProbe = false; // nobody reads what it hears
    Platform::HeadlessHost host(line.host);
    host.Start();
    playScript();
    host.RunToEnd();
    return 0;
}
