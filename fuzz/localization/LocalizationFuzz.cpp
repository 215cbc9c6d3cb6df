// Localization files from arbitrary bytes: a defect must be a LocalizationFileError, never a crash, and
// reading the file as a resource must log it and give an empty table.

#include "localization/LocalizationFile.h"
#include "localization/TextAsset.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Fernix;
using namespace Fernix::Localization;

namespace {

// A parsed file holds languages of the enumeration only, and the completed table all of them.
void Check(LocalizationAsset asset) {
    for (const auto& [key, texts] : asset.Items())
        for (const auto& [language, text] : texts)
            if (!Platform::SystemLanguageName(language)) std::abort();
    asset.Verify();
    for (const auto& [key, texts] : asset.Items())
        if (texts.size() != static_cast<std::size_t>(Platform::SystemLanguageCount)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Platform::Context context;
    Platform::Log::SetConsoleEnabled(false);
    try {
        Check(LocalizationFile::Parse(text));
    } catch (const LocalizationFileError&) {
    }
    Check(LocalizationAsset::FromTextAsset(*TextAsset::Create("Fuzz", text)));
    return 0;
}
