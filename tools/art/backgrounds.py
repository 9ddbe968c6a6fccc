"""UIBackgrounds atlas: full-screen 1920x1080 pictures of the screens."""

import math
import random

import common as C
import levels as L
import parts as P
from geom import stripes
from svg import (OUTLINE, Atlas, Svg, circle, dark, ellipse, g, light, line, ol, path, poly, rect, shine,
                 star_points)

W, H = 1920, 1080


def vehicle(s, idx, x, y, k, wheel=0):
    """A complete vehicle (body, hopper, driver, wheels) at (x, y) top-left with scale k."""
    it = [g(P.body_items(s, idx, with_hopper=True, with_driver=True), transform=f"translate({x},{y}) scale({k})")]
    for (wx, wy) in (P.WHEEL_REAR, P.WHEEL_FRONT):
        it.append(g(P.wheel_items(s, 0, 0, 46, P.WHEEL_STYLES[wheel]),
                    transform=f"translate({x + wx * k:.1f},{y + wy * k:.1f}) scale({k})"))
    # folded arm with bucket on the front
    ax, ay = x + P.ARM_POINT[0] * k, y + P.ARM_POINT[1] * k
    it.append(line(ax, ay, ax + 70 * k, ay - 60 * k, stroke=OUTLINE, stroke_width=34 * k, stroke_linecap="round"))
    it.append(line(ax, ay, ax + 70 * k, ay - 60 * k, stroke="#ffc21a", stroke_width=24 * k, stroke_linecap="round"))
    it.append(line(ax + 70 * k, ay - 60 * k, ax + 120 * k, ay + 10 * k, stroke=OUTLINE, stroke_width=28 * k,
                   stroke_linecap="round"))
    it.append(line(ax + 70 * k, ay - 60 * k, ax + 120 * k, ay + 10 * k, stroke="#ffc21a", stroke_width=18 * k,
                   stroke_linecap="round"))
    it.append(circle(ax + 70 * k, ay - 60 * k, 9 * k, **ol(P.STEEL, 4 * k)))
    bx, by = ax + 120 * k, ay + 10 * k
    bk = P.bucket(0)
    hx, hy = P.BUCKET_HINGE
    s.defs.extend(d.replace('id="g', 'id="vb') for d in bk.defs)
    it.append(g([b.replace("url(#g", "url(#vb") for b in bk.body],
                transform=f"translate({bx:.1f},{by:.1f}) rotate(70) scale({k * 0.8:.2f}) translate({-hx},{-hy})"))
    return it


def sky_and_hills(s, theme, ground_y=860):
    t = L.THEMES[theme]
    s.add(rect(0, 0, W, H, fill=s.lin([(0, t["sky"][0]), (1, t["sky"][1])])))
    s.add(circle(1620, 200, 240, fill=s.rad([(0, t["sun"], 0.7), (1, t["sun"], 0)])))
    s.add(circle(1620, 200, 100, **ol(t["sun"], 6)))
    for i, (x, y, k) in enumerate(((180, 120, 1.0), (760, 70, 0.8), (1180, 180, 0.7))):
        s.embed(L.cloud(i % 3), transform=f"translate({x},{y}) scale({k})")
    s.add(path(f"M0,{ground_y - 180} C300,{ground_y - 330} 560,{ground_y - 260} 800,{ground_y - 200} "
               f"C1040,{ground_y - 340} 1400,{ground_y - 320} 1920,{ground_y - 210} V{ground_y} H0 Z", fill=t["hill2"]))
    s.add(path(f"M0,{ground_y - 80} C400,{ground_y - 200} 700,{ground_y - 120} 1000,{ground_y - 100} "
               f"C1300,{ground_y - 180} 1600,{ground_y - 150} 1920,{ground_y - 90} V{ground_y} H0 Z", fill=t["hill"]))
    s.add(rect(0, ground_y, W, H - ground_y, fill=s.lin([(0, t["dirt"]), (1, dark(t["dirt"], 0.25))])))
    s.add(rect(0, ground_y - 24, W, 44, fill=t["top"]))
    s.add(line(0, ground_y - 24, W, ground_y - 24, stroke=OUTLINE, stroke_width=6))
    s.add(rect(0, ground_y - 18, W, 10, fill=light(t["top"], 0.35)))


def crane(s, x, y, h=520):
    it = []
    col = "#ffc21a"
    # lattice tower
    it.append(rect(x - 30, y - h, 60, h, 4, fill="none", stroke=OUTLINE, stroke_width=16))
    it.append(rect(x - 30, y - h, 60, h, 4, fill="none", stroke=col, stroke_width=8))
    for k in range(0, h, 60):
        it.append(line(x - 30, y - k, x + 30, y - k - 60, stroke=OUTLINE, stroke_width=10))
        it.append(line(x - 30, y - k, x + 30, y - k - 60, stroke=col, stroke_width=5))
    # jib
    it.append(rect(x - 200, y - h - 40, 640, 40, 8, **ol(s.shade(col), 6)))
    for k in range(-180, 430, 50):
        it.append(line(x + k, y - h - 34, x + k + 25, y - h - 6, stroke=dark(col, 0.35), stroke_width=5))
    it.append(rect(x - 220, y - h - 20, 90, 70, 8, **ol("#5a6270", 6)))
    it.append(rect(x - 40, y - h - 110, 80, 74, 12, **ol(s.shade("#2f8fe8"), 6)))
    it.append(rect(x - 24, y - h - 96, 48, 34, 6, **ol(P.GLASS, 4)))
    it.append(line(x + 380, y - h, x + 380, y - h + 220, stroke=OUTLINE, stroke_width=6))
    it.append(rect(x + 350, y - h + 220, 60, 50, 6, **ol("#d99a4e", 5)))
    return it


def cones(s, x, y, n=3, gap=70):
    it = []
    for i in range(n):
        cx = x + i * gap
        it.append(rect(cx - 34, y - 12, 68, 14, 5, **ol("#ff7a1a", 4)))
        it.append(poly([(cx - 22, y - 10), (cx - 8, y - 84), (cx + 8, y - 84), (cx + 22, y - 10)],
                       **ol(s.shade("#ff7a1a"), 5)))
        it.append(poly([(cx - 14, y - 46), (cx + 14, y - 46), (cx + 17, y - 30), (cx - 17, y - 30)], fill="#ffffff"))
    return it


def dirt_pile(s, x, y, w, h, col="#b07a45"):
    return [path(f"M{x - w / 2},{y} C{x - w / 3},{y - h} {x + w / 3},{y - h} {x + w / 2},{y} Z", **ol(s.shade(col), 6)),
            path(f"M{x - w / 4},{y - h * 0.55} C{x - w / 8},{y - h * 0.72} {x},{y - h * 0.76} {x + w / 10},{y - h * 0.74}",
                 fill="none", stroke="#ffffff", stroke_width=8, stroke_opacity=0.35, stroke_linecap="round")]


def fence(s, x0, x1, y):
    it = [rect(x0, y - 90, x1 - x0, 14, 5, **ol("#ffffff", 4)), rect(x0, y - 50, x1 - x0, 14, 5, **ol("#ffffff", 4))]
    for x in range(int(x0), int(x1) + 1, 80):
        it.append(rect(x - 7, y - 110, 14, 110, 5, **ol("#e8413a", 4)))
    return it


def bg_start():
    s = Svg(W, H)
    sky_and_hills(s, "Grass")
    s.add(crane(s, 1520, 836))
    s.add(dirt_pile(s, 300, 840, 420, 200), dirt_pile(s, 480, 840, 260, 120, "#9a6a3a"))
    s.add(fence(s, 700, 1180, 836))
    s.add(cones(s, 1250, 850))
    s.add(vehicle(s, 0, 740, 672, 0.75))
    for i in range(4):
        s.embed(C.box(), transform=f"translate({1660 + (i % 2) * 70},{780 - (i // 2) * 70}) scale(0.9)")
    return s


def bg_garage():
    s = Svg(W, H)
    wall = "#6c8fc7"
    s.add(rect(0, 0, W, H, fill=s.lin([(0, light(wall, 0.15)), (1, dark(wall, 0.2))])))
    # wall panels
    for x in range(0, W, 240):
        s.add(rect(x + 8, 40, 224, 660, 16, fill=light(wall, 0.08), stroke=dark(wall, 0.25), stroke_width=5))
    # big roll-up door in the middle
    s.add(rect(560, 110, 800, 600, 20, **ol("#d7dde8", 8)))
    for y in range(140, 700, 46):
        s.add(rect(580, y, 760, 30, 8, fill="#eef2f8", stroke="#aab4c3", stroke_width=3))
    s.add(rect(540, 80, 840, 50, 14, **ol(s.shade("#ffc21a"), 6)))
    for p in stripes(556, 90, 1364, 120, 26, 0.8):
        s.add(poly(p, fill="#2b2235"))
    # lamps
    for x in (300, 1620):
        s.add(line(x, 0, x, 80, stroke=OUTLINE, stroke_width=8))
        s.add(path(f"M{x - 70},150 C{x - 70},100 {x + 70},100 {x + 70},150 Z", **ol("#ffd21f", 6)))
        s.add(ellipse(x, 160, 180, 40, fill="#fff6b0", fill_opacity=0.25))
    # tool board on the left, tyre stack on the right
    s.add(rect(120, 250, 330, 300, 18, **ol("#c88a4e", 6)))
    for i in range(4):
        for j in range(4):
            s.add(circle(160 + i * 84, 290 + j * 72, 5, fill=dark("#c88a4e", 0.4)))
    s.add(g([rect(-10, -80, 20, 130, 8, **ol("#b8c0cc", 5)), circle(0, -86, 26, **ol("#b8c0cc", 5)),
             rect(-8, -118, 16, 36, 2, fill="#c88a4e")], transform="translate(220,400) rotate(-20)"))
    s.add(g([rect(-12, -70, 24, 100, 6, **ol("#e8413a", 5)), rect(-40, -96, 80, 34, 8, **ol("#8c96a8", 5))],
            transform="translate(350,430) rotate(15)"))
    # floor
    s.add(rect(0, 700, W, 380, fill=s.lin([(0, "#9aa3b5"), (1, "#6d768a")])))
    s.add(line(0, 700, W, 700, stroke=OUTLINE, stroke_width=8))
    for p in stripes(0, 940, W, 980, 40, 0.8):
        s.add(poly(p, fill="#ffd21f"))
    s.add(rect(0, 940, W, 40, fill="none", stroke=OUTLINE, stroke_width=5))
    s.add(ellipse(960, 840, 620, 70, fill="#000000", fill_opacity=0.15))
    s.add(ellipse(1660, 806, 110, 20, fill="#000000", fill_opacity=0.2))
    for k in range(3):
        s.add(g(P.wheel_items(s, 0, 0, 76, P.WHEEL_STYLES[k + 1]), transform=f"translate({1660},{716 - k * 152})"))
    return s


def bg_level_select():
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.lin([(0, "#6fd0ff"), (1, "#dff6ff")])))
    for i, (x, y, k) in enumerate(((100, 80, 1.0), (1500, 60, 0.9), (820, 140, 0.6))):
        s.embed(L.cloud(i), transform=f"translate({x},{y}) scale({k})")
    # four islands, one per level look
    spots = [(320, 700, "Grass"), (780, 560, "Quarry"), (1220, 720, "Snow"), (1640, 560, "Desert")]
    # dotted road joining them
    for a, b in zip(spots, spots[1:]):
        for k in range(1, 10):
            t = k / 10
            x = a[0] + (b[0] - a[0]) * t
            y = a[1] + (b[1] - a[1]) * t - math.sin(t * math.pi) * 80
            s.add(circle(x, y, 10, **ol("#ffffff", 4)))
    for x, y, theme in spots:
        t = L.THEMES[theme]
        s.add(ellipse(x, y + 60, 230, 60, fill="#000000", fill_opacity=0.15))
        s.add(path(f"M{x - 220},{y} C{x - 200},{y + 120} {x + 200},{y + 120} {x + 220},{y} Z", **ol(s.shade(t["dirt"]), 6)))
        s.add(ellipse(x, y, 222, 50, **ol(t["top"], 6)))
        s.add(g(L.tree_items(s, theme), transform=f"translate({x - 180},{y - 150}) scale(0.6)"))
    return s


def sunburst(s, cx, cy, c1, c2, n=20):
    s.add(rect(0, 0, W, H, fill=c1))
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        r = 2400
        s.add(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))],
                   fill=c2))
    s.add(circle(cx, cy, 700, fill=s.rad([(0, "#ffffff", 0.7), (1, "#ffffff", 0)])))


def bg_victory():
    s = Svg(W, H)
    sunburst(s, 960, 480, "#ffb43a", "#ffcf4a")
    rnd = random.Random(5)
    for i in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        col = C.FW_COLS[i % len(C.FW_COLS)]
        if i % 3 == 0:
            s.add(poly(star_points(x, y, 16, 7, 5, rnd.uniform(0, 70)), **ol(col, 3)))
        else:
            s.add(g([rect(-12, -6, 24, 12, 3, **ol(col, 3))], transform=f"translate({x:.0f},{y:.0f}) rotate({rnd.uniform(0, 180):.0f})"))
    s.add(rect(0, 900, W, 180, fill=s.lin([(0, "#5cc04a"), (1, "#2e8a30")])))
    s.add(line(0, 900, W, 900, stroke=OUTLINE, stroke_width=6))
    return s


def bg_defeat():
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.lin([(0, "#5d6f99"), (1, "#a9b6d3")])))
    rnd = random.Random(6)
    for i in range(90):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 900)
        s.add(line(x, y, x - 10, y + 34, stroke="#dfe8ff", stroke_width=5, stroke_linecap="round", stroke_opacity=0.6))
    for i, (x, y, k) in enumerate(((80, 60, 1.3), (1300, 30, 1.4), (700, 10, 1.0))):
        cl = L.cloud(i)
        s.embed(cl, transform=f"translate({x},{y}) scale({k})", opacity=0.85)
    s.add(rect(0, 900, W, 180, fill=s.lin([(0, "#7b8a6a"), (1, "#4e5a44")])))
    s.add(line(0, 900, W, 900, stroke=OUTLINE, stroke_width=6))
    for x, w in ((300, 260), (1500, 320), (900, 200)):
        s.add(ellipse(x, 960, w, 28, fill="#6fa0d8", fill_opacity=0.6))
    return s


def bg_loading():
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.lin([(0, "#2f7fd8"), (1, "#1c4f9c")])))
    for x in range(0, W + 1, 80):
        s.add(line(x, 0, x, H, stroke="#ffffff", stroke_width=2, stroke_opacity=0.15))
    for y in range(0, H + 1, 80):
        s.add(line(0, y, W, y, stroke="#ffffff", stroke_width=2, stroke_opacity=0.15))
    for y0 in (0, H - 70):
        s.add(rect(0, y0, W, 70, fill="#ffd21f"))
        for p in stripes(0, y0, W, y0 + 70, 60, 0.8):
            s.add(poly(p, fill="#2b2235"))
    # blueprint drawing of a vehicle outline
    s.add(g([g(P.body_items(s, 0), opacity=0.25)], transform="translate(610,300) scale(2)"))
    return s


def ui_backgrounds():
    a = Atlas("UIBackgrounds")
    a.put("Bg_Start", bg_start())
    a.put("Bg_Garage", bg_garage())
    a.put("Bg_LevelSelect", bg_level_select())
    a.put("Bg_Victory", bg_victory())
    a.put("Bg_Defeat", bg_defeat())
    a.put("Bg_Loading", bg_loading())
    return a
