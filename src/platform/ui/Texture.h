#pragma once
// An RGBA8 image: what images, sprites and raw images show, and what a camera will render into.
// Rows are kept bottom to top, as GL textures are, so (0, 0) is the bottom-left pixel. A texture
// from content names a PNG file (absolute or relative to the content folder) that is decoded on
// first use: {"type": "Texture", "fields": {"file": "sprites/panel.png"}}.

#include "platform/math/Color32.h"
#include "platform/objects/Asset.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fernix::Platform {

class TextureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Texture : public Asset {
    FERNIX_REFLECTED(Texture)
public:
    // Transparent black; sizes must be positive.
    static Texture* Create(int width, int height, std::string name = "Texture");
    // Throws TextureError naming the file and what was wrong with it.
    static Texture* LoadPng(const std::filesystem::path& file);

    // A file that cannot be decoded logs one error and reads as an empty texture.
    int Width() const;
    int Height() const;
    const std::vector<std::uint8_t>& Pixels() const;
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    // Changes with every edit, so a renderer knows when to upload again.
    std::uint64_t Version() const { return m_version; }
    const std::string& File() const { return m_file; }

    // Throws TextureError when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    static void Describe(TypeBuilder<Texture>& t);

private:
    void EnsureLoaded() const;
    std::size_t IndexOf(int x, int y) const;

    std::string m_file;
    mutable int m_width = 0;
    mutable int m_height = 0;
    mutable std::vector<std::uint8_t> m_pixels;
    mutable bool m_loaded = false;
    std::uint64_t m_version = 0;
};

} // namespace Fernix::Platform
