/*
 * Splits the text of a save key into path, encryption flag and password, and writes passwords in a
 * form that survives this splitting. `Parse` accepts any text and leaves judgement to `Problem`,
 * so a caller asks that before using the path.
 */
#include "engine/store/SaveKey.h"

namespace eng {

namespace {

constexpr std::string_view PasswordOption = "password=";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; a "%" not followed by two hex digits stays as it is, so passwords written before
// keys were encoded still read the same.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%2F" gives 2 * 16 + 15 = 47, the slash, while
        // "50%" and "%2" stay as they are.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

SaveKey SaveKey::Parse(std::string_view key) {
    SaveKey parsed;
    const size_t slash = key.rfind('/');
    // For "a?b/save.dat?encrypt=true&password=x&y" the last slash is at 3, so the search starts at
    // 4 and finds the "?" at 12. The path keeps its own "?" and the password becomes "x&y".
    const size_t question = key.find('?', slash == std::string_view::npos ? 0 : slash + 1);
    parsed.Path = std::string(key.substr(0, question));
    if (question == std::string_view::npos) return parsed;

    std::string_view options = key.substr(question + 1);
    while (!options.empty()) {
        // Tested before the split at "&", because the password takes the whole tail: an
        // "&encrypt=true" after it belongs to the password.
        if (options.starts_with(PasswordOption)) {
            parsed.Password = PercentDecoded(options.substr(PasswordOption.size()));
            break;
        }
        const size_t amp = options.find('&');
        const std::string_view option = options.substr(0, amp);
        options = amp == std::string_view::npos ? std::string_view{} : options.substr(amp + 1);
        if (option.empty()) continue;

        const size_t eq = option.find('=');
        const std::string_view name = option.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : option.substr(eq + 1);
        // Any value other than exactly "true" turns encryption off, a missing one included.
        if (name == "encrypt")
            parsed.Encrypt = value == "true";
        else
            parsed.UnknownOptions.emplace_back(name);
    }
    return parsed;
}

std::string SaveKey::EncodePassword(std::string_view password) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(password.size());
    for (const char c : password) {
        // A char above 0x7F may be negative, and its shifted value would then index outside `Hex`.
        // "%" is escaped too, so a password "%41" becomes "%2541" and decodes back to "%41".
        const unsigned char b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
            b == '.' || b == '_' || b == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(Hex[b >> 4]);
            out.push_back(Hex[b & 15]);
        }
    }
    return out;
}

// The order matters: `back()` needs a non-empty path. The message about misplaced options leaves
// the path out, because there it may contain password text.
std::string SaveKey::Problem() const {
    if (Path.empty()) return "the save key has no file path";
    if (Path.back() == '/') return "the save key's path " + Path + " names a folder, not a file";
    // A password holding a raw "/" would leave its options inside the path: a plain file named after it.
    if (Path.find("?encrypt=") != std::string::npos || Path.find("?password=") != std::string::npos ||
        Path.find("&password=") != std::string::npos)
        return "a save key's options ended up in its path (a password with an unencoded \"/\"?)";
    if (Encrypt && Password.empty())
        return "the save key for " + Path + " asks for encryption without a password";
    return {};
}

std::string_view SaveKey::FileName() const {
    const size_t slash = Path.rfind('/');
    // The result is a view into `Path`, valid only while this key lives and its path is unchanged.
    return slash == std::string::npos ? std::string_view(Path) : std::string_view(Path).substr(slash + 1);
}

} // namespace eng
