// The standalone executable: its command line, HTTPS, clean stop, and several instances on one
// PostgreSQL database.

#include "SelfSignedCertificate.h"
#include "support/ServiceProcess.h"
#include "support/TestDatabase.h"

#include "webservice/ConnectionIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Fernix::WebService::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kGameId = "fernix-skatepark";

// Never returns early with an exception of its own: a failed transfer is recorded and gives an
// empty object, and a body that isn't JSON gives a discarded value because parse is told not to
// throw.
json Reply(const httplib::Result& result, int status = 200) {
    EXPECT_TRUE(result);
    if (!result) return json::object();
    EXPECT_EQ(result->status, status) << result->body;
    return json::parse(result->body, nullptr, false);
}

TEST(StandaloneService, RefusesBadArgumentsInOneLineWithExitCode2) {
    // Among these are an option without its value, a port above 65535, an address without a host,
    // a certificate without its key, and values that are present but unusable, such as zero
    // threads or an empty database.
    const std::vector<std::string> cases[] = {
        {"--bogus"}, {"--listen"}, {"--listen", "nowhere"}, {"--listen", "127.0.0.1:99999"}, {"--listen", ":80"},
        {"--tls-cert", "cert.pem"}, {"--threads", "0"}, {"--db", ""},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        const ProcessResult result = RunServiceToEnd(arguments);
        EXPECT_EQ(result.exitCode, 2);
        // The expression has to match the whole text, and RunServiceToEnd collects both output
        // streams, so any extra line on either of them fails the test.
        EXPECT_THAT(result.standardError, ::testing::MatchesRegex("fernix-webservice: [^\n]+ \\(see --help\\)\n"));
    }
    const ProcessResult help = RunServiceToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.standardError, ::testing::HasSubstr("--tls-cert FILE"));
}

TEST(StandaloneService, AStartThatCannotWorkSaysWhyWithExitCode1) {
    // SQLite can create a missing file but not a missing folder, so this open has to fail. The
    // message gives the path without its "sqlite:" prefix.
    const ProcessResult result = RunServiceToEnd({"--db", "sqlite:/nonexistent-folder/service.db"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.standardError, ::testing::HasSubstr("Cannot open the database /nonexistent-folder/service.db"));
}

TEST(StandaloneService, ServesHttpsFromCertificateFilesWithSecureSessionsAndStopsCleanlyOnSigterm) {
    // The random part keeps runs at the same time from sharing a folder, which holds the
    // certificate, the key and the database.
    const fs::path folder = fs::temp_directory_path() / ("fernix-standalone-" + NewConnectionId());
    fs::create_directories(folder);
    const Platform::Testing::SelfSignedCertificate certificate(folder);
    // Port 0 lets the system pick a free one, so tests don't collide; Origin() supplies the real
    // port from what the service prints.
    ServiceProcess service({"--listen", "127.0.0.1:0", "--db", "sqlite:" + (folder / "service.db").string(), "--game",
                            kGameId, "--tls-cert", certificate.certificateFile.string(), "--tls-key",
                            certificate.keyFile.string()},
                           {"FERNIX_ADMIN_USER=studio", "FERNIX_ADMIN_PASSWORD=secret"});
    ASSERT_THAT(service.Origin(), ::testing::StartsWith("https://127.0.0.1:"));
    httplib::Client client(service.Origin());
    // The self-signed certificate is its own authority, so the client is told to trust this file.
    // With verification on, a service presenting another certificate would fail the handshake.
    client.set_ca_cert_path(certificate.certificateFile.c_str());
    client.enable_server_certificate_verification(true);
    const json reply = Reply(client.Post("/api/public/connection/new", json{{"gameId", kGameId}}.dump(), "application/json"));
    EXPECT_TRUE(reply["connectionId"].is_string());
    const auto login = client.Post("/api/admin/login", R"({"user":"studio","password":"secret"})", "application/json");
    ASSERT_TRUE(login);
    // Secure has to be the last attribute of the cookie, so appending another after it would fail
    // here.
    EXPECT_THAT(login->get_header_value("Set-Cookie"), ::testing::EndsWith("; Secure"));
    // Zero means that the process caught SIGTERM and exited by itself; dying from the signal would
    // give 128 + 15 = 143. The folder goes only afterwards, since the running service keeps its
    // database there.
    EXPECT_EQ(service.Terminate(), 0);
    fs::remove_all(folder);
}

TEST(StandaloneService, TwoInstancesOnOnePostgresDatabaseServeOneClientsAlternatingRequests) {
    std::string skipReason;
    const auto database = TestDatabase::Create(Engine::Postgres, skipReason);
    if (!database) GTEST_SKIP() << skipReason;
    const std::vector<std::string> arguments{"--listen", "127.0.0.1:0", "--db", database->Database(), "--game", kGameId};
    const std::vector<std::string> admin{"FERNIX_ADMIN_USER=studio", "FERNIX_ADMIN_PASSWORD=secret"};
    // Both instances get the same arguments, game included, so the second one starts on a database
    // that the first has already set up. Port 0 gives each its own address.
    ServiceProcess first(arguments, admin);
    ServiceProcess second(arguments, admin);
    httplib::Client a(first.Origin());
    httplib::Client b(second.Origin());
    a.set_basic_auth("studio", "secret");
    b.set_basic_auth("studio", "secret");

    // The connection is opened on the first instance and then used through both in turn, which
    // works only if what identifies it lives in the shared database and not in one process.
    const std::string id = Reply(a.Post("/api/public/connection/new", json{{"gameId", kGameId}}.dump(),
                                        "application/json"))["connectionId"];
    const std::string base = "/api/public/connection/" + id;
    const json device{{"device", {{"operatingSystem", "Debian"}, {"memory", 4096}, {"uniqueId", "u1"}}},
                      {"connectionId", id}};
    Reply(b.Post((base + "/device").c_str(), device.dump(), "application/json"));
    Reply(a.Post((base + "/ping").c_str(), R"({"pingData": {}})", "application/json"));
    Reply(b.Get(("/api/public/viewad/" + id + "/Android_banner/banner").c_str()));
    // The event is created through the second instance and must show in the very next connection
    // made on the first, so an instance can't go on serving an older list of its own.
    Reply(b.Post((std::string("/api/admin/games/") + kGameId + "/events").c_str(),
                 R"({"identifier":"winter","active":true})", "application/json"),
          201);

    const json next = Reply(a.Post("/api/public/connection/new", json{{"gameId", kGameId}}.dump(), "application/json"));
    EXPECT_EQ(next["gameData"]["activeEvents"], json::parse(R"([{"EventIdentifier":"winter"}])"));
    const json events = Reply(a.Get((std::string("/api/admin/games/") + kGameId + "/events").c_str()));
    // One event exactly: both instances read the same list, and the single request was stored
    // once.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(first.Terminate(), 0);
    EXPECT_EQ(second.Terminate(), 0);
}

} // namespace
} // namespace Fernix::WebService::Testing
