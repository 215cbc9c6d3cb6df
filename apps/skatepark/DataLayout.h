#pragma once
// Where the game's data lives. An installed game keeps it beside its executable
// (<prefix>/bin/skatepark reads <prefix>/share/skatepark); a developer's build reads the source
// tree's content and the build tree's generated sprites and sounds.

#include <filesystem>
#include <optional>

namespace Skatepark {

struct DataLayout {
    std::filesystem::path content;
    std::filesystem::path sprites;
    std::filesystem::path sounds;
    std::filesystem::path fonts;
    // The embedded service's live-operations page; empty in a build tree (the service finds the source's).
    std::filesystem::path web;
};

// The installed layout beside this executable, when the install holds the game's content.
std::optional<DataLayout> InstalledLayout(const std::filesystem::path& executable);
// The running executable's installed layout, else the build tree's.
DataLayout LocateData();
// Points the sprite, sound and font look-ups of the current context at the layout.
void UseDataLayout(const DataLayout& layout);

} // namespace Skatepark
