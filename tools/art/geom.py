"""Polygon helpers: clipping to a rectangle (nanosvg has no clip paths)."""


def clip_poly(points, x0, y0, x1, y1):
    def clip(pts, inside, inter):
        out = []
        n = len(pts)
        for i in range(n):
            cur, prev = pts[i], pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(inter(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(inter(prev, cur))
        return out

    def ix(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def iy(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    pts = list(points)
    for inside, inter in ((lambda p: p[0] >= x0, ix(x0)), (lambda p: p[0] <= x1, ix(x1)),
                          (lambda p: p[1] >= y0, iy(y0)), (lambda p: p[1] <= y1, iy(y1))):
        if not pts:
            break
        pts = clip(pts, inside, inter)
    return pts


def stripes(x0, y0, x1, y1, width, slant, start=0.0):
    """Diagonal stripe polygons filling a rectangle, every other band."""
    out = []
    h = y1 - y0
    x = x0 - h * abs(slant) - width * 2 + start
    i = 0
    while x < x1 + width:
        if i % 2 == 0:
            p = [(x, y1), (x + width, y1), (x + width + h * slant, y0), (x + h * slant, y0)]
            c = clip_poly(p, x0, y0, x1, y1)
            if len(c) >= 3:
                out.append(c)
        x += width
        i += 1
    return out
