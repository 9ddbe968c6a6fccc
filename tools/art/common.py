"""In-level pictures of the CommonAtlas besides the vehicle parts:
energy targets, holes, gems, pickups, box, transport truck, firework, guard, flag."""

import math
import random

import parts as P
from svg import (OUTLINE, SW, Svg, bolt, circle, dark, ellipse, g, light, line, ol, path, poly, polyline,
                 rect, reg_points, rrect_path, shine, smooth_path, star_points)

GEM = "#38e0c8"
GEM2 = "#2a9df4"
DIRT = "#a8693a"
ROCK = "#8c8fa3"
WOOD = "#d99a4e"


def crystal(s, cx, by, w, h, col, tilt=0):
    """One upright crystal with two facets, base centre (cx, by)."""
    t = tilt
    top = (cx + t, by - h)
    pts = [(cx - w / 2, by), (cx - w / 2 + t * 0.3, by - h * 0.7), top, (cx + w / 2 + t * 0.3, by - h * 0.7),
           (cx + w / 2, by)]
    it = [poly(pts, **ol(s.lin([(0, light(col, 0.5)), (1, col)]), 4))]
    it.append(poly([(cx + t * 0.2, by), (cx + t * 0.3 - w * 0.05, by - h * 0.7), top,
                    (cx + w / 2 + t * 0.3, by - h * 0.7), (cx + w / 2, by)], fill=dark(col, 0.18), fill_opacity=0.6))
    it.append(line(cx - w * 0.25, by - h * 0.15, cx - w * 0.2 + t * 0.3, by - h * 0.62, stroke="#ffffff",
                   stroke_width=w * 0.12, stroke_linecap="round", stroke_opacity=0.8))
    return it


def floor_energy():
    s = Svg(170, 120)
    s.add(ellipse(85, 100, 80, 18, fill="#000000", fill_opacity=0.18))
    s.add(path("M6,104 C14,70 44,58 85,58 C126,58 156,70 164,104 Z", **ol(s.shade(DIRT))))
    for x, y, r in ((40, 84, 6), (120, 88, 5), (98, 74, 4), (62, 96, 4), (140, 98, 4)):
        s.add(circle(x, y, r, fill=dark(DIRT, 0.25)))
    s.add(crystal(s, 66, 78, 26, 56, GEM, -6), crystal(s, 104, 80, 22, 44, GEM2, 5), crystal(s, 86, 76, 30, 70, GEM, 0))
    s.add(path("M24,76 C40,64 60,60 80,60", fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.35,
               stroke_linecap="round"))
    return s


def floor_hole():
    s = Svg(170, 80)
    s.add(ellipse(85, 44, 78, 30, **ol(dark(DIRT, 0.2))))
    s.add(ellipse(85, 48, 62, 22, fill="#3b2414"))
    s.add(ellipse(85, 54, 44, 12, fill="#22140b"))
    for x, y, r in ((14, 30, 7), (156, 34, 8), (40, 16, 6), (128, 14, 5)):
        s.add(circle(x, y, r, **ol(DIRT, 3)))
    return s


def rock_blob(s, cx, cy, r, col, seed, n=9):
    rnd = random.Random(seed)
    pts = [(cx + r * (0.8 + 0.25 * rnd.random()) * math.cos(2 * math.pi * i / n),
            cy + r * (0.8 + 0.25 * rnd.random()) * math.sin(2 * math.pi * i / n) * 0.9) for i in range(n)]
    return [path(smooth_path(pts), **ol(s.shade(col))),
            path(f"M{cx - r * 0.55:.1f},{cy - r * 0.2:.1f} C{cx - r * 0.45:.1f},{cy - r * 0.55:.1f} "
                 f"{cx - r * 0.1:.1f},{cy - r * 0.7:.1f} {cx + r * 0.25:.1f},{cy - r * 0.68:.1f}",
                 fill="none", stroke="#ffffff", stroke_width=max(3, r * 0.08), stroke_opacity=0.45,
                 stroke_linecap="round")]


def cliff_energy():
    s = Svg(150, 170)
    s.add(rock_blob(s, 75, 88, 66, ROCK, 3))
    for x, y in ((40, 60), (110, 120), (48, 130)):
        s.add(path(f"M{x},{y} l12,-6 l8,8", fill="none", stroke=dark(ROCK, 0.3), stroke_width=3,
                   stroke_linecap="round"))
    s.add(g(crystal(s, 0, 0, 28, 60, "#b36cf0", 0), transform="translate(70,112) rotate(-25)"))
    s.add(g(crystal(s, 0, 0, 24, 46, GEM, 0), transform="translate(92,104) rotate(20)"))
    s.add(g(crystal(s, 0, 0, 20, 36, GEM2, 0), transform="translate(58,100) rotate(-70)"))
    return s


def cliff_hole():
    s = Svg(150, 170)
    s.add(path(smooth_path([(30, 40), (110, 28), (130, 90), (112, 146), (40, 150), (20, 96)]),
               **ol(dark(ROCK, 0.3))))
    s.add(path(smooth_path([(44, 56), (104, 46), (116, 92), (100, 132), (50, 136), (36, 96)]), fill="#2a2530"))
    s.add(ellipse(76, 100, 28, 22, fill="#1a1620"))
    return s


def gem(size=80):
    s = Svg(size, size, 80, 80)
    s.add(circle(40, 40, 36, fill=s.rad([(0, "#ffffff", 0.7), (0.5, GEM, 0.35), (1, GEM, 0)])))
    outer = [(22, 16), (58, 16), (72, 32), (40, 72), (8, 32)]
    s.add(poly(outer, **ol(GEM, 4)))
    s.add(poly([(22, 16), (32, 32), (8, 32)], fill=light(GEM, 0.45)))
    s.add(poly([(32, 32), (48, 32), (40, 72)], fill=dark(GEM, 0.05)))
    s.add(poly([(48, 32), (72, 32), (40, 72)], fill=dark(GEM, 0.25)))
    s.add(poly([(22, 16), (58, 16), (48, 32), (32, 32)], fill=light(GEM, 0.6)))
    s.add(poly([(58, 16), (72, 32), (48, 32)], fill=light(GEM, 0.2)))
    s.add(poly(outer, fill="none", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
    s.add(poly(star_points(26, 24, 8, 2, 4), fill="#ffffff"))
    return s


def sparkle(col="#fff6a8", size=32):
    s = Svg(size, size, 32, 32)
    s.add(circle(16, 16, 14, fill=s.rad([(0, col, 0.8), (1, col, 0)])))
    s.add(poly(star_points(16, 16, 15, 3, 4), fill=col))
    s.add(circle(16, 16, 3, fill="#ffffff"))
    return s


def energy_pickup():
    s = Svg(90, 90)
    s.add(circle(45, 45, 43, fill=s.rad([(0, "#fff7a0", 0.9), (0.6, "#ffd21f", 0.4), (1, "#ffd21f", 0)])))
    s.add(circle(45, 45, 28, **ol(s.rad([(0, "#fff3a0"), (0.7, "#ffc21a"), (1, "#ff9a1a")], cx=0.4, cy=0.35), 4)))
    s.add(poly([(50, 24), (34, 49), (44, 49), (38, 68), (57, 40), (47, 40), (53, 24)], **ol("#ffffff", 3)))
    s.add(path("M27,38 C29,30 35,24 42,22", fill="none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.7,
               stroke_linecap="round"))
    return s


def energy_spinner():
    s = Svg(110, 110)
    for i in range(8):
        a = 360 / 8 * i
        s.add(g([rect(49, 4, 12, 22, 6, **ol("#ffe14a" if i % 2 == 0 else "#ff9a1a", 3))],
                transform=f"rotate({a} 55 55)"))
    s.add(circle(55, 55, 36, fill="none", stroke="#ffe14a", stroke_width=4, stroke_opacity=0.6,
                 stroke_dasharray=None))
    return s


def light_tip():
    s = Svg(100, 120)
    s.add(ellipse(50, 104, 40, 12, fill="#fff6a0", fill_opacity=0.5))
    s.add(ellipse(50, 104, 24, 7, fill="#ffffff", fill_opacity=0.7))
    s.add(poly([(34, 10), (66, 10), (66, 50), (84, 50), (50, 88), (16, 50), (34, 50)], **ol("#ffd21f", 5)))
    s.add(poly([(40, 16), (50, 16), (50, 56), (32, 56)], fill="#ffffff", fill_opacity=0.5))
    return s


def box(size=80):
    s = Svg(size, size, 80, 80)
    s.add(rect(6, 6, 68, 68, 6, **ol(s.shade(WOOD))))
    for y in (24, 40, 56):
        s.add(line(12, y, 68, y, stroke=dark(WOOD, 0.25), stroke_width=2.5))
    s.add(poly([(14, 20), (20, 14), (66, 60), (60, 66)], **ol(dark(WOOD, 0.05), 3)))
    s.add(rect(6, 6, 68, 12, 5, **ol(light(WOOD, 0.1), 3.5)))
    s.add(rect(6, 62, 68, 12, 5, **ol(dark(WOOD, 0.08), 3.5)))
    for x, y in ((13, 12), (67, 12), (13, 68), (67, 68)):
        s.add(bolt(x, y, 3))
    s.add(shine(12, 8, 30, 4, op=0.6))
    return s


TRUCK_W, TRUCK_H = 560, 250
TRUCK_WHEELS = [(92, 206), (196, 206), (456, 206)]  # left, middle, right


def transport():
    s = Svg(TRUCK_W, TRUCK_H)
    c = "#2f8fe8"
    # flat bed with side rails
    s.add(rect(24, 146, 372, 30, 8, **ol(s.shade("#ffc21a"))))
    for x in range(44, 396, 44):
        s.add(rect(x, 112, 8, 36, 3, **ol(P.STEEL, 3)))
    s.add(rect(24, 106, 372, 12, 6, **ol(P.STEEL, 3.5)))
    s.add(rect(16, 100, 14, 76, 6, **ol(dark("#ffc21a", 0.1), 4)))
    # chassis
    s.add(rect(20, 170, 520, 26, 10, **ol(s.shade("#4a4656"))))
    # cab
    s.add(path("M392,176 V66 C392,48 404,40 420,40 H478 C494,40 502,48 508,60 L540,120 V176 Z "
               "M410,110 V62 C410,58 413,56 417,56 H474 C480,56 483,58 486,62 L510,110 Z",
               fill_rule="evenodd", **ol(s.shade(c))))
    s.add(path("M410,110 V62 C410,58 413,56 417,56 H474 C480,56 483,58 486,62 L510,110 Z",
               **ol(P.GLASS, 4, fill_opacity=0.45)))
    s.add(poly([(428, 58), (442, 58), (420, 106), (414, 106), (414, 84)], fill="#ffffff", fill_opacity=0.5))
    s.add(rect(398, 124, 140, 10, 5, fill="#ffc21a", stroke=OUTLINE, stroke_width=3))
    s.add(rect(528, 140, 18, 18, 6, **ol("#fff6b0", 3.5)))
    s.add(rect(416, 30, 60, 12, 6, **ol("#ff5a36", 3.5)))
    s.add(shine(404, 48, 10, 50, 5, op=0.4))
    for (x, y) in TRUCK_WHEELS:
        s.add(path(f"M{x - 52},{y - 8} A52,52 0 0 1 {x + 52},{y - 8} Z", fill="#3a3342", stroke=OUTLINE,
                   stroke_width=SW))
    # exhaust stack
    s.add(rect(378, 28, 12, 84, 5, **ol(P.STEEL, 4)))
    return s


def transport_wheel():
    return P.wheel(("#ffc21a", "#2f8fe8", "bolts", "knobs"), 100)


FW_COLS = ["#ff4d8d", "#ffd21f", "#3fb6ff", "#7ef06a", "#b36cf0"]


def firework(frame):
    s = Svg(260, 260)
    cx = cy = 130
    if frame == 0:
        s.add(circle(cx, cy, 22, fill=s.rad([(0, "#ffffff"), (0.4, "#fff6a0"), (1, "#ffd21f", 0)])))
        s.add(poly(star_points(cx, cy, 26, 6, 4), fill="#ffffff"))
        return s
    rad = [0, 60, 100, 120][frame]
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n
        col = FW_COLS[i % len(FW_COLS)]
        x0, y0 = cx + rad * 0.35 * math.cos(a), cy + rad * 0.35 * math.sin(a)
        x1, y1 = cx + rad * math.cos(a), cy + rad * math.sin(a)
        op = 1.0 if frame < 3 else 0.6
        if frame < 3:
            s.add(line(x0, y0, x1, y1, stroke=col, stroke_width=7 if frame == 1 else 5, stroke_linecap="round",
                       stroke_opacity=op))
        s.add(circle(x1, y1, 7 if frame < 3 else 5, fill=col, fill_opacity=op))
        if frame >= 2:
            a2 = a + math.pi / n
            s.add(poly(star_points(cx + rad * 0.7 * math.cos(a2), cy + rad * 0.7 * math.sin(a2), 7, 2.5, 4),
                       fill="#ffffff", fill_opacity=op))
    if frame == 1:
        s.add(circle(cx, cy, 30, fill=s.rad([(0, "#ffffff"), (1, "#fff6a0", 0)])))
    return s


GUARD_W, GUARD_H = 120, 170


def guard(frame):
    """A friendly safety marshal with a stop paddle; frames 0-3 walk, 'stand' stands."""
    s = Svg(GUARD_W, GUARD_H)
    s.add(ellipse(60, 162, 36, 6, fill="#000000", fill_opacity=0.2))
    swing = {0: 14, 1: 5, 2: -14, 3: -5, "stand": 0}[frame]
    bob = 0 if frame in (1, 3) else 2
    # legs
    for sign, col in ((1, "#2c3e75"), (-1, "#34497f")):
        hx = 60 + sign * 6
        fx = 60 + sign * swing
        s.add(line(hx, 116 + bob, fx, 152, stroke=OUTLINE, stroke_width=18, stroke_linecap="round"))
        s.add(line(hx, 116 + bob, fx, 152, stroke=col, stroke_width=10, stroke_linecap="round"))
        s.add(ellipse(fx + 5, 156, 12, 6, **ol("#5a3a22", 3.5)))
    y = bob
    # body with vest
    s.add(path(f"M34,{120 + y} C32,{86 + y} 42,{74 + y} 60,{74 + y} C78,{74 + y} 88,{86 + y} 86,{120 + y} Z",
               **ol(s.shade("#4cc04a"), 4.5)))
    s.add(path(f"M44,{120 + y} V{82 + y} L60,{96 + y} L76,{82 + y} V{120 + y} Z", **ol("#ff7a1a", 3)))
    s.add(rect(44, 104 + y, 32, 5, fill="#fff36b"))
    # arm holding the stop paddle
    s.add(line(82, 90 + y, 98, 70 + y, stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
          line(82, 90 + y, 98, 70 + y, stroke="#4cc04a", stroke_width=8, stroke_linecap="round"))
    s.add(rect(98, 30 + y, 5, 48, 2, **ol("#8a8698", 2.5)))
    s.add(poly(reg_points(100, 30 + y, 16, 8, -90 + 22.5), **ol("#e8413a", 4)))
    s.add(rect(91, 27 + y, 18, 6, 3, fill="#ffffff"))
    s.add(circle(98, 72 + y, 6, **ol(P.SKIN, 3)))
    # other arm swinging
    s.add(line(38, 90 + y, 30 + swing * 0.5, 112 + y, stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
          line(38, 90 + y, 30 + swing * 0.5, 112 + y, stroke="#4cc04a", stroke_width=8, stroke_linecap="round"))
    s.add(circle(30 + swing * 0.5, 114 + y, 6, **ol(P.SKIN, 3)))
    # head and cap
    s.add(circle(60, 52 + y, 22, **ol(P.SKIN, 4.5)))
    for ex in (52, 68):
        s.add(ellipse(ex + 2, 52 + y, 3.2, 4, fill=OUTLINE), circle(ex + 3, 50.5 + y, 1.2, fill="#ffffff"))
    s.add(path(f"M54,{62 + y} C58,{66 + y} 64,{66 + y} 68,{62 + y}", fill="none", stroke=OUTLINE, stroke_width=3,
               stroke_linecap="round"))
    s.add(path(f"M50,{62 + y} C54,{70 + y} 66,{72 + y} 74,{62 + y}", fill="none", stroke="#7a4a2a", stroke_width=0.01))
    s.add(circle(46, 58 + y, 3.5, fill="#ff8a8a", fill_opacity=0.6), circle(74, 58 + y, 3.5, fill="#ff8a8a", fill_opacity=0.6))
    s.add(path(f"M37,{44 + y} C38,{26 + y} 50,{22 + y} 60,{22 + y} C72,{22 + y} 82,{28 + y} 83,{44 + y} Z",
               **ol(s.shade("#2f8fe8"), 4)))
    s.add(path(f"M60,{40 + y} H92 C92,{46 + y} 86,{48 + y} 80,{48 + y} H60 Z", **ol(dark("#2f8fe8", 0.2), 3.5)))
    s.add(circle(60, 33 + y, 5, **ol("#ffd21f", 2.5)))
    return s


def finish_flag():
    s = Svg(140, 220)
    s.add(ellipse(30, 210, 26, 7, fill="#000000", fill_opacity=0.2))
    s.add(rect(22, 20, 12, 190, 5, **ol(s.shade("#d8dde6", False), 4)))
    s.add(circle(28, 18, 10, **ol("#ffd21f", 4)))
    flag = "M34,28 C70,16 96,44 132,30 V96 C96,110 70,82 34,94 Z"
    s.add(path(flag, **ol("#ffffff", 4)))
    # checker squares following the wave roughly
    for i in range(4):
        for j in range(3):
            if (i + j) % 2 == 0:
                x = 34 + i * 24.5
                wave = 8 * math.sin((x - 34) / 98 * math.pi * 1.2)
                y = 26 + j * 22 - wave + 2
                s.add(rect(x + 1, y + 2, 23, 21, fill="#2b2235"))
    s.add(path(flag, fill="none", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    return s


def water_splash():
    s = Svg(200, 120)
    for i, (x, h, w) in enumerate(((40, 60, 18), (70, 90, 22), (100, 104, 24), (130, 86, 22), (160, 56, 18))):
        s.add(path(f"M{x - w},{112} C{x - w * 0.6},{112 - h * 0.6} {x - 4},{112 - h} {x},{112 - h} "
                   f"C{x + 4},{112 - h} {x + w * 0.6},{112 - h * 0.6} {x + w},{112} Z",
                   **ol(s.lin([(0, "#ffffff"), (1, "#6fd0ff")]), 4)))
    for x, y, r in ((24, 30, 6), (180, 36, 7), (60, 16, 5), (146, 12, 6)):
        s.add(circle(x, y, r, **ol("#bfeaff", 3)))
    return s


def confetti(i):
    s = Svg(24, 24)
    col = FW_COLS[i % len(FW_COLS)]
    if i % 2 == 0:
        s.add(rect(4, 8, 16, 8, 2, **ol(col, 2.5)))
    else:
        s.add(poly(star_points(12, 12, 10, 4.5), **ol(col, 2.5)))
    return s


def add_all(a):
    a.put("FloorEnergy", floor_energy(), (0.5, 0.2))
    a.put("Hole_Floor", floor_hole(), (0.5, 0.5))
    a.put("CliffEnergy", cliff_energy(), (0.5, 0.5))
    a.put("Hole_Cliff", cliff_hole(), (0.5, 0.5))
    a.put("Gem", gem(), (0.5, 0.5))
    a.put("GemSparkle", sparkle(), (0.5, 0.5))
    a.put("EnergyPickup", energy_pickup(), (0.5, 0.5))
    a.put("EnergySpinner", energy_spinner(), (0.5, 0.5))
    a.put("LightTip", light_tip(), (0.5, 0.1))
    a.put("Box", box(), (0.5, 0.5))
    a.put("Transport", transport(), (0.5, 0.5))
    a.put("TransportWheel", transport_wheel(), (0.5, 0.5))
    for f in range(4):
        a.put(f"Firework{f:02d}", firework(f), (0.5, 0.5))
    a.put("FireworkSpark", sparkle("#ff9ad8"), (0.5, 0.5))
    for f in range(4):
        a.put(f"Guard_Walk{f:02d}", guard(f), (0.5, 0.05))
    a.put("Guard_Stand", guard("stand"), (0.5, 0.05))
    a.put("FinishFlag", finish_flag(), (0.2, 0.05))
    a.put("WaterSplash", water_splash(), (0.5, 0.1))
    for i in range(4):
        a.put(f"Confetti{i:02d}", confetti(i), (0.5, 0.5))
