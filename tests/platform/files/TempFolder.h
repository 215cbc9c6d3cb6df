/*
 * Two random numbers in the name keep tests that run at the same time apart. The object owns its
 * folder, so it cannot be copied: the first copy destroyed would remove the folder under the
 * other.
 */
#pragma once
// A fresh, empty folder under the system temporary folder, removed with everything in it.

#include <filesystem>
#include <random>
#include <string>

namespace Fernix::Platform::Testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("fernix-test-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Only joins the path; nothing is created.
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace Fernix::Platform::Testing
