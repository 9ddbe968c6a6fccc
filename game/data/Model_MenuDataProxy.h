#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/Model_MenuDataModel.h"
#include "game/framework/MessageData.h"
#include "game/framework/Singleton.h"

/// The menu store: gold, tickets, the tip flag and the audio settings, with their save tags. The audio
/// player writes volume, looping and mute through it; the settings screen reads the mute state and saves
/// the audio settings when it closes.
class Model_MenuDataProxy : public Singleton<Model_MenuDataProxy> {
public:
    /// Fills the record: each of Gold, Ticket, Volume, Loop and Mute from the save store when saved there,
    /// else from the first object of "MenuData"; then applies the mute setting to the audio player, which
    /// saves the three audio values. A null, missing, broken or non-array text changes nothing.
    void LoadingMenuInfo();
    /// The same from a text already read (nullopt: the text was not found).
    void LoadingMenuInfo(const std::optional<std::string>& text);

    int32_t Gold() const { return _menuDataModel.Gold; }
    int32_t Ticket() const { return _menuDataModel.Ticket; }
    /// The saved tip flag (true when none is saved), kept in the record; saves nothing.
    bool Tip();
    /// The saved mute setting (false when none is saved), kept in the record; saves nothing.
    bool Mute();
    /// The record's mute setting, without touching the store.
    bool GetAudioMuteState() const { return _menuDataModel.Mute; }
    /// The whole record (read only; change it through the operations).
    const Model_MenuDataModel& MenuData() const { return _menuDataModel; }

    /// Adds `value` to the gold, announces and saves it; refused with the notice "金币不足!" (false, nothing
    /// changed) when the sum would be negative.
    bool GoldCtr(int32_t value);
    /// Adds `value` to the tickets, announces and saves them; refused with the notice
    /// "碎片不足!决斗场可以获取镶嵌碎片!" when the sum would be negative.
    bool TicketCtr(int32_t value);
    /// Sets and saves the tip flag.
    void TipCtr(bool value);
    /// Sets the volume (0..1) in memory only; it is saved with the next `SaveAudioInfo`.
    void AudioVolumeCtr(float value);
    /// Sets the looping flag in memory only.
    void AudioLoopCtr(bool value);
    /// Sets the mute flag and saves the audio settings.
    void AudioMuteCtr(bool value);
    /// Saves Volume, Mute and Loop, in this order.
    void SaveAudioInfo();
    /// Announces the current gold to the hero-training and level panels.
    void InitDataState();

private:
    void SaveGoldInfo();
    void SaveTicketInfo();
    void SaveTipInfo();
    /// Overwrites the one reusable message record and sends it on `channel`.
    void Announce(const std::string& channel, const std::string& key, std::any payload);

    Model_MenuDataModel _menuDataModel;
    MessageData _messageData;
};
