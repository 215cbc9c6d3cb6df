#pragma once
// A throw-away key and a self-signed certificate for 127.0.0.1, written as PEM files.

#include <filesystem>

namespace Fernix::Platform::Testing {

struct SelfSignedCertificate {
    explicit SelfSignedCertificate(const std::filesystem::path& folder);

    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

} // namespace Fernix::Platform::Testing
