#pragma once
// The game picture as a PNG file, opaque, as a player would see it.

#include "desktop/gl/RenderTarget.h"

#include <filesystem>

namespace Fernix::Desktop {

// Throws DesktopError when the file cannot be written.
void WriteScreenshot(const RenderTarget& frame, const std::filesystem::path& file);

} // namespace Fernix::Desktop
