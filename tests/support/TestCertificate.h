#pragma once
#include <string>

// A self-signed certificate and its EC key, made with OpenSSL at test time, in PEM form.
struct TestCertificate {
    std::string certPem;
    std::string keyPem;

    /// Makes a certificate for `host`: an IP address (put into the IP subject-alternative-name) or a DNS
    /// name (put into the DNS one). The common name is `host` too.
    static TestCertificate Make(const std::string& host);
    /// Writes certPem to `path` (a CA file for the client); returns the path.
    std::string WriteCertFile(const std::string& path) const;
};
