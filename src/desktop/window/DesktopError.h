#pragma once
// What the desktop host raises when the machine cannot give it a window, a GL context or a
// resource it needs: the message says what was asked and what SDL or OpenGL answered.

#include <stdexcept>

namespace Fernix::Desktop {

class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Fernix::Desktop
