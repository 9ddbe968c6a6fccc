#pragma once
#include <string>

#include "engine/core/Component.h"

/// Chooses between the Chinese and the English forms of texts and animations, once, from the device
/// language. Attached by the start-up sequence.
class LanguageManager : public eng::Component {
public:
    /// True when the device language is Chinese; set when the component is created, not changed after.
    static inline bool isChineseVersion = false;

    /// Compares the engine's system language name (exactly, case-sensitively) with "ChineseSimplified",
    /// "ChineseTraditional" and "Chinese"; stores the answer in `isChineseVersion` and returns it.
    static bool ReadLanguage();

    /// The decimal text of `text`.
    static std::string GetPushText(int text);

    /// Reads the language once, when the component is created.
    void Awake() override;
};
