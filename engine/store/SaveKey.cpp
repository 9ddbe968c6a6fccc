#include "engine/store/SaveKey.h"

namespace eng {

SaveKey SaveKey::Parse(std::string_view key) {
    SaveKey parsed;
    const size_t question = key.find('?');
    parsed.Path = std::string(key.substr(0, question));
    if (question == std::string_view::npos) return parsed;

    std::string_view options = key.substr(question + 1);
    while (!options.empty()) {
        const size_t amp = options.find('&');
        const std::string_view option = options.substr(0, amp);
        options = amp == std::string_view::npos ? std::string_view{} : options.substr(amp + 1);
        if (option.empty()) continue;

        const size_t eq = option.find('=');
        const std::string_view name = option.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : option.substr(eq + 1);
        if (name == "encrypt")
            parsed.Encrypt = value == "true";
        else if (name == "password")
            parsed.Password = std::string(value);
        else
            parsed.UnknownOptions.emplace_back(name);
    }
    return parsed;
}

std::string SaveKey::Problem() const {
    if (Path.empty()) return "the save key has no file path";
    if (Path.back() == '/') return "the save key's path " + Path + " names a folder, not a file";
    if (Encrypt && Password.empty())
        return "the save key for " + Path + " asks for encryption without a password";
    return {};
}

} // namespace eng
