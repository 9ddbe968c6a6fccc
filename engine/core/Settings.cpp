/*
 * Keeps one process-wide JSON tree of settings, made of built-in defaults with a file's values
 * merged on top. Loading resets the tree to the defaults before merging, so nothing from an
 * earlier load or override survives. Reads follow a dotted key through the tree and return the
 * caller's fallback when the key is absent or its value has another type. An empty tree counts as
 * not loaded yet, and the accessors fill it with the defaults on first use.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {
namespace {
nlohmann::json& Data() {
    static nlohmann::json data = nlohmann::json::object();
    return data;
}

// Built once: settings are loaded again by tests and tools, and the defaults never change.
const nlohmann::json& Defaults() {
    static const nlohmann::json defaults = {
        {"savePassword", "moqiufa90817263"},
        {"promotionServer", "https://127.0.0.1:8443"},
        {"resourceServer", "https://127.0.0.1:8443/res/"},
        {"bundleId", "com.diggergarage.game"},
        {"appVersion", "1.0.0"},
        {"storeIds", {{"android", "com.diggergarage.game"}, {"ios", "0000000000"}}},
        {"adUnits",
         {{"interstitialAndroid", "sim-interstitial-android"},
          {"interstitialIos", "sim-interstitial-ios"},
          {"bannerAndroid", "sim-banner-android"},
          {"bannerIos", "sim-banner-ios"},
          {"appOpenAndroid", "sim-appopen-android"},
          {"appOpenIos", "sim-appopen-ios"}}},
        {"net", {{"allowHttp", false}, {"extraCaFile", ""}}},
    };
    return defaults;
}

// Looks the key's parts up in place: reading a setting copies no text.
const nlohmann::json* Walk(std::string_view key) {
    const nlohmann::json* j = &Data();
    size_t start = 0;
    // "net.allowHttp" looks up "net", then "allowHttp" inside it. A key ending in a dot still gets
    // a last pass with an empty part, which is why the test is <= and not <.
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string_view part =
            key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!j->is_object()) return nullptr;
        auto it = j->find(part);
        if (it == j->end()) return nullptr;
        j = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return j;
}

// Settings files are layered over the defaults, object by object.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    for (auto it = from.begin(); it != from.end(); ++it) {
        // Only object onto object recurses: {"net": {"allowHttp": true}} keeps the default
        // "extraCaFile". Arrays, plain values and null replace what was there.
        if (it->is_object() && into.contains(it.key()) && into[it.key()].is_object())
            Merge(into[it.key()], *it);
        else
            into[it.key()] = *it;
    }
}
} // namespace

void Settings::LoadDefaults() {
    Data() = Defaults();
}

void Settings::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        LoadDefaults();
        Log::Warning("settings: cannot read " + file + "; using the built-in defaults");
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    LoadText(ss.str(), file);
}

void Settings::LoadText(const std::string& text, const std::string& file) {
    LoadDefaults();
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        // Thrown inside the try so that valid JSON of the wrong shape, such as an array, ends in
        // the same log line as a syntax error. Merging comes after both checks, so a rejected text
        // leaves the defaults untouched.
        if (!j.is_object()) throw std::runtime_error("the file must hold one JSON object");
        Merge(Data(), j);
    } catch (const std::exception& ex) {
        Log::Error("settings: " + file + " is not valid: " + ex.what() + "; using the built-in defaults");
    }
}

const std::string& Settings::SavePassword() {
    // Static so that a reference can be returned. Each call refreshes it, which also changes what
    // earlier references show.
    static std::string password;
    password = GetString("savePassword", "moqiufa90817263");
    return password;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    if (Data().empty()) LoadDefaults();
    const nlohmann::json* j = Walk(key);
    return j && j->is_string() ? j->get<std::string>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    if (Data().empty()) LoadDefaults();
    const nlohmann::json* j = Walk(key);
    // No conversion: 1 or "true" in the file yields the fallback.
    return j && j->is_boolean() ? j->get<bool>() : fallback;
}

double Settings::GetNumber(const std::string& key, double fallback) {
    if (Data().empty()) LoadDefaults();
    const nlohmann::json* j = Walk(key);
    return j && j->is_number() ? j->get<double>() : fallback;
}

const nlohmann::json& Settings::All() {
    if (Data().empty()) LoadDefaults();
    return Data();
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    // Without this, the first override would make the tree non-empty and later reads would skip
    // the defaults.
    if (Data().empty()) LoadDefaults();
    nlohmann::json* j = &Data();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            (*j)[part] = std::move(value);
            return;
        }
        // Missing levels are created, and a non-object in the way is replaced by an empty object,
        // losing its value.
        if (!(*j)[part].is_object()) (*j)[part] = nlohmann::json::object();
        j = &(*j)[part];
        start = dot + 1;
    }
}

} // namespace eng
