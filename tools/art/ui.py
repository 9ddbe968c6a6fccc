"""UICommon atlas: buttons, bars, sliders, toggles, panels, icons."""

import math

import common as C
import parts as P
from svg import (OUTLINE, SW, Atlas, Svg, circle, dark, ellipse, g, light, line, ol, path, poly, rect,
                 reg_points, rrect_path, shine, star_points)

GREEN, ORANGE, RED, BLUE, YELLOW, PURPLE = "#4cc04a", "#ff8a1f", "#e8413a", "#2f8fe8", "#ffc21a", "#9b5de5"
CREAM = "#fff4dc"


def round_btn(col, size=140):
    s = Svg(size, size, 140, 140)
    s.add(circle(70, 76, 62, fill=dark(col, 0.45)))
    s.add(circle(70, 68, 62, **ol(s.shade(col), 6)))
    s.add(ellipse(70, 40, 40, 16, fill="#ffffff", fill_opacity=0.35))
    return s


def pill_btn(col, w, h):
    s = Svg(w, h)
    r = (h - 16) / 2
    s.add(rect(6, 14, w - 12, h - 20, r, fill=dark(col, 0.45)))
    s.add(rect(6, 6, w - 12, h - 20, r, **ol(s.shade(col), 6)))
    s.add(rect(26, 14, w - 52, (h - 20) * 0.28, (h - 20) * 0.14, fill="#ffffff", fill_opacity=0.35))
    return s


def glyph_arrow(s, cx, cy, ang, k=1.0):
    pts = [(-26, -12), (4, -12), (4, -28), (32, 0), (4, 28), (4, 12), (-26, 12)]
    a = math.radians(ang)
    pp = [(cx + k * (x * math.cos(a) - y * math.sin(a)), cy + k * (x * math.sin(a) + y * math.cos(a))) for x, y in pts]
    return poly(pp, **ol("#ffffff", 5))


def btn_glyph(col, kind):
    s = round_btn(col)
    cx, cy = 70, 68
    if kind in ("left", "right", "up", "down"):
        s.add(glyph_arrow(s, cx, cy, {"right": 0, "down": 90, "left": 180, "up": 270}[kind]))
    elif kind == "back":
        s.add(path("M92,88 C96,60 80,46 58,48 V34 L30,58 L58,82 V66 C72,64 84,70 92,88 Z", **ol("#ffffff", 5)))
    elif kind == "close":
        for a in (45, -45):
            s.add(g([rect(-10, -34, 20, 68, 8, **ol("#ffffff", 5))], transform=f"translate({cx},{cy}) rotate({a})"))
        s.add(g([rect(-7, -31, 14, 62, 6, fill="#ffffff")], transform=f"translate({cx},{cy}) rotate(45)"))
    elif kind == "check":
        s.add(poly([(36, 66), (50, 52), (64, 66), (94, 36), (108, 50), (64, 94)], **ol("#ffffff", 5)))
    elif kind == "gear":
        teeth = []
        for i in range(8):
            teeth.append(g([rect(-9, -40, 18, 20, 4, **ol("#ffffff", 4.5))], transform=f"translate({cx},{cy}) rotate({i * 45})"))
        s.add(teeth)
        s.add(circle(cx, cy, 26, **ol("#ffffff", 4.5)))
        for i in range(8):
            s.add(g([rect(-6, -36, 12, 16, 3, fill="#ffffff")], transform=f"translate({cx},{cy}) rotate({i * 45})"))
        s.add(circle(cx, cy, 10, **ol(col, 4)))
    elif kind == "help":
        s.add(path("M48,54 C48,36 60,28 72,28 C88,28 96,38 96,50 C96,64 80,66 78,78 V84 H62 V74 "
                   "C62,60 80,58 80,50 C80,44 76,42 72,42 C66,42 64,46 64,54 Z", **ol("#ffffff", 5)))
        s.add(circle(70, 102, 9, **ol("#ffffff", 5)))
    elif kind == "play":
        s.add(poly([(56, 38), (98, 68), (56, 98)], **ol("#ffffff", 5)))
    elif kind in ("sound", "mute"):
        s.add(poly([(34, 56), (50, 56), (70, 38), (70, 98), (50, 80), (34, 80)], **ol("#ffffff", 5)))
        if kind == "sound":
            s.add(path("M82,54 C90,62 90,74 82,82", fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round"))
            s.add(path("M92,44 C106,58 106,78 92,92", fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round"))
        else:
            s.add(line(82, 54, 104, 82, stroke="#ffffff", stroke_width=9, stroke_linecap="round"))
            s.add(line(104, 54, 82, 82, stroke="#ffffff", stroke_width=9, stroke_linecap="round"))
    elif kind == "pause":
        s.add(rect(46, 40, 16, 56, 5, **ol("#ffffff", 5)), rect(78, 40, 16, 56, 5, **ol("#ffffff", 5)))
    elif kind == "home":
        s.add(poly([(70, 32), (106, 66), (94, 66), (94, 100), (46, 100), (46, 66), (34, 66)], **ol("#ffffff", 5)))
        s.add(rect(62, 76, 16, 24, 3, fill=col))
    elif kind == "replay":
        s.add(path("M70,36 A32,32 0 1 1 38,68", fill="none", stroke=OUTLINE, stroke_width=20, stroke_linecap="round"))
        s.add(path("M70,36 A32,32 0 1 1 38,68", fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round"))
        s.add(poly([(56, 20), (82, 36), (56, 52)], **ol("#ffffff", 4)))
    return s


def start_btn():
    s = pill_btn(GREEN, 440, 170)
    s.add(poly([(176, 50), (176, 116), (232, 83)], **ol("#ffffff", 5)))
    s.add(poly([(232, 50), (232, 116), (288, 83)], **ol("#ffffff", 5)))
    return s


def wide_btn(col):
    return pill_btn(col, 320, 130)


def level_btn(locked=False, col=YELLOW):
    s = Svg(280, 280)
    s.add(rect(14, 24, 252, 248, 40, fill=dark(col, 0.45)))
    s.add(rect(14, 12, 252, 248, 40, **ol(s.shade(col), 6)))
    s.add(rect(36, 34, 208, 170, 26, **ol(CREAM if not locked else "#c9c3d4", 5)))
    s.add(shine(40, 18, 160, 10, op=0.4))
    for i in range(3):
        x = 92 + i * 48
        s.add(poly(star_points(x, 230, 20, 9), **ol("#fff3a0" if not locked else "#8a8698", 4)))
    if locked:
        s.add(rect(104, 110, 72, 60, 10, **ol("#8a8698", 5)))
        s.add(path("M116,110 V92 C116,70 164,70 164,92 V110", fill="none", stroke=OUTLINE, stroke_width=18))
        s.add(path("M116,110 V92 C116,70 164,70 164,92 V110", fill="none", stroke="#b8c0cc", stroke_width=8))
        s.add(circle(140, 136, 8, fill=OUTLINE))
    return s


def bar(w, h, fill=None, striped=False, col=GREEN):
    s = Svg(w, h)
    r = h / 2
    if fill is None:
        s.add(rect(3, 3, w - 6, h - 6, r - 3, **ol("#3b3348", 5)))
        s.add(rect(12, h * 0.55, w - 24, h * 0.2, h * 0.1, fill="#000000", fill_opacity=0.25))
    else:
        s.add(rect(8, 8, w - 16, h - 16, r - 8, fill=s.lin([(0, light(col, 0.45)), (0.5, col), (1, dark(col, 0.2))])))
        if striped:
            from geom import stripes
            for p in stripes(8 + r, 8, w - 8 - r, h - 8, h * 0.5, 0.8):
                s.add(poly(p, fill="#ffffff", fill_opacity=0.25))
        s.add(rect(18, 12, w - 36, (h - 16) * 0.25, (h - 16) * 0.12, fill="#ffffff", fill_opacity=0.5))
    return s


def energy_full():
    s = Svg(580, 110)
    s.add(rect(4, 4, 572, 102, 51, fill=s.rad([(0, "#fff7a0", 0.9), (0.7, "#ffd21f", 0.35), (1, "#ffd21f", 0)])))
    for x in (60, 290, 520):
        s.add(poly(star_points(x, 55, 22, 6, 4), fill="#ffffff"))
    return s


def slider_handle():
    s = Svg(72, 72)
    s.add(circle(36, 40, 30, fill=dark(ORANGE, 0.45)))
    s.add(circle(36, 34, 30, **ol(s.shade(YELLOW), 5)))
    s.add(circle(36, 34, 12, **ol(ORANGE, 3.5)))
    s.add(ellipse(30, 22, 12, 6, fill="#ffffff", fill_opacity=0.5))
    return s


def toggle(on):
    s = Svg(150, 76)
    col = GREEN if on else "#a7a2b5"
    s.add(rect(4, 6, 142, 64, 32, **ol(s.shade(col), 5)))
    s.add(rect(18, 12, 110, 10, 5, fill="#ffffff", fill_opacity=0.3))
    kx = 112 if on else 38
    s.add(circle(kx, 38, 26, **ol(s.shade("#ffffff"), 5)))
    if on:
        s.add(poly([(30, 38), (38, 30), (46, 38), (62, 22), (70, 30), (46, 52)], fill="#ffffff"))
    else:
        s.add(circle(110, 38, 11, fill="none", stroke="#ffffff", stroke_width=6))
    return s


def checkbox(on):
    s = Svg(76, 76)
    s.add(rect(6, 6, 64, 64, 14, **ol(CREAM, 5)))
    if on:
        s.add(poly([(16, 38), (28, 26), (36, 36), (60, 10), (72, 22), (36, 60)], **ol(GREEN, 4.5)))
    return s


def panel(w, h, col=ORANGE, header=True):
    s = Svg(w, h)
    s.add(rect(10, 22, w - 20, h - 30, 44, fill="#000000", fill_opacity=0.25))
    s.add(rect(10, 10, w - 20, h - 24, 44, **ol(s.shade(col), 6)))
    s.add(rect(34, 34 + (70 if header else 0), w - 68, h - 72 - (70 if header else 0), 28, **ol(CREAM, 5)))
    s.add(rect(40, 18, w - 160, 10, 5, fill="#ffffff", fill_opacity=0.35))
    # corner bolts
    for x, y in ((28, 28), (w - 28, 28), (28, h - 36), (w - 28, h - 36)):
        s.add(P.bolt(x, y, 6))
    return s


def title_ribbon(col=RED, w=620, h=140):
    s = Svg(w, h)
    s.add(poly([(10, 40), (90, 40), (90, 120), (10, 120), (40, 80)], **ol(dark(col, 0.25), 5)))
    s.add(poly([(w - 10, 40), (w - 90, 40), (w - 90, 120), (w - 10, 120), (w - 40, 80)], **ol(dark(col, 0.25), 5)))
    s.add(poly([(70, 108), (90, 120), (90, 100)], fill=dark(col, 0.5)))
    s.add(poly([(w - 70, 108), (w - 90, 120), (w - 90, 100)], fill=dark(col, 0.5)))
    s.add(path(f"M70,20 Q{w / 2},4 {w - 70},20 V100 Q{w / 2},84 70,100 Z", **ol(s.shade(col), 6)))
    s.add(path(f"M90,30 Q{w / 2},16 {w - 90},30", fill="none", stroke="#ffffff", stroke_width=6, stroke_opacity=0.45,
               stroke_linecap="round"))
    return s


def notice_bar():
    s = Svg(820, 120)
    s.add(rect(6, 6, 808, 108, 54, fill="#2b2235", fill_opacity=0.82))
    s.add(rect(6, 6, 808, 108, 54, fill="none", stroke="#ffd21f", stroke_width=5))
    return s


def solid(col, op=1.0, size=64):
    s = Svg(size, size)
    s.add(rect(0, 0, size, size, fill=col, fill_opacity=op if op < 1 else None))
    return s


def slot_frame(active=False):
    s = Svg(210, 210)
    s.add(rect(8, 14, 194, 190, 30, fill="#000000", fill_opacity=0.2))
    s.add(rect(8, 8, 194, 190, 30, **ol(s.lin([(0, "#ffffff"), (1, "#e6ecf5")]) if not active else s.shade("#fff3a0"), 5)))
    s.add(rect(22, 22, 166, 162, 22, fill="none", stroke="#c5d0de" if not active else "#ffc21a", stroke_width=4))
    return s


def slot_ghost():
    s = Svg(210, 210)
    s.add(rect(10, 10, 190, 190, 30, fill="#ffffff", fill_opacity=0.25))
    for i in range(16):
        # dashed border made of short bars (no stroke-dasharray in nanosvg)
        t = i / 16
        per = 4 * 170
        d = t * per
        if d < 170:
            x, y, w, h = 20 + d, 8, 12, 6
        elif d < 340:
            x, y, w, h = 196, 20 + d - 170, 6, 12
        elif d < 510:
            x, y, w, h = 190 - (d - 340), 196, 12, 6
        else:
            x, y, w, h = 8, 190 - (d - 510), 6, 12
        s.add(rect(x, y, w, h, 3, fill="#ffffff"))
    return s


def part_list_bg():
    s = Svg(1000, 260)
    s.add(rect(6, 16, 988, 238, 40, fill="#000000", fill_opacity=0.2))
    s.add(rect(6, 6, 988, 238, 40, **ol(s.shade("#2f8fe8"), 6)))
    s.add(rect(26, 26, 948, 198, 28, fill="#1c5fb0", fill_opacity=0.6))
    for x in range(40, 980, 60):
        s.add(circle(x, 236, 4, fill="#ffffff", fill_opacity=0.3))
    return s


def hand():
    s = Svg(110, 130)
    s.add(path("M40,16 C40,8 54,8 54,16 V58 C54,52 68,52 68,58 V64 C68,58 82,58 82,64 V72 C82,66 96,66 96,72 "
               "V96 C96,114 84,124 66,124 H56 C42,124 34,116 26,104 L12,82 C8,74 18,68 24,74 L40,90 Z",
               **ol(s.lin([(0, "#ffffff"), (1, "#ffe3c4")]), 5)))
    s.add(path("M44,20 V54", stroke="#ffffff", stroke_width=4, stroke_linecap="round", fill="none"))
    s.add(rect(48, 110, 40, 10, 5, fill="#ffcf9e"))
    return s


def icon_energy():
    s = Svg(110, 110)
    s.add(circle(55, 58, 48, fill=dark(BLUE, 0.4)))
    s.add(circle(55, 54, 48, **ol(s.shade(BLUE), 5)))
    s.embed(C.gem(), transform="translate(17,16) scale(0.95)")
    return s


def icon_star(on=True):
    s = Svg(100, 100)
    s.add(poly(star_points(50, 54, 46, 22), **ol(s.shade("#ffd21f") if on else "#8a8698", 5)))
    if on:
        s.add(poly(star_points(40, 40, 10, 3, 4), fill="#ffffff"))
    return s


def icon_lock():
    s = Svg(90, 100)
    s.add(path("M24,46 V32 C24,8 66,8 66,32 V46", fill="none", stroke=OUTLINE, stroke_width=18))
    s.add(path("M24,46 V32 C24,8 66,8 66,32 V46", fill="none", stroke="#b8c0cc", stroke_width=8))
    s.add(rect(10, 44, 70, 50, 12, **ol(s.shade(YELLOW), 5)))
    s.add(circle(45, 66, 7, fill=OUTLINE), rect(42, 66, 6, 16, 3, fill=OUTLINE))
    return s


def icon_music():
    s = Svg(100, 100)
    s.add(path("M36,74 V24 L80,14 V64", fill="none", stroke=OUTLINE, stroke_width=14, stroke_linejoin="round"))
    s.add(path("M36,74 V24 L80,14 V64", fill="none", stroke="#ffffff", stroke_width=6, stroke_linejoin="round"))
    s.add(ellipse(26, 76, 14, 11, **ol(PURPLE, 4.5)), ellipse(70, 66, 14, 11, **ol(PURPLE, 4.5)))
    return s


def icon_battery():
    s = Svg(120, 64)
    s.add(rect(6, 8, 96, 48, 10, **ol("#ffffff", 5)), rect(102, 22, 12, 20, 4, **ol("#ffffff", 4)))
    s.add(rect(16, 18, 60, 28, 5, fill=GREEN))
    return s


def loading_wheel():
    s = Svg(120, 120)
    s.add(P.wheel_items(s, 60, 60, 50, P.WHEEL_STYLES[0]))
    return s


def level_thumb(theme):
    import levels as L
    s = Svg(360, 240)
    t = L.THEMES[theme]
    s.add(rect(0, 0, 360, 240, 24, fill=s.lin([(0, t["sky"][0]), (1, t["sky"][1])])))
    s.add(circle(290, 56, 26, fill=t["sun"]))
    s.add(path("M0,150 C60,100 120,120 180,140 C240,110 300,96 360,130 V240 H0 Z", fill=t["hill"]))
    s.add(path("M0,180 C90,168 200,176 360,170 V240 H0 Z", fill=t["top"]))
    s.add(path("M0,196 C90,188 200,194 360,190 V240 H0 Z", fill=t["dirt"]))
    s.add(g(L.tree_items(s, theme), transform="translate(40,110) scale(0.55)"))
    s.add(g(P.body_items(s, [0, 3, 6, 2][list(L.THEMES).index(theme)]), transform="translate(150,118) scale(0.42)"))
    for (x, y) in (P.WHEEL_REAR, P.WHEEL_FRONT):
        s.add(g(P.wheel_items(s, 0, 0, 42, P.WHEEL_STYLES[0]), transform=f"translate({150 + x * 0.42},{118 + y * 0.42}) scale(0.42)"))
    s.add(rect(3, 3, 354, 234, 22, fill="none", stroke=OUTLINE, stroke_width=6))
    return s


def turn_device():
    """Shown on a phone held upright: the phone turning to lie on its side, with the digger on its screen."""
    s = Svg(480, 400)

    def phone(w, h, screen, alpha=None):
        it = [rect(-w / 2, -h / 2, w, h, 26, **ol("#3a4256", 7)),
              rect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, 12, fill=screen)]
        return it if alpha is None else [g(it, opacity=alpha)]

    # the upright phone, faded, about to turn
    s.add(g(phone(130, 220, "#cfe9ff", 0.45), transform="translate(120,170) rotate(-12)"))
    # the turning arrow
    s.add(path("M150,48 C250,10 360,50 392,140", fill="none", stroke=OUTLINE, stroke_width=26,
               stroke_linecap="round"))
    s.add(path("M150,48 C250,10 360,50 392,140", fill="none", stroke=YELLOW, stroke_width=14,
               stroke_linecap="round"))
    s.add(poly([(360, 132), (420, 124), (398, 184)], **ol(YELLOW, 6)))
    # the phone on its side, with a little digger on a sunny screen
    scr = s.lin([(0, "#7fd0ff"), (1, "#c8f0ff")])
    s.add(g(phone(250, 150, scr) + [
        rect(-111, 22, 222, 39, 8, fill="#6cc94f"),
        g(P.body_items(s, 0), transform="translate(-70,-40) scale(0.3)"),
    ] + [g(P.wheel_items(s, 0, 0, 42, P.WHEEL_STYLES[0]), transform=f"translate({-70 + x * 0.3},{-40 + y * 0.3}) scale(0.3)")
         for (x, y) in (P.WHEEL_REAR, P.WHEEL_FRONT)], transform="translate(300,280)"))
    return s


def ui_common():
    a = Atlas("UICommon")
    a.put("Btn_Start", start_btn())
    for name, col, kind in (("Btn_Back", ORANGE, "back"), ("Btn_Close", RED, "close"), ("Btn_Setting", BLUE, "gear"),
                            ("Btn_Help", PURPLE, "help"), ("Btn_Left", YELLOW, "left"), ("Btn_Right", YELLOW, "right"),
                            ("Btn_Up", GREEN, "up"), ("Btn_Down", GREEN, "down"), ("Btn_Enter", GREEN, "check"),
                            ("Btn_Cancel", RED, "close"), ("Btn_Play", GREEN, "play"), ("Btn_Sound", BLUE, "sound"),
                            ("Btn_Mute", "#a7a2b5", "mute"), ("Btn_Pause", ORANGE, "pause"), ("Btn_Home", BLUE, "home"),
                            ("Btn_Replay", GREEN, "replay")):
        a.put(name, btn_glyph(col, kind))
    a.put("Btn_Wide_Green", wide_btn(GREEN))
    a.put("Btn_Wide_Red", wide_btn(RED))
    a.put("Btn_Wide_Blue", wide_btn(BLUE))
    a.put("Btn_Level", level_btn())
    a.put("Btn_LevelLocked", level_btn(True))
    a.put("Slider_Track", bar(420, 44))
    a.put("Slider_Fill", bar(420, 44, fill=True, col=ORANGE))
    a.put("Slider_Handle", slider_handle())
    a.put("Toggle_On", toggle(True))
    a.put("Toggle_Off", toggle(False))
    a.put("Check_On", checkbox(True))
    a.put("Check_Off", checkbox(False))
    a.put("Panel_Frame", panel(960, 640))
    a.put("Panel_Small", panel(640, 420, BLUE))
    a.put("Panel_Plain", panel(640, 420, GREEN, header=False))
    a.put("Panel_Title", title_ribbon())
    a.put("NoticeBar", notice_bar())
    a.put("LoadingBar_Bg", bar(960, 64))
    a.put("LoadingBar_Fill", bar(960, 64, fill=True, striped=True, col=YELLOW))
    a.put("EnergyBar_Bg", bar(560, 70))
    a.put("EnergyBar_Fill", bar(560, 70, fill=True, striped=True, col="#38e0c8"))
    a.put("EnergyBar_Full", energy_full())
    a.put("Icon_Energy", icon_energy())
    a.put("Icon_Star", icon_star())
    a.put("Icon_StarEmpty", icon_star(False))
    a.put("Icon_Lock", icon_lock())
    a.put("Icon_Music", icon_music())
    a.put("Icon_Battery", icon_battery())
    a.put("Icon_Gem", C.gem(100))
    a.put("Icon_Box", C.box(100))
    a.put("Icon_Hand", hand(), (0.4, 0.9))
    a.put("Loading_Wheel", loading_wheel())
    a.put("Slot_Frame", slot_frame())
    a.put("Slot_FrameActive", slot_frame(True))
    a.put("Slot_Ghost", slot_ghost())
    a.put("PartList_Bg", part_list_bg())
    a.put("TurnDevice", turn_device())
    a.put("BlackView", solid("#000000"))
    a.put("Mask", solid("#000000", 0.6))
    a.put("WhiteSquare", solid("#ffffff"))
    for i, theme in enumerate(("Grass", "Quarry", "Snow", "Desert")):
        a.put(f"LevelThumb_{i + 1}", level_thumb(theme))
    return a
