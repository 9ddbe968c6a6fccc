#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A parsed save key: "<file path>?<option>&<option>...". The text before the first "?" is the file's
/// path; the options after it are separated by "&". Known options: "encrypt=true" / "encrypt=false" and
/// "password=<text>" (the password runs to the next "&", so it cannot contain one). A later option
/// overrides an earlier one of the same name.
/// The key text carries the password: never log it, nor `Password`. `Path` is safe to log.
struct SaveKey {
    std::string Path;
    bool Encrypt = false;
    std::string Password;
    /// Names of options that were not understood (names only, never their values).
    std::vector<std::string> UnknownOptions;

    /// Splits a key into its parts. Never fails; check `Problem()` before use.
    static SaveKey Parse(std::string_view key);

    /// Why this key cannot address a file ("no file path", "encrypt=true without a password"), or empty
    /// when it is usable. The text never contains the password.
    std::string Problem() const;
};

} // namespace eng
