/*
 * Builds a short-lived self-signed certificate in memory with OpenSSL and hands it back as PEM
 * text together with its private key. Make creates the key, fills in the certificate, adds the
 * extensions and signs last, because the signature covers everything set before it. Key and
 * certificate objects are freed once their text has been copied out, so the result owns plain
 * strings only.
 */
#include "TestCertificate.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <stdexcept>

namespace {

std::string BioText(BIO* bio) {
    char* data = nullptr;
    // The pointer refers to the BIO's own buffer, so the text is copied before the caller frees
    // the BIO.
    const long n = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(n));
}

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

} // namespace

TestCertificate TestCertificate::Make(const std::string& host) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key, "key generation");
    X509* cert = X509_new();
    Require(cert, "X509_new");
    // Versions count from zero, so 2 means X.509 v3, the version that allows the extensions added
    // below.
    X509_set_version(cert, 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);
    // Valid from an hour before now until 24 hours after, which tolerates a slightly differing
    // clock.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);

    in_addr addr{};
    const bool isIp = inet_pton(AF_INET, host.c_str(), &addr) == 1;
    const std::string san = (isIp ? "IP:" : "DNS:") + host;
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, san}, std::pair{NID_basic_constraints, std::string("CA:FALSE")}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        Require(ext, "extension");
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    Require(X509_sign(cert, key, EVP_sha256()) > 0, "signing");

    TestCertificate out;
    BIO* c = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(c, cert);
    out.certPem = BioText(c);
    BIO_free(c);
    BIO* k = BIO_new(BIO_s_mem());
    // No cipher and no passphrase are given, so the key is written unencrypted and can be loaded
    // without a prompt.
    PEM_write_bio_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    out.keyPem = BioText(k);
    BIO_free(k);
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

std::string TestCertificate::WriteCertFile(const std::string& path) const {
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << certPem;
    return path;
}
