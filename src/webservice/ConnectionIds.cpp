/*
 * Creates connection ids from random bytes and checks a text for their form only, by length and
 * digits, without asking whether such an id was issued.
 */
#include "webservice/ConnectionIds.h"

#include "webservice/Secrets.h"

namespace Fernix::WebService {

namespace {
constexpr std::size_t kBytes = 16;
} // namespace

std::string NewConnectionId() { return RandomHex(kBytes); }

bool IsConnectionId(std::string_view text) {
    return text.size() == 2 * kBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace Fernix::WebService
