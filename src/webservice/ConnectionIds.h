#pragma once
// Connection ids: 128 random bits as 32 lower-case hex digits, unguessable so that one player
// cannot report for another.

#include <string>
#include <string_view>

namespace Fernix::WebService {

std::string NewConnectionId();
bool IsConnectionId(std::string_view text);

} // namespace Fernix::WebService
