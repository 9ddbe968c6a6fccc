/*
 * Keeps the player's accounts, tip flag and audio settings in one record and carries changes to
 * the save store, the panels and the audio player. Loading chooses between saved value and default
 * for each setting separately, then hands the mute flag to the player. A change of gold or tickets
 * is checked first, then written to the record, announced and saved. Volume and looping wait in
 * memory until the audio settings are saved together.
 */
#include "game/data/Model_MenuDataProxy.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ConfigJson.h"
#include "game/data/PlayerSave.h"
#include "game/data/SaveKeyScheme.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/SysConst.h"
#include "game/ui/NoticeHelper.h"

namespace {
constexpr std::string_view kMenuDataText = "MenuData";

/// The defaults used when "MenuData" lists nothing: the audio player's own start state (half volume,
/// sound on, looping music) and empty accounts.
Model_MenuDataModel BuiltInDefaults() {
    // Gold, tickets and mute keep the model's own initial values: 0, 0 and false.
    Model_MenuDataModel defaults;
    defaults.Volume = 0.5f;
    defaults.Loop = true;
    return defaults;
}

/// The first object of the list gives the defaults; only the five values the load uses are read.
Model_MenuDataModel ParseDefaults(const nlohmann::json& list) {
    // The empty test has to come first, because `front()` on an empty array is undefined. Entries
    // after the first are not looked at.
    if (list.empty() || !list.front().is_object()) {
        eng::Log::Warning("configuration text \"MenuData\" holds no record; using volume 0.5, sound on, "
                          "looping music and no gold or tickets where nothing is saved");
        return BuiltInDefaults();
    }
    const nlohmann::json& first = list.front();
    const ConfigJson::Place place{kMenuDataText, 0};
    Model_MenuDataModel defaults;
    ConfigJson::Read(ConfigJson::Member(first, "Gold", false), place, "Gold", defaults.Gold);
    ConfigJson::Read(ConfigJson::Member(first, "Ticket", false), place, "Ticket", defaults.Ticket);
    ConfigJson::Read(ConfigJson::Member(first, "Volume", false), place, "Volume", defaults.Volume);
    ConfigJson::Read(ConfigJson::Member(first, "Mute", false), place, "Mute", defaults.Mute);
    ConfigJson::Read(ConfigJson::Member(first, "Loop", false), place, "Loop", defaults.Loop);
    return defaults;
}

/// The saved value of `tag` if one exists, else `fallback`.
template <class T> T SavedOr(std::string_view tag, T fallback) {
    // The fallback covers two cases: nothing saved, and a saved value that does not load as `T`.
    // With a fallback of 100, both give 100.
    if (!PlayerSave::Exists(tag)) return fallback;
    return PlayerSave::Load<T>(tag).value_or(fallback);
}
} // namespace

void Model_MenuDataProxy::LoadingMenuInfo() {
    LoadingMenuInfo(ResourceManager::LoadTextAsset(std::string(kMenuDataText)));
}

void Model_MenuDataProxy::LoadingMenuInfo(const std::optional<std::string>& text) {
    nlohmann::json list;
    // An empty array passes this test and ends up with the built-in defaults.
    if (ConfigJson::ParseList(kMenuDataText, text, list) != ConfigJson::ListState::Array) return;
    const Model_MenuDataModel defaults = ParseDefaults(list);

    // The type arguments must match the types used when saving, since a value saved as another
    // type loads as absent and the default would take its place.
    _menuDataModel.Gold = SavedOr<int32_t>(SaveKeyScheme::TagGold, defaults.Gold);
    _menuDataModel.Ticket = SavedOr<int32_t>(SaveKeyScheme::TagTicket, defaults.Ticket);
    // Volume, Loop and Mute must all be in the record before the player is called below. That call
    // comes back through AudioMuteCtr, which saves all three, so an earlier call would overwrite
    // saved settings with values not yet loaded.
    _menuDataModel.Volume = SavedOr<float>(SaveKeyScheme::TagVolume, defaults.Volume);
    _menuDataModel.Loop = SavedOr<bool>(SaveKeyScheme::TagLoop, defaults.Loop);
    _menuDataModel.Mute = SavedOr<bool>(SaveKeyScheme::TagMute, defaults.Mute);

    // The player mutes its source and hands the flag back through AudioMuteCtr, which saves the settings.
    AudioManager::Instance()->Mute(_menuDataModel.Mute);
}

// LoadingMenuInfo leaves the tip flag out, so this is where it comes from the store. Until then
// the record holds false, while a player with nothing saved gets true.
bool Model_MenuDataProxy::Tip() {
    _menuDataModel.Tip = SavedOr<bool>(SaveKeyScheme::TagTip, true);
    return _menuDataModel.Tip;
}

// Rereads the store on each call and replaces the record's flag; GetAudioMuteState gives the
// record's flag as it stands.
bool Model_MenuDataProxy::Mute() {
    _menuDataModel.Mute = SavedOr<bool>(SaveKeyScheme::TagMute, false);
    return _menuDataModel.Mute;
}

bool Model_MenuDataProxy::GoldCtr(int32_t value) {
    // Widened so that a change near the 32-bit limits neither wraps nor passes the check.
    const int64_t sum = int64_t{_menuDataModel.Gold} + value;
    // Both limits are tested before anything is written, so a refused change is neither announced
    // nor saved. With 50 gold, -50 leaves 0 and is accepted, while -80 gives -30 and is refused.
    if (sum < 0) {
        NoticeHelper::SendNotice("金币不足!");
        return false;
    }
    // Example: 2147483600 plus 100 is 2147483700, above the limit of 2147483647. This refusal goes
    // to the log and shows the player no notice.
    if (sum > INT32_MAX) {
        eng::Log::Warning("menu data: gold would exceed the 32-bit range; change refused");
        return false;
    }
    _menuDataModel.Gold = static_cast<int32_t>(sum);
    // This panel is sent the whole record, the other two only the number. A receiver has to unpack
    // the `std::any` as exactly the type put in, so changing a payload here means changing its
    // receiver.
    Announce(SysConst::MVC_HeroTrainPanel, SysConst::MVC_HeroTrainPanel_UpdateGoldInfo, _menuDataModel);
    Announce(SysConst::MVC_LevelPanel, SysConst::MVC_LevelPanel_UpdateGoldInfo, _menuDataModel.Gold);
    Announce(SysConst::MVC_MainPanel, SysConst::MVC_MainPanel_UpdateGoldInfo, _menuDataModel.Gold);
    SaveGoldInfo();
    return true;
}

// Follows the same steps as GoldCtr, but announces to the main panel alone. With 3 tickets, -3 is
// accepted and -4 refused.
bool Model_MenuDataProxy::TicketCtr(int32_t value) {
    const int64_t sum = int64_t{_menuDataModel.Ticket} + value;
    if (sum < 0) {
        NoticeHelper::SendNotice("碎片不足!决斗场可以获取镶嵌碎片!");
        return false;
    }
    if (sum > INT32_MAX) {
        eng::Log::Warning("menu data: tickets would exceed the 32-bit range; change refused");
        return false;
    }
    _menuDataModel.Ticket = static_cast<int32_t>(sum);
    Announce(SysConst::MVC_MainPanel, SysConst::MVC_MainPanel_UpdateTicketInfo, _menuDataModel.Ticket);
    SaveTicketInfo();
    return true;
}

// Saved at once because Tip rereads the store and would otherwise bring back the old flag.
void Model_MenuDataProxy::TipCtr(bool value) {
    _menuDataModel.Tip = value;
    SaveTipInfo();
}

void Model_MenuDataProxy::AudioVolumeCtr(float value) {
    _menuDataModel.Volume = value;
}

void Model_MenuDataProxy::AudioLoopCtr(bool value) {
    _menuDataModel.Loop = value;
}

// The save also writes any volume or looping change still held in memory.
void Model_MenuDataProxy::AudioMuteCtr(bool value) {
    _menuDataModel.Mute = value;
    SaveAudioInfo();
}

void Model_MenuDataProxy::SaveAudioInfo() {
    PlayerSave::Save(SaveKeyScheme::TagVolume, _menuDataModel.Volume);
    PlayerSave::Save(SaveKeyScheme::TagMute, _menuDataModel.Mute);
    PlayerSave::Save(SaveKeyScheme::TagLoop, _menuDataModel.Loop);
}

// Lets the two panels show the gold before any change happens. Keys and payload types are the same
// as in GoldCtr, so a panel can handle both messages alike; keep the two in step.
void Model_MenuDataProxy::InitDataState() {
    Announce(SysConst::MVC_HeroTrainPanel, SysConst::MVC_HeroTrainPanel_UpdateGoldInfo, _menuDataModel);
    Announce(SysConst::MVC_LevelPanel, SysConst::MVC_LevelPanel_UpdateGoldInfo, _menuDataModel.Gold);
}

void Model_MenuDataProxy::SaveGoldInfo() {
    PlayerSave::Save(SaveKeyScheme::TagGold, _menuDataModel.Gold);
}

void Model_MenuDataProxy::SaveTicketInfo() {
    PlayerSave::Save(SaveKeyScheme::TagTicket, _menuDataModel.Ticket);
}

void Model_MenuDataProxy::SaveTipInfo() {
    PlayerSave::Save(SaveKeyScheme::TagTip, _menuDataModel.Tip);
}

// Key and payload are both replaced before sending, so nothing of the previous message is left in
// the shared record.
void Model_MenuDataProxy::Announce(const std::string& channel, const std::string& key, std::any payload) {
    _messageData.Key = key;
    _messageData.Values = std::move(payload);
    MsgCenter::SendMessage(channel, _messageData);
}
