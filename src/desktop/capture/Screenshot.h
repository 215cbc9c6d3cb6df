#pragma once
// The game picture read back from the GPU, opaque, as a player would see it, and its PNG file.

#include "desktop/gl/RenderTarget.h"
#include "platform/math/Color32.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Fernix::Desktop {

struct Picture {
    PixelSize size;
    std::vector<std::uint8_t> rgba; // rows top first

    static Picture Of(const RenderTarget& frame);
    // x from the left, y from the top; outside the picture throws std::out_of_range.
    Platform::Color32 At(int x, int y) const;
    // Throws DesktopError when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;
};

} // namespace Fernix::Desktop
