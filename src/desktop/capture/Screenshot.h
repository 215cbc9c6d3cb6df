#pragma once
// The game picture read back from the window before it is shown, opaque, as a player sees it,
// and its PNG file.

#include "desktop/window/Letterbox.h"
#include "platform/math/Color32.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Fernix::Desktop {

struct Picture {
    PixelSize size;
    std::vector<std::uint8_t> rgba; // rows top first

    // The part of the window's back buffer drawn this frame (call before the buffers swap).
    static Picture FromWindow(const Viewport& area);
    // x from the left, y from the top; outside the picture throws std::out_of_range.
    Platform::Color32 At(int x, int y) const;
    // Throws DesktopError when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;
};

} // namespace Fernix::Desktop
