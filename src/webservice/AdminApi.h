#pragma once
// The admin API under /api/admin/: games, their remote events, ad settings and an overview. Every
// request needs the admin's credentials or page session (AdminAccess); without credentials it is off.

#include "webservice/AdminAccess.h"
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

class AdminApi {
public:
    AdminApi(const Store& store, std::optional<AdminCredentials> credentials);
    // The object must outlive the server.
    void Mount(httplib::Server& server);

private:
    // False, with 404 replied, when the game in the path is unknown.
    bool KnownGame(const std::string& gameId, httplib::Response& response) const;

    void ListGames(const httplib::Request& request, httplib::Response& response) const;
    void CreateGame(const httplib::Request& request, httplib::Response& response) const;
    void ListEvents(const httplib::Request& request, httplib::Response& response) const;
    void CreateEvent(const httplib::Request& request, httplib::Response& response) const;
    void UpdateEvent(const httplib::Request& request, httplib::Response& response) const;
    void DeleteEvent(const httplib::Request& request, httplib::Response& response) const;
    void GetAdSettings(const httplib::Request& request, httplib::Response& response) const;
    void PutAdSettings(const httplib::Request& request, httplib::Response& response) const;
    void Overview(const httplib::Request& request, httplib::Response& response) const;

    const Store& m_store;
    AdminAccess m_access;
};

} // namespace Fernix::WebService
