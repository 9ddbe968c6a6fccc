#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A parsed save key: "<file path>?<option>&<option>...". The options begin at the first "?" after the
/// path's last "/", so a folder whose name holds a "?" stays part of the path; a file name holds none.
/// The options are separated by "&". Known options: "encrypt=true" / "encrypt=false" and
/// "password=<text>". The password option is the last one and runs to the end of the key, so a password
/// is taken whole whatever it holds ("&" included); it is percent-decoded ("%2F" is "/"), which lets a
/// password hold a "/" too - compose keys with `EncodePassword`. An earlier option of the same name is
/// overridden by a later one.
/// The key text carries the password: never log it, nor `Password`. `Path` is safe to log.
struct SaveKey {
    std::string Path;
    bool Encrypt = false;
    std::string Password;
    /// Names of options that were not understood (names only, never their values).
    std::vector<std::string> UnknownOptions;

    /// Splits a key into its parts. Never fails; check `Problem()` before use.
    static SaveKey Parse(std::string_view key);

    /// The password as it is written into a key: every byte but letters, digits and "-._~" as "%XX".
    /// A password without such bytes is written as it is.
    static std::string EncodePassword(std::string_view password);

    /// Why this key cannot address a file ("no file path", "encrypt=true without a password"), or empty
    /// when it is usable. The text never contains the password.
    std::string Problem() const;

    /// The last part of `Path` (after its last "/"): the name a file's content is bound to.
    std::string_view FileName() const;
};

} // namespace eng
