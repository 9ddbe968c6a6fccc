#pragma once
#include <string>
#include <string_view>

/// MD5 digests of texts (OpenSSL). Texts are taken as their UTF-8 bytes, which is also this platform's
/// default text encoding.
class MD5Encrypt {
public:
    /// "" for the empty text. Otherwise, by `codeLength`: 16 gives bytes 4..11 of the digest as 16
    /// upper-case hexadecimal digits; 32 the whole digest as 32 upper-case hexadecimal digits; any other
    /// value the digest in Base64 (24 characters).
    static std::string md5(std::string_view text, int codeLength);

private:
    static std::string MD5Encrypt16(std::string_view text);
    static std::string MD5Encrypt32(std::string_view text);
    static std::string MD5Encrypt64(std::string_view text);
};
