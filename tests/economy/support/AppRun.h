#pragma once
// One run of the application over a content folder of these suites, in a context of its own: the
// core's test preparation (quiet console, the given data folder, no internet) plus the types the
// suite registers. Runs that follow one another (a restart) live nested, the newest destroyed first.

#include "../../core/support/CoreTest.h"

#include "platform/content/Resources.h"

#include <filesystem>
#include <memory>

namespace Fernix::Testing {

class AppRun {
public:
    using Registration = void (*)();

    AppRun(const std::filesystem::path& dataFolder, const std::filesystem::path& content,
           Registration registerTypes) {
        PrepareContext(dataFolder);
        registerTypes();
        Core::RegisterStartupHooks();
        // Settings can be read and changed before Start.
        Platform::Resources::SetRoot(content);
        Platform::HostOptions options;
        options.contentDir = content;
        host = std::make_unique<Platform::HeadlessHost>(options);
    }

    // Start-up, then the frame in which the game becomes ready.
    AppRun& StartAndReady() {
        host->Start();
        host->RunFrames(1);
        return *this;
    }

    Platform::Context context;
    Platform::LogCapture log;
    std::unique_ptr<Platform::HeadlessHost> host;
};

} // namespace Fernix::Testing
