/*
 * Turns configuration texts into typed fields without letting bad input stop the load. ParseList
 * yields the array, Member looks a value up in one entry, and Read checks and stores it. Read
 * takes Member's null result as "absent", so the two calls chain without a test between them. A
 * rejected value is logged and leaves the field as it was, so callers set defaults first.
 */
#include "game/data/ConfigJson.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {
// Changes A to Z only, independent of the locale; bytes of multi-byte characters pass unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool ConfigJson::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

ConfigJson::ListState ConfigJson::ParseList(std::string_view textName, const std::optional<std::string>& text,
                                            nlohmann::json& list) {
    const std::string name(textName);
    if (!text) {
        eng::Log::Error("configuration text \"" + name + "\" not found in the scene or shared Text folder");
        return ListState::Missing;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which has to be
    // tested before anything else is asked of it.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        eng::Log::Error("configuration text \"" + name + "\" is not valid JSON; ignored");
        return ListState::Broken;
    }
    if (parsed.is_null()) {
        eng::Log::Warning("configuration text \"" + name + "\" is null; nothing loaded");
        return ListState::Null;
    }
    if (!parsed.is_array()) {
        eng::Log::Error("configuration text \"" + name + "\" is not a JSON array; ignored");
        return ListState::NotArray;
    }
    // The caller's list is written only here, so each other outcome leaves it untouched.
    list = std::move(parsed);
    return ListState::Array;
}

// The result points into the given object and is valid only as long as that object lives
// unmodified.
const nlohmann::json* ConfigJson::Member(const nlohmann::json& object, std::string_view name,
                                         bool ignoreCase) {
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(name); exact != object.end()) return &*exact;
    if (!ignoreCase) return nullptr;
    // Reached only when the exact spelling is absent; the first key in iteration order that
    // matches wins.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoreCase(it.key(), name)) return &*it;
    return nullptr;
}

void ConfigJson::WarnKind(Place place, std::string_view name, std::string_view expected) {
    eng::Log::Warning("configuration text \"" + std::string(place.text) + "\", entry " +
                      std::to_string(place.entry) + ": member \"" + std::string(name) + "\" is not " +
                      std::string(expected) + "; keeping the default");
}

void ConfigJson::Read(const nlohmann::json* member, Place place, std::string_view name, int32_t& field) {
    if (!member) return;
    if (member->is_number_integer()) {
        // Signed and unsigned JSON integers both pass through int64/uint64 range checks.
        if (member->is_number_unsigned()) {
            // Compared as unsigned on purpose: read as int64, 18446744073709551615 would turn into
            // -1 and pass the range check.
            const auto value = member->get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                field = static_cast<int32_t>(value);
                return;
            }
        } else {
            const auto value = member->get<int64_t>();
            if (value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max()) {
                field = static_cast<int32_t>(value);
                return;
            }
        }
    } else if (member->is_number_float()) {
        const double value = member->get<double>();
        // Accepts 2.0 as 2 and rejects 2.5, whose truncation differs. The range is tested before
        // the cast, because converting a double that does not fit into int32_t is undefined.
        if (std::trunc(value) == value && value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            field = static_cast<int32_t>(value);
            return;
        }
    }
    WarnKind(place, name, "a 32-bit integer");
}

void ConfigJson::Read(const nlohmann::json* member, Place place, std::string_view name, bool& field) {
    if (!member) return;
    // Only true and false count; the numbers 0 and 1 are refused with a warning.
    if (member->is_boolean()) {
        field = member->get<bool>();
        return;
    }
    WarnKind(place, name, "a boolean");
}

void ConfigJson::Read(const nlohmann::json* member, Place place, std::string_view name, float& field) {
    if (!member) return;
    if (member->is_number()) {
        const double value = member->get<double>();
        // A value such as 1e39 is a valid double but beyond float's range, so it is refused before
        // the narrowing cast. Smaller values may still lose precision.
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) {
            field = static_cast<float>(value);
            return;
        }
    }
    WarnKind(place, name, "a number");
}

void ConfigJson::Read(const nlohmann::json* member, Place place, std::string_view name, std::string& field) {
    if (!member) return;
    // Numbers are not converted to text: 12 without quotes is refused.
    if (member->is_string()) {
        field = member->get<std::string>();
        return;
    }
    WarnKind(place, name, "a string");
}
