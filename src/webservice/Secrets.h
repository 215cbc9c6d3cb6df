#pragma once
// Random tokens, digests and comparisons that take the same time wherever two texts differ.

#include <cstddef>
#include <string>
#include <string_view>

namespace Fernix::WebService {

// `bytes` random bytes as lower-case hex.
std::string RandomHex(std::size_t bytes);
std::string Sha256Hex(std::string_view text);
// Compares digests, so neither the length nor the first difference shows in the time taken.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Fernix::WebService
