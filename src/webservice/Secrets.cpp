/*
 * Provides random hex tokens, SHA-256 digests and a secret comparison on top of OpenSSL. Hex does
 * the text conversion for both tokens and digests, and Digest feeds both Sha256Hex and
 * SecretsEqual.
 */
#include "webservice/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Fernix::WebService {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

std::string Hex(const unsigned char* bytes, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // The high four bits come first, so the byte 0xAF becomes "af" and the text has twice as
        // many characters as there were bytes.
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0xF];
    }
    return text;
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return digest;
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // RAND_bytes reports success as 1. Without the check a failure could pass off the zero-filled
    // buffer as a random token.
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("The system gave no random bytes");
    return Hex(random.data(), random.size());
}

std::string Sha256Hex(std::string_view text) {
    const auto digest = Digest(text);
    return Hex(digest.data(), digest.size());
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    const auto left = Digest(a);
    const auto right = Digest(b);
    // CRYPTO_memcmp needs two buffers of the same length, which the digests are even when `a` and
    // `b` differ in length.
    return CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

} // namespace Fernix::WebService
