"""Vehicle parts: bodies, wheels, arms, small arms, buckets, hoppers, driver.

Shared body geometry (body canvas 340x220, SVG pixels, y down):
  wheel centres (82,176) rear and (262,176) front, wheel radius 46;
  arm mount "ArmPoint" at (250,92); hopper bin 116x96 placed at (8,6);
  cab window around (136..214, 38..100): the glass is translucent so a driver
  sprite placed behind the body shows through it.
"""

import math

from geom import stripes
from svg import (OUTLINE, SW, Svg, bolt, circle, dark, ellipse, g, light, line, mix, ol, path,
                 poly, rect, reg_points, rrect_path, shine, smooth_path)

BODY_W, BODY_H = 340, 220
WHEEL_REAR, WHEEL_FRONT, WHEEL_R = (82, 176), (262, 176), 46
ARM_POINT = (250, 92)
HOPPER_AT, HOPPER_W, HOPPER_H = (8, 6), 116, 96

GLASS = "#9fe3ff"
STEEL = "#aab4c3"
TIRE = "#34313d"

# main colour, accent, cab, hood, decoration, beacon colour
BODIES = [
    ("#ffc21a", "#2f8fe8", "box", "slope", "hazard", "#ff5a36"),
    ("#ff8a1f", "#ffd84a", "round", "round", "stripe", "#3fb6ff"),
    ("#e8413a", "#ffffff", "slant", "slope", "flash", "#ffd21f"),
    ("#2f8fe8", "#ffc21a", "dome", "box", "dots", "#ff5a36"),
    ("#4cc04a", "#ffe14a", "tall", "box", "hazard", "#ff8a1f"),
    ("#9b5de5", "#7ef0d2", "dome", "round", "stars", "#ffd21f"),
    ("#19b8c9", "#ff7a59", "round", "slope", "stripe", "#ffd21f"),
    ("#9ad41f", "#ff5aa8", "slant", "round", "dots", "#3fb6ff"),
    ("#f3f1ea", "#ff7a1a", "box", "box", "checker", "#3fb6ff"),
    ("#2c3e75", "#ffc21a", "tall", "slope", "flash", "#ff5a36"),
]

WHEEL_STYLES = [
    # rim colour, hub colour, spoke kind, tread kind
    ("#ffc21a", "#e8413a", "bolts", "blocks"),
    ("#e8413a", "#ffd84a", "star", "chevron"),
    ("#2f8fe8", "#ffffff", "dish", "knobs"),
    ("#4cc04a", "#ffe14a", "three", "blocks"),
    ("#ff8a1f", "#34313d", "six", "knobs"),
    ("#b8c0cc", "#9b5de5", "dish", "chevron"),
]


# ------------------------------------------------------------------ wheels

def wheel_items(s, cx, cy, r, style):
    rim, hub, spokes, tread = style
    items = []
    # tread knobs around the tyre
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n
        ca, sa = math.cos(a), math.sin(a)
        if tread == "knobs":
            w, dep = 0.16, 0.12
        elif tread == "chevron":
            w, dep = 0.1, 0.08
        else:
            w, dep = 0.13, 0.07
        pa = [(cx + (r - 2) * math.cos(a - w), cy + (r - 2) * math.sin(a - w)),
              (cx + (r + r * dep) * math.cos(a - w * 0.7), cy + (r + r * dep) * math.sin(a - w * 0.7)),
              (cx + (r + r * dep) * math.cos(a + w * 0.7), cy + (r + r * dep) * math.sin(a + w * 0.7)),
              (cx + (r - 2) * math.cos(a + w), cy + (r - 2) * math.sin(a + w))]
        items.append(poly(pa, **ol(TIRE, 3)))
        del ca, sa
    items.append(circle(cx, cy, r, **ol(s.rad([(0, "#4a4656"), (0.8, TIRE), (1, "#25222c")]), SW)))
    # tyre highlight ring
    items.append(path(f"M{cx - r * 0.72:.1f},{cy - r * 0.3:.1f} A{r * 0.78:.1f},{r * 0.78:.1f} 0 0 1 "
                      f"{cx + r * 0.3:.1f},{cy - r * 0.72:.1f}",
                      fill="none", stroke="#8a8698", stroke_width=r * 0.09, stroke_linecap="round"))
    rr = r * 0.62
    items.append(circle(cx, cy, rr, **ol(s.rad([(0, light(rim, 0.45)), (0.7, rim), (1, dark(rim, 0.25))],
                                               cx=0.4, cy=0.35, r=0.7), 4)))
    if spokes == "bolts":
        for (x, y) in reg_points(cx, cy, rr * 0.62, 5):
            items += bolt(x, y, r * 0.08)
    elif spokes in ("star", "three", "six"):
        k = {"star": 5, "three": 3, "six": 6}[spokes]
        for i in range(k):
            a = 2 * math.pi * i / k - math.pi / 2
            items.append(line(cx, cy, cx + rr * 0.85 * math.cos(a), cy + rr * 0.85 * math.sin(a),
                              stroke=dark(rim, 0.55), stroke_width=r * 0.13, stroke_linecap="round"))
        items.append(circle(cx, cy, rr * 0.86, fill="none", stroke=dark(rim, 0.3), stroke_width=3))
    elif spokes == "dish":
        items.append(circle(cx, cy, rr * 0.72, fill=dark(rim, 0.15), stroke=dark(rim, 0.35), stroke_width=3))
        for (x, y) in reg_points(cx, cy, rr * 0.72, 8):
            items.append(circle(x, y, r * 0.05, fill=dark(rim, 0.45)))
    items.append(circle(cx, cy, r * 0.2, **ol(s.rad([(0, light(hub, 0.5)), (1, hub)], cx=0.35, cy=0.35), 3)))
    items.append(circle(cx - r * 0.06, cy - r * 0.06, r * 0.06, fill="#ffffff", fill_opacity=0.8))
    items.append(path(f"M{cx - rr * 0.7:.1f},{cy - rr * 0.2:.1f} A{rr * 0.75:.1f},{rr * 0.75:.1f} 0 0 1 "
                      f"{cx - rr * 0.1:.1f},{cy - rr * 0.72:.1f}",
                      fill="none", stroke="#ffffff", stroke_opacity=0.6, stroke_width=r * 0.07,
                      stroke_linecap="round"))
    return items


def wheel(style, size=100):
    s = Svg(size, size, 100, 100)
    s.add(wheel_items(s, 50, 50, 42, style))
    return s


# ------------------------------------------------------------------ bodies

def _cab(s, main, accent, kind):
    """Cab shell and translucent window; returns items."""
    it = []
    if kind == "box":
        shell = rrect_path(120, 26, 108, 98, 14)
        win = rrect_path(134, 38, 80, 58, 8)
    elif kind == "tall":
        shell = rrect_path(122, 10, 104, 114, 12)
        win = rrect_path(134, 22, 80, 72, 8)
    elif kind == "round":
        shell = "M120,124 V64 C120,30 146,22 174,22 C204,22 228,34 228,66 V124 Z"
        win = "M134,96 V66 C134,44 152,36 174,36 C198,36 214,46 214,68 V96 Z"
    elif kind == "slant":
        shell = "M120,124 V36 C120,28 126,24 134,24 H188 C196,24 200,28 204,34 L232,96 V124 Z"
        win = "M134,98 V44 C134,40 137,38 141,38 H184 C188,38 190,40 192,43 L214,98 Z"
    else:  # dome
        shell = "M118,124 V88 H230 V124 Z"
        win = "M124,92 C124,40 148,22 174,22 C202,22 226,40 226,92 Z"
    if kind == "dome":
        it.append(path(shell, **ol(s.shade(main))))
        it.append(path(win, **ol(GLASS, SW, fill_opacity=0.45)))
        it.append(path("M138,74 C140,50 152,38 168,34", fill="none", stroke="#ffffff", stroke_width=7,
                       stroke_linecap="round", stroke_opacity=0.8))
        it.append(rect(118, 86, 112, 10, 5, **ol(accent, 3)))
    else:
        # the window is a hole in the shell, so a driver drawn behind the body shows through the glass
        it.append(path(shell + " " + win, fill_rule="evenodd", **ol(s.shade(main))))
        it.append(path(win, **ol(GLASS, 4, fill_opacity=0.45)))
        # glass shine
        it.append(poly([(150, 40), (164, 40), (140, 92), (136, 92), (136, 76)], fill="#ffffff", fill_opacity=0.55))
        it.append(poly([(172, 40), (178, 40), (156, 94), (150, 94)], fill="#ffffff", fill_opacity=0.35))
        # roof cap
        top = {"box": 26, "tall": 10, "round": 22, "slant": 24}[kind]
        it.append(rect(132, top - 6, 82, 10, 5, **ol(accent, 3)))
    return it


def _hood(s, main, accent, kind):
    it = []
    if kind == "slope":
        d = "M222,124 V84 C222,78 226,74 232,74 H290 C298,74 304,78 308,84 L326,108 V124 Z"
    elif kind == "round":
        d = "M222,124 V86 C222,78 228,72 236,72 H284 C312,72 328,92 328,124 Z"
    else:
        d = rrect_path(222, 76, 104, 52, 10)
    it.append(path(d, **ol(s.shade(main))))
    it.append(shine(234, 82, 56, 7, op=0.5))
    # grille slots at the front
    for i in range(3):
        it.append(rect(300 + (i * 0 if kind != "slope" else i * 2), 96 + i * 8, 18, 4, 2, fill=dark(main, 0.4)))
    # headlight
    it.append(circle(318, 112, 8, **ol("#fff6b0", 3)))
    it.append(circle(316, 110, 3, fill="#ffffff"))
    return it


def _deco(s, main, accent, kind, x0, y0, x1, y1):
    it = []
    if kind == "hazard":
        it.append(rect(x0, y0, x1 - x0, y1 - y0, fill="#2b2235"))
        for p in stripes(x0, y0, x1, y1, 10, 0.8):
            it.append(poly(p, fill="#ffd21f"))
        it.append(rect(x0, y0, x1 - x0, y1 - y0, fill="none", stroke=OUTLINE, stroke_width=3))
    elif kind == "stripe":
        it.append(rect(x0 - 4, y0 + 4, x1 - x0 + 8, 8, 4, fill=accent, stroke=OUTLINE, stroke_width=2.5))
        it.append(rect(x0 - 4, y0 + 16, x1 - x0 + 8, 5, 2.5, fill=accent, stroke=OUTLINE, stroke_width=2))
    elif kind == "flash":
        cx = (x0 + x1) / 2
        it.append(poly([(cx - 4, y0), (cx + 14, y0), (cx + 4, y0 + 11), (cx + 16, y0 + 11), (cx - 12, y1 + 2),
                        (cx - 2, y0 + 16), (cx - 14, y0 + 16)], **ol(accent, 3)))
    elif kind == "dots":
        for i in range(3):
            it.append(circle(x0 + 12 + i * ((x1 - x0 - 24) / 2), (y0 + y1) / 2, 7, **ol(accent, 3)))
    elif kind == "stars":
        from svg import star_points
        for i, dx in enumerate((0.25, 0.75)):
            it.append(poly(star_points(x0 + (x1 - x0) * dx, (y0 + y1) / 2, 11, 5), **ol(accent, 3)))
    elif kind == "checker":
        n, sq = 6, (x1 - x0) / 6
        for i in range(n):
            for j in range(2):
                if (i + j) % 2 == 0:
                    it.append(rect(x0 + i * sq, y0 + j * sq * 0.9, sq, sq * 0.9, fill=accent))
        it.append(rect(x0, y0, x1 - x0, sq * 1.8, fill="none", stroke=OUTLINE, stroke_width=3))
    return it


def body_items(s, idx, with_hopper=False, with_driver=False):
    main, accent, cab, hood, deco, beacon = BODIES[idx]
    it = []
    if with_hopper:
        it.append(g(hopper_items(s, idx), transform=f"translate({HOPPER_AT[0]},{HOPPER_AT[1]})"))
    # exhaust behind the cab for some bodies
    if idx % 3 == 1 or cab == "tall":
        it.append(rect(208, 4 if cab == "tall" else 12, 12, 70, 4, **ol(STEEL, 4)))
        it.append(rect(205, 2 if cab == "tall" else 10, 18, 9, 3, **ol(dark(STEEL, 0.3), 3)))
    if with_driver:
        it.append(g(driver_items(s, "Standby"), transform="translate(128,26) scale(0.95)"))
    it += _cab(s, main, accent, cab)
    # beacon light on the roof
    top = {"box": 20, "tall": 4, "round": 16, "slant": 18, "dome": 16}[cab]
    bx = 174 if cab != "dome" else 174
    it.append(path(f"M{bx - 10},{top + 2} V{top - 6} A10,10 0 0 1 {bx + 10},{top - 6} V{top + 2} Z",
                   **ol(beacon, 3.5)))
    it.append(rect(bx - 3, top - 10, 4, 8, 2, fill="#ffffff", fill_opacity=0.8))
    it += _hood(s, main, accent, hood)
    # rear deck where the hopper sits
    it.append(rect(12, 100, 116, 16, 5, **ol(s.shade(dark(main, 0.15)))))
    it.append(rect(16, 94, 10, 10, 3, **ol(STEEL, 3)))
    it.append(rect(112, 94, 10, 10, 3, **ol(STEEL, 3)))
    # chassis
    it.append(path("M14,128 C14,118 20,112 30,112 H314 C324,112 330,118 330,128 V152 "
                   "C330,162 322,168 312,168 H34 C22,168 14,160 14,150 Z", **ol(s.shade(main))))
    it.append(shine(30, 117, 280, 6, op=0.45))
    it.append(rect(20, 156, 304, 8, 4, fill=dark(main, 0.28)))
    # decoration between the wheel arches
    it += _deco(s, main, accent, deco, 138, 128, 206, 152)
    # wheel arches: dark openings the wheels sit in
    for (cx, cy) in (WHEEL_REAR, WHEEL_FRONT):
        r = 54
        it.append(path(f"M{cx - r},{cy - 6} A{r},{r} 0 0 1 {cx + r},{cy - 6} Z",
                       fill="#3a3342", stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round"))
        it.append(path(f"M{cx - r + 4},{cy - 10} A{r - 4},{r - 4} 0 0 1 {cx + r - 4},{cy - 10}",
                       fill="none", stroke=accent, stroke_width=5, stroke_linecap="round"))
    # tail light and bumper
    it.append(rect(6, 122, 14, 18, 5, **ol("#ff4d4d", 3)))
    it.append(rect(320, 140, 18, 14, 5, **ol(STEEL, 3)))
    # arm mount bracket
    ax, ay = ARM_POINT
    it.append(poly([(ax - 22, 112), (ax - 8, ay - 10), (ax + 8, ay - 10), (ax + 22, 112)], **ol(dark(STEEL, 0.1), 4)))
    it.append(circle(ax, ay, 10, **ol(STEEL, 4)))
    it.append(circle(ax, ay, 4, fill=OUTLINE))
    # a couple of rivets
    for x in (36, 60, 300):
        it += bolt(x, 140, 3.5)
    return it


def body(idx, with_hopper=False, with_driver=False):
    s = Svg(BODY_W, BODY_H)
    s.add(body_items(s, idx, with_hopper, with_driver))
    return s


def hopper_body(idx):
    """The finished vehicle picture driven off the assembly screen: body with its hopper."""
    s = Svg(BODY_W, BODY_H)
    s.add(body_items(s, idx, with_hopper=True, with_driver=True))
    return s


# ------------------------------------------------------------------ hopper bin

def hopper_items(s, idx):
    main, accent = BODIES[idx][0], BODIES[idx][1]
    col = mix(main, accent, 0.0) if idx % 2 == 0 else accent if accent != "#ffffff" else main
    w, h = HOPPER_W, HOPPER_H
    it = [path(f"M4,14 H{w - 4} L{w - 14},{h - 4} H14 Z", **ol(s.shade(col)))]
    # ribs
    for i in range(1, 4):
        x = 4 + (w - 8) * i / 4
        it.append(line(x, 20, x - (x - w / 2) * 0.15, h - 10, stroke=dark(col, 0.3), stroke_width=4,
                       stroke_linecap="round"))
    it.append(rect(0, 6, w, 14, 6, **ol(light(col, 0.15), 4)))
    it.append(shine(8, 9, w - 40, 4, op=0.6))
    it.append(rect(18, h - 20, w - 36, 6, 3, fill=dark(col, 0.3)))
    return it


def hopper(idx):
    s = Svg(HOPPER_W, HOPPER_H)
    s.add(hopper_items(s, idx))
    return s


# ------------------------------------------------------------------ driver

SKIN = "#ffcf9e"
VEST = "#ff7a1a"
HAT = "#ffd21f"


def driver_items(s, pose):
    it = []
    # torso with hi-vis vest
    it.append(path("M18,100 C18,72 28,62 45,62 C62,62 72,72 72,100 Z", **ol(s.shade("#3f7fd9"), 4)))
    it.append(path("M30,100 V70 C34,66 40,64 45,64 C50,64 56,66 60,70 V100 Z", **ol(VEST, 3)))
    it.append(rect(30, 82, 30, 5, fill="#fff36b"))
    # arms
    if pose == "Drive":
        it.append(path("M26,76 C34,86 50,88 70,82", fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"))
        it.append(path("M26,76 C34,86 50,88 70,82", fill="none", stroke="#3f7fd9", stroke_width=8, stroke_linecap="round"))
        it.append(ellipse(78, 80, 5, 14, **ol("#555062", 4)))
        it.append(circle(70, 82, 6, **ol(SKIN, 3)))
    elif pose == "Happy":
        for side in (-1, 1):
            x0, x1 = 45 + side * 20, 45 + side * 34
            d = f"M{x0},72 C{x0 + side * 8},62 {x1},52 {x1},36"
            it.append(path(d, fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"))
            it.append(path(d, fill="none", stroke="#3f7fd9", stroke_width=8, stroke_linecap="round"))
            it.append(circle(x1, 34, 7, **ol(SKIN, 3)))
    elif pose == "Back":
        d = "M62,74 C72,70 76,64 78,58"
        it.append(path(d, fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"))
        it.append(path(d, fill="none", stroke="#3f7fd9", stroke_width=8, stroke_linecap="round"))
        it.append(circle(78, 56, 6, **ol(SKIN, 3)))
    # head
    hx = 45 if pose != "Back" else 43
    it.append(circle(hx, 40, 20, **ol(s.rad([(0, light(SKIN, 0.3)), (1, SKIN)], cx=0.4, cy=0.35), 4)))
    if pose == "Back":
        # looking back over the shoulder: face turned left
        it.append(circle(hx - 9, 38, 3.2, fill=OUTLINE))
        it.append(path(f"M{hx - 14},48 C{hx - 11},51 {hx - 7},51 {hx - 5},48", fill="none", stroke=OUTLINE,
                       stroke_width=2.5, stroke_linecap="round"))
        it.append(ellipse(hx + 12, 42, 4, 6, **ol(SKIN, 3)))
    else:
        if pose == "Happy":
            for ex in (hx - 8, hx + 8):
                it.append(path(f"M{ex - 4},40 C{ex - 2},35 {ex + 2},35 {ex + 4},40", fill="none", stroke=OUTLINE,
                               stroke_width=3, stroke_linecap="round"))
            it.append(path(f"M{hx - 9},46 C{hx - 8},56 {hx + 8},56 {hx + 9},46 Z", **ol("#c8324a", 2.5)))
        else:
            look = 2 if pose == "Drive" else 0
            for ex in (hx - 7, hx + 7):
                it.append(ellipse(ex + look, 39, 3.2, 4, fill=OUTLINE))
                it.append(circle(ex + look + 1, 37.5, 1.2, fill="#ffffff"))
            it.append(path(f"M{hx - 7 + look},47 C{hx - 3 + look},52 {hx + 3 + look},52 {hx + 7 + look},47",
                           fill="none", stroke=OUTLINE, stroke_width=3, stroke_linecap="round"))
        for ex in (hx - 12, hx + 12):
            it.append(circle(ex, 46, 3.5, fill="#ff8a8a", fill_opacity=0.6))
    # hard hat
    it.append(path(f"M{hx - 22},30 C{hx - 22},12 {hx - 10},6 {hx},6 C{hx + 12},6 {hx + 22},12 {hx + 22},30 Z",
                   **ol(s.shade(HAT), 4)))
    it.append(rect(hx - 26, 27, 52, 7, 3.5, **ol(dark(HAT, 0.1), 3.5)))
    it.append(rect(hx - 3, 7, 6, 20, 3, fill=dark(HAT, 0.2)))
    it.append(path(f"M{hx - 15},22 C{hx - 14},16 {hx - 10},12 {hx - 5},10", fill="none", stroke="#ffffff",
                   stroke_width=3.5, stroke_linecap="round", stroke_opacity=0.8))
    return it


def driver(pose):
    s = Svg(90, 100)
    s.add(driver_items(s, pose))
    return s


# ------------------------------------------------------------------ arms

ARMS = [("#ffc21a", "bent"), ("#ff8a1f", "holes"), ("#2f8fe8", "truss")]
SARMS = [("#ffc21a", "plain"), ("#e8413a", "tele"), ("#4cc04a", "holes")]
BUCKETS = [("#ffc21a", "teeth"), ("#ff8a1f", "clam"), ("#2f8fe8", "claw")]

ARM_W, ARM_H, ARM_PIVOT, ARM_END = 270, 90, (30, 60), (240, 56)
SARM_W, SARM_H, SARM_PIVOT, SARM_END = 210, 64, (28, 32), (182, 32)
BUCKET_W, BUCKET_H, BUCKET_HINGE = 130, 110, (24, 55)


def limb(d, col, width):
    return [path(d, fill="none", stroke=OUTLINE, stroke_width=width + 2 * SW, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=col, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")]


def pin(x, y, r=9):
    return [circle(x, y, r, **ol(STEEL, 4)), circle(x, y, r * 0.38, fill=OUTLINE),
            circle(x - r * 0.35, y - r * 0.35, r * 0.22, fill="#ffffff", fill_opacity=0.8)]


def arm(idx):
    col, kind = ARMS[idx]
    s = Svg(ARM_W, ARM_H)
    (x0, y0), (x1, y1) = ARM_PIVOT, ARM_END
    if kind == "bent":
        d = f"M{x0},{y0} Q150,{y0 - 56} {x1},{y1}"
        hi = f"M{x0 + 12},{y0 - 10} Q150,{y0 - 66} {x1 - 20},{y1 - 12}"
        # hydraulic cylinder under the boom
        s.add(line(x0 + 30, y0 + 8, 150, 40, stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
              line(x0 + 30, y0 + 8, 150, 40, stroke=STEEL, stroke_width=7, stroke_linecap="round"),
              line(x0 + 30, y0 + 8, 104, 44, stroke=OUTLINE, stroke_width=20, stroke_linecap="round"),
              line(x0 + 30, y0 + 8, 104, 44, stroke="#5a6270", stroke_width=11, stroke_linecap="round"))
        s.add(limb(d, col, 30))
        s.add(path(hi, fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round", stroke_opacity=0.55))
        s.add(pin(150, 40, 6))
    elif kind == "holes":
        d = f"M{x0},{y0} L{x1},{y1}"
        s.add(limb(d, col, 34))
        s.add(line(x0 + 14, y0 - 10, x1 - 14, y1 - 10, stroke="#ffffff", stroke_width=6, stroke_linecap="round",
                   stroke_opacity=0.5))
        for i in range(3):
            t = 0.3 + i * 0.2
            cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 2
            s.add(ellipse(cx, cy, 14, 8, **ol(dark(col, 0.45), 3)))
        # top cylinder
        s.add(line(x0 + 20, y0 - 24, x1 - 50, y1 - 26, stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
              line(x0 + 20, y0 - 24, x1 - 50, y1 - 26, stroke=STEEL, stroke_width=7, stroke_linecap="round"),
              line(x0 + 20, y0 - 24, x0 + 100, y0 - 26, stroke=OUTLINE, stroke_width=18, stroke_linecap="round"),
              line(x0 + 20, y0 - 24, x0 + 100, y0 - 26, stroke="#5a6270", stroke_width=10, stroke_linecap="round"))
    else:  # truss
        top = f"M{x0},{y0 - 14} L{x1},{y1 - 10}"
        bot = f"M{x0},{y0 + 14} L{x1},{y1 + 10}"
        s.add(limb(top, col, 10), limb(bot, col, 10))
        n = 6
        for i in range(n):
            xa = x0 + (x1 - x0) * i / n
            xb = x0 + (x1 - x0) * (i + 1) / n
            ya_t = y0 - 14 + (y1 - y0 + 4) * i / n
            yb_b = y0 + 14 + (y1 - y0 - 4) * (i + 1) / n
            s.add(line(xa, ya_t, xb, yb_b, stroke=OUTLINE, stroke_width=10, stroke_linecap="round"),
                  line(xa, ya_t, xb, yb_b, stroke=dark(col, 0.15), stroke_width=5, stroke_linecap="round"))
        s.add(line(x0 + 10, y0 - 16, x1 - 10, y1 - 12, stroke="#ffffff", stroke_width=3, stroke_opacity=0.6,
                   stroke_linecap="round"))
    s.add(pin(x0, y0, 11), pin(x1, y1, 10))
    return s


def sarm(idx):
    col, kind = SARMS[idx]
    s = Svg(SARM_W, SARM_H)
    (x0, y0), (x1, y1) = SARM_PIVOT, SARM_END
    if kind == "tele":
        s.add(limb(f"M{x0},{y0} L{x0 + 100},{y0}", col, 28))
        s.add(limb(f"M{x0 + 96},{y0} L{x1},{y1}", dark(col, 0.05), 18))
        s.add(rect(x0 + 84, y0 - 18, 16, 36, 5, **ol(STEEL, 4)))
        s.add(line(x0 + 10, y0 - 8, x0 + 80, y0 - 8, stroke="#ffffff", stroke_width=5, stroke_linecap="round",
                   stroke_opacity=0.5))
    else:
        s.add(path(f"M{x0},{y0} L{x1},{y1}", fill="none", stroke=OUTLINE, stroke_width=26 + 2 * SW,
                   stroke_linecap="round"))
        s.add(path(f"M{x0},{y0} L{x1},{y1}", fill="none", stroke=col, stroke_width=26, stroke_linecap="round"))
        s.add(line(x0 + 10, y0 - 7, x1 - 12, y1 - 7, stroke="#ffffff", stroke_width=5, stroke_linecap="round",
                   stroke_opacity=0.5))
        if kind == "holes":
            for i in range(3):
                s.add(circle(x0 + 42 + i * 36, y0 + 1, 6, **ol(dark(col, 0.45), 3)))
        else:
            s.add(line(x0 + 20, y0 - 20, x1 - 40, y1 - 20, stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
                  line(x0 + 20, y0 - 20, x1 - 40, y1 - 20, stroke=STEEL, stroke_width=6, stroke_linecap="round"))
            s.add(pin(x1 - 40, y1 - 20, 5))
    s.add(pin(x0, y0, 10), pin(x1, y1, 9))
    return s


def _jaw(s, col, kind, lower):
    """One half of the bucket (the upper jaw; the lower is mirrored about the hinge line)."""
    hx, hy = BUCKET_HINGE
    it = []
    if kind == "teeth":
        off = 9 if lower else 0
        for tx in (72, 90, 108):
            it.append(poly([(tx + off - 7, 44), (tx + off + 7, 44), (tx + off + 1, 55), (tx + off - 1, 55)],
                           **ol("#e4e9f1", 3.5)))
        shell = "M22,50 C22,28 44,8 76,8 C100,8 120,20 124,42 L122,46 H34 Z"
        it.append(path(shell, **ol(s.shade(col))))
        it.append(path("M36,36 C40,24 56,16 76,16", fill="none", stroke="#ffffff", stroke_width=5,
                       stroke_linecap="round", stroke_opacity=0.55))
        it.append(rect(32, 38, 92, 9, 4.5, **ol(dark(col, 0.25), 3)))
    elif kind == "clam":
        shell = "M22,54 C20,22 52,8 82,10 C108,12 124,30 124,52 Z"
        it.append(path(shell, **ol(s.shade(col))))
        for x in (54, 78, 100):
            it.append(line(x, 16 if x < 100 else 22, x, 50, stroke=dark(col, 0.3), stroke_width=4, stroke_linecap="round"))
        it.append(path("M34,40 C36,26 52,16 70,15", fill="none", stroke="#ffffff", stroke_width=5,
                       stroke_linecap="round", stroke_opacity=0.55))
        it.append(rect(26, 48, 100, 7, 3.5, **ol(STEEL, 3)))
    else:  # claw: two curved tines per jaw
        for k, (dx, dy) in enumerate(((0, 0), (-10, 8))):
            d = f"M{30 + dx},{50} C{50 + dx},{8 + dy} {100 + dx},{6 + dy} {120 + dx * 0.5},{48}"
            it.append(path(d, fill="none", stroke=OUTLINE, stroke_width=18, stroke_linecap="round"))
            it.append(path(d, fill="none", stroke=col if k == 0 else dark(col, 0.2), stroke_width=9,
                           stroke_linecap="round"))
        it.append(poly([(112, 44), (126, 44), (122, 56)], **ol("#dfe5ee", 3)))
        it.append(path("M44,34 C56,18 76,14 92,16", fill="none", stroke="#ffffff", stroke_width=4,
                       stroke_linecap="round", stroke_opacity=0.6))
    if lower:
        return g(it, transform=f"translate(0,{2 * hy}) scale(1,-1)")
    return g(it)


def bucket(idx, half=None):
    col, kind = BUCKETS[idx]
    s = Svg(BUCKET_W, BUCKET_H)
    if half in (None, "Down"):
        s.add(_jaw(s, dark(col, 0.08), kind, True))
    if half in (None, "Up"):
        s.add(_jaw(s, col, kind, False))
    hx, hy = BUCKET_HINGE
    s.add(pin(hx, hy, 12))
    return s
