#pragma once
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// Conversions between texts and numbers or lists, chance draws and time texts. Numbers are read and
/// written in the invariant form ("." as the decimal point).
class MathUtils {
public:
    /// True when `value` >= 1, false when `value` <= 0 (or is not a number); otherwise a whole number k is
    /// drawn uniformly from 0..99 and the answer is `value` * 100 > k.
    static bool OnProbability(float value);
    /// A whole number drawn uniformly from `minValue` inclusive to `maxValue` exclusive, as a float;
    /// `minValue` when the range is empty.
    static float OnProbability(int minValue, int maxValue);

    /// A uniformly drawn element of `list`, or nullptr when it is empty. The pointer is valid while the
    /// list is unchanged.
    template <class T> static const T* RandomObject(const std::vector<T>& list) {
        if (list.empty()) return nullptr;
        std::mt19937 generator(
            static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
        return &list[pick(generator)];
    }

    /// "mm:ss" for a number of seconds: 75 gives "01:15", 725 gives "12:05"; minutes beyond 99 keep all
    /// their digits. A negative number counts as 0.
    static std::string GetTimeStr(int second);

    /// 0 for the empty text, else its integer value (blanks around it and a leading sign allowed).
    /// Throws std::invalid_argument for a text that is not an integer and std::out_of_range beyond 32 bits.
    static int32_t Str2Int(std::string_view text);
    /// The same for 64-bit integers.
    static int64_t Str2Int64(std::string_view text);
    /// 0 for the empty text, else its number; throws std::invalid_argument when it is not one.
    static float Str2Float(std::string_view text);
    /// True for "1" and for "true" or "yes" in any letter case; false otherwise.
    static bool Str2Boolean(std::string_view text);

    /// The parts between ';' through `Str2Int`; empty for the empty text ("3;;4" gives 3, 0, 4).
    static std::vector<int32_t> Str2IntArray(std::string_view text);
    /// The parts between ';' through `Str2Int`; the empty text gives one element, 0.
    static std::vector<int32_t> Str2IntList(std::string_view text);
    /// The parts between ';' (the empty text gives one empty part).
    static std::vector<std::string> Str2StringArray(std::string_view text);
    /// The elements joined with ';'; the empty text for no elements.
    static std::string Array2Str(const std::vector<int32_t>& array);
    static std::string Array2Str(const std::vector<std::string>& array);

    /// `n` cut towards zero to 4 decimal places: 1.23456 gives 1.2345, -1.23456 gives -1.2345.
    static float ToFloat4(float n);
    /// The whole part of `n` * 10000, cut towards zero (held within the 32-bit range; 0 for not a number).
    static int32_t ToInt4(float n);
    /// `n` / 10000.
    static float ToFloat4(int n);
};
