#pragma once

#include <string>

namespace Fernix {

class Defaults {
public:
    // The application's data folder + "/Core".
    static std::string Path();
};

} // namespace Fernix
