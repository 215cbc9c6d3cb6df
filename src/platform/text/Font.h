#pragma once
// A font asset: a TrueType file and, optionally, its bold companion. Faces load on first use or Open;
// the glyph atlas for the renderer bakes glyphs as they are drawn. Files are absolute or
// relative to the content folder. Content: {"type": "Font", "fields": {"file": …, "boldFile": …}}.

#include "platform/objects/Asset.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Fernix::Platform {

class FontFace;
class GlyphAtlas;

class Font : public Asset {
    FERNIX_REFLECTED(Font)
public:
    Font();
    ~Font() override;

    static Font* Create(std::string file, std::string boldFile = "");
    // DejaVu Sans and DejaVu Sans Bold from the default font folder, one per context.
    static Font* Default();
    // Debian's fonts-dejavu-core folder unless set; an installed game sets its own copy.
    static void SetDefaultFolder(std::filesystem::path folder);
    static std::filesystem::path DefaultFolder();

    const std::string& File() const { return m_file; }
    // Throws FontError when a file is missing or not a font. Without a bold file, bold is the
    // regular face.
    FontFace& Face(bool bold);
    bool HasBoldFace() const { return !m_boldFile.empty(); }
    // Reads both faces now, so that the first text laid out with the font does not wait for the
    // files. Throws FontError as Face does.
    void Open();
    bool IsOpen() const { return m_regular && (m_boldFile.empty() || m_bold); }

    // Vertical metrics at a font size (pixels per em), y up: the ascender is positive.
    float Ascender(float fontSize);
    float Descender(float fontSize);
    float LineHeight(float fontSize);

    GlyphAtlas& Atlas();

    static void Describe(TypeBuilder<Font>& t);

private:
    std::string m_file;
    std::string m_boldFile;
    std::shared_ptr<FontFace> m_regular;
    std::shared_ptr<FontFace> m_bold;
    std::unique_ptr<GlyphAtlas> m_atlas;
};

} // namespace Fernix::Platform
