#include "webservice/WebService.h"

#include "webservice/HttpReplies.h"

#include <httplib.h>

#include <cstdio>

namespace Fernix::WebService {

namespace {

void MountCommonReplies(httplib::Server& server) {
    using httplib::Request;
    using httplib::Response;
    // Statuses the server sets itself (no route, body too large, bad request line) get a JSON body too.
    server.set_error_handler([](const Request&, Response& response) {
        if (response.body.empty()) ReplyError(response, response.status, StatusText(response.status));
    });
    server.set_exception_handler([](const Request& request, Response& response, std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[WebService] %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                         e.what());
        } catch (...) {
        }
        ReplyError(response, 500, "internal error");
    });
    // Every reply carries the date: the game takes its network date from it.
    server.set_post_routing_handler([](const Request&, Response& response) {
        response.set_header("Date", HttpDate(std::chrono::system_clock::now()));
    });
}

} // namespace

WebService::WebService(std::unique_ptr<SqlDatabase> database, const ServiceSettings& settings)
    : m_settings(settings), m_database(std::move(database)), m_store(*m_database),
      m_public(m_store, settings.limits), m_admin(m_store, settings.admin),
      m_page(settings.webRoot.empty() ? DefaultWebRoot() : settings.webRoot, settings.admin.has_value()) {}

WebService::~WebService() = default;

void WebService::Mount(httplib::Server& server) {
    const ServiceLimits& limits = m_settings.limits;
    server.set_payload_max_length(limits.maxBodyBytes);
    server.set_read_timeout(limits.readTimeout);
    server.set_write_timeout(limits.writeTimeout);
    // Headers and body leave in separate writes: without this each reply waits for a delayed ACK.
    server.set_tcp_nodelay(true);
    // A game keeps one connection for its pings and reports; the library's default closes it every 5 requests.
    server.set_keep_alive_max_count(1000);
    const auto threads = static_cast<std::size_t>(limits.threads < 1 ? 1 : limits.threads);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    MountCommonReplies(server);
    m_public.Mount(server);
    m_admin.Mount(server);
    m_page.Mount(server);
}

} // namespace Fernix::WebService
