#pragma once
#include <string>
#include <string_view>

/// How the game addresses its saved values. A save key is the configuration folder (ending with its path
/// separator), "&tag=", the tag, and the file-and-options suffix "PlayerInfo.txt?encrypt=true&password=<pw>"
/// (the password percent-encoded where it holds anything but letters, digits and "-._~", see `SaveKey`).
/// So every tag lives in its own file "&tag=<tag>PlayerInfo.txt" in the configuration folder. Files of
/// earlier runs are found again only under these names: do not change them.
///
/// Keys are composed anew for every store operation; callers pass the folder (`PathConst::LocalConfigPath`,
/// read each time so it is created when missing) and the password from the build settings.
class SaveKeyScheme {
public:
    /// The save password used when the build settings name none.
    static constexpr std::string_view DefaultPassword = "moqiufa90817263";

    /// Tags of the values the game stores (level names are stored under `LevelTag` of the name).
    static constexpr std::string_view TagLevelProgress = "关卡进度";
    static constexpr std::string_view TagGold = "Gold";
    static constexpr std::string_view TagTicket = "Ticket";
    static constexpr std::string_view TagVolume = "Volume";
    static constexpr std::string_view TagMute = "Mute";
    static constexpr std::string_view TagLoop = "Loop";
    static constexpr std::string_view TagTip = "Tip";
    /// The last assembled vehicle: its six part names joined by ",", in the order of `Model_CarDataModel`.
    static constexpr std::string_view TagCurrentCar = "CurrentCar";

    /// `KEYFILE_PLAYINFO` with the given password: "PlayerInfo.txt?encrypt=true&password=" + the encoded
    /// password (the default password reads as it is).
    static std::string KeyFilePlayInfo(std::string_view password = DefaultPassword);

    /// The save key of `tag`: configFolder + "&tag=" + tag + `KeyFilePlayInfo(password)`. `configFolder`
    /// must end with the path separator; the folder may hold any character, the password too. The result
    /// carries the password: never log it.
    static std::string ComposeKey(std::string_view configFolder, std::string_view tag,
                                  std::string_view password = DefaultPassword);

    /// The name of the file a tag's value lives in: "&tag=" + tag + "PlayerInfo.txt".
    static std::string FileName(std::string_view tag);

    /// The tag of a level: the digits of its name ("Level00" gives "00", keeping leading zeros).
    static std::string LevelTag(std::string_view levelName);
    /// The tag of a level's best stars (32-bit integer 0-3): "Stars" + `LevelTag` ("Stars00").
    static std::string StarsTag(std::string_view levelName);
};
