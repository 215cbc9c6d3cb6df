#include "desktop/capture/Screenshot.h"

#include "desktop/window/DesktopError.h"

#include <fmt/format.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace Fernix::Desktop {

Picture Picture::Of(const RenderTarget& frame) {
    Picture picture{frame.Size(), frame.ReadPixels()};
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4)
        picture.rgba[alpha] = 255;
    return picture;
}

Platform::Color32 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        throw std::out_of_range(
            fmt::format("pixel ({}, {}) is outside the {}x{} picture", x, y, size.width, size.height));
    const std::size_t at = (static_cast<std::size_t>(y) * size.width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Picture::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), size.width, size.height, 4, rgba.data(), size.width * 4))
        throw DesktopError(fmt::format("cannot write the screenshot {}", file.string()));
}

} // namespace Fernix::Desktop
