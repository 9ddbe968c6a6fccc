#pragma once
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Reading the game's JSON configuration texts ("LevelData", "MenuData", "AssemblePartsData"): arrays of
/// flat records. Every reader checks the member's JSON type before use; a member of the wrong type logs one
/// warning naming the text, the entry and the member, and leaves the field at its current value.
class ConfigJson {
public:
    /// Where a value comes from, for log lines: the text's name and the entry's index in its array.
    struct Place {
        std::string_view text;
        size_t entry = 0;
    };

    /// How the text `textName` parsed. `Null` is the JSON literal null, which the stores treat as "no list".
    enum class ListState { Array, Null, Missing, Broken, NotArray };

    /// Parses `text` (absent when the text does not exist). Logs one line for a missing, broken or
    /// non-array text; an array is returned in `list`.
    static ListState ParseList(std::string_view textName, const std::optional<std::string>& text,
                               nlohmann::json& list);

    /// The member `name` of `object`, or nullptr. With `ignoreCase`, letter case does not count (ASCII) and
    /// an exact match is preferred over other spellings.
    static const nlohmann::json* Member(const nlohmann::json& object, std::string_view name, bool ignoreCase);

    /// Stores a member's value into `field` if present and of the right kind; else logs (wrong kind) or
    /// leaves it silently (absent). Integers must be whole numbers within 32 bits.
    static void Read(const nlohmann::json* member, Place place, std::string_view name, int32_t& field);
    static void Read(const nlohmann::json* member, Place place, std::string_view name, bool& field);
    static void Read(const nlohmann::json* member, Place place, std::string_view name, float& field);
    static void Read(const nlohmann::json* member, Place place, std::string_view name, std::string& field);

    /// An enumeration given by number (one of the values of `names`) or by name (case ignored).
    template <class E>
    static void ReadEnum(const nlohmann::json* member, Place place, std::string_view name, E& field,
                         std::initializer_list<std::pair<std::string_view, E>> names) {
        if (!member) return;
        if (member->is_number_integer()) {
            const auto number = member->get<int64_t>();
            for (const auto& [text, value] : names)
                if (static_cast<int64_t>(value) == number) {
                    field = value;
                    return;
                }
        } else if (member->is_string()) {
            const auto& given = member->get_ref<const std::string&>();
            for (const auto& [text, value] : names)
                if (EqualsIgnoreCase(given, text)) {
                    field = value;
                    return;
                }
        }
        WarnKind(place, name, "a known value");
    }

    /// ASCII case-insensitive equality.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

private:
    static void WarnKind(Place place, std::string_view name, std::string_view expected);
};
