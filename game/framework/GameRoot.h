#pragma once
#include "engine/core/Component.h"

/// The game's entry: the start-up object's component in the start scene. Its creation step makes the
/// object persistent, attaches the long-lived managers in a fixed order (TimeManager, UIManger,
/// SceneLoadManager, TaskManager, LanguageManager — each one's creation step runs as it is attached) and
/// loads the three data stores; its first frame pushes the start screen and starts the music. So the
/// language is known before any panel exists and the stores are loaded before the start screen opens.
///
/// One start-up object for the whole run: "StartScene" is loaded again after every level, and its copy
/// of the start-up object, the UI canvas (with the mask panel and the UI camera) and anything else
/// authored to persist would otherwise pile up beside the first ones. When a GameRoot is created while an
/// earlier one survives, it drops its own object and every root of its scene that carries `DontDestory`,
/// before their creation steps run, and does nothing else: the surviving managers, panels and canvas go
/// on as they are. This needs "GameRoot" to be the first root of the start scene (roots are activated in
/// file order); the scene's other objects (cameras, event system, ad manager) belong to the scene and are
/// replaced with it.
class GameRoot : public eng::Component {
public:
    /// The start-up sequence (or, for a second start-up object, the removal of the duplicates).
    void Awake() override;
    /// First frame: pushes "StartPanel" and starts "Battle_Bgm00" looping.
    void Start() override;

    /// Loads the level table (with the kept stars), the menu values (which also apply the saved mute
    /// setting to the audio player), the parts catalogue and the kept vehicle, in this order.
    void InitGameConfig();

    /// The start-up object of this run, or nullptr before start-up (and after the world is reset).
    static GameRoot* Current() { return _current.Live(); }

private:
    /// Drops this object and the scene's persistent roots (the first start-up already has them).
    void DropDuplicates();

    static inline eng::Handle<GameRoot> _current;
};
