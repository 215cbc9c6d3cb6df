/*
 * Loads the admin's credentials from the environment or a file, and checks what a request presents
 * against them. Incomplete configuration raises an exception instead of quietly leaving the admin
 * API off. For a request, DecodeBasicAuthorization recovers the "user:password" text and
 * CredentialsMatch compares it as a whole.
 */
#include "webservice/AdminCredentials.h"

#include "webservice/Secrets.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Fernix::WebService {

namespace {

// Splits at the first colon, so a password may contain colons: "admin:a:b" gives "admin" and
// "a:b". An empty user or password yields nothing.
std::optional<AdminCredentials> Split(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == line.size()) return std::nullopt;
    return AdminCredentials{std::string(line.substr(0, colon)), std::string(line.substr(colon + 1))};
}

} // namespace

std::optional<AdminCredentials> AdminCredentialsFromEnvironment() {
    const char* user = std::getenv("FERNIX_ADMIN_USER");
    const char* password = std::getenv("FERNIX_ADMIN_PASSWORD");
    // Neither variable set is a valid choice, not an error.
    if (!user && !password) return std::nullopt;
    if (!user || !password || !*user || !*password)
        throw std::runtime_error("Set both FERNIX_ADMIN_USER and FERNIX_ADMIN_PASSWORD, neither empty");
    return AdminCredentials{user, password};
}

AdminCredentials ReadAdminCredentialsFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        throw std::runtime_error("Cannot read the admin credentials file " + file.string());
    // A file with Windows line ends leaves '\r' on the line, which would otherwise become part of
    // the password.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto credentials = Split(line);
    if (!credentials)
        throw std::runtime_error("The admin credentials file " + file.string() + " must hold one line user:password");
    return *credentials;
}

bool CredentialsMatch(const AdminCredentials& expected, std::string_view presented) {
    return SecretsEqual(expected.user + ":" + expected.password, presented);
}

std::optional<std::string> DecodeBasicAuthorization(std::string_view headerValue) {
    constexpr std::string_view scheme = "Basic ";
    if (!headerValue.starts_with(scheme)) return std::nullopt;
    const std::string_view encoded = headerValue.substr(scheme.size());
    // Padded Base64 comes in groups of four characters; the upper limit keeps the buffer below at
    // 768 bytes or less.
    if (encoded.empty() || encoded.size() % 4 != 0 || encoded.size() > 1024) return std::nullopt;
    // Three bytes for every four characters, exactly what EVP_DecodeBlock writes.
    std::string decoded(encoded.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                       reinterpret_cast<const unsigned char*>(encoded.data()),
                                       static_cast<int>(encoded.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    const auto padding = static_cast<std::size_t>(encoded.ends_with("==") ? 2 : encoded.ends_with("=") ? 1 : 0);
    // Eight characters ending in "==" decode to a length of 6, and cutting 2 leaves the 4 real
    // bytes. Left in, the zero bytes would make the comparison fail.
    decoded.resize(static_cast<std::size_t>(length) - padding);
    return decoded;
}

} // namespace Fernix::WebService
