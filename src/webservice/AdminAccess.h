#pragma once
// Who may use the admin API: a request with the admin's Basic credentials, or one in a session of
// the live-operations page (an HttpOnly, SameSite=Strict cookie) that also carries the session's
// CSRF token when it changes anything. Sessions live in the database, so any instance knows them.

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

inline constexpr const char* kAdminOffMessage =
    "the admin API is off: set FERNIX_ADMIN_USER and FERNIX_ADMIN_PASSWORD (or give the standalone service "
    "--admin-credentials-file FILE) and restart the service";

class AdminAccess {
public:
    AdminAccess(const Store& store, std::optional<AdminCredentials> credentials);

    bool Enabled() const { return m_credentials.has_value(); }
    // False, with the refusal replied, unless the request may do what it asks.
    bool Admit(const httplib::Request& request, httplib::Response& response) const;
    // POST /api/admin/login {"user", "password"}, GET /api/admin/session, POST /api/admin/logout.
    void Mount(httplib::Server& server);

private:
    void Login(const httplib::Request& request, httplib::Response& response);
    void Session(const httplib::Request& request, httplib::Response& response) const;
    void Logout(const httplib::Request& request, httplib::Response& response) const;
    // The session's CSRF token when the request's cookie names a live session.
    std::optional<std::string> SessionCsrf(const httplib::Request& request) const;
    bool HasBasicCredentials(const httplib::Request& request) const;

    const Store& m_store;
    const std::optional<AdminCredentials> m_credentials;
    // Password guesses through the login form, per client address and instance.
    AddressRateLimiter m_loginLimiter{10};
};

} // namespace Fernix::WebService
