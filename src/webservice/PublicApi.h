#pragma once
// The endpoints the game calls: connection, device, user, ping, ad view, and the address echo.

#include "webservice/AddressRateLimiter.h"
#include "webservice/ServiceSettings.h"
#include "webservice/storage/Store.h"

#include <optional>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Fernix::WebService {

class PublicApi {
public:
    PublicApi(const Store& store, const ServiceLimits& limits);
    // Adds the routes under /api/public/; the object must outlive the server.
    void Mount(httplib::Server& server);

private:
    void Connect(const httplib::Request& request, httplib::Response& response);
    void Device(const httplib::Request& request, httplib::Response& response) const;
    void User(const httplib::Request& request, httplib::Response& response) const;
    void Ping(const httplib::Request& request, httplib::Response& response) const;
    void ViewAd(const httplib::Request& request, httplib::Response& response) const;

    // The connection counted against its rate by `touch(window, now)` (a Store call that also makes the
    // request's change while within the rate); false with the error reply already made.
    template <typename Touch>
    bool Admit(const std::string& connectionId, httplib::Response& response, Touch&& touch) const;
    // False with the error reply made when the connection is unknown or over its rate.
    bool Admitted(const std::optional<ConnectionTouch>& touch, UnixSeconds now, httplib::Response& response) const;

    const Store& m_store;
    const ServiceLimits m_limits;
    AddressRateLimiter m_connectLimiter;
};

} // namespace Fernix::WebService
