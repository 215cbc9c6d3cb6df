/*
 * Builds the message texts: a FormatError for "bad tag" at offset 12 reads "NRBF: bad tag at byte
 * 12".
 */
#include "platform/nrbf/NrbfError.h"

namespace Fernix::Platform::Nrbf {

Error::Error(const std::string& message) : std::runtime_error("NRBF: " + message) {}

FormatError::FormatError(const std::string& what, std::size_t offset)
    : Error(what + " at byte " + std::to_string(offset)), m_offset(offset) {}

} // namespace Fernix::Platform::Nrbf
