/*
 * Carries the parsed options from ParseServiceCommandLine to Serve; the member initialisers are
 * the defaults, and an empty optional means the option was not given.
 */
#pragma once
// The standalone service's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Fernix::WebService {

struct ServiceCommandLine {
    bool help = false;
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string database = "sqlite:fernix-webservice.db";
    // Set together with tlsKey or not at all; the parser enforces this.
    std::optional<std::filesystem::path> tlsCertificate;
    std::optional<std::filesystem::path> tlsKey;
    std::optional<std::filesystem::path> adminCredentialsFile;
    std::vector<std::string> games;
    std::optional<std::filesystem::path> webRoot;
    // Also caps the number of database connections.
    int threads = 16;
};

// Raises std::invalid_argument with a one-line reason.
ServiceCommandLine ParseServiceCommandLine(const std::vector<std::string>& arguments);
const char* ServiceUsage();

} // namespace Fernix::WebService
