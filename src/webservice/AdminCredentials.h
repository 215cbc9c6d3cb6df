#pragma once
// Who may administer the service. Nothing is built in: the credentials come from the environment
// (FERNIX_ADMIN_USER, FERNIX_ADMIN_PASSWORD) or from a file holding one line "user:password".

#include "webservice/ServiceSettings.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Fernix::WebService {

// Nothing when neither variable is set; raises std::runtime_error when only one is, or one is empty.
std::optional<AdminCredentials> AdminCredentialsFromEnvironment();
// Raises std::runtime_error naming the file when it cannot be read or holds no "user:password".
AdminCredentials ReadAdminCredentialsFile(const std::filesystem::path& file);

// Whether "user:password" (as a Basic Authorization header carries it, Base64-decoded) names these
// credentials. Takes the same time wherever the texts differ.
bool CredentialsMatch(const AdminCredentials& expected, std::string_view presented);
// The decoded "user:password" of an "Authorization: Basic …" value, or nothing.
std::optional<std::string> DecodeBasicAuthorization(std::string_view headerValue);

} // namespace Fernix::WebService
