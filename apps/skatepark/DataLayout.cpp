/*
 * Decides at run time between the installed data folders and those of the build tree, then hands
 * the chosen sprite, sound and font folders to their look-ups. Nothing is cached: each LocateData
 * call inspects the disk again. The content and web folders travel separately, through the host
 * options and the embedded service's settings.
 */
#include "DataLayout.h"

#include "platform/audio/AudioClip.h"
#include "platform/text/Font.h"
#include "ui/sprites/GeneratedSprites.h"

#include <system_error>

namespace Skatepark {

namespace {

// Where the install rules put the data, relative to the executable's folder (set by the build).
constexpr const char* kShareFolder = FERNIX_SHARE_FROM_BIN;

// A failed read gives an empty path, which InstalledLayout takes as "not installed".
std::filesystem::path RunningExecutable() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

} // namespace

std::optional<DataLayout> InstalledLayout(const std::filesystem::path& executable) {
    std::error_code error;
    // The ".." parts are collapsed textually: with "../share/skatepark" as the share folder,
    // /opt/bin/skatepark leads to /opt/share/skatepark.
    const std::filesystem::path share = (executable.parent_path() / kShareFolder).lexically_normal();
    // Without the test for an empty path, the share folder would be looked up relative to the
    // working directory.
    if (executable.empty() || !std::filesystem::is_directory(share / "content" / "settings", error))
        return std::nullopt;
    return DataLayout{share / "content", share / "sprites", share / "sounds", share / "fonts", share / "web"};
}

DataLayout LocateData() {
    if (auto installed = InstalledLayout(RunningExecutable())) return *installed;
    return {FERNIX_CONTENT_DIR, Fernix::UI::GeneratedSprites::Folder(), Fernix::Platform::AudioClip::SoundFolder(),
            Fernix::Platform::Font::DefaultFolder(), {}};
}

void UseDataLayout(const DataLayout& layout) {
    Fernix::UI::GeneratedSprites::SetFolder(layout.sprites);
    Fernix::Platform::AudioClip::SetSoundFolder(layout.sounds);
    Fernix::Platform::Font::SetDefaultFolder(layout.fonts);
}

} // namespace Skatepark
