#!/usr/bin/env python3
"""Writes the level vehicles: the vehicle templates, the arm part templates and the driver's animator.

    python3 tools/content/gen_vehicles.py

Outputs (Python standard library only, deterministic):
  assets/Resources/PlayerCar00..09.json   one per body, skinned at run time from the assembled record
  assets/Resources/PlayerCar10.json       a complete vehicle, used unchanged when nothing was assembled
  assets/Resources/MachanicalArm/{Arm00..02,SArm00..02,Bucket00..02}.json
  assets/Resources/ShareScene/Animator/Driver.json

World units: 100 art pixels = 1 unit, y up. The part geometry follows tools/art/README.md (art positions
are measured from the picture's top-left, y down): a body canvas is 340x220 with its pivot at the centre,
wheel centres (82,176) and (262,176) with tyre radius 42, arm mount (250,92), hopper centre (66,54),
driver behind the cab glass; an arm is 270x90 with its pivot at (30,60) and the small-arm mount at
(240,56); a small arm is 210x64, pivot (28,32), bucket mount (182,32); a bucket is 130x110 with its hinge
pivot at (24,55), the mouth facing right.

The mounts "ArmPoint", "SArmPoint" and "BucketPoint" rest at angle 0 (the controller zeroes them); the
resting pose of the boom, stick and bucket is each part template's own root rotation. "RePoint" marks
where the bucket's scoop rests, so its distance from "ArmPoint" is the reach at which digging starts;
every arm, small arm and bucket shares one geometry, so one "RePoint" fits every combination.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")

BODIES = [f"Body{i:02d}" for i in range(10)]
ARMS = [f"Arm{i:02d}" for i in range(3)]
SARMS = [f"SArm{i:02d}" for i in range(3)]
BUCKETS = [f"Bucket{i:02d}" for i in range(3)]
ATLAS = "CommonAtlas"
LAYER = "Player"

# --- geometry ------------------------------------------------------------------------------------------
PX = 0.01  # world units per art pixel
BODY_SIZE = (340, 220)
WHEEL_CENTRES = [(82, 176), (262, 176)]
TYRE_RADIUS = 42
ARM_MOUNT = (250, 92)
HOPPER_CENTRE, HOPPER_SIZE = (66, 54), (116, 96)
DRIVER_CENTRE = (173, 76)
ARM_PIVOT, ARM_SARM_MOUNT = (30, 60), (240, 56)
SARM_PIVOT, SARM_BUCKET_MOUNT = (28, 32), (182, 32)
BUCKET_PIVOT = (24, 55)
# Resting pose: the boom rises, the stick points down and forward, the bucket hangs mouth down.
ARM_ANGLE, SARM_ANGLE, BUCKET_ANGLE = 25.0, -75.0, -40.0
SCOOP = 0.62  # from the bucket's hinge to the middle of its scoop, along the bucket
BOX_GRIP = 0.55  # where a gripped box sits between the jaws

# Sorting orders: the driver sits behind the translucent cab glass, the arm in front of everything.
ORDER = {"driver": 9, "body": 10, "hopper": 11, "wheel": 12, "arm": 13, "sarm": 14, "bucket": 15}

# Physics tuning.
BODY_MASS = 3.0
WHEEL_MASS = 0.4
MOTOR_TORQUE = 9.0  # low enough that a sudden full motor speed cannot lift the nose
SUSPENSION = {"frequency": 5.0, "dampingRatio": 0.8, "angle": 90.0}


def body_local(px, py):
    """Art pixels of the body canvas -> the body's local units (pivot at the centre, y up)."""
    return [round((px - BODY_SIZE[0] / 2) * PX, 4), round((BODY_SIZE[1] / 2 - py) * PX, 4)]


def part_local(point, pivot):
    """Art pixels of a part -> units relative to its pivot."""
    return [round((point[0] - pivot[0]) * PX, 4), round((pivot[1] - point[1]) * PX, 4)]


def rotate(v, degrees):
    a = math.radians(degrees)
    return [v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a)]


def add(a, b):
    return [a[0] + b[0], a[1] + b[1]]


ARM_POINT = body_local(*ARM_MOUNT)
SARM_POINT = part_local(ARM_SARM_MOUNT, ARM_PIVOT)
BUCKET_POINT = part_local(SARM_BUCKET_MOUNT, SARM_PIVOT)


def rest_point():
    """Where the scoop rests in the body's space, following the chain of mounts and resting angles."""
    p = add(ARM_POINT, rotate(SARM_POINT, ARM_ANGLE))
    p = add(p, rotate(BUCKET_POINT, ARM_ANGLE + SARM_ANGLE))
    p = add(p, rotate([SCOOP, 0], ARM_ANGLE + SARM_ANGLE + BUCKET_ANGLE))
    return [round(p[0], 4), round(p[1], 4)]


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": f"{ATLAS}/{name}", "sortingOrder": order}
    c.update(extra)
    return c


def node(name, position=None, components=None, children=None, **extra):
    n = {"name": name, "layer": LAYER}
    if position is not None:
        n["position"] = [round(v, 4) for v in position]
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def box(size, offset=(0, 0), trigger=False, **extra):
    c = {"type": "BoxCollider2D", "size": [round(size[0], 4), round(size[1], 4)],
         "offset": [round(offset[0], 4), round(offset[1], 4)]}
    if trigger:
        c["isTrigger"] = True
    c.update(extra)
    return c


# --- part templates ------------------------------------------------------------------------------------
def arm_template(name):
    # The boom's collider is a trigger: it reaches into walls and the ground while digging.
    return node(name, [0, 0, 0], rotation=ARM_ANGLE,
                components=[sprite(name, ORDER["arm"]), box((2.2, 0.3), (1.05, 0.05), trigger=True)],
                children=[node("SArmPoint", SARM_POINT + [0])])


def sarm_template(name):
    # Tagged "SArm": roadside energy pickups are taken by the small arm as well as by the body.
    return node(name, [0, 0, 0], rotation=SARM_ANGLE, tag="SArm",
                components=[sprite(name, ORDER["sarm"]), box((1.6, 0.3), (0.75, 0), trigger=True)],
                children=[node("BucketPoint", BUCKET_POINT + [0])])


def bucket_template(name):
    # The two jaws turn about the shared hinge; a gripped box is held at "BoxPoint", whose half scale
    # makes up for the doubled scale the controller gives the box.
    return node(name, [0, 0, 0], rotation=BUCKET_ANGLE, children=[
        node("BucketPointUp", [0, 0, 0], components=[sprite(f"{name}_Up", ORDER["bucket"])]),
        node("BucketPointDown", [0, 0, 0], components=[sprite(f"{name}_Down", ORDER["bucket"])]),
        node("BoxPoint", [BOX_GRIP, 0, 0], scale=0.5),
    ])


# --- vehicle templates ---------------------------------------------------------------------------------
def wheel(name, centre, wheel_sprite):
    return node(name, body_local(*centre) + [0], components=[
        sprite(wheel_sprite, ORDER["wheel"]),
        {"type": "Rigidbody2D", "mass": WHEEL_MASS, "angularDrag": 0.5},
        {"type": "CircleCollider2D", "radius": TYRE_RADIUS * PX, "material": {"friction": 1.0}},
        {"type": "WheelJoint2D", "connectedBody": "CarBody", "useMotor": True, "motorSpeed": 0,
         "maxMotorTorque": MOTOR_TORQUE, **SUSPENSION},
    ])


def hopper(hopper_sprite):
    hx, hy = HOPPER_SIZE[0] * PX / 2, HOPPER_SIZE[1] * PX / 2
    wall = 0.08
    return node("CarHopper", body_local(*HOPPER_CENTRE) + [0], components=[sprite(hopper_sprite, ORDER["hopper"])],
                children=[
                    node("HopperBottom", [0, -hy + wall / 2, 0], tag="Player",
                         components=[box((2 * hx - 0.1, wall))]),
                    node("HopperLeft", [-hx + wall / 2, 0, 0], tag="Player",
                         components=[box((wall, 2 * hy))]),
                    node("HopperRight", [hx - wall / 2, 0, 0], tag="Player",
                         components=[box((wall, 2 * hy))]),
                    # A box lifted from the bucket arcs over the cab and drops into the bin.
                    node("BoxCurve00", [1.9, 1.9, 0]),
                    node("BoxCurve01", [0, -0.05, 0]),
                ])


def vehicle(name, body_sprite, wheel_sprite, hopper_sprite, parts=None):
    arm_point = node("ArmPoint", ARM_POINT + [0])
    if parts:
        arm, sarm, bucket = parts
        sarm_node = sarm_template(sarm)
        sarm_node["children"][0]["children"] = [bucket_template(bucket)]
        arm_node = arm_template(arm)
        arm_node["children"][0]["children"] = [sarm_node]
        arm_point["children"] = [arm_node]
    body = node("CarBody", [0, 0, 0], tag="Player", components=[
        sprite(body_sprite, ORDER["body"]),
        {"type": "Rigidbody2D", "mass": BODY_MASS, "angularDrag": 0.5},
    ], children=[
        # The colliders tagged "Player" sit one level below the body, so that their grandparent is the
        # vehicle's root, which holds the hopper and the boxes in it.
        node("BodyCollider", [0, 0, 0], tag="Player",
             components=[box((3.2, 0.72), (0, -0.24), material={"friction": 0.3})]),
        node("CabCollider", [0, 0, 0], tag="Player", components=[box((1.1, 0.9), (-0.05, 0.55))]),
        node("Driver", body_local(*DRIVER_CENTRE) + [0], components=[
            sprite("Driver_Standby", ORDER["driver"]),
            {"type": "Animator", "controller": "ShareScene/Animator/Driver"},
        ]),
        hopper(hopper_sprite),
        arm_point,
        node("RePoint", rest_point() + [0]),
        # The camera looks a little ahead of the vehicle and above it.
        node("CamraTarget", [2.2, 1.6, 0]),
    ])
    return node(name, [0, 0, 0], components=[{"type": "CarOperator", "speed": 580}], children=[
        body,
        wheel("LeftWheel", WHEEL_CENTRES[0], wheel_sprite),
        wheel("RightWheel", WHEEL_CENTRES[1], wheel_sprite),
    ])


# --- driver animator -----------------------------------------------------------------------------------
DRIVER = {
    "defaultState": "Standby",
    "states": [
        {"name": "Standby", "frames": [f"{ATLAS}/Driver_Standby"]},
        {"name": "DriverCar", "frames": [f"{ATLAS}/Driver_Drive"]},
        {"name": "BackCar", "frames": [f"{ATLAS}/Driver_Back"]},
        # A cheer of 1.5 s, then back to idle.
        {"name": "HappyCar", "frames": [f"{ATLAS}/Driver_Happy"] * 3, "fps": 2, "loop": False,
         "next": "Standby"},
    ],
    "transitions": [
        {"from": "Any", "trigger": "DriverCar", "to": "DriverCar"},
        {"from": "Any", "trigger": "BackCar", "to": "BackCar"},
        {"from": "Any", "trigger": "HappyCar", "to": "HappyCar"},
        {"from": "DriverCar", "trigger": "Standby", "to": "Standby"},
        {"from": "BackCar", "trigger": "Standby", "to": "Standby"},
    ],
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for i, body in enumerate(BODIES):
        write(os.path.join(RES, f"PlayerCar{i:02d}.json"),
              vehicle(f"PlayerCar{i:02d}", body, f"Wheel{i:02d}_1", f"CarHopper{i:02d}"))
    write(os.path.join(RES, "PlayerCar10.json"),
          vehicle("PlayerCar10", "Body00", "Wheel00", "CarHopper00", ("Arm00", "SArm00", "Bucket00")))
    for name in ARMS:
        write(os.path.join(RES, "MachanicalArm", f"{name}.json"), arm_template(name))
    for name in SARMS:
        write(os.path.join(RES, "MachanicalArm", f"{name}.json"), sarm_template(name))
    for name in BUCKETS:
        write(os.path.join(RES, "MachanicalArm", f"{name}.json"), bucket_template(name))
    write(os.path.join(RES, "ShareScene", "Animator", "Driver.json"), DRIVER)


if __name__ == "__main__":
    main()
