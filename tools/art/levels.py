"""Levels atlas: terrain of four looks (Grass, Quarry, Snow, Desert) and the level mechanisms.
100 pixels are one world unit."""

import math
import random

import common as C
import parts as P
from geom import stripes
from svg import (OUTLINE, SW, Atlas, Svg, circle, dark, ellipse, g, light, line, mix, ol, path, poly, rect,
                 rrect_path, shine, smooth_path, star_points)

THEMES = {
    "Grass": dict(sky=("#5ec8ff", "#c9f1ff"), sun="#ffe066", hill="#7fd36b", hill2="#a8e58f", top="#5cc04a",
                  dirt="#b07a45", rock="#8c8fa3"),
    "Quarry": dict(sky=("#ffb36b", "#ffe7b8"), sun="#fff1a8", hill="#c98a5a", hill2="#e0ab7a", top="#d9a066",
                   dirt="#9a5f36", rock="#a08c7c"),
    "Snow": dict(sky=("#7aa8ff", "#e4f0ff"), sun="#ffffff", hill="#dbe8f7", hill2="#f2f7ff", top="#ffffff",
                 dirt="#7b8fb0", rock="#9aa6c0"),
    "Desert": dict(sky=("#46b4ff", "#fff0c2"), sun="#fff7a0", hill="#f2c46b", hill2="#f7d98f", top="#f5cd6e",
                   dirt="#d79b4e", rock="#c98d5a"),
}


def ground(theme, w=256, h=128):
    """Tileable strip: surface on top, soil below (left and right edges match)."""
    t = THEMES[theme]
    s = Svg(w, h)
    # The soil darkens just under the surface band and is the dirt tiles' own colour at the bottom edge, so
    # tilted tiles over the dirt columns show no step.
    s.add(rect(0, 26, w, h - 26, fill=s.lin([(0, dark(t["dirt"], 0.15)), (0.55, t["dirt"]), (1, t["dirt"])])))
    rnd = random.Random(len(theme) * 7)
    for i in range(7):
        x = 18 + i * 36 + rnd.uniform(-6, 6)
        y = 60 + rnd.uniform(0, 50)
        s.add(ellipse(x, y, rnd.uniform(6, 12), rnd.uniform(4, 7), fill=dark(t["dirt"], 0.25)))
        s.add(ellipse(x - 2, y - 2, 3, 2, fill=light(t["dirt"], 0.25)))
    # wavy surface band, period w/4 so the tile repeats
    top = t["top"]
    d = "M0,30 "
    n = 8
    for i in range(n):
        x0 = i * w / n
        d += f"Q{x0 + w / n / 2:.1f},{22 if i % 2 == 0 else 38} {x0 + w / n:.1f},30 "
    d += f"V{0} H0 Z"
    s.add(rect(0, 0, w, 30, fill=top))
    s.add(path(d.replace(f"V{0} H0 Z", f"V46 H0 Z").replace("M0,30 ", "M0,30 ", 1), fill=top))
    s.add(path(f"M0,46 " + " ".join(f"Q{i * w / n + w / n / 2:.1f},{54 if i % 2 == 0 else 40} {(i + 1) * w / n:.1f},46"
                                     for i in range(n)) + f" V30 H0 Z", fill=top))
    s.add(path(f"M0,46 " + " ".join(f"Q{i * w / n + w / n / 2:.1f},{54 if i % 2 == 0 else 40} {(i + 1) * w / n:.1f},46"
                                     for i in range(n)), fill="none", stroke=dark(top, 0.3), stroke_width=4))
    s.add(rect(0, 0, w, 8, fill=light(top, 0.35)))
    s.add(line(0, 2, w, 2, stroke=OUTLINE, stroke_width=5))
    if theme == "Grass":
        for i in range(6):
            x = 20 + i * 44
            s.add(path(f"M{x},8 l-6,-8 M{x},8 l0,-10 M{x},8 l6,-8", stroke=dark(top, 0.15), stroke_width=3,
                       stroke_linecap="round", fill="none"))
    elif theme == "Snow":
        for i in range(5):
            s.add(circle(30 + i * 50, 16, 3, fill="#cfe3ff"))
    return s


def dirt(theme, w=256, h=256):
    t = THEMES[theme]
    s = Svg(w, h)
    s.add(rect(0, 0, w, h, fill=t["dirt"]))
    rnd = random.Random(len(theme))
    for i in range(12):
        x, y = rnd.uniform(16, w - 16), rnd.uniform(16, h - 16)
        s.add(ellipse(x, y, rnd.uniform(6, 14), rnd.uniform(4, 8), fill=dark(t["dirt"], 0.22)))
        s.add(ellipse(x - 2, y - 2, 3, 2, fill=light(t["dirt"], 0.2)))
    return s


def cliff(theme, w=256, h=512):
    t = THEMES[theme]
    s = Svg(w, h)
    rock = t["rock"]
    s.add(rect(10, 10, w - 20, h - 10, 18, **ol(s.shade(rock, False))))
    rnd = random.Random(len(theme) + 3)
    y = 30
    while y < h - 40:
        x = rnd.uniform(20, 80)
        while x < w - 60:
            ww, hh = rnd.uniform(50, 90), rnd.uniform(40, 70)
            ww = min(ww, w - 30 - x)
            s.add(rect(x, y, ww, hh, 14, **ol(mix(rock, "#ffffff", rnd.uniform(0, 0.2)), 4)))
            s.add(rect(x + 8, y + 6, ww * 0.5, 6, 3, fill="#ffffff", fill_opacity=0.35))
            x += ww + rnd.uniform(6, 20)
        y += rnd.uniform(60, 90)
    if theme in ("Grass", "Snow"):
        s.add(rect(4, 0, w - 8, 26, 12, **ol(t["top"], 5)))
    return s


def sky(theme):
    t = THEMES[theme]
    s = Svg(1920, 1080)
    s.add(rect(0, 0, 1920, 1080, fill=s.lin([(0, t["sky"][0]), (1, t["sky"][1])])))
    s.add(circle(1560, 220, 200, fill=s.rad([(0, t["sun"], 0.6), (1, t["sun"], 0)])))
    s.add(circle(1560, 220, 90, fill=t["sun"]))
    if theme == "Snow":
        rnd = random.Random(9)
        for i in range(70):
            s.add(circle(rnd.uniform(0, 1920), rnd.uniform(0, 1080), rnd.uniform(3, 7), fill="#ffffff",
                         fill_opacity=0.7))
    return s


def hills(theme):
    t = THEMES[theme]
    s = Svg(1920, 420)
    rnd = random.Random(len(theme) * 11)
    pts = [(0, 420)]
    for i in range(9):
        pts.append((i * 240, 150 + rnd.uniform(-60, 60) if theme != "Quarry" else 120 + (i % 2) * 90))
    pts.append((1920, pts[1][1]))
    d = "M0,420 L0,{:.1f} ".format(pts[1][1]) + smooth_path(pts[1:], closed=False)[
        smooth_path(pts[1:], closed=False).index("C"):] + " L1920,420 Z"
    s.add(path(d, fill=t["hill2"]))
    pts2 = [(i * 320, 260 + rnd.uniform(-50, 40)) for i in range(7)]
    pts2[-1] = (1920, pts2[0][1])
    d2 = f"M0,420 L0,{pts2[0][1]:.1f} " + smooth_path(pts2, closed=False)[smooth_path(pts2, closed=False).index("C"):] \
        + " L1920,420 Z"
    s.add(path(d2, fill=t["hill"]))
    if theme == "Snow":
        for x, y in pts2[1:-1]:
            s.add(ellipse(x, y + 12, 60, 16, fill="#ffffff", fill_opacity=0.8))
    return s


def cloud(k):
    s = Svg(320, 170)
    puffs = [[(80, 110, 50), (140, 80, 64), (210, 96, 54), (250, 120, 40)],
             [(70, 110, 44), (130, 86, 56), (196, 104, 46)],
             [(60, 116, 38), (110, 92, 50), (170, 80, 58), (234, 104, 46), (270, 124, 30)]][k]
    s.add(rect(40, 110, 250, 44, 22, fill="#ffffff", stroke=OUTLINE, stroke_width=5))
    for x, y, r in puffs:
        s.add(circle(x, y, r, fill="#ffffff", stroke=OUTLINE, stroke_width=5))
    s.add(rect(44, 112, 242, 40, 20, fill="#ffffff"))
    for x, y, r in puffs:
        s.add(circle(x, y, r - 2.5, fill="#ffffff"))
    s.add(rect(50, 134, 230, 14, 7, fill="#dbeafc"))
    return s


def tree_items(s, theme):
    it = []
    if theme == "Grass":
        it.append(rect(88, 150, 26, 110, 8, **ol("#9a5f36")))
        for x, y, r in ((60, 130, 46), (140, 130, 46), (100, 80, 62)):
            it.append(circle(x, y, r, **ol(s.shade("#4cc04a"))))
        it.append(circle(84, 64, 16, fill="#ffffff", fill_opacity=0.35))
        for x, y in ((70, 120), (126, 100), (112, 140)):
            it.append(circle(x, y, 8, **ol("#ff5a5a", 3)))
    elif theme == "Snow":
        it.append(rect(90, 200, 22, 60, 6, **ol("#8a5a36")))
        for k, (y, w) in enumerate(((200, 90), (150, 72), (100, 54))):
            it.append(poly([(101 - w, y), (101, y - 80), (101 + w, y)], **ol(s.shade("#2e9e6a"))))
            it.append(path(f"M{101 - w * 0.55},{y - 36} L101,{y - 78} L{101 + w * 0.55},{y - 36} "
                           f"Q101,{y - 26} {101 - w * 0.55},{y - 36} Z", fill="#ffffff"))
    elif theme == "Desert":
        c = "#4caf5a"
        it.append(rect(84, 60, 36, 200, 18, **ol(s.shade(c, False))))
        it.append(path("M84,150 H58 C48,150 44,144 44,134 V96", fill="none", stroke=OUTLINE, stroke_width=34,
                       stroke_linecap="round"))
        it.append(path("M84,150 H58 C48,150 44,144 44,134 V96", fill="none", stroke=c, stroke_width=24,
                       stroke_linecap="round"))
        it.append(path("M120,120 H140 C150,120 154,114 154,104 V76", fill="none", stroke=OUTLINE, stroke_width=30,
                       stroke_linecap="round"))
        it.append(path("M120,120 H140 C150,120 154,114 154,104 V76", fill="none", stroke=c, stroke_width=20,
                       stroke_linecap="round"))
        it.append(rect(92, 70, 6, 160, 3, fill="#ffffff", fill_opacity=0.3))
        it.append(circle(102, 58, 12, **ol("#ff5aa8", 3.5)))
    else:  # Quarry: a crane-like pile of rocks with a warning sign
        it += C.rock_blob(s, 100, 200, 70, "#a08c7c", 5)
        it += C.rock_blob(s, 60, 226, 40, "#8c7a6c", 6)
        it += C.rock_blob(s, 150, 228, 38, "#b09a88", 7)
    return it


def tree(theme):
    s = Svg(200, 262)
    s.add(tree_items(s, theme))
    return s


def deco(theme, k):
    s = Svg(140, 110)
    if theme == "Grass":
        if k == 0:
            for i, (x, col) in enumerate(((30, "#ff5a5a"), (70, "#ffd21f"), (110, "#b36cf0"))):
                s.add(line(x, 104, x, 60, stroke="#2e8a30", stroke_width=5))
                for a in range(5):
                    ang = math.radians(a * 72)
                    s.add(circle(x + 11 * math.cos(ang), 52 + 11 * math.sin(ang), 9, **ol(col, 3)))
                s.add(circle(x, 52, 7, **ol("#fff3a0", 3)))
        else:
            for x, y, r in ((40, 80, 34), (90, 70, 42), (120, 86, 26)):
                s.add(circle(x, y, r, **ol(s.shade("#5cc04a"))))
            s.add(rect(6, 94, 128, 16, fill="#5cc04a"))
    elif theme == "Quarry":
        if k == 0:  # traffic cone
            s.add(rect(30, 92, 80, 14, 5, **ol("#ff7a1a", 4)))
            s.add(poly([(48, 94), (64, 14), (76, 14), (92, 94)], **ol(s.shade("#ff7a1a"), 5)))
            s.add(poly([(58, 46), (82, 46), (86, 64), (54, 64)], fill="#ffffff"))
        else:  # barrel
            s.add(rect(36, 20, 68, 86, 12, **ol(s.shade("#2f8fe8", False), 5)))
            s.add(rect(32, 40, 76, 8, 4, **ol("#1c5fb0", 3)), rect(32, 78, 76, 8, 4, **ol("#1c5fb0", 3)))
    elif theme == "Snow":
        if k == 0:  # snowman
            s.add(circle(70, 80, 28, **ol("#ffffff")), circle(70, 38, 20, **ol("#ffffff")))
            s.add(circle(63, 34, 3, fill=OUTLINE), circle(77, 34, 3, fill=OUTLINE))
            s.add(poly([(70, 40), (88, 44), (70, 46)], **ol("#ff8a1f", 2.5)))
            s.add(rect(50, 54, 40, 8, 4, **ol("#e8413a", 3)))
            s.add(rect(56, 8, 28, 14, 3, **ol("#2f8fe8", 3.5)))
        else:
            for x, y, r in ((40, 86, 30), (94, 80, 38)):
                s.add(ellipse(x, y, r * 1.3, r * 0.8, **ol("#f2f7ff")))
            s.add(rect(4, 96, 132, 14, fill="#f2f7ff"))
    else:
        if k == 0:  # desert flower bush
            s.add(ellipse(70, 90, 60, 22, **ol(s.shade("#8fbf4a"))))
            for x in (30, 60, 96, 116):
                s.add(circle(x, 74, 8, **ol("#ff5aa8", 3)))
        else:
            s.add(C.rock_blob(s, 70, 72, 44, "#c98d5a", 11))
    return s


# ---------------------------------------------------------------- mechanisms

WOOD = "#d99a4e"
METAL = "#8c96a8"


def plank(w, h, col=WOOD, bolts=True):
    s = Svg(w, h)
    s.add(rect(3, 3, w - 6, h - 6, min(12, h / 3), **ol(s.shade(col))))
    n = max(1, int(w // 100))
    for i in range(1, n):
        x = i * w / n
        s.add(line(x, 8, x, h - 8, stroke=dark(col, 0.3), stroke_width=3))
    s.add(shine(14, 8, w - 28, max(4, h * 0.12), op=0.4))
    if bolts:
        for i in range(n):
            x = (i + 0.5) * w / n
            s.add(P.bolt(x - 20, h / 2 + 2, 4), P.bolt(x + 20, h / 2 + 2, 4))
    return s


def slide_bridge():
    s = Svg(400, 70)
    s.add(rect(3, 3, 394, 64, 12, **ol(s.shade("#ffc21a"))))
    for p in stripes(14, 42, 386, 60, 18, 0.9):
        s.add(poly(p, fill="#2b2235"))
    s.add(rect(14, 42, 372, 18, fill="none", stroke=OUTLINE, stroke_width=3))
    s.add(shine(16, 9, 360, 7, op=0.5))
    for x in (30, 200, 370):
        s.add(P.bolt(x, 26, 5))
    return s


def seesaw_pivot():
    s = Svg(150, 130)
    s.add(poly([(75, 14), (140, 124), (10, 124)], **ol(s.shade("#e8413a"))))
    s.add(poly([(75, 40), (112, 108), (38, 108)], fill=dark("#e8413a", 0.2)))
    s.add(circle(75, 22, 14, **ol(P.STEEL, 4)), circle(75, 22, 5, fill=OUTLINE))
    return s


def fold_segment():
    s = Svg(220, 48)
    s.add(rect(3, 3, 214, 42, 10, **ol(s.shade("#2f8fe8"))))
    for x in range(30, 200, 40):
        s.add(rect(x, 14, 20, 20, 4, fill=dark("#2f8fe8", 0.25)))
    s.add(shine(12, 8, 190, 5, op=0.45))
    return s


def hinge():
    s = Svg(48, 48)
    s.add(circle(24, 24, 19, **ol(P.STEEL)), circle(24, 24, 7, fill=OUTLINE))
    s.add(circle(18, 18, 4, fill="#ffffff", fill_opacity=0.7))
    return s


def raft():
    """Logs seen end-on, lashed under a deck of boards."""
    s = Svg(420, 110)
    bark, wood = "#8a5a36", "#f0c98a"
    s.add(rect(6, 8, 408, 30, 10, **ol(s.shade("#d99a4e"))))
    for x in range(60, 400, 70):
        s.add(line(x, 12, x, 34, stroke=dark("#d99a4e", 0.3), stroke_width=3))
    s.add(shine(16, 12, 380, 5, op=0.45))
    for i in range(6):
        cx = 40 + i * 68
        s.add(circle(cx, 68, 36, **ol(bark)))
        s.add(circle(cx, 68, 27, fill=s.rad([(0, light(wood, 0.3)), (1, wood)])))
        s.add(circle(cx, 68, 17, fill="none", stroke=dark(wood, 0.25), stroke_width=3))
        s.add(circle(cx, 68, 7, fill="none", stroke=dark(wood, 0.25), stroke_width=3))
    for x in (74, 346):
        s.add(rect(x - 7, 30, 14, 46, 5, **ol("#e4c38a", 3.5)))
    return s


def water_surface(w=512, h=64):
    s = Svg(w, h)
    n = 4
    d = f"M0,{h} V24 " + " ".join(
        f"Q{i * w / n + w / n / 4:.1f},10 {i * w / n + w / n / 2:.1f},24 Q{i * w / n + w * 3 / n / 4:.1f},38 "
        f"{(i + 1) * w / n:.1f},24" for i in range(n)) + f" V{h} Z"
    s.add(path(d, fill=s.lin([(0, "#7fd8ff"), (1, "#3aa6e8")])))
    s.add(path("M0,24 " + " ".join(
        f"Q{i * w / n + w / n / 4:.1f},10 {i * w / n + w / n / 2:.1f},24 Q{i * w / n + w * 3 / n / 4:.1f},38 "
        f"{(i + 1) * w / n:.1f},24" for i in range(n)), fill="none", stroke="#ffffff", stroke_width=6,
        stroke_linecap="round"))
    for i in range(n):
        s.add(ellipse(i * w / n + 40, 44, 18, 4, fill="#ffffff", fill_opacity=0.5))
    return s


def water_body(w=512, h=256):
    s = Svg(w, h)
    s.add(rect(0, 0, w, h, fill=s.lin([(0, "#3aa6e8"), (1, "#1c5fb0")])))
    rnd = random.Random(4)
    for i in range(8):
        s.add(circle(rnd.uniform(20, w - 20), rnd.uniform(30, h - 20), rnd.uniform(4, 9), fill="#ffffff",
                     fill_opacity=0.25))
    return s


def pool(kind):
    s = Svg(420, 150)
    col = {"Mud": "#7a4a2a", "Lava": "#ff5a1f", "Slime": "#7ee04a"}[kind]
    glow = {"Mud": "#a8693a", "Lava": "#ffd21f", "Slime": "#d6ff8a"}[kind]
    s.add(path("M10,30 C10,20 20,16 30,16 H390 C400,16 410,20 410,30 V110 C410,132 390,142 360,142 H60 "
               "C30,142 10,132 10,110 Z", **ol(s.lin([(0, glow), (0.3, col), (1, dark(col, 0.3))]))))
    rnd = random.Random(len(kind))
    for i in range(6):
        x, y, r = rnd.uniform(50, 370), rnd.uniform(50, 120), rnd.uniform(8, 16)
        s.add(circle(x, y, r, fill=light(col, 0.3), stroke=dark(col, 0.3), stroke_width=3))
        s.add(circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill="#ffffff", fill_opacity=0.6))
    s.add(path("M30,30 C120,22 300,22 390,30", fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.5,
               stroke_linecap="round"))
    return s


def pool_mask(kind):
    """Shown over a pool when the vehicle sinks (the pool's "WaterMask")."""
    s = Svg(420, 200)
    col = {"Mud": "#7a4a2a", "Lava": "#ff5a1f", "Slime": "#7ee04a"}[kind]
    s.add(path("M10,80 C60,40 80,70 120,50 C160,20 190,60 230,40 C280,16 310,60 350,44 C380,34 400,50 410,70 "
               "V190 H10 Z", **ol(s.lin([(0, light(col, 0.3)), (1, dark(col, 0.3))]))))
    for x, y, r in ((70, 40, 14), (200, 20, 12), (330, 26, 16), (130, 24, 8)):
        s.add(circle(x, y, r, **ol(light(col, 0.2), 4)))
    return s


def bar_pole():
    s = Svg(90, 380)
    s.add(rect(14, 354, 62, 22, 8, **ol("#5a6270")))
    s.add(rect(28, 10, 34, 350, 14, **ol("#ffffff")))
    for y in range(30, 350, 60):
        s.add(rect(28, y, 34, 30, fill="#e8413a"))
    s.add(rect(28, 10, 34, 350, 14, fill="none", stroke=OUTLINE, stroke_width=SW))
    s.add(circle(45, 18, 16, **ol("#ffd21f", 4)))
    s.add(rect(36, 20, 6, 320, 3, fill="#ffffff", fill_opacity=0.4))
    return s


def bar_gate():
    s = Svg(420, 70)
    s.add(rect(4, 14, 412, 40, 20, **ol("#ffffff")))
    for x in range(24, 400, 72):
        s.add(poly([(x, 17), (x + 34, 17), (x + 20, 51), (x - 14, 51)], fill="#e8413a"))
    s.add(rect(4, 14, 412, 40, 20, fill="none", stroke=OUTLINE, stroke_width=SW))
    s.add(circle(30, 34, 16, **ol(P.STEEL, 4)))
    return s


def stone(k):
    s = Svg(160, 130)
    col = ["#9aa0b4", "#a08c7c", "#8c96a8"][k]
    s.add(ellipse(80, 118, 64, 9, fill="#000000", fill_opacity=0.2))
    s.add(C.rock_blob(s, 80, 70, 58 - k * 6, col, 20 + k))
    return s


def move_platform():
    s = Svg(320, 70)
    s.add(rect(4, 4, 312, 42, 12, **ol(s.shade(METAL))))
    for p in stripes(16, 46, 304, 64, 16, -0.9):
        s.add(poly(p, fill="#ffd21f"))
    s.add(rect(16, 46, 288, 18, 0, fill="none", stroke=OUTLINE, stroke_width=3))
    s.add(shine(16, 10, 288, 6, op=0.5))
    for x in (30, 160, 290):
        s.add(P.bolt(x, 28, 5))
    return s


def garage_sign():
    s = Svg(300, 280)
    for x in (60, 240):
        s.add(rect(x - 9, 150, 18, 126, 5, **ol("#8a5a36")))
    s.add(rect(10, 10, 280, 170, 26, **ol(s.shade("#2f8fe8"))))
    s.add(rect(28, 28, 244, 134, 18, **ol("#fff4dc", 4)))
    # a wrench crossed with a small car: "go to the garage"
    s.add(g(P.body_items(s, 0), transform="translate(62,54) scale(0.5)"))
    for (x, y) in (P.WHEEL_REAR, P.WHEEL_FRONT):
        s.add(g(P.wheel_items(s, 0, 0, 42, P.WHEEL_STYLES[0]), transform=f"translate({62 + x * 0.5},{54 + y * 0.5}) scale(0.5)"))
    s.add(g([rect(-8, -52, 16, 90, 7, **ol("#b8c0cc", 4)), circle(0, -56, 18, **ol("#b8c0cc", 4)),
             rect(-6, -80, 12, 26, 2, fill="#fff4dc")], transform="translate(236,96) rotate(35)"))
    s.add(shine(30, 16, 200, 7, op=0.45))
    return s


def push_button(kind):
    s = Svg(150, 90)
    col = {"Up": "#4cc04a", "Down": "#ff8a1f", "Go": "#e8413a"}[kind]
    s.add(rect(6, 58, 138, 28, 10, **ol("#5a6270")))
    s.add(path("M24,60 V46 C24,26 46,20 75,20 C104,20 126,26 126,46 V60 Z", **ol(s.shade(col))))
    s.add(ellipse(60, 32, 26, 6, fill="#ffffff", fill_opacity=0.45))
    if kind == "Up":
        s.add(poly([(75, 26), (96, 50), (54, 50)], **ol("#ffffff", 3.5)))
    elif kind == "Down":
        s.add(poly([(75, 54), (96, 30), (54, 30)], **ol("#ffffff", 3.5)))
    else:
        s.add(circle(75, 40, 10, **ol("#ffffff", 3.5)))
    return s


def pillar():
    s = Svg(90, 400)
    s.add(rect(10, 4, 70, 392, 12, **ol(s.shade("#9aa0b4", False))))
    for y in range(40, 390, 70):
        s.add(line(14, y, 76, y, stroke=dark("#9aa0b4", 0.3), stroke_width=4))
    s.add(rect(2, 0, 86, 24, 8, **ol("#ffc21a", 4)))
    return s


def ramp():
    s = Svg(300, 140)
    s.add(poly([(6, 134), (294, 134), (294, 10)], **ol(s.shade("#ffc21a"))))
    for p in stripes(120, 110, 294, 134, 18, 0.9):
        s.add(poly(p, fill="#2b2235"))
    return s


def start_gate():
    s = Svg(260, 320)
    for x in (24, 236):
        s.add(rect(x - 14, 60, 28, 256, 8, **ol(s.shade("#2f8fe8", False))))
    s.add(rect(6, 20, 248, 70, 20, **ol(s.shade("#ffc21a"))))
    for i in range(5):
        s.add(poly(star_points(46 + i * 42, 55, 15, 7), **ol("#ffffff", 3)))
    return s


def levels():
    a = Atlas("Levels")
    for theme in THEMES:
        a.put(f"Ground_{theme}", ground(theme), (0.5, 1.0))
        a.put(f"Dirt_{theme}", dirt(theme))
        a.put(f"Cliff_{theme}", cliff(theme), (0.5, 1.0))
        a.put(f"Sky_{theme}", sky(theme))
        a.put(f"Hills_{theme}", hills(theme), (0.5, 0.0))
        a.put(f"Tree_{theme}", tree(theme), (0.5, 0.0))
        a.put(f"Deco_{theme}_00", deco(theme, 0), (0.5, 0.0))
        a.put(f"Deco_{theme}_01", deco(theme, 1), (0.5, 0.0))
    for k in range(3):
        a.put(f"Cloud{k:02d}", cloud(k))
    a.put("Bridge_Slide", slide_bridge())
    a.put("Seesaw_Plank", plank(600, 48))
    a.put("Seesaw_Pivot", seesaw_pivot(), (0.5, 0.83))
    a.put("FoldBridge_Seg", fold_segment(), (0.0, 0.5))
    a.put("FoldBridge_Hinge", hinge())
    a.put("Raft", raft())
    a.put("Water_Surface", water_surface(), (0.5, 1.0))
    a.put("Water_Body", water_body(), (0.5, 1.0))
    for kind in ("Mud", "Lava", "Slime"):
        a.put(f"Pool_{kind}", pool(kind))
        a.put(f"Pool_{kind}_Mask", pool_mask(kind))
    a.put("Bar", bar_pole(), (0.5, 0.0))
    a.put("Bar_Gate", bar_gate())
    for k in range(3):
        a.put(f"Stone{k:02d}", stone(k), (0.5, 0.1))
    a.put("Platform_Move", move_platform())
    a.put("Sign_Garage", garage_sign(), (0.5, 0.0))
    for kind in ("Up", "Down", "Go"):
        a.put(f"Button_{kind}", push_button(kind), (0.5, 0.05))
    a.put("Pillar", pillar(), (0.5, 1.0))
    a.put("Ramp", ramp(), (0.5, 0.0))
    a.put("StartGate", start_gate(), (0.5, 0.0))
    a.put("Plank_Wood", plank(400, 44))
    return a
