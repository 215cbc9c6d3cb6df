// spritegen OUTPUT_FOLDER: draws the UI's sprites into PNG files.
// spritegen --icons OUTPUT_FOLDER: draws the game's icon as an icon-theme tree (NxN/apps/skatepark.png).
// The output depends on nothing but this code, so every build writes the same files.

#include "AppIcon.h"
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

void WritePng(const Spritegen::Canvas& canvas, const std::string& name, const std::filesystem::path& file) {
    auto* texture = Fernix::Platform::Texture2D::Create(canvas.Width(), canvas.Height(), name);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            texture->SetPixel(x, y, Fernix::Platform::Color32(canvas.At(x, y)));
    texture->WritePng(file);
}

void WriteSprites(const std::filesystem::path& folder) {
    Fernix::Platform::Files::CreateFolder(folder);
    for (const Spritegen::Sprite& sprite : Spritegen::AllSprites()) {
        Spritegen::Canvas canvas(sprite.width, sprite.height);
        sprite.draw(canvas);
        // Enough for the smaller mipmap levels a downscaled sprite is drawn from.
        canvas.BleedColour(8);
        WritePng(canvas, sprite.name, folder / (std::string(sprite.name) + ".png"));
    }
}

void WriteIcons(const std::filesystem::path& folder) {
    for (const int size : Spritegen::kAppIconSizes) {
        const std::string edge = std::to_string(size);
        const std::filesystem::path apps = folder / (edge + "x" + edge) / "apps";
        Fernix::Platform::Files::CreateFolder(apps);
        Spritegen::Canvas canvas(size, size);
        Spritegen::PaintAppIcon(canvas);
        WritePng(canvas, "skatepark", apps / "skatepark.png");
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
    if (argc != 2 && !icons) {
        std::cerr << "usage: spritegen OUTPUT_FOLDER | spritegen --icons OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        Fernix::Platform::Context context;
        const std::filesystem::path folder = argv[argc - 1];
        if (icons)
            WriteIcons(folder);
        else
            WriteSprites(folder);
    } catch (const std::exception& error) {
        std::cerr << "spritegen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
