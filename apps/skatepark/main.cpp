#include "DesktopMain.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    Fernix::Platform::Context context;
    Fernix::Platform::Log::Info("Skatepark starting");
    std::vector<std::string> args(argv + 1, argv + argc);
    const Fernix::Skatepark::DesktopArguments desktop = Fernix::Skatepark::TakeDesktopArguments(args);
    Fernix::Platform::HostOptions options;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--frames") options.frames = std::stoi(args[i + 1]);
    return Fernix::Skatepark::RunDesktop(options, desktop);
}
