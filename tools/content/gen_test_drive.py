#!/usr/bin/env python3
"""Writes the test level "TestDrive": flat grass ground, a floor energy, a box and a cliff with a cliff
energy in its face, the follow camera "2DCMvcam" and the main camera, and the vehicle builder.

    python3 tools/content/gen_test_drive.py

Output (Python standard library only, deterministic): assets/Scenes/TestDrive.json

World units, y up; the ground's surface is y = 0, the vehicle appears at (-12, 5) and drops onto it. The
road targets follow what the vehicle controller looks up (see game/level/README.md): an energy object
holds its target (tagged "FloorEnergy" or "CliffEnergy", a trigger box collider) with one inactive sprite
mask below it, one more mask that is always on, the hint "LightTip" and the sparkle "GemPS"; a box is
tagged "Box", has a physics body and its hint "LightTip".
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_levels import gem_sparkle, obj, sprite  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Scenes", "TestDrive.json")

GROUND_FROM, CLIFF_X, CLIFF_TOP, LEVEL_END = -32.0, 15.0, 5.12, 30.0
TILE = 2.56


def tiles(prefix, sprite_ref, xs, y, order, mirror=False):
    """A row of tiles, each a hair wider than its step so that no seam shows; `mirror` flips every
    other tile so that pictures whose edges do not match still join."""
    return [obj(f"{prefix}{i:02d}", [x, y, 0], [sprite(sprite_ref, order, flipX=mirror and i % 2 == 1)],
                scale=[1.02, 1.02, 1]) for i, x in enumerate(xs)]


def frange(start, stop, step):
    out, x = [], start
    while x < stop:
        out.append(round(x, 4))
        x += step
    return out


def energy(name, kind, position, target_sprite, hole_sprite, collider_size, collider_offset, tip_offset):
    """An energy object: the target with its hidden hole mask, an always-on mask, hint and sparkle."""
    target_name = "FloorTarget" if kind == "FloorEnergy" else "CliffTarget"
    children = []
    if kind == "FloorEnergy":
        # The floor energy's hint is a direct child of the energy object.
        children.append(obj("LightTip", tip_offset, [sprite("CommonAtlas/LightTip", 20)]))
    children += [
        obj(target_name, [0, 0, 0], [
            sprite(f"CommonAtlas/{target_sprite}", 6),
            {"type": "BoxCollider2D", "isTrigger": True, "size": collider_size, "offset": collider_offset},
        ], [
            obj("Hole", [0, 0.05 if kind == "FloorEnergy" else 0, 0], [
                sprite(f"CommonAtlas/{hole_sprite}", 7),
                {"type": "SpriteMask", "sprite": f"CommonAtlas/{hole_sprite}"},
            ], active=False),
        ], tag=kind, layer="Road"),
        obj("BaseMask", [0, 0, 0], [{"type": "SpriteMask", "sprite": f"CommonAtlas/{target_sprite}"}]),
        gem_sparkle(),
    ]
    return obj(name, position, children=children, layer="Road")


def scene():
    ground_xs = frange(GROUND_FROM + TILE / 2, CLIFF_X + TILE, TILE)
    cliff_xs = frange(CLIFF_X + TILE / 2, LEVEL_END + TILE, TILE)
    objects = [
        obj("Main Camera", [-9.8, 2.7, -10], [
            {"type": "Camera", "orthographicSize": 5.4, "backgroundColor": [0.55, 0.78, 0.95, 1]},
            {"type": "ScreenAdaptation", "devWidth": 19.2},
        ], [
            # The sky rides with the camera, big enough for the widest adapted view.
            obj("Sky", [0, 0, 50], [sprite("Levels/Sky_Grass", -100)], scale=1.5),
        ], tag="MainCamera"),
        obj("2DCMvcam", [-9.8, 2.7, -10], [
            {"type": "FollowCamera", "orthographicSize": 5.4, "damping": [0.35, 0.6], "offset": [0, 0, 0]},
        ]),
        obj("CarPropertyManager", [0, 0, 0], [{"type": "CarPropertyManager"}]),
        obj("Hills", [0, 0, 0], children=tiles("Hills", "Levels/Hills_Grass", frange(-38, 40, 19.2), -0.4, -50, True)),
        # One edge chain for the ground, the cliff's face and its top: edges have no inside, so a touch on
        # the cliff energy in the face finds the energy, not the rock around it.
        obj("Ground", [0, 0, 0], [
            {"type": "EdgeCollider2D", "points": [[GROUND_FROM, 8], [GROUND_FROM, 0], [CLIFF_X, 0],
                                                  [CLIFF_X, CLIFF_TOP], [LEVEL_END + TILE, CLIFF_TOP]],
             "material": {"friction": 0.9}},
        ], tiles("Grass", "Levels/Ground_Grass", ground_xs, 0, 0)
           + tiles("Dirt", "Levels/Dirt_Grass", ground_xs, -2.56, -1)
           + tiles("Deep", "Levels/Dirt_Grass", ground_xs, -5.12, -1), layer="Ground"),
        obj("Cliff", [0, 0, 0], children=tiles("CliffFace", "Levels/Cliff_Grass", cliff_xs, CLIFF_TOP, 1)
            + tiles("CliffDirt", "Levels/Dirt_Grass", cliff_xs, -1.28, -1)
            + tiles("CliffDeep", "Levels/Dirt_Grass", cliff_xs, -3.84, -1), layer="Ground"),
        energy("FloorEnergy00", "FloorEnergy", [-2, 0, 0], "FloorEnergy", "Hole_Floor",
               [1.7, 1.2], [0, 0.36], [0, 1.7, 0]),
        obj("Box00", [7, 0.4, 0], [
            # In front of the body and the hopper, behind the arm: a carried box stays in sight.
            sprite("CommonAtlas/Box", 12),
            {"type": "Rigidbody2D", "mass": 0.4},
            {"type": "BoxCollider2D", "size": [0.8, 0.8], "material": {"friction": 0.8}},
        ], [obj("LightTip", [0, 0.55, 0], [sprite("CommonAtlas/LightTip", 20)])], tag="Box", layer="Road"),
        energy("CliffEnergy00", "CliffEnergy", [CLIFF_X + 0.5, 3.0, 0], "CliffEnergy", "Hole_Cliff",
               [1.5, 1.7], [0, 0], [0, 0, 0]),
    ]
    return {"name": "TestDrive", "objects": objects}


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
