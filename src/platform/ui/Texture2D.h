#pragma once
// A texture with its pixels: RGBA8, rows bottom to top as GL textures keep them, so (0, 0) is
// the bottom-left pixel. From content it names a PNG file (absolute or relative to the content
// folder) decoded on first use: {"type": "Texture2D", "fields": {"file": "sprites/panel.png"}};
// without a file it is a blank texture of its width and height.

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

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

class Texture2D : public Texture {
    FERNIX_REFLECTED(Texture2D)
public:
    Texture2D();
    ~Texture2D() override;

    // Transparent black; sizes must be positive (TextureError otherwise).
    static Texture2D* Create(int width, int height, std::string name = "Texture2D");
    // Throws TextureError naming the file and what was wrong with it.
    static Texture2D* LoadPng(const std::filesystem::path& file);
    // A texture's size in pixels; a Texture2D decodes its file first.
    static Vector2 SizeOf(const Texture& texture);
    // Every texture alive now, in the order they were made: a renderer can upload them before
    // the frame that first shows them.
    static const std::vector<Texture2D*>& All();

    // Decodes the file on first use; a file that cannot be decoded logs one error and leaves
    // a blank texture.
    void Load() const;
    const std::vector<std::uint8_t>& Pixels() const;
    // Throws std::out_of_range outside the texture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    // Changes with every edit, so a renderer knows when to upload again.
    std::uint64_t Version() const { return m_version; }
    const std::string& File() const { return m_file; }

    // Throws TextureError when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    static void Describe(TypeBuilder<Texture2D>& t);

private:
    std::size_t IndexOf(int x, int y) const;

    std::string m_file;
    mutable std::vector<std::uint8_t> m_pixels;
    mutable bool m_loaded = false;
    std::uint64_t m_version = 0;
};

} // namespace Fernix::Platform
