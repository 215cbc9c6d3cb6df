/*
 * Makes a fresh P-256 key and a certificate signed with that same key, then writes both as PEM
 * files. The constructor goes through MakeCertificate, which fills in the fields, adds the address
 * and signs at the end. Require turns a failed step into an exception, and unique_ptr then frees
 * the key and the certificate.
 */
#include "SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Fernix::Platform::Testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("Test certificate: ") + what);
}

void AddSubjectAltName(X509* certificate) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    // X509_add_ext stores a copy, so the extension is still ours to free.
    Require(extension && X509_add_ext(certificate, extension, -1), "subject alternative name");
    X509_EXTENSION_free(extension);
}

Certificate MakeCertificate(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509* c = certificate.get();
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    Require(c && X509_set_version(c, 2) && ASN1_INTEGER_set(X509_get_serialNumber(c), 1), "header");
    // Starting an hour back leaves room for a clock that runs a little slow.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    Require(X509_set_issuer_name(c, name) && X509_set_pubkey(c, key), "names");
    AddSubjectAltName(c);
    // The signature covers the fields set above, so a change after this line would make it
    // invalid.
    Require(X509_sign(c, key, EVP_sha256()) > 0, "signature");
    return certificate;
}

File Open(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "w"), std::fclose);
    Require(file != nullptr, "cannot open output file");
    return file;
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::filesystem::path& folder)
    : certificateFile(folder / "certificate.pem"), keyFile(folder / "key.pem") {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr, "key");
    const Certificate certificate = MakeCertificate(key.get());
    // The temporary File closes at the end of the statement, so the PEM text is flushed before
    // anyone reads the path.
    Require(PEM_write_X509(Open(certificateFile).get(), certificate.get()), "writing certificate");
    Require(PEM_write_PrivateKey(Open(keyFile).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr),
            "writing key");
}

} // namespace Fernix::Platform::Testing
