/*
 * Copies a rectangle of the window's back buffer into an RGBA picture, from which single pixels
 * can be read or a PNG written. FromWindow needs the window's GL context current and leaves
 * framebuffer 0 bound for reading.
 */
#include "desktop/capture/Screenshot.h"

#include "desktop/window/DesktopError.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace Fernix::Desktop {

Picture Picture::FromWindow(const Viewport& area) {
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    std::vector<std::uint8_t> bottomFirst(rowBytes * static_cast<std::size_t>(area.height));
    // A render target may still be bound for reading, so the window is selected explicitly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // rowBytes assumes rows without padding; a leftover alignment of 8 would pad odd widths.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish(); // without it Mesa's llvmpipe now and then hands back the frame before
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    Picture picture{{area.width, area.height}, std::vector<std::uint8_t>(bottomFirst.size())};
    // OpenGL returns the bottom row first, so rows are mirrored: in a picture 3 high, row 0 lands
    // in row 2.
    for (int row = 0; row < area.height; ++row)
        std::copy_n(bottomFirst.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>((area.height - 1 - row) * rowBytes));
    // Blending can leave any alpha in the back buffer, which would show as transparency in the
    // PNG.
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4)
        picture.rgba[alpha] = 255;
    return picture;
}

Platform::Color32 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height)
        throw std::out_of_range(
            fmt::format("pixel ({}, {}) is outside the {}x{} picture", x, y, size.width, size.height));
    // Four bytes per pixel: (1, 2) in a picture 10 wide starts at byte 84.
    const std::size_t at = (static_cast<std::size_t>(y) * size.width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Picture::WritePng(const std::filesystem::path& file) const {
    // stb returns 0 on failure; the last argument is the row stride in bytes.
    if (!stbi_write_png(file.c_str(), size.width, size.height, 4, rgba.data(), size.width * 4))
        throw DesktopError(fmt::format("cannot write the screenshot {}", file.string()));
}

} // namespace Fernix::Desktop
