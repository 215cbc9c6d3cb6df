#pragma once
// A text resource: its text given in the document, or read on first use from a file under the content
// folder, which suits texts that are documents of their own (JSON localization files):
//
//   {"type": "TextAsset", "name": "Common", "fields": {"file": "localization/texts/Common.json"}}

#include "platform/objects/Asset.h"

#include <string>

namespace Fernix::Localization {

class TextAsset final : public Platform::Asset {
    FERNIX_REFLECTED(TextAsset)
public:
    // A text made in code.
    static TextAsset* Create(std::string name, std::string text);

    // The whole text. A file that cannot be read is logged once and leaves the text empty.
    const std::string& Text() const;
    // Relative to the content folder; empty when the document holds the text itself.
    const std::string& File() const { return m_file; }

    static void Describe(Platform::TypeBuilder<TextAsset>& t);

private:
    std::string m_file;
    mutable std::string m_text;
    mutable bool m_fileRead = false;
};

} // namespace Fernix::Localization
