#include "desktop/capture/Screenshot.h"

#include "desktop/window/DesktopError.h"

#include <fmt/format.h>
#include <stb_image_write.h>

namespace Fernix::Desktop {

void WriteScreenshot(const RenderTarget& frame, const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = frame.ReadPixels();
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    const PixelSize size = frame.Size();
    if (!stbi_write_png(file.c_str(), size.width, size.height, 4, pixels.data(), size.width * 4))
        throw DesktopError(fmt::format("cannot write the screenshot {}", file.string()));
}

} // namespace Fernix::Desktop
