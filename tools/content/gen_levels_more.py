#!/usr/bin/env python3
"""Writes the game's levels two to four: "SecondBattleScene" (the quarry), "ThirdBattleScene" (the snow
field) and "FourthBattleScene" (the desert), each a little harder than the one before.

    python3 tools/content/gen_levels_more.py

Outputs (Python standard library only, deterministic): assets/Scenes/{Second,Third,Fourth}BattleScene.json

World units, y up, 100 px = 1 unit; the vehicle appears at (-12, 5) and drops onto the road at y = 0. Every
level holds the vehicle builder, the follow camera "2DCMvcam" and the main camera, roadside pickups, floor
and cliff energy, boxes, its hazards and mechanisms, and the finish with its transport:

  quarry  pickups, a bar gate that cancels digging, rumbling stones, a floor energy behind the gate, a box,
          a sliding bridge over a mud pit worked by the on-screen up and down buttons (the cliff energy in
          the far wall is dug from the low bridge), a rock arch with a second cliff energy, the garage sign
  snow    a seesaw over a slime pit that tips when the vehicle passes its pivot, a guard patrolling a
          walkway and stopping for the ice carts (objects tagged "Enemy"), a folding bridge lowered by a
          floor button, a ferry (back and forth) started by boarding it, a cliff energy in an ice arch
  desert  a raft over water (its sound, and the water's) that sails once when boarded and forbids backing
          up on the way, a launch pad that throws the vehicle over a lava pit (released when it lands), a
          lift that loops up and down once boarded, a cliff energy in a sandstone arch

Ground, walls and arches are EdgeCollider2D chains: a touch on a cliff energy in a face finds the energy.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The road targets, pickups and the finish are the first level's, shared.
from gen_levels import SET_BACK_RISE, SET_BACK_SCALE, SET_BACK_TINT, energy, finish, obj, pickup, sprite  # noqa: E402
from gen_levels import box as cargo  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "Scenes")
TILE = 2.56
DEPTH = -9.0  # how far down the dirt is drawn

# Physics layers of the build settings (assets/settings.json).
PLAYER_LAYERS = ["Player"]


# --- node helpers ----------------------------------------------------------------------------------------

def r4(v):
    return round(v, 4)


def box(size, offset=(0, 0), trigger=False, **extra):
    c = {"type": "BoxCollider2D", "size": [r4(size[0]), r4(size[1])], "offset": [r4(offset[0]), r4(offset[1])]}
    if trigger:
        c["isTrigger"] = True
    c.update(extra)
    return c


def body(kind="Kinematic", **extra):
    c = {"type": "Rigidbody2D", "bodyType": kind}
    c.update(extra)
    return c


def call(target, component, method, arg=None):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def frange(start, stop, step):
    out, x = [], start
    while x < stop - 1e-6:
        out.append(r4(x))
        x += step
    return out


# --- scenery ---------------------------------------------------------------------------------------------

def cameras(look, size):
    return [
        obj("Main Camera", [-9.8, 2.7, -10], [
            {"type": "Camera", "orthographicSize": size, "backgroundColor": look["sky"]},
            {"type": "ScreenAdaptation", "devWidth": 19.2},
        ], [
            # The sky rides with the camera, big enough for the widest adapted view.
            obj("Sky", [0, 0, 50], [sprite(f"Levels/Sky_{look['name']}", -100)], scale=1.6 * size / 5.4),
        ], tag="MainCamera"),
        obj("2DCMvcam", [-9.8, 2.7, -10], [
            {"type": "FollowCamera", "orthographicSize": size, "damping": [0.35, 0.6], "offset": [0, 0.4, 0]},
        ]),
        obj("CarPropertyManager", [0, 0, 0], [{"type": "CarPropertyManager"}]),
    ]


def backdrop(look, x_from, x_to, clouds):
    name = look["name"]
    hills = [obj(f"Hills{i:02d}", [x, -0.6, 0], [sprite(f"Levels/Hills_{name}", -50, flipX=i % 2 == 1)],
                 scale=[1.01, 1.0, 1]) for i, x in enumerate(frange(x_from, x_to + 19.2, 19.2))]
    sky_bits = [obj(f"Cloud{i:02d}", [x, y, 0], [sprite(f"Levels/Cloud0{i % 3}", -60)], scale=s)
                for i, (x, y, s) in enumerate(clouds)]
    return [obj("Hills", [0, 0, 0], children=hills), obj("Clouds", [0, 0, 0], children=sky_bits)]


def ground_span(look, name, x0, x1, top, bottom=DEPTH):
    """A flat piece of road from x0 to x1 with its surface at `top`: a row of surface tiles and dirt below.
    Tiles are a hair wider than their step so no seam shows; the last ones are clipped by the next span."""
    n = look["name"]
    # Every column whose tile starts before x1, so the road reaches the span's end (the last one clipped).
    xs = frange(x0 + TILE / 2, x1 + TILE / 2, TILE)
    kids = [obj(f"Top{i:02d}", [x, top, 0], [sprite(f"Levels/Ground_{n}", 0)], scale=[1.02, 1.02, 1])
            for i, x in enumerate(xs)]
    # Dirt rows under the surface strip, down to the bottom of the picture.
    y, row = top - 1.28 - TILE / 2 + 0.1, 0
    while y + TILE / 2 > bottom:
        kids += [obj(f"Dirt{row}_{i:02d}", [x, y, 0], [sprite(f"Levels/Dirt_{n}", -2)], scale=[1.02, 1.02, 1])
                 for i, x in enumerate(xs)]
        y -= TILE
        row += 1
    # The spans' end tiles overhang by up to a tile; a span is authored to end at a wall or pit edge, so the
    # overhang is clipped by giving the last column exactly the remaining width.
    last = xs[-1] if xs else x0
    cover = x1 - (last - TILE / 2)
    if xs and cover < TILE:
        for k in kids:
            if k["position"][0] == last:
                sx = cover / TILE * 1.0
                k["scale"] = [r4(sx), 1.02, 1]
                k["position"][0] = r4(last - TILE / 2 + cover / 2)
    return obj(name, [0, 0, 0], children=kids, layer="Ground")


def ground_chain(name, points):
    return obj(name, [0, 0, 0], [{"type": "EdgeCollider2D", "points": [[r4(a), r4(b)] for a, b in points],
                                  "material": {"friction": 0.9}}], layer="Ground")


def arch(look, name, x0, x1, ground, underside):
    """A rock arch over the road: its left face above `underside` is where a cliff energy sits;
    the vehicle drives through underneath. Drawn with the cliff picture, held up by a pillar at its right."""
    n = look["name"]
    xs = frange(x0 + TILE / 2, x1, TILE)
    # One row of the cliff picture (5.12 tall, pivot at its top) whose bottom is the underside.
    kids = [obj(f"Rock{i:02d}", [x, underside + 5.12, 0], [sprite(f"Levels/Cliff_{n}", 1)], scale=[1.02, 1.0, 1])
            for i, x in enumerate(xs)]
    edge = {"type": "EdgeCollider2D", "points": [[r4(x0), r4(underside + 5.12)], [r4(x0), r4(underside)],
                                                 [r4(x1), r4(underside)], [r4(x1), r4(underside + 5.12)]],
            "material": {"friction": 0.9}}
    kids.append(obj("Pillar", [x1 - 0.6, underside + 0.05, 0], [sprite("Levels/Pillar", -3)],
                    scale=[1, r4((underside - ground) / 4.0), 1]))
    return obj(name, [0, 0, 0], [edge], kids, layer="Ground")


def decos(look, items):
    """Trees and ground decorations: (kind, x, y, scale), kind "tree", "d0" or "d1"."""
    n = look["name"]
    pics = {"tree": f"Levels/Tree_{n}", "d0": f"Levels/Deco_{n}_00", "d1": f"Levels/Deco_{n}_01"}
    def one(i, k, x, y, s):
        if k == "tree":  # trees, boulders and cacti: set back too, at their full size
            return obj(f"{k}{i:02d}", [x, y + SET_BACK_RISE, 0], [sprite(pics[k], -5, color=SET_BACK_TINT)], scale=s)
        return obj(f"{k}{i:02d}", [x, y + SET_BACK_RISE, 0], [sprite(pics[k], -4, color=SET_BACK_TINT)],
                   scale=r4(s * SET_BACK_SCALE))
    kids = [one(i, *item) for i, item in enumerate(items)]
    return obj("Decorations", [0, 0, 0], children=kids)


# --- road targets ----------------------------------------------------------------------------------------

def pickups(prefix, points):
    """Roadside energy pickups at (x, y)."""
    return obj(prefix + "s", [0, 0, 0], children=[pickup(f"{prefix}{i:02d}", [x, y, 0])
                                                  for i, (x, y) in enumerate(points)])


def floor_energy(name, x, y):
    return energy(name, "FloorEnergy", [x, y, 0])


def cliff_energy(name, x, y):
    return energy(name, "CliffEnergy", [x, y, 0])


def cargo_box(name, x, y):
    return cargo(name, [x, y + 0.4, 0])


# --- hazards and mechanisms ------------------------------------------------------------------------------

def pool(name, kind, x, y, width):
    """A pool at the bottom of a pit: entering it ends the run; its "WaterMask" shows the vehicle sunk."""
    sx = width / 4.2
    return obj(name, [x, y, 0], [sprite(f"Levels/Pool_{kind}", 3), box([4.0, 1.1], [0, -0.05], True),
                                 {"type": "PoolSystem"}], [
        obj("WaterMask", [0, 0.3, 0], [sprite(f"Levels/Pool_{kind}_Mask", 25)], active=False),
    ], scale=[r4(sx), 1, 1], layer="Trigger")


def bar_gate(name, x, top):
    """Two posts and a beam over the road; inside it the vehicle cannot dig (each step cancels it)."""
    return obj(name, [x, top, 0], [box([2.4, 3.2], [0, 1.6], True), {"type": "BarCtr"}], [
        # The gate stands on the far verge, over the vehicle's way in the picture but behind it.
        obj("PostL", [-1.15, SET_BACK_RISE, 0], [sprite("Levels/Bar", -3, color=SET_BACK_TINT)], scale=[0.8, 0.9, 1]),
        obj("PostR", [1.15, SET_BACK_RISE, 0], [sprite("Levels/Bar", -3, color=SET_BACK_TINT)], scale=[0.8, 0.9, 1]),
        obj("Beam", [0, 3.2 + SET_BACK_RISE, 0], [sprite("Levels/Bar_Gate", -2, color=SET_BACK_TINT)],
            scale=[0.7, 0.8, 1]),
    ], layer="Trigger")


def stones(name, x, top, pics):
    """Loose stones by the road that rumble while the vehicle drives over them."""
    kids = [obj(f"Stone{i}", [dx, SET_BACK_RISE, 0], [sprite(f"Levels/Stone0{p}", -3, color=SET_BACK_TINT)],
                scale=r4(s * SET_BACK_SCALE)) for i, (dx, p, s) in enumerate(pics)]
    return obj(name, [x, top, 0], [box([3.0, 1.2], [0, 0.6], True),
                                   {"type": "AudioSource", "clip": "ShareScene/Audio/Battle_Silder", "loop": True,
                                    "volume": 0.7, "playOnAwake": False},
                                   {"type": "StoneCtr"}], kids, layer="Trigger")


def fitted_tiles(x0, x1, overlap=0.04):
    """(centre x, x scale) of the 5.12-wide water tiles that fill x0..x1 exactly: the outer ones end at the
    banks, and neighbours overlap by `overlap`, so that no seam of the background shows between two."""
    n = math.ceil((x1 - x0) / 5.12)
    step = (x1 - x0) / n
    tiles = []
    for i in range(n):
        left = x0 + step * i - (overlap / 2 if i > 0 else 0)
        right = x0 + step * (i + 1) + (overlap / 2 if i < n - 1 else 0)
        tiles.append((r4((left + right) / 2), r4((right - left) / 5.12)))
    return tiles


def water(name, x0, x1, surface):
    """Water between two banks: its surface strip, the body under it and the splash trigger."""
    # Tiles fitted to the banks exactly: water drawn over a bank made the road look like water.
    w = x1 - x0
    tiles = fitted_tiles(x0, x1)
    kids = [obj(f"Surface{i:02d}", [x, surface, 0], [sprite("Levels/Water_Surface", 4, color=[1, 1, 1, 0.9])],
                scale=[sx, 1, 1]) for i, (x, sx) in enumerate(tiles)]
    kids += [obj(f"Body{i:02d}", [x, surface - 0.6, 0], [sprite("Levels/Water_Body", 3)], scale=[sx, 1.4, 1])
             for i, (x, sx) in enumerate(tiles)]
    return obj(name, [0, 0, 0], [box([w, 1.6], [x0 + w / 2, surface - 0.5], True), {"type": "WaterCtr"}], kids,
               layer="Trigger")


def water_pool(name, x0, x1, surface, y):
    """The bottom of a water pit as a pool: entering it ends the run, and its "WaterMask" (the water drawn
    again, in front of everything) shows the vehicle sunk."""
    mx = (x0 + x1) / 2
    # tiles fitted to the pit exactly, so nothing shows over the banks
    mask = [obj(f"Sunk{i:02d}", [r4(x - mx), surface - y, 0],
                [sprite("Levels/Water_Body", 25, color=[1, 1, 1, 0.85])], scale=[sx, 1.6, 1])
            for i, (x, sx) in enumerate(fitted_tiles(x0, x1))]
    return obj(name, [mx, y, 0], [box([x1 - x0, 1.1], [0, -0.05], True), {"type": "PoolSystem"}], [
        obj("WaterMask", [0, 0, 0], children=mask, active=False),
    ], layer="Trigger")


def garage_sign(x, top):
    """The garage sign: tapping it takes the player back to the assembly screen."""
    return obj("GarageSign", [x, top, 0], [sprite("Levels/Sign_Garage", -3), box([2.8, 2.6], [0, 1.4], True),
                                           {"type": "SpriteClickEvent"}], layer="Trigger")


def start_gate(x, top):
    return obj("StartGate", [x, top, 0], [sprite("Levels/StartGate", -6)])


def level_canvas(buttons):
    """The level's own on-screen buttons: (name, sprite, x from the right edge, bindings)."""
    kids = [obj("UICamera", components=[{"type": "Camera", "orthographicSize": 5.4, "depth": 5,
                                          "clearBackground": False, "cullingMask": ["UI"]}], layer="UI")]
    for name, pic, dx, binds in buttons:
        kids.append(obj(name, rect={"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                    "anchoredPosition": [dx, 40], "sizeDelta": [230, 138]},
                        components=[{"type": "Image", "sprite": pic}, {"type": "Button", "onClick": binds}],
                        layer="UI"))
    return obj("LevelCanvas", rect={"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
                                    "anchoredPosition": [0, 0], "sizeDelta": [1920, 1080]},
               components=[{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
                            "sortingOrder": -1}], children=kids, layer="UI")


# --- the levels ------------------------------------------------------------------------------------------

QUARRY = {"name": "Quarry", "sky": [0.93, 0.8, 0.62, 1]}
SNOW = {"name": "Snow", "sky": [0.78, 0.88, 0.97, 1]}
DESERT = {"name": "Desert", "sky": [0.98, 0.85, 0.6, 1]}


def second_level():
    """The quarry. Road at y 0 to the mud pit (20..26); the sliding bridge lies over the pit at road level
    and the up button lifts it (with the vehicle) to the upper road at y 3. The far wall of the pit holds a
    cliff energy that the arm reaches from the low bridge. A bar gate stands before the second floor energy:
    select it only once past the gate."""
    L = QUARRY
    pit0, pit1, upper = 20.0, 26.0, 3.0
    objs = cameras(L, 5.6)
    objs += backdrop(L, -38, 90, [(-20, 8, 1.2), (-2, 9.5, 0.9), (17, 8.3, 1.1), (38, 10, 1.3), (60, 9, 1.0)])
    objs += [
        decos(L, [("tree", -27, 0, 1.0), ("d0", -17, 0, 1.0), ("tree", -9.5, 0, 0.8), ("d1", 3, 0, 1.1),
                  ("d0", 18.6, 0, 0.9), ("tree", 31, upper, 1.1), ("d1", 36, upper, 1.0),
                  ("d0", 43, upper, 0.9), ("tree", 60, upper, 1.0), ("d1", 66, upper, 1.2)]),
        ground_chain("Ground", [(-32, 9), (-32, 0), (pit0, 0), (pit0, -4), (pit1, -4), (pit1, upper),
                                (80, upper), (80, 12)]),
        ground_span(L, "RoadLow", -32, pit0, 0),
        ground_span(L, "PitFloor", pit0, pit1, -4),
        ground_span(L, "RoadHigh", pit1, 80, upper),
        start_gate(-14.5, 0),
        garage_sign(-22, 0),
        pickups("Pickup", [(-7.5, 1.0), (-6.0, 1.2), (-4.5, 1.0), (33, upper + 1.0), (34.5, upper + 1.2)]),
        floor_energy("FloorEnergy00", 0, 0),
        bar_gate("BarGate", 5.5, 0),
        floor_energy("FloorEnergy01", 14.5, 0),
        cargo_box("Box00", 17.2, 0),
        stones("Stones00", 9.0, 0, [(-1.0, 0, 0.7), (0.1, 1, 0.55), (1.0, 2, 0.65)]),
        pool("MudPool", "Mud", (pit0 + pit1) / 2, -3.3, pit1 - pit0),
        obj("SlideBridge", [(pit0 + pit1) / 2, -0.35, 0], [
            sprite("Levels/Bridge_Slide", 4), body("Kinematic"), box([3.94, 0.7], material={"friction": 1.0}),
            {"type": "BridgeCtr", "DistanceY": upper, "Time": 2.0, "CallBack": []},
        ], scale=[1.5, 1, 1], layer="Mechanism"),
        cliff_energy("CliffEnergy00", pit1 + 0.75, 1.75),
        stones("Stones01", 40, upper, [(-0.8, 2, 0.6), (0.6, 0, 0.7)]),
        arch(L, "RockArch", 48, 53.12, upper, upper + 2.75),
        cliff_energy("CliffEnergy01", 48.75, upper + 3.5),
        cargo_box("Box01", 57, upper),
        finish(64, upper),
        level_canvas([
            ("DownBtn", "Levels/Button_Down", -580, [call("SlideBridge", "BridgeCtr", "DownAction")]),
            ("UpBtn", "Levels/Button_Up", -340, [call("SlideBridge", "BridgeCtr", "UpAction")]),
        ]),
    ]
    return {"name": "SecondBattleScene", "objects": objs}


def third_level():
    """The snow field. A seesaw over a slime pit (6..18) rests with its left end on the road; past its pivot
    a trigger tips it to the right. A guard patrols the walkway over the road and stops whenever an ice cart
    (tagged "Enemy") rolls by. A floor button lowers the folding bridge over the second slime pit (31..38).
    A ferry waits at the third pit (50..62), too wide to jump, and starts back and forth once boarded. An ice
    arch holds a cliff energy before the finish."""
    L = SNOW
    objs = cameras(L, 5.8)
    objs += backdrop(L, -38, 110, [(-22, 9, 1.1), (-5, 10, 0.9), (14, 8.8, 1.3), (33, 10.2, 1.0),
                                   (55, 9.2, 1.2), (78, 9.6, 1.0)])
    see0, see1 = 6.0, 18.0
    fold0, fold1 = 31.0, 38.0
    # The ferry pit is wider than a full-throttle jump from the ferry at rest: the ferry must carry the
    # vehicle over. Everything past it is placed from its far bank.
    ferry0, ferry1 = 50.0, 62.0
    far = ferry1 + 2.5
    plank = 12.6  # seesaw plank length; at ±12° its ends meet the banks
    lift = (plank / 2) * math.sin(math.radians(12))
    objs += [
        decos(L, [("tree", -28, 0, 1.1), ("d0", -18, 0, 1.0), ("tree", -8.5, 0, 0.9), ("d1", 2.5, 0, 1.0),
                  ("tree", 26, 0, 1.0), ("d0", 42, 0, 1.0), ("d1", 47, 0, 0.9), ("tree", far + 1, 0, 1.1),
                  ("d0", far + 9, 0, 1.0), ("tree", far + 23, 0, 0.9)]),
        ground_chain("Ground", [(-32, 9), (-32, 0), (see0, 0), (see0, -4), (see1, -4), (see1, 0), (fold0, 0),
                                (fold0, -4), (fold1, -4), (fold1, 0), (ferry0, 0), (ferry0, -3),
                                (ferry1, -3), (ferry1, 0), (100, 0), (100, 12)]),
        ground_span(L, "Road0", -32, see0, 0),
        ground_span(L, "Pit0", see0, see1, -4),
        ground_span(L, "Road1", see1, fold0, 0),
        ground_span(L, "Pit1", fold0, fold1, -4),
        ground_span(L, "Road2", fold1, ferry0, 0),
        ground_span(L, "Pit2", ferry0, ferry1, -3),
        ground_span(L, "Road3", ferry1, 100, 0),
        start_gate(-14.5, 0),
        pickups("Pickup", [(-7, 1.0), (-5.5, 1.2), (22, 1.0), (23.5, 1.2), (43, 1.0), (far, 1.0)]),
        floor_energy("FloorEnergy00", -1, 0),
        pool("SlimePool00", "Slime", (see0 + see1) / 2, -3.3, see1 - see0),
        obj("SeesawPivot", [(see0 + see1) / 2, lift - 0.2, 0], [sprite("Levels/Seesaw_Pivot", 3)], scale=1.0),
        obj("Seesaw", [(see0 + see1) / 2, lift, 0], [
            sprite("Levels/Seesaw_Plank", 4), body("Kinematic"),
            box([6.0, 0.48], material={"friction": 1.0}), {"type": "BalanceBridge"},
        ], scale=[plank / 6.0, 1, 1], rotation=12, layer="Mechanism"),
        obj("SeesawTrigger", [(see0 + see1) / 2 + 2.0, lift + 1.5, 0], [
            box([2.0, 3.0], trigger=True),
            {"type": "TriggerEvent", "EnterCallBack": [call("Seesaw", "BalanceBridge", "RotateRight")]},
        ], layer="Trigger"),
        obj("SeesawReturn", [see0 - 4.0, 1.5, 0], [
            box([1.0, 3.0], trigger=True),
            {"type": "TriggerEvent", "EnterCallBack": [call("Seesaw", "BalanceBridge", "RotateLeft")]},
        ], layer="Trigger"),
        floor_energy("FloorEnergy01", 25.5, 0),
        # The walkway over the road: the guard paces it; ice carts shuttle along it and stop the guard.
        obj("Walkway", [24.5, 5.0, 0], [sprite("Levels/Plank_Wood", 2), body("Static"), box([4.0, 0.44])], [
            obj("PillarL", [-1.7, 0, 0], [sprite("Levels/Pillar", 1)], scale=[0.6, 1.25, 1]),
            obj("PillarR", [1.7, 0, 0], [sprite("Levels/Pillar", 1)], scale=[0.6, 1.25, 1]),
        ], scale=[1.6, 1, 1], layer="Ground"),
        obj("GuardPost", [21.5, 5.22, 0], children=[
            obj("Guard", [0, 0, 0], [
                sprite("CommonAtlas/Guard_Walk00", 6), body("Dynamic", gravityScale=0, freezeRotation=True),
                box([0.9, 1.6], [0, 0.8], True), {"type": "Guard"},
            ], layer="Enemy"),
        ]),
        obj("IceCart", [27.5, 5.62, 0], [
            sprite("CommonAtlas/Box", 5, color=[0.7, 0.85, 1, 1]), body("Kinematic"), box([0.8, 0.8]),
            {"type": "MovingPlatform", "speed": 1.2, "platformType": "BACK_FORTH",
             "localNodes": [[0, 0, 0], [-4.4, 0, 0]], "waitTimes": [2.0, 1.0]},
        ], scale=0.9, tag="Enemy", layer="Enemy"),
        obj("FoldButton", [fold0 - 3.0, 0, 0], [
            sprite("Levels/Button_Go", 3), box([1.4, 2.0], [0, 1.0], True),
            {"type": "InteractOnTrigger2D", "layers": PLAYER_LAYERS,
             "OnEnter": [call("FoldBridge", "JointBridgeCtr", "StartActiveJoint")]},
        ], layer="Trigger"),
        pool("SlimePool01", "Slime", (fold0 + fold1) / 2, -3.3, fold1 - fold0),
        fold_bridge("FoldBridge", fold0, 0, (fold1 - fold0) / 3),
        cargo_box("Box00", 45, 0),
        pool("SlimePool02", "Slime", (ferry0 + ferry1) / 2, -2.3, ferry1 - ferry0),
        ferry("Ferry", ferry0, ferry1, 0, "BACK_FORTH", 1.6, [0.5, 3.0]),
        arch(L, "IceArch", far + 5, far + 10.12, 0, 2.75),
        cliff_energy("CliffEnergy00", far + 5.75, 3.5),
        cargo_box("Box01", far + 13, 0),
        finish(far + 21, 0),
    ]
    return {"name": "ThirdBattleScene", "objects": objs}


def fold_bridge(name, x, top, seg):
    """Three hinged segments, folded up in a zigzag at rest; worked, each turns by its angle and the bridge
    lies flat across the pit. Each segment is its own kinematic body so that its collider follows the fold;
    the picture (2.2 long, pivot at its left end) is stretched on a child so the collider keeps its size."""
    def segment(n, at, angle, child=None):
        kids = [obj("Plank", [0, 0, 0], [sprite("Levels/FoldBridge_Seg", 4)], scale=[r4(seg / 2.2), 1, 1]),
                obj("Hinge", [0, 0, 0], [sprite("Levels/FoldBridge_Hinge", 5)])]
        if child:
            kids.append(child)
        return obj(n, [at, 0, 0], [body("Kinematic"), box([seg, 0.48], [seg / 2, 0], material={"friction": 1.0})],
                   kids, rotation=angle, layer="Mechanism")
    j0 = segment("Joint00", 0, 80, segment("Joint01", seg, -150, segment("Joint02", seg, 150)))
    return obj(name, [x, top - 0.24, 0], [{"type": "JointBridgeCtr", "JointAngle00": -80, "JointAngle01": 150,
                                            "JointAngle02": -150}], [j0], layer="Mechanism")


def ferry(name, x0, x1, top, kind, speed, waits):
    """A platform that sits at the near bank of a pit and starts when the vehicle is on it."""
    w = 4.48
    start = x0 + w / 2 + 0.05
    end = x1 - w / 2 - 0.05
    return obj(name, [start, top - 0.35, 0], [
        sprite("Levels/Platform_Move", 4), body("Kinematic"), box([3.2, 0.7], material={"friction": 1.0}),
        {"type": "MovingPlatform", "speed": speed, "platformType": kind, "isMovingAtStart": False,
         "localNodes": [[0, 0, 0], [r4(end - start), 0, 0]], "waitTimes": waits},
    ], [
        obj("Boarding", [0.3, 1.5, 0], [box([0.6 / 1.4, 2.0], trigger=True), {
            "type": "TriggerEvent", "EnterCallBack": [call(name, "MovingPlatform", "StartMoving")]}],
            layer="Trigger"),
    ], scale=[1.4, 1, 1], layer="Mechanism")


def fourth_level():
    """The desert. A raft waits at the oasis (5..21): boarding it holds the vehicle, forbids backing up and
    sails it across once; arriving releases both. A launch pad before the lava pit (31..40) throws the
    vehicle over it; touching the landing pad releases it and unlocks its rotation. A lift at the sandstone
    step (52..56.5) loops up and down once boarded. A sandstone arch holds a cliff energy; a second lava pit
    lies before the finish, bridged by nothing: the road goes round it on the high step."""
    L = DESERT
    objs = cameras(L, 5.8)
    objs += backdrop(L, -38, 110, [(-20, 9.5, 1.0), (0, 8.8, 1.2), (22, 10, 0.9), (44, 9.4, 1.1), (70, 10, 1.3)])
    w0, w1, surface = 5.0, 21.0, -0.5
    lava0, lava1 = 31.0, 40.0
    lift0, lift1, high = 52.0, 56.5, 3.5
    objs += [
        decos(L, [("tree", -27, 0, 1.0), ("d0", -19, 0, 1.1), ("tree", -8, 0, 0.9), ("d1", 1.5, 0, 1.0),
                  ("tree", 24, 0, 1.0), ("d0", 28, 0, 0.8), ("d1", 45, 0, 1.0), ("tree", 49, 0, 1.0),
                  ("d0", 62, high, 0.9), ("tree", 74, high, 1.1), ("d1", 80, high, 1.0)]),
        ground_chain("Ground", [(-32, 9), (-32, 0), (w0, 0), (w0, -4), (w1, -4), (w1, 0), (lava0, 0),
                                (lava0, -4), (lava1, -4), (lava1, 0), (lift0, 0), (lift0, -0.6),
                                (lift1, -0.6), (lift1, high), (100, high), (100, 14)]),
        ground_span(L, "Road0", -32, w0, 0),
        ground_span(L, "Oasis", w0, w1, -4),
        ground_span(L, "Road1", w1, lava0, 0),
        ground_span(L, "LavaPit", lava0, lava1, -4),
        ground_span(L, "Road2", lava1, lift0, 0),
        ground_span(L, "Shaft", lift0, lift1, -0.6),
        ground_span(L, "Mesa", lift1, 100, high),
        start_gate(-14.5, 0),
        pickups("Pickup", [(-7, 1.0), (-5.5, 1.2), (-4, 1.0), (25, 1.0), (44, 1.0), (45.5, 1.2), (63, high + 1)]),
        floor_energy("FloorEnergy00", -0.5, 0),
        water("Oasis Water", w0, w1, surface + 0.7),
        # The raft sails once, so its boarding area holds the vehicle only once: afterwards it is switched
        # off, and a vehicle that backs onto the landed raft is free to drive on again.
        obj("Raft", [w0 + 2.15, surface, 0], [
            sprite("Levels/Raft", 5), body("Kinematic"), box([4.1, 0.6], [0, 0.15], material={"friction": 1.0}),
            {"type": "RaftCtr"},
            {"type": "MovingPlatform", "speed": 2.2, "platformType": "ONCE", "isMovingAtStart": False,
             "localNodes": [[0, 0, 0], [r4(w1 - w0 - 4.3), 0, 0]], "waitTimes": [0.6, 0],
             "callBack": [call("Raft", "RaftCtr", "CarMoveState", True), call("Raft", "RaftCtr", "YesLeftRow")]},
        ], [
            obj("RaftBoarding", [0.75, 1.6, 0], [box([0.6, 2.0], trigger=True), {
                "type": "TriggerEvent", "EnterCallBack": [
                    call("Raft", "RaftCtr", "CarMoveState", False), call("Raft", "RaftCtr", "NoLeftRow"),
                    call("Raft", "RaftCtr", "PlayAudio"), call("Raft", "MovingPlatform", "StartMoving"),
                    {"target": "RaftBoarding", "method": "SetActive", "arg": False}]}],
                layer="Trigger"),
        ], layer="Mechanism"),
        # Falling off the raft into the oasis sinks the vehicle and ends the run, as every other pool does,
        # instead of leaving it stranded at the bottom of the pit.
        water_pool("OasisPool", w0, w1, surface + 0.7, -3.3),
        # The far bank's landing: the vehicle's front reaches it as the raft comes in.
        obj("RaftLanding", [w1 - 1.0, 1.3, 0], [box([1.2, 2.0], trigger=True), {
            "type": "TriggerEvent", "EnterCallBack": [
                call("Raft", "RaftCtr", "CarMoveState", True), call("Raft", "RaftCtr", "YesLeftRow")]}],
            layer="Trigger"),
        cargo_box("Box00", 26.5, 0),
        obj("LaunchPad", [lava0 - 1.3, 0.02, 0], [
            sprite("Levels/Platform_Move", 3, color=[1, 0.8, 0.6, 1]),
            {"type": "BridgeBase", "Velocity": [60.0, 9.0]},
        ], [
            obj("Spring", [0, 1.0, 0], [box([0.5, 2.0], trigger=True), {
                "type": "TriggerEvent", "EnterCallBack": [call("LaunchPad", "BridgeBase", "AddForce")]}],
                layer="Trigger"),
        ], scale=[0.8, 0.6, 1], layer="Mechanism"),
        pool("LavaPool", "Lava", (lava0 + lava1) / 2, -3.3, lava1 - lava0),
        obj("LandingPad", [(lava1 + lift0) / 2, -0.05, 0], [
            box([lift0 - lava1, 0.2]),
            {"type": "InteractOnCollision2D", "layers": PLAYER_LAYERS, "OnCollision": [
                call("LaunchPad", "BridgeBase", "CarMoveState", True),
                call("LaunchPad", "BridgeBase", "RecoverState")]},
        ], layer="Ground"),
        obj("Lift", [lift0 + 2.25, -0.95, 0], [
            sprite("Levels/Platform_Move", 4), body("Kinematic"), box([3.2, 0.7], material={"friction": 1.0}),
            {"type": "MovingPlatform", "speed": 1.5, "platformType": "LOOP", "isMovingAtStart": False,
             "localNodes": [[0, 0, 0], [0, r4(high + 0.6), 0]], "waitTimes": [3.0, 3.0]},
        ], [
            obj("Boarding", [0.2, 1.5, 0], [box([0.6 / 1.4, 2.0], trigger=True), {
                "type": "TriggerEvent", "EnterCallBack": [call("Lift", "MovingPlatform", "StartMoving")]}],
                layer="Trigger"),
        ], scale=[1.4, 1, 1], layer="Mechanism"),
        arch(L, "SandArch", 68, 73.12, high, high + 2.75),
        cliff_energy("CliffEnergy00", 68.75, high + 3.5),
        cargo_box("Box01", 77, high),
        finish(86, high),
    ]
    return {"name": "FourthBattleScene", "objects": objs}


def main():
    os.makedirs(SCENES, exist_ok=True)
    for scene in (second_level(), third_level(), fourth_level()):
        with open(os.path.join(SCENES, scene["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(scene, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
