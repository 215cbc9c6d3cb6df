/*
 * Turns a font asset's file names into loaded faces and scales the regular face's metrics to
 * pixels. Open and the metric getters go through Face, which fills two cached pointers, so a load
 * error can surface from any of them. The default font and its folder sit in state held by the
 * current context.
 */
#include "platform/text/Font.h"

#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/objects/Ref.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

namespace Fernix::Platform {

namespace {

constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu/";

struct DefaultFontState {
    std::filesystem::path folder = kDefaultFolder;
    Ref<Font> font;
};

DefaultFontState& DefaultState() {
    return Context::Current().State<DefaultFontState>();
}

std::filesystem::path Resolve(const std::string& file) {
    const std::filesystem::path path(file);
    return path.is_absolute() ? path : Resources::Root() / path;
}

// The empty check comes before Resolve because an empty path is relative and would resolve to the
// content root itself.
std::shared_ptr<FontFace> LoadFace(const std::string& file) {
    if (file.empty()) throw FontError("A font asset names no file");
    return FontFace::Load(Resolve(file));
}

} // namespace

void Font::Describe(TypeBuilder<Font>& t) {
    t.Name("Font").Base<Asset>();
    t.Field("file", &Font::m_file);
    t.Field("boldFile", &Font::m_boldFile);
}

Font::Font() = default;
Font::~Font() = default;

Font* Font::Create(std::string file, std::string boldFile) {
    Font* font = Asset::Create<Font>();
    font->m_file = std::move(file);
    font->m_boldFile = std::move(boldFile);
    // The name is the file name without folder or extension: "fonts/Title.ttf" gives "Title".
    font->SetName(std::filesystem::path(font->m_file).stem().string());
    return font;
}

Font* Font::Default() {
    DefaultFontState& state = DefaultState();
    if (!state.font)
        state.font = Create((state.folder / "DejaVuSans.ttf").string(),
                            (state.folder / "DejaVuSans-Bold.ttf").string());
    return state.font.Get();
}

void Font::SetDefaultFolder(std::filesystem::path folder) {
    DefaultFontState& state = DefaultState();
    state.folder = std::move(folder);
    // Dropping the cached font makes the next Default() build one from the new folder.
    state.font = nullptr;
}

std::filesystem::path Font::DefaultFolder() {
    return DefaultState().folder;
}

FontFace& Font::Face(bool bold) {
    // The regular face loads even when bold is asked for, so a bad regular file fails bold
    // requests too.
    if (!m_regular) m_regular = LoadFace(m_file);
    if (!bold || m_boldFile.empty()) return *m_regular;
    if (!m_bold) m_bold = LoadFace(m_boldFile);
    return *m_bold;
}

void Font::Open() {
    Face(false);
    Face(true);
}

float Font::Ascender(float fontSize) {
    const FontFace& face = Face(false);
    return static_cast<float>(face.Ascent()) * fontSize / static_cast<float>(face.UnitsPerEm());
}

float Font::Descender(float fontSize) {
    const FontFace& face = Face(false);
    return static_cast<float>(face.Descent()) * fontSize / static_cast<float>(face.UnitsPerEm());
}

float Font::LineHeight(float fontSize) {
    const FontFace& face = Face(false);
    // Descent is negative, so subtracting it adds its depth: 1600 - (-400) + 100 = 2100 units,
    // which at 2000 units per em and size 20 is 21 pixels.
    return static_cast<float>(face.Ascent() - face.Descent() + face.LineGap()) * fontSize /
           static_cast<float>(face.UnitsPerEm());
}

GlyphAtlas& Font::Atlas() {
    if (!m_atlas) m_atlas = std::make_unique<GlyphAtlas>();
    return *m_atlas;
}

} // namespace Fernix::Platform
