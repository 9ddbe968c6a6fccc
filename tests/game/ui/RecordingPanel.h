#pragma once
// A panel whose display settings come from its template and which records its lifecycle calls.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/ui/BasePanel.h"

inline std::vector<std::string>& PanelCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingPanel : public BasePanel {
public:
    bool maskBack = true;
    UIShowType show = UIShowType::PopScreen;
    UIMaskType mask = UIMaskType::Half;
    UIEffectType effect = UIEffectType::PauseUpperLevel;

    void Reflect(eng::Fields& f) {
        f.Field("IsMaskBack", maskBack);
        f.Enum("Show", show, {"FullScreen", "PopScreen"});
        f.Enum("Mask", mask, {"Half", "Complete", "NoEffect"});
        f.Enum("Effect", effect, {"DisableUpperLevel", "PauseUpperLevel", "DisableOthers"});
    }
    void InitUIData() override {
        UIInfo.IsMaskBack = maskBack;
        UIInfo.Show = show;
        UIInfo.Mask = mask;
        UIInfo.Effect = effect;
    }
    void RegisterMessage() override {}
    void OnEnter(const std::any& msg) override {
        BasePanel::OnEnter(msg);
        const std::string* text = std::any_cast<std::string>(&msg);
        Record("OnEnter" + (text ? "(" + *text + ")" : std::string()));
    }
    void OnPause() override { Record("OnPause"); }
    void OnResume() override {
        BasePanel::OnResume();
        Record("OnResume");
    }
    void OnExit() override {
        BasePanel::OnExit();
        Record("OnExit");
    }

private:
    void Record(const std::string& what) { PanelCalls().push_back(gameObject()->name() + "." + what); }
};

/// A template of a RecordingPanel named `name` with the given settings (a small panel at the lower left,
/// clear of the screen's centre where the mask is clicked).
inline std::string RecordingTemplate(const std::string& name, const std::string& settings) {
    return R"({"name": ")" + name + R"(", "layer": "UI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [100, 100]},
      "components": [{"type": "Image"}, {"type": "RecordingPanel", )" +
           settings + R"(}]})";
}
