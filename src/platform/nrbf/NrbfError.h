#pragma once
// Errors of the [MS-NRBF] facility. Every defect of a stream is one FormatError; misuse of the
// object-graph model (a missing member, a value of another type, a graph the format cannot
// express) is an Error.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Fernix::Platform::Nrbf {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
};

class FormatError : public Error {
public:
    FormatError(const std::string& what, std::size_t offset);

    // Where in the stream the defect was found.
    std::size_t Offset() const { return m_offset; }

private:
    std::size_t m_offset;
};

} // namespace Fernix::Platform::Nrbf
