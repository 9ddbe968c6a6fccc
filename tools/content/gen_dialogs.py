#!/usr/bin/env python3
"""Writes the templates of the four dialogs: settings, quit, instruction pages and the status overlay.

    python3 tools/content/gen_dialogs.py

Outputs (Python standard library only, deterministic):
  assets/Resources/ShareScene/UIPrefab/{SettingPanel,QuitPanel,InstructionPanel,SharePanel}.json
  assets/Scenes/TestRipple.json (a pond that ripples where it is tapped, with a blinking hint)
  assets/Scenes/TestDialogs.json (the panel stack with one button per dialog, for automation)

Coordinates are canvas pixels (1920x1080, y up), centred on the screen unless anchored elsewhere. Every
panel starts hidden (its canvas group at 0); the panel stack shows it.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_assemble_panel import node, rect, stretch  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Resources", "ShareScene", "UIPrefab")

INK = [0.17, 0.13, 0.21, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]

# The strip's local x for each instruction page; the panel slides "Content" to minus these.
PAGE_X = [0, 1015, 2030, 3052, 4073, 5088]


def image(sprite=None, color=None, raycast=False, preserve=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color=INK, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "wrap": wrap,
            "raycastTarget": False}


def label(name, value, pos, size, font, color=INK, align="MiddleCenter"):
    """A text; `value` is one text, or a (Chinese, English) pair shown in the game's language."""
    if isinstance(value, tuple):
        zh, en = value
        return node(name, rect(pos, size), [text(zh, font, color, align), {"type": "LanguageText", "zh": zh, "en": en}])
    return node(name, rect(pos, size), [text(value, font, color, align)])


def button(name, sprite, pos, size, children=()):
    """A pressable picture; the panel binds its click listener by name."""
    return node(name, rect(pos, size), [image(sprite, raycast=True), {"type": "Button"},
                                        {"type": "ClickListener"}], children)


def panel_root(name, component, children):
    return node(name, stretch(), [
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        component,
    ], children)


def title_bar(value, y, width=620):
    return node("TitleBar", rect((0, y), (width, 140)), [image("UICommon/Panel_Title")],
                [label("Title", value, (0, 8), (width - 60, 100), 54)])


# --- settings --------------------------------------------------------------------------------------------
def sound_toggle(name, pos, icon, caption, on):
    """A radio button of the sound switch: a check box, the speaker icon and a caption, with room between
    them."""
    return node(name, rect(pos, (340, 130)), [
        image(color=CLEAR, raycast=True),
        {"type": "Toggle", "isOn": on, "group": "SoundSwitch", "graphic": f"{name}/Checkmark"},
    ], [
        node("Background", rect((-125, 0), (76, 76)), [image("UICommon/Check_Off")]),
        node("Checkmark", rect((-125, 0), (76, 76)), [image("UICommon/Check_On")]),
        node("Icon", rect((-25, 0), (90, 90)), [image(icon)]),
        label("Caption", caption, (105, 0), (130, 60), 38, align="MiddleLeft"),
    ])


def setting_panel():
    frame = node("SettingFrame", rect((0, 0), (940, 620)), [image("UICommon/Panel_Frame", raycast=True)], [
        title_bar(("设置", "Settings"), 300),
        node("SoundRow", rect((0, 90), (860, 150)), [], [
            node("MusicIcon", rect((-360, 0), (100, 100)), [image("UICommon/Icon_Music")]),
            node("SoundSwitch", rect((70, 0), (660, 140)), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
                sound_toggle("OpenAudioTog", (-180, 0), "UICommon/Btn_Sound", ("开", "On"), True),
                sound_toggle("CloseAudioTog", (180, 0), "UICommon/Btn_Mute", ("关", "Off"), False),
            ]),
        ]),
        node("QualityRow", rect((0, -90), (860, 130)), [], [
            label("QualityLabel", ("画质", "Quality"), (-180, 0), (360, 80), 40, align="MiddleLeft"),
            node("OpenQualityTog", rect((160, 0), (150, 76)), [
                image("UICommon/Toggle_Off", raycast=True),
                {"type": "Toggle", "isOn": True, "graphic": "OpenQualityTog/On"},
            ], [node("On", stretch(), [image("UICommon/Toggle_On")])]),
        ]),
        button("BackBtn", "UICommon/Btn_Close", (430, 270), (120, 120)),
    ])
    return panel_root("SettingPanel", {"type": "SettingPanel"}, [frame])


# --- quit dialog -----------------------------------------------------------------------------------------
def quit_version(name, title, question, leave, stay, active):
    return node(name, rect((0, 0), (860, 560)), [image("UICommon/Panel_Small", raycast=True)], [
        title_bar(title, 250, 560),
        label("Question", question, (0, 50), (720, 200), 44),
        button("EnterBtn", "UICommon/Btn_Wide_Red", (-190, -170), (320, 130),
               [label("Label", leave, (0, 6), (280, 100), 46, WHITE)]),
        button("CancelBtn", "UICommon/Btn_Wide_Green", (190, -170), (320, 130),
               [label("Label", stay, (0, 6), (280, 100), 46, WHITE)]),
    ], active=active)


def quit_panel():
    return panel_root("QuitPanel", {"type": "QuitPanel"}, [
        quit_version("ChPanel", "退出关卡", "确定要离开这一关吗？\n本关的进度不会保留。", "退出", "继续", True),
        quit_version("ENPanel", "Leave level", "Leave this level?\nThis run's progress will be lost.", "Leave",
                     "Keep going", False),
        # The same dialog on the start screen and at the window's close button: quit the game.
        quit_version("ChGamePanel", "退出游戏", "确定要退出游戏吗？\n造好的车和星星都会保留。", "退出", "再玩一会", False),
        quit_version("ENGamePanel", "Quit game", "Quit the game?\nYour vehicle and stars are kept.", "Quit",
                     "Keep playing", False),
    ])


# --- instruction pages -----------------------------------------------------------------------------------
# What the game really does, page by page: the run is won by reaching the finish (boxes are not needed);
# the stars of a won level are the three of the result screen.
PAGES = [
    ("Icon_Hand", ("组装车辆", "Build"), "把零件从下方的列表拖到车上的格子里：车身、两个车轮、大臂、小臂和铲斗。",
     "Drag parts from the list onto the vehicle: body, both wheels, arm, small arm and bucket."),
    ("Btn_Right", ("驾驶", "Drive"), "按住屏幕右半边前进，按住左半边后退。",
     "Hold the right half of the screen to drive forward, the left half to back up."),
    ("Icon_Gem", ("挖掘", "Dig"), "点一下路上的能量，挖掘车会开过去把它挖出来；点一下箱子，它会把箱子装进车斗。",
     "Tap energy on the road and the digger drives up and digs it out. Tap a box and it lifts the box into its hopper."),
    ("Icon_Energy", ("能量", "Energy"), "能量每秒都在减少。挖出的宝石和路边的闪电能补充能量；能量用完就失败了。",
     "Energy drains every second. Dug gems and the bolts by the road refill it. When it runs out, the run is lost."),
    ("Icon_Lock", ("小心", "Watch out"), "在栏杆下面不能挖掘，掉进水池就结束了。守卫只会来回巡逻。",
     "You cannot dig under a bar gate, and falling into a pool ends the run. Guards only walk up and down."),
    ("Icon_Box", ("终点", "Finish"), "开到终点就过关了！\n★ 到达终点  ★ 把所有箱子运到终点\n★ 终点时能量至少还有一半",
     "Reach the finish to win!\n\u2605 reach the finish   \u2605 bring every box to the truck\n"
     "\u2605 finish with at least half the energy"),
]


def page(index, icon, title, zh, en):
    """One page: its picture, title, text and page number, with clear space between text and number."""
    return node(f"Page{index}", rect((PAGE_X[index], 0), (960, 560)),
                [{"type": "CanvasGroup", "alpha": 1 if index == 0 else 0, "interactable": False,
                  "blocksRaycasts": False}], [
        node("Picture", rect((0, 165), (170, 170)), [image(f"UICommon/{icon}", preserve=True)]),
        label("Title", title, (0, 40), (900, 80), 56),
        label("Text", (zh, en), (0, -95), (880, 180), 38),
        label("PageNumber", f"{index + 1} / {len(PAGES)}", (0, -245), (200, 44), 30),
    ])


def instruction_panel():
    frame = node("InstructionFrame", rect((0, -10), (1100, 760)), [image("UICommon/Panel_Frame", raycast=True)], [
        node("Content", rect((0, -20), (960, 560)), [{"type": "PageFade", "pageWidth": 520}],
             [page(i, *p) for i, p in enumerate(PAGES)]),
        title_bar(("玩法说明", "How to play"), 370, 700),
        button("BackBtn", "UICommon/Btn_Close", (500, 330), (120, 120)),
    ])
    return panel_root("InstructionPanel", {"type": "InstructionPanel"}, [
        frame,
        button("LeftBtn", "UICommon/Btn_Left", (-650, -10), (140, 140)),
        button("RightBtn", "UICommon/Btn_Right", (650, -10), (140, 140)),
    ])


# --- status overlay --------------------------------------------------------------------------------------
def share_panel():
    # Top right, under the corner where the driving screen keeps its back button (130 high, 36 from the top).
    box = node("StatusBox", rect((-40, -200), (520, 110), anchor=(1, 1), pivot=(1, 1)),
               [image("UICommon/Panel_Small", [1, 1, 1, 0.85])], [
        label("FPSLabel", "FPS", (-180, 0), (80, 60), 32, align="MiddleLeft"),
        label("FPSCurrent", "--", (-100, 0), (80, 60), 36, align="MiddleLeft"),
        node("BatteryIcon", rect((-5, 0), (90, 48)), [image("UICommon/Icon_Battery", preserve=True)]),
        label("BatteryCurrent", "--", (100, 0), (110, 60), 36, align="MiddleLeft"),
        button("SettingBtn", "UICommon/Btn_Setting", (205, 0), (80, 80)),
    ])
    return panel_root("SharePanel", {"type": "SharePanel"}, [box])


# --- ripple test scene (world units: 100 canvas pixels each) ----------------------------------------------
def sprite(name, art, pos, scale=None, order=0):
    n = {"name": name, "position": list(pos), "components": [
        {"type": "SpriteRenderer", "sprite": f"Levels/{art}", "sortingOrder": order}]}
    if scale is not None:
        n["scale"] = scale
    return n


def ripple_scene():
    pond = [sprite("Sky", "Sky_Grass", (0, 0, 0), order=-10),
            sprite("Hills", "Hills_Grass", (0, -1.3, 0), order=-8),
            sprite("Tree", "Tree_Grass", (-6.2, -1.1, 0), order=-6),
            sprite("Cloud", "Cloud00", (4.5, 3.6, 0), order=-9)]
    # Water pictures hang from their top edge; the tiles overlap a little so no seam shows between them.
    for i, x in enumerate((-7.68, -2.56, 2.56, 7.68)):
        pond.append(sprite(f"WaterBody{i}", "Water_Body", (x, -1.3, 0), [1.01, 1.7, 1], order=-4))
        pond.append(sprite(f"WaterSurface{i}", "Water_Surface", (x, -0.8, 0), [1.01, 1, 1], order=-3))
    canvas = node("UICanvas", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
                               "anchoredPosition": [0, 0], "sizeDelta": [1920, 1080]},
                  [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}], [
        {"name": "UICamera", "layer": "UI", "components": [
            {"type": "Camera", "orthographicSize": 5.4, "depth": 10, "clearBackground": False,
             "cullingMask": ["UI"]}]},
        node("TapHint", rect((0, -60), (110, 130), anchor=(0.5, 1), pivot=(0.5, 1)),
             [image("UICommon/Icon_Hand"), {"type": "CustomFacadeAni"}]),
        label("HintText", "点水面  Tap the water", (0, -200), (800, 70), 44, WHITE),
    ])
    canvas["children"][2]["rect"].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    return {"name": "TestRipple", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 5.4, "depth": 0, "clearBackground": True,
             "backgroundColor": "#1B2433"}]},
        *pond,
        {"name": "Ripper", "components": [
            {"type": "AddRipper", "mainCamera": "Main Camera", "shader": "RipperShader"}]},
        canvas,
    ]}


# --- dialogs test scene -----------------------------------------------------------------------------------
def dialogs_scene():
    """The start scene's canvas and mask, a backdrop, and a button that pushes each dialog."""
    with open(os.path.join(ROOT, "assets", "Scenes", "StartScene.json"), encoding="utf-8") as f:
        start = json.load(f)
    canvas = next(o for o in start["objects"] if o["name"] == "UICanvas")
    buttons = []
    for i, (panel, caption) in enumerate([("SettingPanel", "设置"), ("QuitPanel", "退出"),
                                          ("InstructionPanel", "说明"), ("SharePanel", "状态")]):
        btn = button(f"Open{panel}", "UICommon/Btn_Wide_Blue", (60 + 340 * i, 60), (320, 120),
                     [label("Label", caption, (0, 6), (280, 100), 44, WHITE)])
        btn["rect"].update({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]})
        btn["components"] = [image("UICommon/Btn_Wide_Blue", raycast=True), {"type": "Button"},
                             {"type": "PushPanelButton", "panelName": panel}]
        buttons.append(btn)
    canvas["children"] = canvas["children"] + buttons
    return {"name": "TestDialogs", "objects": [
        # The language switch first, as the start-up sequence attaches it: the dialogs read it.
        {"name": "TestRoot", "components": [{"type": "LanguageManager"}, {"type": "DontDestory"},
                                            {"type": "UIManger"}, {"type": "SceneLoadManager"}]},
        canvas,
        {"name": "Backdrop", "layer": "UI", "rect": canvas["rect"],
         "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
                         "sortingOrder": -1}],
         "children": [node("Background", stretch(), [image("UIBackgrounds/Bg_Garage")])]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 5.4, "depth": 0, "clearBackground": True,
             "backgroundColor": "#1B2433"}]},
    ]}


def write(name, tree, folder=OUT):
    path = os.path.join(folder, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("SettingPanel", setting_panel())
    write("QuitPanel", quit_panel())
    write("InstructionPanel", instruction_panel())
    write("SharePanel", share_panel())
    write("TestRipple", ripple_scene(), os.path.join(ROOT, "assets", "Scenes"))
    write("TestDialogs", dialogs_scene(), os.path.join(ROOT, "assets", "Scenes"))


if __name__ == "__main__":
    main()
