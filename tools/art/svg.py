"""Tiny SVG writer limited to what SDL2_image's nanosvg renders.

Only plain shapes, groups with transforms, and linear/radial gradients are
produced: no text, filters, masks, clip paths, <use>, classes or <style>.
"""

import math

OUTLINE = "#2b2235"
SW = 5  # outline width at native size


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


def _pc(v):
    """Gradient coordinates as percentages: nanosvg reads bare numbers as user-space pixels."""
    return None if v is None else f"{_fmt(float(v) * 100)}%"


def attrs(**a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{_fmt(v)}"')
    return " ".join(out)


def el(tag, **a):
    return f"<{tag} {attrs(**a)}/>"


def hex2rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in (r, g, b))


def mix(c1, c2, t):
    a, b = hex2rgb(c1), hex2rgb(c2)
    return rgb2hex(*(a[i] + (b[i] - a[i]) * t for i in range(3)))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#1a1020", t)


class Svg:
    """One picture: a list of elements plus gradient definitions."""

    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self._grads = {}

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient (bounding-box units); stops = [(offset, colour[, opacity])]."""
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2)
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            s = "".join(self._stop(st) for st in stops)
            self.defs.append(
                f'<linearGradient id="{gid}" {attrs(x1=_pc(x1), y1=_pc(y1), x2=_pc(x2), y2=_pc(y2))}>{s}</linearGradient>')
            self._grads[key] = gid
        return f"url(#{self._grads[key]})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            s = "".join(self._stop(st) for st in stops)
            self.defs.append(
                f'<radialGradient id="{gid}" {attrs(cx=_pc(cx), cy=_pc(cy), r=_pc(r), fx=_pc(fx), fy=_pc(fy))}>{s}</radialGradient>')
            self._grads[key] = gid
        return f"url(#{self._grads[key]})"

    def embed(self, other, transform=None, opacity=None):
        """Places another picture inside this one, carrying its gradients under fresh ids."""
        import re
        self._embeds = getattr(self, "_embeds", 0) + 1
        pre = f"e{self._embeds}"
        ren = lambda t: re.sub(r'(id="|url\(#)(g\d+)', lambda m: m.group(1) + pre + m.group(2), t)
        self.defs.extend(ren(d) for d in other.defs)
        self.body.append(g([ren(b) for b in other.body], transform=transform, opacity=opacity))
        return self

    @staticmethod
    def _stop(st):
        op = st[2] if len(st) > 2 else None
        return "<stop " + attrs(offset=_pc(st[0]), stop_color=st[1], stop_opacity=op) + "/>"

    def shade(self, c, vertical=True):
        """The house gradient: light top, base colour, darker bottom."""
        if vertical:
            return self.lin([(0, light(c, 0.3)), (0.55, c), (1, dark(c, 0.22))])
        return self.lin([(0, light(c, 0.25)), (0.6, c), (1, dark(c, 0.2))], 0, 0, 1, 0)

    def text(self):
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {_fmt(self.vw)} {_fmt(self.vh)}">{d}' + "".join(self.body) + "</svg>\n")


# ---- shape helpers (return strings) ----

def ol(fill, sw=SW, stroke=OUTLINE, **a):
    """Attributes of an outlined shape."""
    return dict(fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round", **a)


def rect(x, y, w, h, rx=0, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, ry=rx if rx else None, **a)


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def path(d, **a):
    return el("path", d=d, **a)


def pts(points):
    return " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)


def poly(points, **a):
    return el("polygon", points=pts(points), **a)


def polyline(points, **a):
    return el("polyline", points=pts(points), fill=a.pop("fill", "none"), **a)


def line(x1, y1, x2, y2, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)


def g(items, transform=None, opacity=None):
    inner = []
    for it in items:
        if isinstance(it, (list, tuple)):
            inner.append(g(it))
        elif it:
            inner.append(it)
    return f"<g {attrs(transform=transform, opacity=opacity)}>" + "".join(inner) + "</g>"


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def reg_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{_fmt(float(x + r))},{_fmt(float(y))} H{_fmt(float(x + w - r))} "
            f"A{_fmt(float(r))},{_fmt(float(r))} 0 0 1 {_fmt(float(x + w))},{_fmt(float(y + r))} "
            f"V{_fmt(float(y + h - r))} A{_fmt(float(r))},{_fmt(float(r))} 0 0 1 {_fmt(float(x + w - r))},{_fmt(float(y + h))} "
            f"H{_fmt(float(x + r))} A{_fmt(float(r))},{_fmt(float(r))} 0 0 1 {_fmt(float(x))},{_fmt(float(y + h - r))} "
            f"V{_fmt(float(y + r))} A{_fmt(float(r))},{_fmt(float(r))} 0 0 1 {_fmt(float(x + r))},{_fmt(float(y))} Z")


def smooth_path(points, closed=True):
    """Catmull-Rom through points, written as cubic Béziers."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points)
    d = [f"M{points[0][0]:.1f},{points[0][1]:.1f}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}")
    if closed:
        d.append("Z")
    return " ".join(d)


def shine(x, y, w, h, rx=None, op=0.45):
    """A soft white highlight strip."""
    return rect(x, y, w, h, rx if rx is not None else h / 2, fill="#ffffff", fill_opacity=op)


def bolt(cx, cy, r=4, c="#c9cfd8"):
    return [circle(cx, cy, r, fill=c, stroke=OUTLINE, stroke_width=2),
            circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill="#ffffff", fill_opacity=0.8)]


def ground_shadow(cx, cy, rx, ry, op=0.25):
    return ellipse(cx, cy, rx, ry, fill="#000000", fill_opacity=op)


class Atlas:
    """Collects sprites of one atlas and writes the SVGs plus the JSON index."""

    def __init__(self, name, scene="ShareScene"):
        self.name, self.scene = name, scene
        self.sprites = []  # (name, Svg, pivot)

    def put(self, name, svg, pivot=(0.5, 0.5)):
        assert all(n != name for n, _, _ in self.sprites), name
        self.sprites.append((name, svg, pivot))

    def write(self, root):
        import json
        import os
        base = os.path.join(root, self.scene, "SpriteAtlas")
        folder = os.path.join(base, self.name)
        os.makedirs(folder, exist_ok=True)
        keep = set()
        entries = []
        for name, svg, pivot in self.sprites:
            fn = f"{name}.svg"
            keep.add(fn)
            with open(os.path.join(folder, fn), "w", encoding="utf-8", newline="\n") as f:
                f.write(svg.text())
            entries.append({"name": name, "file": f"{self.name}/{fn}",
                            "pivot": [round(pivot[0], 4), round(pivot[1], 4)]})
        for old in os.listdir(folder):
            if old.endswith(".svg") and old not in keep:
                os.remove(os.path.join(folder, old))
        with open(os.path.join(base, f"{self.name}.json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps({"sprites": entries}, indent=1) + "\n")
        return len(entries)
