/*
 * Redirects UI textures whose image is not under the resources root to the folder of generated
 * sprites. The folder is state of the current context, and Locate reads it as it runs, so
 * SetFolder has to come first to matter.
 */
#include "ui/sprites/GeneratedSprites.h"

#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/ui/Texture2D.h"

#include <system_error>

#ifndef FERNIX_SPRITES_DIR
#define FERNIX_SPRITES_DIR "content/sprites"
#endif

namespace Fernix::UI {

namespace {

constexpr const char* kTextureFolder = "ui/textures";

struct SpriteFolderState {
    std::filesystem::path folder = FERNIX_SPRITES_DIR;
};

SpriteFolderState& State() { return Platform::Context::Current().State<SpriteFolderState>(); }

} // namespace

std::filesystem::path GeneratedSprites::Folder() { return State().folder; }

void GeneratedSprites::SetFolder(std::filesystem::path folder) { State().folder = std::move(folder); }

void GeneratedSprites::Locate() {
    const Platform::FieldInfo* fileField = Platform::TypeOf<Platform::Texture2D>().FindField("file");
    for (Platform::Texture2D* texture : Platform::Resources::LoadAll<Platform::Texture2D>(kTextureFolder)) {
        // A reference into the texture itself, so the assignment below changes its path.
        auto& file =
            *static_cast<std::string*>(fileField->Address(static_cast<Platform::Reflected*>(texture)));
        const std::filesystem::path path(file);
        std::error_code error;
        // A failed check counts as not found instead of throwing.
        if (path.empty() || path.is_absolute() ||
            std::filesystem::exists(Platform::Resources::Root() / path, error))
            continue;
        // With the fallback folder, "a.png" becomes "content/sprites/a.png".
        file = (Folder() / path).string();
    }
}

} // namespace Fernix::UI
