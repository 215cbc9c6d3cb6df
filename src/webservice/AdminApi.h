#pragma once
// The admin API under /api/admin/: games, their remote events and ad settings. Every request needs
// the admin credentials; without configured credentials the API is off.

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
    // False, with the refusal replied, unless the request carries the admin credentials.
    bool Admit(const httplib::Request& request, httplib::Response& response) const;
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

    const Store& m_store;
    const std::optional<AdminCredentials> m_credentials;
};

} // namespace Fernix::WebService
