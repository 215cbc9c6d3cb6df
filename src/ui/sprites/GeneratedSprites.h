#pragma once
// The UI's sprites are drawn by tools/spritegen into the build tree, not committed. Their texture
// documents (content/ui/textures) name the PNG files by file name; Locate points every such texture
// that the content folder does not hold at the generated file, before anything decodes it.

#include <filesystem>

namespace Fernix::UI {

class GeneratedSprites {
public:
    // Where the build writes the sprites, unless an installed game set its own folder.
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);
    // Run before the UI is built (the UI manager does it when it creates the canvas).
    static void Locate();
};

} // namespace Fernix::UI
