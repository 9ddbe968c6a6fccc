"""TitleArt atlas: pieces of the start-screen title banner and of the result screens."""

import math

import common as C
import levels as L
import parts as P
from svg import OUTLINE, Atlas, Svg, circle, dark, ellipse, g, light, line, ol, path, poly, rect, star_points


def banner():
    s = Svg(1100, 320)
    col, col2 = "#e8413a", "#ffc21a"
    s.add(poly([(20, 120), (170, 120), (170, 270), (20, 270), (80, 195)], **ol(dark(col, 0.25), 7)))
    s.add(poly([(1080, 120), (930, 120), (930, 270), (1080, 270), (1020, 195)], **ol(dark(col, 0.25), 7)))
    s.add(path("M120,60 Q550,0 980,60 V250 Q550,190 120,250 Z", **ol(s.shade(col), 8)))
    s.add(path("M150,86 Q550,30 950,86 V226 Q550,170 150,226 Z", fill="none", stroke=col2, stroke_width=8))
    s.add(path("M160,78 Q550,24 940,78", fill="none", stroke="#ffffff", stroke_width=10, stroke_opacity=0.4,
               stroke_linecap="round"))
    for i in range(12):
        t = (i + 0.5) / 12
        x = 150 + 800 * t
        y = 86 - 56 * math.sin(math.pi * t) * 1.0 + 4
        s.add(circle(x, y - 2, 6, fill="#fff6b0"))
    return s


def title_star(col="#ffd21f"):
    s = Svg(140, 140)
    s.add(poly(star_points(70, 74, 64, 30), **ol(s.shade(col), 6)))
    s.add(poly(star_points(56, 54, 12, 4, 4), fill="#ffffff"))
    return s


def title_vehicle():
    import backgrounds as B
    s = Svg(560, 340)
    s.add(ellipse(260, 318, 220, 16, fill="#000000", fill_opacity=0.2))
    s.add(B.vehicle(s, 0, 20, 60, 1.2))
    return s


def trophy():
    s = Svg(300, 360)
    gold = "#ffc21a"
    s.add(path("M70,60 C10,60 10,160 90,170", fill="none", stroke=OUTLINE, stroke_width=26, stroke_linecap="round"))
    s.add(path("M70,60 C10,60 10,160 90,170", fill="none", stroke=gold, stroke_width=14, stroke_linecap="round"))
    s.add(path("M230,60 C290,60 290,160 210,170", fill="none", stroke=OUTLINE, stroke_width=26, stroke_linecap="round"))
    s.add(path("M230,60 C290,60 290,160 210,170", fill="none", stroke=gold, stroke_width=14, stroke_linecap="round"))
    s.add(path("M60,30 H240 V110 C240,180 200,210 150,210 C100,210 60,180 60,110 Z", **ol(s.shade(gold), 7)))
    s.add(rect(130, 206, 40, 60, 6, **ol(dark(gold, 0.1), 6)))
    s.add(rect(80, 260, 140, 30, 10, **ol(gold, 6)))
    s.add(rect(60, 288, 180, 56, 12, **ol(s.shade("#8a5a36"), 6)))
    s.add(rect(100, 304, 100, 24, 6, fill="#ffe58a", stroke=OUTLINE, stroke_width=3))
    s.add(poly(star_points(150, 112, 44, 20), **ol("#fff3a0", 5)))
    s.add(rect(84, 44, 26, 110, 13, fill="#ffffff", fill_opacity=0.35))
    return s


def sad_cloud():
    s = Svg(360, 260)
    cl = L.cloud(0)
    s.embed(cl, transform="translate(20,0)")
    s.add(rect(80, 40, 10, 10, fill="none"))
    for ex in (150, 210):
        s.add(ellipse(ex, 112, 8, 10, fill=OUTLINE))
        s.add(line(ex - 14, 92 + (6 if ex < 180 else -6), ex + 12, 92 - (0 if ex < 180 else -6) + (0 if ex < 180 else -6),
                   stroke=OUTLINE, stroke_width=4, stroke_linecap="round"))
    s.add(path("M160,146 C170,134 190,134 200,146", fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round"))
    s.add(circle(128, 130, 9, fill="#aab8ff", fill_opacity=0.6), circle(232, 130, 9, fill="#aab8ff", fill_opacity=0.6))
    for x, y in ((110, 200), (180, 226), (250, 196)):
        s.add(path(f"M{x},{y - 26} C{x + 10},{y - 10} {x + 12},{y} {x},{y + 4} C{x - 12},{y} {x - 10},{y - 10} {x},{y - 26} Z",
                   **ol("#6fb7ff", 4)))
    return s


def result_ribbon(col):
    import ui
    return ui.title_ribbon(col, 760, 150)


def sparkle_big():
    return C.sparkle("#ffffff", 64)


def title_art():
    a = Atlas("TitleArt")
    a.put("Title_Banner", banner())
    a.put("Title_Star", title_star())
    a.put("Title_StarBlue", title_star("#6fd0ff"))
    a.put("Title_Vehicle", title_vehicle())
    a.put("Title_Sparkle", sparkle_big())
    a.put("Result_Trophy", trophy())
    a.put("Result_Star", title_star())
    a.put("Result_StarEmpty", title_star("#8a8698"))
    a.put("Result_SadCloud", sad_cloud())
    a.put("Result_RibbonWin", result_ribbon("#4cc04a"))
    a.put("Result_RibbonLose", result_ribbon("#7b8aa8"))
    for i in range(4):
        a.put(f"Result_Confetti{i:02d}", C.confetti(i))
    return a
