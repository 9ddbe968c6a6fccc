#!/usr/bin/env python3
"""Writes the driving HUD, the result screen and the result screen's animations.

    python3 tools/content/gen_hud_panels.py

Outputs (Python standard library only, deterministic):
  assets/Resources/ShareScene/UIPrefab/BattlePanel.json      the HUD: energy bar, gem target, back button
  assets/Resources/ShareScene/UIPrefab/SettlementPanel.json  the result screen: two backgrounds, each with
                                                             its armature player (the victory one with
                                                             the stars the screen lights), and the
                                                             home, retry and next buttons
  assets/Resources/ShareScene/Armature/Result.json           the result parts and the four clips

Coordinates are canvas pixels (1920x1080, y up), centred unless anchored elsewhere. Both panels start
hidden (canvas group at 0); the panel stack shows them.

The result armature holds the parts of both outcomes, every one authored transparent; a clip fades in
only its own parts, so the victory player and the defeat player can share the file. Both outcomes fade
in three empty stars; the victory's earned stars ("ResultStars/Star1".."Star3", over the empty ones) are
lit by the screen itself, one after another. Clips:
"zhongwen_chengg" / "yingwen_chengg" (victory, Chinese / English title) and "zhongwen_shibai" /
"yingwen_shibai" (defeat).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_assemble_panel import rect, stretch  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
UIPREFAB = os.path.join(ROOT, "assets", "Resources", "ShareScene", "UIPrefab")
ARMATURE = os.path.join(ROOT, "assets", "Resources", "ShareScene", "Armature")

INK = [0.17, 0.13, 0.21, 1]
WHITE = [1, 1, 1, 1]
HIDDEN = {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False}

# Result titles: (part name, text) per outcome and language.
TITLES = {
    ("win", "zh"): "过关成功!",
    ("win", "en"): "LEVEL COMPLETE!",
    ("lose", "zh"): "闯关失败",
    ("lose", "en"): "TRY AGAIN!",
}


# --- node helpers ----------------------------------------------------------------------------------------
def node(name, rect_, components=(), children=(), active=True, **extra):
    n = {"name": name, "layer": "UI", "rect": rect_}
    if not active:
        n["active"] = False
    n.update(extra)
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color=INK):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
            "wrap": False, "raycastTarget": False}


def outlined(name, value, pos, size, font, outline=4, **extra):
    """A white title with a dark outline: four offset copies behind the face."""
    copies = [node(f"Outline{i}", rect((dx, dy), size), [text(value, font, INK)])
              for i, (dx, dy) in enumerate([(-outline, 0), (outline, 0), (0, -outline), (0, outline)])]
    shadow = node("Shadow", rect((0, -outline * 2), size), [text(value, font, INK)])
    return node(name, rect(pos, size), children=[shadow] + copies
                + [node("Face", rect((0, 0), size), [text(value, font, WHITE)])], **extra)


def button(name, sprite, rect_, children=()):
    """A pressable picture; the panel binds its click listener by name."""
    return node(name, rect_, [image(sprite, raycast=True), {"type": "Button"}, {"type": "ClickListener"}],
                children)


def panel_root(name, component, children):
    return node(name, stretch(), [dict(HIDDEN), component], children)


# --- the driving HUD -------------------------------------------------------------------------------------
def battle_panel():
    # Top-left: the energy icon (where dug gems fly) with the bar to its right.
    energy = node("EnergyBar", rect((40, -36), (700, 130), anchor=(0, 1), pivot=(0, 1)), children=[
        node("EnergyProgressBg", rect((44, 0), (560, 70)), [image("UICommon/EnergyBar_Bg")]),
        node("EnergyProgressImg", rect((44, 0), (560, 70)), [
            image("UICommon/EnergyBar_Fill", imageType="Filled", fillMethod="Horizontal", fillAmount=0.5)]),
        node("EnergyFullImg", rect((44, 0), (600, 114)), [image("UICommon/EnergyBar_Full")], active=False),
        # The half-way mark: a run that finishes with the bar at least this full earns a star.
        node("EnergyHalfMark", rect((44, -50), (44, 44)), [image("UICommon/Icon_Star")]),
        # Last, so the icon overlaps the bar's left end.
        node("EnergyTipImg", rect((-288, 0), (124, 124)), [image("UICommon/Icon_Energy")]),
    ])
    back = button("BackBtn", "UICommon/Btn_Back", rect((-40, -36), (130, 130), anchor=(1, 1), pivot=(1, 1)))
    # Bottom corners: which half of the screen backs up and which drives on (pictures only; the touch
    # itself goes to the vehicle).
    hints = [
        node("BackwardHint", rect((60, 50), (130, 130), anchor=(0, 0), pivot=(0, 0)),
             [image("UICommon/Btn_Left", color=[1, 1, 1, 0.55])]),
        node("ForwardHint", rect((-60, 50), (130, 130), anchor=(1, 0), pivot=(1, 0)),
             [image("UICommon/Btn_Right", color=[1, 1, 1, 0.55])]),
    ]
    return panel_root("BattlePanel", {"type": "BattlePanel"}, [energy, back] + hints)


# --- the result screen -----------------------------------------------------------------------------------
def settlement_panel():
    def outcome(background, sprite, armature, extra=()):
        return node(background, stretch(), [image(sprite)], [
            node(armature, stretch(), [{"type": "ArmatureComponent", "armature": "ShareScene/Armature/Result"}]),
        ] + list(extra), active=False)

    # Lit by the screen over the armature's empty stars, hidden until then.
    stars = node("ResultStars", stretch(), children=[
        node(f"Star{i + 1}", rect(p, (140, 140)), [image("TitleArt/Result_Star")], active=False)
        for i, p in enumerate(STAR_SLOTS)])

    def way_on(name, sprite, icon, x):
        return button(name, sprite, rect((x, -400), (380, 150)), [
            node("Icon", rect((0, 4), (110, 110)), [image(icon)]),
        ])

    return panel_root("SettlementPanel", {"type": "SettlementPanel"}, [
        outcome("VectoryBackGround", "UIBackgrounds/Bg_Victory", "VectoryArmature", [stars]),
        outcome("DefaultBackGround", "UIBackgrounds/Bg_Defeat", "DefaultArmature"),
        # Home on the left, the same level again in the middle, the next level (victory only) on the right.
        way_on("BackBtn", "UICommon/Btn_Wide_Blue", "UICommon/Btn_Home", -440),
        way_on("RetryBtn", "UICommon/Btn_Wide_Green", "UICommon/Btn_Replay", 0),
        way_on("NextBtn", "UICommon/Btn_Wide_Green", "UICommon/Btn_Play", 440),
    ])


# --- the result armature ---------------------------------------------------------------------------------
STAR_SLOTS = [(-230, 175), (0, 215), (230, 175)]
CONFETTI = [(-760, 0, 20), (-540, 1, -35), (-330, 2, 50), (-120, 3, -15), (110, 0, 30), (320, 1, -50),
            (560, 2, 15), (780, 3, -25)]


def part(name, sprite, pos, size, scale=None):
    p = node(name, rect(pos, size), [image(sprite), dict(HIDDEN)])
    if scale is not None:
        p["scale"] = scale
    return p


def title_part(outcome, lang):
    name = f"Title{outcome.capitalize()}{lang.capitalize()}"
    return outlined(name, TITLES[(outcome, lang)], (0, 10), (720, 110), 66 if lang == "zh" else 58,
                    components=[dict(HIDDEN)])


def result_parts():
    return [
        part("Trophy", "TitleArt/Result_Trophy", (0, -70), (300, 360), 0.2),
        part("SadCloud", "TitleArt/Result_SadCloud", (0, -40), (430, 310), 1),
    ] + [part(f"EmptyStar{i}", "TitleArt/Result_StarEmpty", p, (140, 140), 1) for i, p in enumerate(STAR_SLOTS)] \
      + [part(f"Confetti{i}", f"TitleArt/Result_Confetti0{k}", (x, 640), (60, 60), 1)
         for i, (x, k, _) in enumerate(CONFETTI)] + [
        node("RibbonWin", rect((0, 390), (860, 170)), [image("TitleArt/Result_RibbonWin"), dict(HIDDEN)],
             [title_part("win", "zh"), title_part("win", "en")]),
        node("RibbonLose", rect((0, 390), (860, 170)), [image("TitleArt/Result_RibbonLose"), dict(HIDDEN)],
             [title_part("lose", "zh"), title_part("lose", "en")]),
    ]


def key(t, ease=None, **values):
    k = {"t": t}
    k.update(values)
    if ease:
        k["ease"] = ease
    return k


def victory_clip(lang):
    tracks = {
        "RibbonWin": [key(0, "OutBack", position=[0, 640], alpha=0), key(0.55, position=[0, 390], alpha=1)],
        f"TitleWin{lang.capitalize()}": [key(0, alpha=0), key(0.4, "OutQuad", alpha=0), key(0.8, alpha=1)],
        "Trophy": [key(0, alpha=0, scale=0.2), key(0.35, "OutBack", alpha=0, scale=0.2),
                   key(0.95, "InOutSine", alpha=1, scale=1.1), key(1.25, scale=1.0)],
    }
    # The empty stars settle first; the screen lights the earned ones over them from 1.2 s on.
    for i, _ in enumerate(STAR_SLOTS):
        start = 0.6 + 0.15 * i
        tracks[f"EmptyStar{i}"] = [key(0, alpha=0, scale=0.6), key(start, "OutQuad", alpha=0, scale=0.6),
                                   key(start + 0.35, alpha=0.9, scale=1.0)]
    for i, (x, _, spin) in enumerate(CONFETTI):
        start = 0.2 + 0.15 * (i % 4)
        tracks[f"Confetti{i}"] = [key(0, position=[x, 640], alpha=0, rotation=0),
                                  key(start, "Linear", position=[x, 640], alpha=1, rotation=0),
                                  key(start + 2.6, position=[x + spin, -620], alpha=1, rotation=spin * 12)]
    return {"duration": 3.0, "tracks": tracks}


def defeat_clip(lang):
    tracks = {
        "RibbonLose": [key(0, "OutBounce", position=[0, 640], alpha=0), key(0.8, position=[0, 390], alpha=1)],
        f"TitleLose{lang.capitalize()}": [key(0, alpha=0), key(0.6, "OutQuad", alpha=0), key(1.0, alpha=1)],
        "SadCloud": [key(0, position=[-900, -40], alpha=0), key(0.3, "OutCubic", position=[-900, -40], alpha=1),
                     key(1.2, "InOutSine", position=[0, -40]), key(1.9, "InOutSine", position=[0, -60]),
                     key(2.6, position=[0, -40])],
    }
    for i, _ in enumerate(STAR_SLOTS):
        start = 1.1 + 0.2 * i
        tracks[f"EmptyStar{i}"] = [key(0, alpha=0, scale=0.6), key(start, "OutQuad", alpha=0, scale=0.6),
                                   key(start + 0.35, alpha=0.9, scale=1.0 if i != 1 else 1.15)]
    return {"duration": 2.6, "tracks": tracks}


def result_armature():
    return {
        "parts": result_parts(),
        "animations": {
            "zhongwen_chengg": victory_clip("zh"),
            "yingwen_chengg": victory_clip("en"),
            "zhongwen_shibai": defeat_clip("zh"),
            "yingwen_shibai": defeat_clip("en"),
        },
    }


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write(os.path.join(UIPREFAB, "BattlePanel.json"), battle_panel())
    write(os.path.join(UIPREFAB, "SettlementPanel.json"), settlement_panel())
    write(os.path.join(ARMATURE, "Result.json"), result_armature())


if __name__ == "__main__":
    main()
