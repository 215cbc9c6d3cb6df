#pragma once
// The localization file format: one JSON object from key to an object from language name to text.
//
//   {"company_name": {"English": "Fernix", "German": "Fernix"}}
//
// Keys are any strings, case-sensitive. A language may be missing from a key's object; a language name
// outside the enumeration, or anything that is not of this shape, makes the whole file fail.

#include "localization/LocalizationAsset.h"

#include <stdexcept>
#include <string_view>

namespace Fernix::Localization {

class LocalizationFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalizationFile {
public:
    // The file's table, each entry with the languages the file gives. Raises LocalizationFileError
    // saying what is wrong, and where.
    static LocalizationAsset Parse(std::string_view text);
};

} // namespace Fernix::Localization
