/*
 * Decides whether a request may use the admin API and runs the login sessions behind that
 * decision. Login checks the credentials, stores a session under the hash of a random token and
 * sends the token itself as a cookie. Later requests go through Admit, which accepts Basic
 * credentials or hashes the cookie to find the session and its CSRF token. Session hands that CSRF
 * token out again, and Logout deletes the session. When no credentials are configured, each of
 * these paths answers 403.
 */
#include "webservice/AdminAccess.h"

#include "webservice/AdminCredentials.h"
#include "webservice/HttpReplies.h"
#include "webservice/JsonBody.h"
#include "webservice/Secrets.h"

#include <httplib.h>

#include <chrono>

namespace Fernix::WebService {

namespace {

constexpr const char* kCookie = "fernix_admin_session";
// Eight hours, 28800 seconds, used both for the cookie's Max-Age and for the expiry in the store,
// so the two end together.
constexpr UnixSeconds kSessionSeconds = 8 * 3600;

UnixSeconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The value of one cookie from the Cookie header, or empty.
std::string CookieValue(const httplib::Request& request, std::string_view name) {
    // The views below point into this string, so it has to outlive the loop.
    const std::string header = request.get_header_value("Cookie");
    std::string_view rest = header;
    while (!rest.empty()) {
        // For "a=1; fernix_admin_session=x" the first pass takes "a=1", the second takes the rest
        // and strips its leading space. After the last pair, npos empties rest and ends the loop.
        const auto end = rest.find(';');
        std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        while (pair.starts_with(' ')) pair.remove_prefix(1);
        // Requiring '=' right after the name keeps a longer name such as "fernix_admin_session2"
        // from matching; the size test makes that index valid. The first match wins.
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
    }
    return {};
}

// Anything but GET and HEAD counts as a change, so PUT and DELETE need the CSRF token as well as
// POST.
bool Changes(const httplib::Request& request) { return request.method != "GET" && request.method != "HEAD"; }

// A page on another site can send a form POST with our cookie or cached Basic credentials, but not
// one with a JSON content type: that needs a CORS preflight, which this service never grants.
bool IsJson(const httplib::Request& request) {
    // Matching only the start lets a suffix such as "; charset=utf-8" through.
    return request.get_header_value("Content-Type").starts_with("application/json");
}

std::string SessionCookie(const httplib::Request& request, const std::string& value, UnixSeconds maxAge) {
    std::string cookie = std::string(kCookie) + "=" + value + "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" +
                         std::to_string(maxAge);
    // Browsers do not return a Secure cookie over plain HTTP, so the attribute is added only on a
    // TLS connection.
    if (request.ssl) cookie += "; Secure";
    return cookie;
}

} // namespace

AdminAccess::AdminAccess(const Store& store, std::optional<AdminCredentials> credentials)
    : m_store(store), m_credentials(std::move(credentials)) {}

void AdminAccess::Mount(httplib::Server& server) {
    using httplib::Request;
    using httplib::Response;
    // These handlers capture this and are not wrapped in Admit: Login and Session make their own
    // checks, and Logout calls Admit itself.
    server.Post("/api/admin/login", [this](const Request& q, Response& r) { Login(q, r); });
    server.Get("/api/admin/session", [this](const Request& q, Response& r) { Session(q, r); });
    server.Post("/api/admin/logout", [this](const Request& q, Response& r) { Logout(q, r); });
}

// Dereferences m_credentials, so the caller must have checked that it is set, as Admit does first.
bool AdminAccess::HasBasicCredentials(const httplib::Request& request) const {
    const auto presented = DecodeBasicAuthorization(request.get_header_value("Authorization"));
    return presented && CredentialsMatch(*m_credentials, *presented);
}

std::optional<std::string> AdminAccess::SessionCsrf(const httplib::Request& request) const {
    const std::string token = CookieValue(request, kCookie);
    // An absent or overlong cookie is turned away before any hashing or database lookup.
    if (token.empty() || token.size() > 128) return std::nullopt;
    return m_store.SessionCsrf(Sha256Hex(token), Now());
}

bool AdminAccess::Admit(const httplib::Request& request, httplib::Response& response) const {
    if (!m_credentials) {
        ReplyError(response, 403, kAdminOffMessage);
        return false;
    }
    // Only POST is tested because an HTML form cannot send PUT or DELETE, and a script on another
    // site needs a preflight for those.
    if (request.method == "POST" && !IsJson(request)) {
        ReplyError(response, 415, "admin changes must be sent as application/json");
        return false;
    }
    if (HasBasicCredentials(request)) return true;
    // A valid session is enough for reading; a change must also carry the matching token. A wrong
    // token gets 403 rather than 401, since the session itself is good.
    if (const auto csrf = SessionCsrf(request)) {
        if (!Changes(request) || SecretsEqual(*csrf, request.get_header_value("X-CSRF-Token"))) return true;
        ReplyError(response, 403, "the CSRF token is missing or wrong: reload the page");
        return false;
    }
    // Only a caller without a page session is invited to send Basic credentials (a browser would
    // otherwise pop up its own login over the page).
    if (CookieValue(request, kCookie).empty())
        response.set_header("WWW-Authenticate", "Basic realm=\"fernix-admin\", charset=\"UTF-8\"");
    ReplyError(response, 401, "admin credentials required");
    return false;
}

void AdminAccess::Login(const httplib::Request& request, httplib::Response& response) {
    if (!m_credentials) return ReplyError(response, 403, kAdminOffMessage);
    if (!IsJson(request)) return ReplyError(response, 415, "log in with an application/json body");
    // Now() / 60 numbers the minute, so the eleventh JSON login from one address within a minute
    // gets 429. The attempt counts before the password is checked, successful ones included.
    if (!m_loginLimiter.Allow(request.remote_addr, Now() / 60))
        return ReplyError(response, 429, "too many login attempts from this address: wait a minute");
    const auto body = ParseObject(request.body);
    const auto user = body ? StringMember(*body, "user", 256) : std::nullopt;
    const auto password = body ? StringMember(*body, "password", 256) : std::nullopt;
    // Joined as "user:password", the form that Basic authorization decodes to, so both ways in
    // share one comparison. A malformed body gets the same reply as a wrong password.
    if (!user || !password || !CredentialsMatch(*m_credentials, *user + ":" + *password))
        return ReplyError(response, 401, "wrong user name or password");
    const std::string token = RandomHex(32);
    const std::string csrf = RandomHex(32);
    const UnixSeconds now = Now();
    // The store receives only the token's hash, so its contents cannot be sent back as a cookie.
    // The CSRF token is stored as it is, because Session has to return it.
    m_store.CreateSession(Sha256Hex(token), csrf, now + kSessionSeconds, now);
    response.set_header("Set-Cookie", SessionCookie(request, token, kSessionSeconds));
    ReplyJson(response, 200, OrderedJson{{"user", *user}, {"csrf", csrf}}.dump());
}

// Lets a reloaded page recover its CSRF token from the cookie alone. Basic credentials do not
// count here, since they have no session.
void AdminAccess::Session(const httplib::Request& request, httplib::Response& response) const {
    if (!m_credentials) return ReplyError(response, 403, kAdminOffMessage);
    const auto csrf = SessionCsrf(request);
    if (!csrf) return ReplyError(response, 401, "not logged in");
    ReplyJson(response, 200, OrderedJson{{"user", m_credentials->user}, {"csrf", *csrf}}.dump());
}

void AdminAccess::Logout(const httplib::Request& request, httplib::Response& response) const {
    // Logging out is a change like any other: it needs a JSON content type and, for a session, the
    // CSRF token.
    if (!Admit(request, response)) return;
    const std::string token = CookieValue(request, kCookie);
    // A caller admitted by Basic credentials may have no cookie, and then there is no session to
    // delete.
    if (!token.empty()) m_store.DeleteSession(Sha256Hex(token));
    // An empty value with Max-Age=0 makes the browser drop the cookie; name and path must match
    // those set at login.
    response.set_header("Set-Cookie", SessionCookie(request, "", 0));
    ReplyJson(response, 200, "{}");
}

} // namespace Fernix::WebService
