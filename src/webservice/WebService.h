#pragma once
// One service instance: its database, its handlers, and what every reply shares (limits, JSON
// errors, the Date header). Hosts put it on an HTTP or HTTPS server of their own.

#include "webservice/AdminApi.h"
#include "webservice/AdminPage.h"
#include "webservice/PublicApi.h"
#include "webservice/ServiceSettings.h"
#include "webservice/storage/SqlDatabase.h"
#include "webservice/storage/Store.h"

#include <memory>

namespace httplib {
class Server;
}

namespace Fernix::WebService {

class WebService {
public:
    WebService(std::unique_ptr<SqlDatabase> database, const ServiceSettings& settings);
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    const Store& Data() const { return m_store; }
    const ServiceSettings& Settings() const { return m_settings; }
    // Routes and limits onto the server; the service must outlive it.
    void Mount(httplib::Server& server);

private:
    const ServiceSettings m_settings;
    std::unique_ptr<SqlDatabase> m_database;
    Store m_store;
    PublicApi m_public;
    AdminApi m_admin;
    AdminPage m_page;
};

} // namespace Fernix::WebService
