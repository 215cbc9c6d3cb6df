#pragma once
// A defect in authored content: names the file, the place in it (a JSON pointer) and what was
// expected there.

#include <stdexcept>
#include <string>

namespace Fernix::Platform {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& pointer, const std::string& problem)
        : std::runtime_error(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + problem), m_file(file),
          m_pointer(pointer.empty() ? "/" : pointer) {}
    const std::string& File() const { return m_file; }
    const std::string& Pointer() const { return m_pointer; }

private:
    std::string m_file;
    std::string m_pointer;
};

} // namespace Fernix::Platform
