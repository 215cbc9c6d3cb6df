/*
 * Builds the device identifier from the first source that works: a keyed hash of the machine id,
 * then an identifier stored earlier, then a fresh random one that is stored for the next run.
 * Reading reports a missing, unreadable or malformed file alike as no value, which is what moves
 * control to the next source. Failing to store the random identifier is logged and not raised, so
 * the caller still gets one.
 */
#include "platform/device/DeviceIdentifier.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <optional>
#include <random>

namespace Fernix::Platform {

namespace {

constexpr std::size_t IdentifierBytes = 16;
constexpr const char* StoredIdentifierName = "device-id";

// The high half of each byte comes first: 0xa7 becomes "a7", so 16 bytes give 32 digits.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xf];
    }
    return text;
}

// Our identifiers and systemd machine ids share one form: 32 lowercase hexadecimal digits.
bool IsIdentifier(const std::string& text) {
    return text.size() == 2 * IdentifierBytes && std::ranges::all_of(text, [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

std::optional<std::string> ReadIdentifier(const std::filesystem::path& file) {
    if (!Files::FileExists(file)) return std::nullopt;
    std::string text;
    try {
        text = Files::ReadAllText(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The newline at the end of a stored id must go before the length check; 32 digits plus a
    // newline would be 33 characters and be refused.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
               text.end());
    if (!IsIdentifier(text)) return std::nullopt;
    return text;
}

// The machine id is the HMAC key, used as its 32 text digits and not decoded. SHA-256 yields 32
// bytes, of which the first 16 are kept to fit the identifier form. Any change to the message text
// changes the identifier of every machine that has a machine id.
std::string KeyedHash(const std::string& machineId, const std::string& productName) {
    const std::string message = "Fernix device id for " + productName;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length);
    return Hex(digest.data(), IdentifierBytes);
}

std::string RandomIdentifier() {
    std::random_device random;
    std::array<unsigned char, IdentifierBytes> bytes{};
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(random());
    return Hex(bytes.data(), bytes.size());
}

std::string StoredRandomIdentifier(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / StoredIdentifierName;
    if (auto stored = ReadIdentifier(file)) return *stored;
    std::string identifier = RandomIdentifier();
    try {
        // The folder must exist first, because ReplaceDurably writes its temporary file beside the
        // target.
        Files::CreateFolder(dataFolder);
        Files::ReplaceDurably(file, identifier + "\n");
    } catch (const std::exception& error) {
        Log::Warning(std::string("The device id could not be stored and will change: ") + error.what());
    }
    return identifier;
}

} // namespace

std::string MakeDeviceIdentifier(const std::filesystem::path& machineIdFile, const std::string& productName,
                                 const std::filesystem::path& dataFolder) {
    if (auto machineId = ReadIdentifier(machineIdFile)) return KeyedHash(*machineId, productName);
    return StoredRandomIdentifier(dataFolder);
}

} // namespace Fernix::Platform
