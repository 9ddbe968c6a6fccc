#!/usr/bin/env python3
"""Writes the level scenes from the compact descriptions in LEVELS below, and the animator of the
finish transport's driver.

    python3 tools/content/gen_levels.py            # every level
    python3 tools/content/gen_levels.py FirstBattleScene

Outputs (Python standard library only, deterministic):
  assets/Scenes/<Level>.json
  assets/Resources/ShareScene/Animator/TransportDriver.json, Firework0.json, Firework2.json, Firework4.json

World units (100 art pixels = 1 unit), y up. A level is described by:
  theme        the art set of the Levels atlas: Ground_<theme>, Dirt_<theme>, Sky_<theme>, Hills_<theme>,
               Tree_<theme>, Deco_<theme>_00/01
  profile      the road's surface as a polyline [(x, y), ...] from the left wall to the right wall; it is
               one EdgeCollider2D (edges have no inside, so touches on targets in a slope find the target)
               and is drawn as grass tiles along each segment over columns of dirt
  floor_energy x of each floor energy (sitting on the surface)
  cliff_energy (x, rise) of each cliff energy: embedded in a slope, its centre `rise` above the surface
  boxes        x of each box
  pickups      (x, height above the surface) of each roadside energy pickup
  finish       x of the finish flag; the finish area, its transport and firework stand to its right
  decor        trees, flowers, clouds and the start gate, by x (clouds by (x, y))

The vehicle appears at (-12, 5) (CarPropertyManager) and drops onto the road, so keep the road under it.
What the vehicle needs from road targets is in game/level/README.md; the finish point's names are
GameEndPoint's (game/level/GameEndPoint.h). Energy: the run starts at 50 and loses 0.6 a second, each dug
gem gives 20 and each pickup 2; check that a good run reaches the finish with energy left.
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "Scenes")
ANIMATOR = os.path.join(ROOT, "assets", "Resources", "ShareScene", "Animator")

TILE = 2.56          # ground and dirt tiles are 256 art pixels wide
DIRT_COLUMN = 1.28   # dirt under slopes is laid in half-width columns so its top follows the road
DIRT_BOTTOM = -8.0   # deep enough for the lowest view of the follow camera
CAMERA_Y = 2.7
CAMERA_SIZE = 5.4

LEVELS = {
    "FirstBattleScene": {
        "theme": "Grass",
        "sky_color": [0.55, 0.8, 0.97, 1],
        # Flat start, a grassy hill with crystals in its rising face, a long run to the finish and room
        # beyond it for the transport to drive away.
        "profile": [(-32, 9), (-32, 0), (18, 0), (24, 2.4), (32, 2.4), (39, 0), (118, 0), (118, 9)],
        "floor_energy": [2, 48],
        "cliff_energy": [(20.2, 0.55)],
        "boxes": [10, 54],
        "pickups": [(-6, 1.1), (-4.5, 1.1), (5.5, 1.1), (7, 1.1), (26, 1.2), (28, 1.6), (30, 1.2),
                    (44, 1.1), (58.5, 1.1), (60, 1.1)],
        "finish": 65,
        "decor": {
            "start_gate": -14.5,
            "sign": -22,
            "trees": [-26, -17, 4, 14.5, 28.5, 45, 51, 76, 88, 101],
            "flowers": [-19, -8.5, -1, 12.5, 16, 36.5, 43, 57, 62, 80, 95],
            "clouds": [(-24, 7.2), (-9, 8.0), (6, 7.4), (21, 8.3), (37, 7.6), (53, 8.1), (69, 7.3),
                       (85, 8.0), (101, 7.5)],
        },
    },
}


# --- node helpers --------------------------------------------------------------------------------------
def r(v):
    return round(v, 4)


def obj(name, position=None, components=None, children=None, **extra):
    n = {"name": name}
    if position is not None:
        n["position"] = [r(v) for v in position]
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(ref, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": ref, "sortingOrder": order}
    c.update(extra)
    return c


# Things that stand beside the road (flowers, cones, barrels, loose stones, gate posts) are set back from it:
# a little up the far verge, smaller and dimmer, and drawn behind the vehicle, so it plainly drives past
# them and never seems to drive through them.
SET_BACK_RISE = 0.28
SET_BACK_SCALE = 0.8
SET_BACK_TINT = [0.8, 0.8, 0.82, 1]


def numbered(prefix, i):
    return f"{prefix}{i:02d}"


# --- the road ------------------------------------------------------------------------------------------
class Road:
    """The surface polyline: heights by x and the segments to draw."""

    def __init__(self, profile):
        self.points = profile
        # The walkable part: everything between the two walls.
        self.surface = [p for i, p in enumerate(profile)
                        if not (i == 0 and profile[1][0] == p[0]) and not (i == len(profile) - 1 and
                                                                            profile[-2][0] == p[0])]

    def height(self, x):
        s = self.surface
        for (x0, y0), (x1, y1) in zip(s, s[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x1 > x0 else max(y0, y1)
        return s[0][1] if x < s[0][0] else s[-1][1]

    def lowest(self, x0, x1):
        xs = [x0, x1] + [x for x, _ in self.surface if x0 < x < x1]
        return min(self.height(x) for x in xs)

    def collider(self):
        return {"type": "EdgeCollider2D", "points": [[r(x), r(y)] for x, y in self.points],
                "material": {"friction": 0.9}}

    def grass(self, theme):
        """Grass tiles laid along each segment, tilted with it, a little overlapped so no seam shows. Where two
        segments meet in a valley, their square-cut ends leave a wedge open under the surface; a narrow piece
        of the tile at the mean angle lies under both (drawn first, so it shows only through the wedge). Over
        a crest the ends overlap instead."""
        joints, tiles = [], []
        s = self.surface
        for (x0, y0), (x1, y1), (x2, y2) in zip(s, s[1:], s[2:]):
            a0 = math.degrees(math.atan2(y1 - y0, x1 - x0))
            a1 = math.degrees(math.atan2(y2 - y1, x2 - x1))
            if a1 - a0 > 0.5:
                joints.append(obj(numbered("GrassJoint", len(joints)), [x1, y1, 0],
                                 [sprite(f"Levels/Ground_{theme}", 0)], rotation=r((a0 + a1) / 2),
                                 scale=[0.25, 1.0, 1]))
        for (x0, y0), (x1, y1) in zip(s, s[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
            count = max(1, math.ceil(length / (TILE * 0.96)))
            step = length / count
            for k in range(count):
                f = (k + 0.5) * step / length
                x, y = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
                tiles.append(obj(numbered("Grass", len(tiles)), [x, y, 0],
                                 [sprite(f"Levels/Ground_{theme}", 0)],
                                 rotation=r(angle), scale=[r(step / TILE * 1.04), 1.0, 1]))
        return joints + tiles

    def dirt(self, theme):
        """Columns of dirt from just under the grass down to the bottom of the view."""
        tiles = []
        x_from, x_to = self.surface[0][0], self.surface[-1][0]
        x = x_from
        while x < x_to:
            top = self.lowest(x, x + DIRT_COLUMN) - 0.5
            y = top - TILE / 2
            while y + TILE / 2 > DIRT_BOTTOM:
                tiles.append(obj(numbered("Dirt", len(tiles)), [x + DIRT_COLUMN / 2, y, 0],
                                 [sprite(f"Levels/Dirt_{theme}", -1, flipX=len(tiles) % 2 == 1)],
                                 scale=[r(DIRT_COLUMN / TILE * 1.04), 1.02, 1]))
                y -= TILE
            x += DIRT_COLUMN
        return tiles


# --- road targets and pickups --------------------------------------------------------------------------
def light_tip(offset):
    return obj("LightTip", offset, [sprite("CommonAtlas/LightTip", 20)])


def gem_sparkle():
    """The gem that a scoop frees: hidden in the ground until then, it flies to the energy bar sparkling."""
    return obj("GemPS", [0, 0.4, 0], [sprite("CommonAtlas/Gem", 31), {
        "type": "ParticleSystem", "sprite": "CommonAtlas/GemSparkle", "duration": 0.3, "loop": True,
        "startSize": 0.25, "startSpeed": 1.5, "startLifetime": 0.6, "emissionCount": 4,
        "gravityModifier": 0.2, "sortingOrder": 30}], active=False)


def energy(name, kind, position):
    """An energy object: one target with its hidden hole mask, an always-on mask, hint and sparkle."""
    floor = kind == "FloorEnergy"
    target_sprite = "FloorEnergy" if floor else "CliffEnergy"
    hole = "Hole_Floor" if floor else "Hole_Cliff"
    size, offset = ([1.7, 1.2], [0, 0.36]) if floor else ([1.5, 1.7], [0, 0])
    children = [light_tip([0, 1.7, 0])] if floor else []
    children += [
        obj("FloorTarget" if floor else "CliffTarget", [0, 0, 0], [
            sprite(f"CommonAtlas/{target_sprite}", 6),
            {"type": "BoxCollider2D", "isTrigger": True, "size": size, "offset": offset},
        ], [
            obj("Hole", [0, 0.05 if floor else 0, 0], [
                sprite(f"CommonAtlas/{hole}", 7),
                {"type": "SpriteMask", "sprite": f"CommonAtlas/{hole}"},
            ], active=False),
        ], tag=kind, layer="Road"),
        obj("BaseMask", [0, 0, 0], [{"type": "SpriteMask", "sprite": f"CommonAtlas/{target_sprite}"}]),
        gem_sparkle(),
    ]
    return obj(name, position, children=children, layer="Road")


def box(name, position):
    return obj(name, position, [
        # In front of the body and the hopper, behind the arm: a carried box stays in sight.
        sprite("CommonAtlas/Box", 12),
        {"type": "Rigidbody2D", "mass": 0.4},
        {"type": "BoxCollider2D", "size": [0.8, 0.8], "material": {"friction": 0.8}},
        {"type": "BoxCtr"},
    ], [light_tip([0, 0.55, 0])], tag="Box", layer="Road")


def pickup(name, position):
    """A roadside pickup: the bolt in two counter-set spinners, taken by touch (EnergyCtr)."""
    return obj(name, position, [
        sprite("CommonAtlas/EnergyPickup", 16),
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.55},
        {"type": "EnergyCtr"},
    ], [
        obj("EnemyTip00", [0, 0, 0], [sprite("CommonAtlas/EnergySpinner", 15)], scale=1.05),
        obj("EnemyTip01", [0, 0, 0], [sprite("CommonAtlas/EnergySpinner", 15, color=[1, 1, 1, 0.6])],
            rotation=22.5, scale=0.8),
    ], layer="Trigger")


# --- the finish ----------------------------------------------------------------------------------------
TRANSPORT_AT = 7.0          # transport centre, right of the finish point
# The flag stands behind where the vehicle halts (its cab reaches the finish area at x 0): seen through the
# cab's glass it looked as if drawn over the cab.
FLAG_AT = -2.4
TRANSPORT_Y = 1.32          # its wheels (radius 0.46, 0.81 below the centre) rest on the road
WHEELS = [("LeftWheel", -1.88), ("MiddleWheel", -0.84), ("RightWheel", 1.76)]
BED_TOP = -0.21             # the bed's surface, from the transport's centre


def burst(name, position, scale, color, seed, delay_frames):
    """One firework: the picture sequence of a rocket bursting (Animator over Firework00-03) with its
    sparks flying out (ParticleSystem). `delay_frames` blank frames stagger the bursts."""
    return obj(name, position, [
        sprite("CommonAtlas/Firework00", 41),
        {"type": "Animator", "controller": f"ShareScene/Animator/Firework{delay_frames}"},
        {"type": "ParticleSystem", "sprite": "CommonAtlas/FireworkSpark", "duration": 1.0, "loop": True,
         "startSize": 0.45, "startSpeed": 3.2, "startLifetime": 0.9, "emissionCount": 14,
         "gravityModifier": 0.3, "startColor": color, "sortingOrder": 40, "randomSeed": seed},
    ], scale=scale)


def finish(x, ground_y):
    """GameEndPoint: the flag at `x`, its trigger to the right (above the vehicle's lower body, so only
    the cab reaches it before the vehicle halts), the transport with three motor wheels and its driver,
    the firework and the two points of the boxes' arc."""
    transport_x = TRANSPORT_AT
    wheels = [obj(name, [transport_x + dx, TRANSPORT_Y - 0.81, 0], [
        sprite("CommonAtlas/TransportWheel", 9),
        {"type": "Rigidbody2D", "mass": 0.5, "angularDrag": 0.5},
        {"type": "CircleCollider2D", "radius": 0.46, "material": {"friction": 1.0}},
        {"type": "WheelJoint2D", "connectedBody": "GameEndPoint/Transport", "useMotor": True, "motorSpeed": 0,
         "maxMotorTorque": 40.0, "frequency": 6.0, "dampingRatio": 0.8, "angle": 90.0},
    ], scale=0.92, layer="Mechanism") for name, dx in WHEELS]
    transport = obj("Transport", [transport_x, TRANSPORT_Y, 0], [
        sprite("CommonAtlas/Transport", 8),
        {"type": "Rigidbody2D", "mass": 6.0, "angularDrag": 1.0},
    ], [
        obj("BedFloor", [-0.7, BED_TOP - 0.15, 0], [{"type": "BoxCollider2D", "size": [3.72, 0.3]}]),
        obj("BedBack", [-2.52, BED_TOP + 0.3, 0], [{"type": "BoxCollider2D", "size": [0.16, 0.9]}]),
        obj("Cab", [1.95, 0.05, 0], [{"type": "BoxCollider2D", "size": [1.5, 1.5]}]),
        obj("Dirver", [2.06, 0.42, 0], [
            sprite("CommonAtlas/Driver_Standby", 7),
            {"type": "Animator", "controller": "ShareScene/Animator/TransportDriver"},
        ], scale=0.62),
    ], layer="Mechanism")
    firework = obj("PurplePS", [2.5, 0, 0], children=[
        burst("Burst00", [-1.5, 6.0, 0], 1.3, [0.8, 0.5, 1, 1], 3, 0),
        burst("Burst01", [2.0, 7.0, 0], 1.6, [1, 0.55, 0.8, 1], 7, 2),
        burst("Burst02", [5.2, 5.6, 0], 1.2, [1, 0.88, 0.35, 1], 11, 4),
        obj("Confetti", [1.5, 7.5, 0], [{
            "type": "ParticleSystem", "sprite": "CommonAtlas/Confetti00", "duration": 0.5, "loop": True,
            "startSize": 0.22, "startSpeed": 2.5, "startLifetime": 2.2, "emissionCount": 8,
            "gravityModifier": 0.15, "sortingOrder": 39, "randomSeed": 5}]),
    ], active=False)
    points = [
        obj("Point00", [2.3, 4.6, 0]),
        obj("Point01", [transport_x + 0.9, TRANSPORT_Y + BED_TOP + 0.3, 0]),
    ]
    return obj("GameEndPoint", [x, ground_y, 0], [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [4, 5], "offset": [2, 3.9]},
        {"type": "GameEndPoint"},
    ], [obj("FinishFlag", [FLAG_AT, 0, 0], [sprite("CommonAtlas/FinishFlag", 4)], scale=1.3), transport]
       + wheels + [firework] + points, layer="Trigger")


# --- scenery -------------------------------------------------------------------------------------------
def scenery(level, road):
    theme, decor = level["theme"], level["decor"]
    left, right = road.surface[0][0], road.surface[-1][0]
    # One line of hills at the road's starting height: tiles lifted with the road where it climbs showed
    # a step in the hills' outline where two met.
    hills_y = road.height(left) - 0.6
    hills = [obj(numbered("Hills", i), [x, hills_y, 0],
                 [sprite(f"Levels/Hills_{theme}", -50, flipX=i % 2 == 1)], scale=[1.01, 1.0, 1])
             for i, x in enumerate(frange(left - 6, right + 12, 19.2))]
    trees = [obj(numbered("Tree", i), [x, road.height(x) + SET_BACK_RISE, 0],
                 [sprite(f"Levels/Tree_{theme}", -4, color=SET_BACK_TINT)],
                 scale=1.15 + 0.25 * (i % 3)) for i, x in enumerate(decor["trees"])]
    flowers = [obj(numbered("Flowers", i), [x, road.height(x) + SET_BACK_RISE, 0],
                   [sprite(f"Levels/Deco_{theme}_0{i % 2}", -4, color=SET_BACK_TINT)], scale=0.8 * SET_BACK_SCALE)
               for i, x in enumerate(decor["flowers"])]
    clouds = [obj(numbered("Cloud", i), [x, y, 0], [sprite(f"Levels/Cloud0{i % 3}", -60)], scale=1 + 0.2 * (i % 2))
              for i, (x, y) in enumerate(decor["clouds"])]
    gate_x, sign_x = decor["start_gate"], decor["sign"]
    start = [obj("StartGate", [gate_x, road.height(gate_x), 0], [sprite("Levels/StartGate", -3)], scale=1.2),
             obj("GarageSign", [sign_x, road.height(sign_x), 0], [sprite("Levels/Sign_Garage", -3)])]
    return [obj("Hills", children=hills), obj("Clouds", children=clouds),
            obj("Scenery", children=trees + flowers + start)]


def frange(start, stop, step):
    out, x = [], start
    while x < stop:
        out.append(r(x))
        x += step
    return out


# --- the scene -----------------------------------------------------------------------------------------
def scene(name, level):
    road = Road(level["profile"])
    theme = level["theme"]
    targets = [energy(numbered("FloorEnergy", i), "FloorEnergy", [x, road.height(x), 0])
               for i, x in enumerate(level["floor_energy"])]
    targets += [energy(numbered("CliffEnergy", i), "CliffEnergy", [x, road.height(x) + rise, 0])
                for i, (x, rise) in enumerate(level["cliff_energy"])]
    targets += [box(numbered("Box", i), [x, road.height(x) + 0.4, 0]) for i, x in enumerate(level["boxes"])]
    pickups = [pickup(numbered("EnergyPickup", i), [x, road.height(x) + h, 0])
               for i, (x, h) in enumerate(level["pickups"])]
    objects = [
        obj("Main Camera", [-9.8, CAMERA_Y, -10], [
            {"type": "Camera", "orthographicSize": CAMERA_SIZE, "backgroundColor": level["sky_color"]},
            {"type": "ScreenAdaptation", "devWidth": 19.2},
        ], [
            # The sky rides with the camera, big enough for the widest adapted view.
            obj("Sky", [0, 0, 50], [sprite(f"Levels/Sky_{theme}", -100)], scale=1.5),
        ], tag="MainCamera"),
        obj("2DCMvcam", [-9.8, CAMERA_Y, -10], [
            {"type": "FollowCamera", "orthographicSize": CAMERA_SIZE, "damping": [0.35, 0.6], "offset": [0, 0, 0]},
        ]),
        obj("CarPropertyManager", [0, 0, 0], [{"type": "CarPropertyManager"}]),
    ] + scenery(level, road) + [
        obj("Ground", [0, 0, 0], [road.collider()], road.grass(theme) + road.dirt(theme), layer="Ground"),
        obj("RoadTargets", children=targets),
        obj("EnergyPickups", children=pickups),
        finish(level["finish"], road.height(level["finish"])),
    ]
    return {"name": name, "objects": objects}


FIREWORK_STAGGERS = [0, 2, 4]


def firework(delay_frames):
    """A rocket's burst as picture frames at 8 a second: launch spark, burst, sparkle, fading dots, then
    a pause; `delay_frames` of the pause come first so that bursts sharing the sequence do not flash
    together."""
    frames = ["CommonAtlas/Firework00", "CommonAtlas/Firework01", "CommonAtlas/Firework02",
              "CommonAtlas/Firework03", "CommonAtlas/FireworkSpark"]
    pause = ["CommonAtlas/FireworkSpark"] * 6
    return {
        "defaultState": "Burst",
        "states": [{"name": "Burst", "frames": pause[:delay_frames] + frames + pause[delay_frames:],
                    "fps": 8, "loop": True}],
        "transitions": [],
    }


def transport_driver():
    return {
        "defaultState": "Standby",
        "states": [
            {"name": "Standby", "frames": ["CommonAtlas/Driver_Standby"]},
            {"name": "Drive", "frames": ["CommonAtlas/Driver_Happy", "CommonAtlas/Driver_Drive"], "fps": 3},
        ],
        "transitions": [{"from": "Any", "trigger": "IsDirver", "to": "Drive"}],
    }


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main(names):
    for name in names or sorted(LEVELS):
        if name not in LEVELS:
            sys.exit(f"gen_levels: no level \"{name}\" (known: {', '.join(sorted(LEVELS))})")
        write(os.path.join(SCENES, f"{name}.json"), scene(name, LEVELS[name]))
    write(os.path.join(ANIMATOR, "TransportDriver.json"), transport_driver())
    for delay in FIREWORK_STAGGERS:
        write(os.path.join(ANIMATOR, f"Firework{delay}.json"), firework(delay))


if __name__ == "__main__":
    main(sys.argv[1:])
