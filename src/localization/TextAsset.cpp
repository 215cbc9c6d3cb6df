/*
 * Supplies a resource's text, either held directly or read from a file under the content root on
 * the first request. The outcome of that one read, including a failure, is kept for later calls.
 */
#include "localization/TextAsset.h"

#include "platform/content/Resources.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentPath.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <filesystem>

namespace Fernix::Localization {

void TextAsset::Describe(Platform::TypeBuilder<TextAsset>& t) {
    t.Name("TextAsset").Base<Asset>().Field("file", &TextAsset::m_file).Field("text", &TextAsset::m_text);
}

TextAsset* TextAsset::Create(std::string name, std::string text) {
    auto* asset = Asset::Create<TextAsset>();
    asset->SetName(std::move(name));
    asset->m_text = std::move(text);
    return asset;
}

const std::string& TextAsset::Text() const {
    if (m_file.empty() || m_fileRead) return m_text;
    // Set before the read, so a failed file is not tried and logged again on each call.
    m_fileRead = true;
    try {
        m_text = Platform::Files::ReadAllText(Platform::FileInside(Platform::Resources::Root(), m_file));
    } catch (const std::filesystem::filesystem_error& error) {
        Platform::Log::Error("TextAsset '" + Name() + "': " + error.what());
        // A throwing read leaves m_text unassigned, so text given alongside the file name would
        // otherwise survive the failure.
        m_text.clear();
    } catch (const Platform::ContentError& error) {
        Platform::Log::Error("TextAsset '" + Name() + "': " + error.what());
        m_text.clear();
    }
    return m_text;
}

} // namespace Fernix::Localization
