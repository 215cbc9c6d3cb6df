// spritegen OUTPUT_FOLDER: draws the UI's sprites into PNG files. The output depends on nothing but
// this code, so every build writes the same files.

#include "Sprites.h"

#include "platform/context/Context.h"
#include "platform/files/Files.h"
#include "platform/math/Color32.h"
#include "platform/ui/Texture2D.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

void Write(const Spritegen::Sprite& sprite, const std::filesystem::path& folder) {
    Spritegen::Canvas canvas(sprite.width, sprite.height);
    sprite.draw(canvas);
    // Enough for the smaller mipmap levels a downscaled sprite is drawn from.
    canvas.BleedColour(8);
    auto* texture = Fernix::Platform::Texture2D::Create(sprite.width, sprite.height, sprite.name);
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x)
            texture->SetPixel(x, y, Fernix::Platform::Color32(canvas.At(x, y)));
    texture->WritePng(folder / (std::string(sprite.name) + ".png"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: spritegen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        Fernix::Platform::Context context;
        const std::filesystem::path folder = argv[1];
        Fernix::Platform::Files::CreateFolder(folder);
        for (const Spritegen::Sprite& sprite : Spritegen::AllSprites())
            Write(sprite, folder);
    } catch (const std::exception& error) {
        std::cerr << "spritegen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
