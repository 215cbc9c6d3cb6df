#pragma once
// GUID texts: the identities of unlockables and their categories.

#include <string>
#include <string_view>

namespace Fernix::Unlockables {

class Guid {
public:
    // A new random (version 4) GUID in the standard 36-character form, lower case.
    static std::string NewText();
    // Whether text is a GUID in one of the usual forms: 32 hex digits, plain, hyphenated as
    // 8-4-4-4-12, or hyphenated inside braces or parentheses.
    static bool Parses(std::string_view text);
    // Whether text is a GUID other than the all-zero one.
    static bool IsUsable(std::string_view text);
};

} // namespace Fernix::Unlockables
