// The game: parses the command line, wires the application core into the host and runs it to the end.

#include "CommandLine.h"

#include "core/application/CoreSetup.h"
#include "platform/context/Context.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/log/Log.h"

#include <cstdio>
#include <stdexcept>

using namespace Fernix;

int main(int argc, char** argv) {
    Platform::Context context;
    Skatepark::CommandLine line;
    try {
        line = Skatepark::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "skatepark: %s\n", error.what());
        return 2;
    }
    std::vector<Platform::InputScriptEvent> script;
    try {
        if (line.script) script = Platform::InputScript::Load(*line.script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skatepark: %s\n", error.what());
        return 2;
    }
    if (!line.headless) Platform::Log::Warning("No window host in this build: running headless");

    Core::RegisterCoreTypes();
    Core::RegisterStartupHooks();
    Platform::HeadlessHost host(line.host);
    host.Start();
    if (line.script) Platform::InputScriptPlayer::Play(std::move(script));
    host.RunToEnd();
    return 0;
}
