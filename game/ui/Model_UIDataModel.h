#pragma once

/// Whether a panel covers the whole screen or pops up over what lies below.
enum class UIShowType { FullScreen = 0, PopScreen = 1 };

/// How the shared mask looks behind a panel and whether it blocks input to the panels below.
enum class UIMaskType {
    Half = 0,     ///< dims to 0.7 opacity and blocks
    Complete = 1, ///< invisible, blocks
    NoEffect = 2, ///< invisible, lets input through
};

/// What pushing a panel does to the panel on top, and popping it to the panel it uncovers.
enum class UIEffectType {
    DisableUpperLevel = 0, ///< the covered panel leaves the stack and hides; the pop re-enters the one below
    PauseUpperLevel = 1,   ///< the covered panel is paused and stays; the pop resumes it
    DisableOthers = 2,     ///< every other panel hides and the stack is emptied first
};

/// A panel's display settings for the panel stack. A fresh record holds false and the first value of each
/// enumeration; panels set their own values in `BasePanel::InitUIData`.
struct Model_UIDataModel {
    /// A click on the mask closes the panel (honoured only for `PopScreen` panels).
    bool IsMaskBack = false;
    UIShowType Show = UIShowType::FullScreen;
    UIMaskType Mask = UIMaskType::Half;
    UIEffectType Effect = UIEffectType::DisableUpperLevel;
};
