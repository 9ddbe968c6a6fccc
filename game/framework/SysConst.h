#pragma once
#include <string>

/// The fixed names of the game: scenes, panels and scene objects, audio clips, message channels and keys,
/// and the save file suffix. Every value is used exactly as written, unusual spellings included.
class SysConst {
public:
    // Scenes. "ShareScene" is only the shared resource folder, never a loaded scene.
    static inline const std::string ASSET_SCENE_START = "StartScene";
    static inline const std::string ASSET_SCENE_FIRSTBATTLE = "FirstBattleScene";
    static inline const std::string ASSET_SCENE_SECONDBATTLE = "SecondBattleScene";
    static inline const std::string ASSET_SCENE_THIRDBATTLE = "ThirdBattleScene";
    static inline const std::string ASSET_SCENE_FOURTHBATTLE = "FourthBattleScene";
    static inline const std::string ASSET_SCENE_SHARE = "ShareScene";

    // Scene objects of the panel stack and the panel templates loaded by name.
    static inline const std::string ASSET_UI_PARENTCANVAS = "UICanvas";
    static inline const std::string ASSET_UI_MASKPANEL = "MaskPanel";
    static inline const std::string ASSET_UI_MASKPANEL_BTN = "MaskBtn";
    static inline const std::string ASSET_UI_STARTPANEL = "StartPanel";
    static inline const std::string ASSET_UI_ASSEMBLEPANEL = "AssemblePanel";
    static inline const std::string ASSET_UI_LEVELPANEL = "LevelPanel";
    static inline const std::string ASSET_UI_LOADINGPANEL = "LoadingPanel";
    static inline const std::string ASSET_UI_BATTLEPANEL = "BattlePanel";
    static inline const std::string ASSET_UI_SETTLEMENTPANEL = "SettlementPanel";
    static inline const std::string ASSET_UI_QUITPANEL = "QuitPanel";
    static inline const std::string ASSET_UI_NOTICEPANEL = "NoticePanel";

    // Audio clips.
    static inline const std::string ASSET_AUDIO_BA_BGM_00 = "Battle_Bgm00";
    static inline const std::string ASSET_AUDIO_BA_BGM_01 = "Battle_Bgm01";
    static inline const std::string ASSET_AUDIO_BA_VICTORY = "Battle_Victory";
    static inline const std::string ASSET_AUDIO_BA_DEFEAT = "Battle_Defeat";
    static inline const std::string ASSET_AUDIO_BA_COMPLETEASSEMBLE = "Battle_CompleteAssemble";
    static inline const std::string ASSET_AUDIO_BA_DRAGEND = "Battle_DragEnd";
    static inline const std::string ASSET_AUDIO_BA_SILDER = "Battle_Silder";
    static inline const std::string ASSET_AUDIO_BA_SELECTLEVEL = "Battle_SelectLevel";
    static inline const std::string ASSET_AUDIO_BA_GETENERGY = "Battle_GetEnergy";
    static inline const std::string ASSET_AUDIO_BA_GETGEMSTONE = "Battle_GetGemstone";
    static inline const std::string ASSET_AUDIO_BA_GEMSTONEFLY = "Battle_GemstoneFly";
    static inline const std::string ASSET_AUDIO_BA_GETGOX = "Battle_GetBox";
    static inline const std::string ASSET_AUDIO_BA_ENDFLOWER = "Battle_EndFlower";
    static inline const std::string ASSET_AUDIO_BA_ENDTRANSPORTBOX = "Battle_EndTransportBox";
    static inline const std::string ASSET_AUDIO_BA_CROSSRIVER = "Battle_CrossRiver";
    static inline const std::string ASSET_AUDIO_BA_CROSSWATER = "Battle_CrossWater";
    static inline const std::string ASSET_AUDIO_BA_STAR = "Battle_Star";
    static inline const std::string ASSET_AUDIO_BA_SCOOP = "Battle_Scoop";

    /// The file-and-options suffix of every save key: "PlayerInfo.txt?encrypt=true&password=" followed by
    /// the save password of the build settings, percent-encoded ("moqiufa90817263" unless they name a
    /// non-empty one). Composed on each call because the settings may be loaded after start; it carries the
    /// password: never log it.
    static std::string KEYFILE_PLAYINFO();

    // Message channels (the receiver's name) and keys. Payload types are noted per key.
    static inline const std::string MVC_LoadingPanel = "MVC_LoadingPanel";
    /// int32_t 0..100: the percentage shown.
    static inline const std::string MVC_LoadingPanel_UpdateProgress = "MVC_LoadingPanel_UpdateProgress";
    /// Payload not read.
    static inline const std::string MVC_LoadingPanel_EndProgress = "MVC_LoadingPanel_EndProgress";

    static inline const std::string MVC_AssemblePanel = "MVC_AssemblePanel";
    /// std::string: the dragged body's sprite name.
    static inline const std::string MVC_AssemblePanel_UpdateCarSample = "MVC_AssemblePanel_UpdateCarSample";
    /// AssembleData: the slot's name and the dropped part's sprite name.
    static inline const std::string MVC_AssetmblePanel_UpdateAssembleState =
        "MVC_AssetmblePanel_UpdateAssembleState";
    /// No payload.
    static inline const std::string MVC_AssemblePanel_Show_Loading = "MVC_AssemblePanel_Show_Loading";
    /// No payload.
    static inline const std::string MVC_AssemblePanel_Hide_Loading = "MVC_AssemblePanel_Hide_Loading";

    static inline const std::string MVC_BattlePanel = "MVC_BattlePanel";
    /// float: the energy change (a float also for whole amounts).
    static inline const std::string MVC_BattlePanel_UpdateEnergy = "MVC_BattlePanel_UpdateEnergy";
    /// bool, true: the driver is driving.
    static inline const std::string MVC_BattlePanel_UpdateDriverState = "MVC_BattlePanel_UpdateDriverState";
    /// Payload not read.
    static inline const std::string MVC_BattlePanel_CompleteGame = "MVC_BattlePanel_CompleteGame";
    /// Payload not read.
    static inline const std::string MVC_BattlePanel_GameOver = "MVC_BattlePanel_GameOver";
    /// `BoxDelivery`: the level's boxes and those loaded at the finish, sent just before the completion.
    static inline const std::string MVC_BattlePanel_UpdateBoxes = "MVC_BattlePanel_UpdateBoxes";

    static inline const std::string MVC_CarOperator = "MVC_CarOperator";
    /// bool: whether the vehicle may drive.
    static inline const std::string MVC_CarOperator_DirverState = "MVC_CarOperator_DirverState";
    /// eng::Vec2: the mechanism's velocity.
    static inline const std::string MVC_CarOperator_AddHVForce = "MVC_CarOperator_AddHVForce";
    /// Payload not read.
    static inline const std::string MVC_CarOperator_RecoverHVState = "MVC_CarOperator_RecoverHVState";
    /// Payload not read.
    static inline const std::string MVC_CarOperator_NoLeftRow = "MVC_CarOperator_NoLeftRow";
    /// Payload not read.
    static inline const std::string MVC_CarOperator_YesLeftRow = "MVC_CarOperator_YesLeftRow";
    /// Payload not read.
    static inline const std::string MVC_CarOperator_StopCollectState = "MVC_CarOperator_StopCollectState";
    /// Payload not read.
    static inline const std::string MVC_CarOperator_GameOver = "MVC_CarOperator_GameOver";
    /// No payload; recognised and ignored by the controller.
    static inline const std::string MVC_CarOperator_CollectRoadEnergy = "MVC_CarOperator_CollectRoadEnergy";

    static inline const std::string MVC_LevelPanel = "MVC_LevelPanel";
    /// int32_t: the new gold total.
    static inline const std::string MVC_LevelPanel_UpdateGoldInfo = "MVC_LevelPanel_UpdateGoldInfo";

    static inline const std::string MVC_HeroTrainPanel = "MVC_HeroTrainPanel";
    /// Model_MenuDataModel: the whole menu record.
    static inline const std::string MVC_HeroTrainPanel_UpdateGoldInfo = "MVC_HeroTrainPanel_UpdateGoldInfo";

    static inline const std::string MVC_MainPanel = "MVC_MainPanel";
    /// int32_t: the new gold total.
    static inline const std::string MVC_MainPanel_UpdateGoldInfo = "MVC_MainPanel_UpdateGoldInfo";
    /// int32_t: the new ticket total.
    static inline const std::string MVC_MainPanel_UpdateTicketInfo = "MVC_MainPanel_UpdateTicketInfo";
};
