#pragma once
#include <string>

#include "engine/core/RectTransform.h"

namespace eng {

struct EngineOptions;

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

/// Device facts the game asks about: language, platform, screen, safe area, battery, folders.
class Platform {
public:
    static void Init(const EngineOptions& options);

    /// The system language's name: "ChineseSimplified", "ChineseTraditional", "Chinese", "English",
    /// other languages' English names, or "Unknown".
    static const std::string& SystemLanguage();
    /// Maps a locale or a --lang value ("zh_CN.UTF-8", "zh", "en_US", "ChineseSimplified") to a name as
    /// above.
    static std::string LanguageFromLocale(const std::string& locale);

    static RuntimePlatform platform();
    static bool IsMobile(); // Android or iPhone
    static bool IsEditor() { return false; }

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    /// Safe area in screen pixels (origin bottom-left); the whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    /// Battery level 0..1 from the power supply, -1 when there is none.
    static float BatteryLevel();
    static std::string AppVersion();
    static const std::string& PersistentDataPath();
    static std::string StreamingAssetsPath();
};

} // namespace eng
