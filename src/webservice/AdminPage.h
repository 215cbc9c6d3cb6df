#pragma once
// The live-operations page at /admin/: a fixed set of static files from the web folder. Without
// admin credentials it is off and says how to switch it on.

#include <filesystem>

namespace httplib {
class Server;
}

namespace Fernix::WebService {

// The web folder of the source tree the service was built from.
std::filesystem::path DefaultWebRoot();

class AdminPage {
public:
    AdminPage(std::filesystem::path webRoot, bool enabled);
    // The object must outlive the server.
    void Mount(httplib::Server& server) const;

private:
    const std::filesystem::path m_webRoot;
    const bool m_enabled;
};

} // namespace Fernix::WebService
