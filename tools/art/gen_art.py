#!/usr/bin/env python3
"""Writes every sprite atlas of the game (SVG pictures plus JSON index).

Usage: python3 tools/art/gen_art.py [RESOURCES_ROOT]   (default: assets/Resources)
Deterministic: the same script always writes the same files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import parts  # noqa: E402
from svg import Atlas  # noqa: E402

P = parts


def frac(x, y, w, h):
    """Pivot from SVG pixel coordinates (y down) to 0..1 with (0,0) bottom-left."""
    return (x / w, 1 - y / h)


def add_parts(a, level):
    for i in range(10):
        a.put(f"Body{i:02d}", P.body(i), (0.5, 0.5))
    for i, st in enumerate(P.WHEEL_STYLES):
        a.put(f"Wheel{i:02d}", P.wheel(st), (0.5, 0.5))
    for i in range(3):
        a.put(f"Arm{i:02d}", P.arm(i), frac(*P.ARM_PIVOT, P.ARM_W, P.ARM_H))
    for i in range(3):
        a.put(f"SArm{i:02d}", P.sarm(i), frac(*P.SARM_PIVOT, P.SARM_W, P.SARM_H))
    for i in range(3):
        a.put(f"Bucket{i:02d}", P.bucket(i), frac(*P.BUCKET_HINGE, P.BUCKET_W, P.BUCKET_H))
        if level:
            for half in ("Up", "Down"):
                a.put(f"Bucket{i:02d}_{half}", P.bucket(i, half), frac(*P.BUCKET_HINGE, P.BUCKET_W, P.BUCKET_H))


def body_wheel_style(i):
    main, accent = P.BODIES[i][0], P.BODIES[i][1]
    base = P.WHEEL_STYLES[i % len(P.WHEEL_STYLES)]
    return (main if main not in ("#f3f1ea",) else accent, accent if accent != "#ffffff" else "#ffd21f",
            base[2], base[3])


def assemble_parts():
    a = Atlas("AssembleParts")
    add_parts(a, level=False)
    for i in range(10):
        a.put(f"HopperBody{i:02d}", P.hopper_body(i), (0.5, 0.5))
        a.put(f"Wheel{i:02d}_1", P.wheel(body_wheel_style(i)), (0.5, 0.5))
    return a


def common_atlas():
    import common
    a = Atlas("CommonAtlas")
    add_parts(a, level=True)
    for i in range(10):
        a.put(f"CarHopper{i:02d}", P.hopper(i), (0.5, 0.5))
        a.put(f"Wheel{i:02d}_1", P.wheel(body_wheel_style(i)), (0.5, 0.5))
    for pose in ("Drive", "Back", "Standby", "Happy"):
        a.put(f"Driver_{pose}", P.driver(pose), (0.5, 0.5))
    common.add_all(a)
    return a


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Resources")
    builders = [assemble_parts, common_atlas]
    for mod, fn in (("ui", "ui_common"), ("backgrounds", "ui_backgrounds"), ("levels", "levels"),
                    ("title", "title_art")):
        try:
            m = __import__(mod)
        except ImportError:
            continue
        builders.append(getattr(m, fn))
    total = 0
    for b in builders:
        atlas = b()
        n = atlas.write(root)
        total += n
        print(f"{atlas.name}: {n} sprites")
    print(f"total {total} sprites")


if __name__ == "__main__":
    main()
