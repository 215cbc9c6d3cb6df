#include "webservice/ConnectionIds.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Fernix::WebService {

namespace {
constexpr std::size_t kBytes = 16;
constexpr std::string_view kHex = "0123456789abcdef";
} // namespace

std::string NewConnectionId() {
    std::array<unsigned char, kBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("No random bytes for a connection id");
    std::string id;
    for (const unsigned char byte : bytes) {
        id += kHex[byte >> 4];
        id += kHex[byte & 0xF];
    }
    return id;
}

bool IsConnectionId(std::string_view text) {
    return text.size() == 2 * kBytes && text.find_first_not_of(kHex) == std::string_view::npos;
}

} // namespace Fernix::WebService
