/*
 * Serves a fixed table of static files over HTTP, pairing each URL path with one file below the
 * web folder. Mount registers a GET route per table row. Each handler sets the shared headers,
 * answers 403 with a built-in page when the object was made disabled, and otherwise reads the file
 * from disk for that request. The handlers hold a pointer to the AdminPage and read its members on
 * every call.
 */
#include "webservice/AdminPage.h"

#include "webservice/AdminAccess.h"
#include "webservice/HttpReplies.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace Fernix::WebService {

namespace {

struct PageFile {
    const char* path;     // under /admin/
    const char* file;     // under the web folder
    const char* mimeType;
};

// Only these files are served: nothing from the request reaches a file name.
constexpr PageFile kFiles[] = {
    {"/admin/", "admin/index.html", "text/html; charset=utf-8"},
    {"/admin/app.js", "admin/app.js", "text/javascript; charset=utf-8"},
    {"/admin/style.css", "admin/style.css", "text/css; charset=utf-8"},
    {"/admin/vendor/chart.umd.js", "node_modules/chart.js/dist/chart.umd.js", "text/javascript; charset=utf-8"},
};

void SetPageHeaders(httplib::Response& response) {
    response.set_header("Content-Security-Policy",
                        "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'; form-action 'self'");
    response.set_header("X-Content-Type-Options", "nosniff");
    // A browser may store the files but must ask again before reusing them, so an edited file
    // shows on the next load.
    response.set_header("Cache-Control", "no-cache");
}

constexpr const char* kOffPage = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Live operations: off</title></head>
<body style="font-family: sans-serif; max-width: 40em; margin: 3em auto">
<h1>The live-operations page is off</h1>
<p>No admin credentials are configured. Set <code>FERNIX_ADMIN_USER</code> and
<code>FERNIX_ADMIN_PASSWORD</code> in the service's environment (or start the standalone service with
<code>--admin-credentials-file FILE</code>, one line <code>user:password</code>) and restart it.</p>
</body></html>
)";

} // namespace

std::filesystem::path DefaultWebRoot() { return FERNIX_WEB_DIR; }

AdminPage::AdminPage(std::filesystem::path webRoot, bool enabled) : m_webRoot(std::move(webRoot)), m_enabled(enabled) {}

void AdminPage::Mount(httplib::Server& server) const {
    // Relative links in a page resolve below /admin/ only when its address ends in the slash.
    server.Get("/admin", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/admin/");
    });
    for (const PageFile& page : kFiles) {
        // Capturing `page` by reference outlives the loop because it refers to an element of
        // kFiles, which has static storage; a copy made by the loop would dangle.
        server.Get(page.path, [this, &page](const httplib::Request&, httplib::Response& response) {
            SetPageHeaders(response);
            if (!m_enabled) {
                response.status = 403;
                response.set_content(kOffPage, "text/html; charset=utf-8");
                return;
            }
            std::ifstream in(m_webRoot / page.file, std::ios::binary);
            if (!in) return ReplyError(response, 404, "the page's files are not installed (run scripts/install-deps.sh)");
            std::ostringstream text;
            // Inserting an empty file sets the failbit of `text`, but str() still gives the empty
            // body.
            text << in.rdbuf();
            response.set_content(text.str(), page.mimeType);
        });
    }
}

} // namespace Fernix::WebService
