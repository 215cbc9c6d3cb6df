#pragma once
// The texts error lines quote: an error's message alone, or its full text (class and message).

#include <exception>
#include <string>

namespace Fernix::Core {

// The message of the error being handled (inside a catch block).
std::string CurrentErrorMessage();
// "Class: message" of the error being handled, as a log line names an error in full.
std::string CurrentErrorFullText();

} // namespace Fernix::Core
