/*
 * Runs HttpClient against a local TLS server whose certificate signs itself, so trust depends on
 * what each request says. The fixture writes the certificate, starts the server and keeps one
 * client for all cases; verifyCertificates and caFile travel with the request, so one case must
 * not affect the next.
 */
#include "platform/http/HttpClient.h"

#include "../files/TempFolder.h"
#include "LoopbackServer.h"
#include "SelfSignedCertificate.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform;
using namespace Fernix::Platform::Testing;

namespace {

class HttpsTest : public ::testing::Test {
protected:
    HttpsTest()
        : m_certificate(m_folder.Path()),
          m_server(std::make_unique<httplib::SSLServer>(m_certificate.certificateFile.c_str(),
                                                        m_certificate.keyFile.c_str())) {
        m_server.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secure", "text/plain");
        });
        m_server.Start();
    }

    // The order matters: the certificate files go into the folder, and the server reads them when
    // it is built. Destruction runs backwards, so the folder goes last.
    TempFolder m_folder;
    SelfSignedCertificate m_certificate;
    LoopbackServer m_server;
    HttpClient m_client;
};

} // namespace

TEST_F(HttpsTest, CertificatesAreCheckedUnlessSwitchedOff) {
    struct Case {
        const char* what;
        bool verify;
        std::string caFile;
        HttpError expected;
    };
    // The certificate is its own issuer, so its file also serves as the CA file.
    const Case cases[] = {
        {"unknown issuer, checks on by default", true, "", HttpError::Tls},
        {"issuer trusted through the CA file", true, m_certificate.certificateFile, HttpError::None},
        {"checks switched off", false, "", HttpError::None},
        {"CA file missing", true, m_folder / "absent.pem", HttpError::Tls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request;
        request.url = m_server.Url("/");
        request.verifyCertificates = c.verify;
        request.caFile = c.caFile;
        const HttpResponse response = m_client.Perform(request);
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        if (c.expected == HttpError::None) {
            EXPECT_EQ(response.Text(), "secure");
        }
    }
}
