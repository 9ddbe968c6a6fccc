#!/usr/bin/env python3
"""Writes the test level "TestMechanisms": one of each level mechanism and hazard along flat ground, wired
to each other by scene events the way the real levels wire them.

    python3 tools/content/gen_test_mechanisms.py

Output (Python standard library only, deterministic): assets/Scenes/TestMechanisms.json

World units, y up, ground surface at y = 0. "TestCar" is a plain dynamic box tagged "Player" on the
"Player" layer standing in for the vehicle; "Intruder" is tagged "Enemy" for the guard. The fields, tags,
layers and operations used here are described in game/level/MECHANISMS.md.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_levels import obj  # noqa: E402
from gen_levels_more import body, call  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Scenes", "TestMechanisms.json")


def sprite(ref, order=5, **extra):
    c = {"type": "SpriteRenderer", "sprite": ref, "sortingOrder": order}
    c.update(extra)
    return c


def box(size, trigger=False, offset=None):
    c = {"type": "BoxCollider2D", "size": size}
    if trigger:
        c["isTrigger"] = True
    if offset:
        c["offset"] = offset
    return c


def show(target):
    return {"target": target, "method": "SetActive", "arg": True}


def area(name, x, size, component, y=None):
    """A trigger area standing on the ground."""
    return obj(name, [x, size[1] / 2 if y is None else y, 0], [box(size, trigger=True), component], layer="Trigger")


def scene():
    objects = [
        obj("Main Camera", [0, 2.5, -10], [
            {"type": "Camera", "orthographicSize": 5.4, "backgroundColor": [0.55, 0.78, 0.95, 1]},
        ], tag="MainCamera"),
        obj("Ground", [0, 0, 0], [
            {"type": "EdgeCollider2D", "points": [[-10, 0], [80, 0]]},
        ], layer="Ground"),
        obj("TestCar", [-8, 0.5, 0], [
            sprite("CommonAtlas/Box", 10), body("Dynamic", freezeRotation=True), box([1, 1]),
        ], tag="Player", layer="Player"),
        obj("Intruder", [70, 0.5, 0], [sprite("CommonAtlas/Box", 10), body("Dynamic"), box([0.8, 0.8])],
            tag="Enemy", layer="Enemy"),

        # Sliding bridge: entering the trigger slides it up; it tells the car to drive at both ends.
        area("BridgeTrigger", -3, [1, 3], {
            "type": "TriggerEvent",
            "EnterCallBack": [call("SlideBridge", "BridgeCtr", "UpAction")],
            "ExitCallBack": [],
        }),
        obj("SlideBridge", [0, 0.2, 0], [
            sprite("Levels/Bridge_Slide"), body(), box([3, 0.4]),
            {"type": "BridgeCtr", "DistanceX": 0, "DistanceY": 1.5, "Time": 2,
             "CallBack": [show("SlideBridgeLamp")]},
        ], layer="Mechanism"),
        obj("SlideBridgeLamp", [0, 3, 0], [sprite("Levels/Button_Up", 20)], active=False),

        # Seesaw: the plank tips toward the side the car stands on.
        obj("Seesaw", [8, 0.8, 0], [
            sprite("Levels/Seesaw_Plank"), body(), box([5, 0.3]), {"type": "BalanceBridge"},
        ], [obj("Pivot", [0, -0.4, 0], [sprite("Levels/Seesaw_Pivot", 4)])], layer="Mechanism"),
        area("SeesawLeftArea", 6.5, [2, 3], {
            "type": "InteractOnTrigger2D", "layers": ["Player"],
            "OnEnter": [call("Seesaw", "BalanceBridge", "RotateLeft")], "OnExit": []}),
        area("SeesawRightArea", 9.5, [2, 3], {
            "type": "InteractOnTrigger2D", "layers": ["Player"],
            "OnEnter": [call("Seesaw", "BalanceBridge", "RotateRight")], "OnExit": []}),

        # Folding bridge: folds while the car waits in front of it, unfolds when it leaves; at the end of
        # the fold it lets the car drive on.
        area("FoldArea", 14, [2, 3], {
            "type": "InteractOnButton2D", "layers": ["Player"],
            "OnEnter": [call("FoldBridge", "JointBridgeCtr", "StartActiveJoint")],
            "OnExit": [call("FoldBridge", "JointBridgeCtr", "RemindActiveJoint")],
            "OnButtonPress": []}),
        obj("FoldBridge", [16, 0.2, 0], [
            {"type": "JointBridgeCtr", "JointAngle00": -10, "JointAngle01": 10, "JointAngle02": 10,
             "CompleteCallBack": [call("FoldBridge", "JointBridgeCtr", "CarMoveState", True)]},
        ], [
            obj("Joint00", [0, 0, 0], [sprite("Levels/FoldBridge_Hinge", 6)], [
                obj("Seg00", [0.75, 0, 0], [sprite("Levels/FoldBridge_Seg"), box([1.5, 0.3])]),
                obj("Joint01", [1.5, 0, 0], [sprite("Levels/FoldBridge_Hinge", 6)], [
                    obj("Seg01", [0.75, 0, 0], [sprite("Levels/FoldBridge_Seg"), box([1.5, 0.3])]),
                    obj("Joint02", [1.5, 0, 0], [sprite("Levels/FoldBridge_Hinge", 6)], [
                        obj("Seg02", [0.75, 0, 0], [sprite("Levels/FoldBridge_Seg"), box([1.5, 0.3])]),
                    ]),
                ]),
            ]),
        ], layer="Mechanism"),

        # Raft and water: the crossing sound, no backing up on the raft, a launch off its far end and the
        # landing that releases the car.
        obj("Water", [26, -0.2, 0], [sprite("Levels/Water_Surface", 3), box([6, 0.6], trigger=True),
                                     {"type": "WaterCtr"}],
            [obj("WaterBody", [0, -0.8, 0], [sprite("Levels/Water_Body", 2)])], layer="Water"),
        obj("Raft", [24, 0.2, 0], [sprite("Levels/Raft"), body(), box([2.5, 0.4]),
                                   {"type": "RaftCtr", "Velocity": [4, 6]}], layer="Mechanism"),
        area("RaftTrigger", 24, [2.5, 2], {
            "type": "TriggerEvent",
            "EnterCallBack": [call("Raft", "RaftCtr", "PlayAudio"), call("Raft", "RaftCtr", "NoLeftRow")],
            "ExitCallBack": [call("Raft", "RaftCtr", "YesLeftRow")]}, y=1.2),
        area("LaunchTrigger", 27.5, [0.6, 2], {
            "type": "TriggerEvent", "EnterCallBack": [call("Raft", "RaftCtr", "AddForce")], "ExitCallBack": []}),
        area("LandingTrigger", 31, [1, 2], {
            "type": "TriggerEvent",
            "EnterCallBack": [call("Raft", "RaftCtr", "CarMoveState", True), call("Raft", "RaftCtr", "RecoverState")],
            "ExitCallBack": []}),

        # Moving platform: back and forth over three nodes, waiting at the ends; arrivals light its lamp.
        obj("MovePlatform", [34, 0.3, 0], [
            sprite("Levels/Platform_Move"), body(), box([2.5, 0.3]),
            {"type": "MovingPlatform", "speed": 1.5, "platformType": "BACK_FORTH",
             "startMovingOnlyWhenVisible": True, "isMovingAtStart": True,
             "localNodes": [[0, 0, 0], [4, 0, 0], [4, 3, 0]], "waitTimes": [0.5, 0, 0.5],
             "callBack": [show("PlatformLamp")]},
        ], layer="Mechanism"),
        obj("PlatformLamp", [36, 4.5, 0], [sprite("Levels/Button_Go", 20)], active=False),

        # Hazards.
        obj("Bar", [44, 1, 0], [sprite("Levels/Bar"), box([0.6, 2], trigger=True), {"type": "BarCtr"}],
            [obj("Gate", [0, 1.1, 0], [sprite("Levels/Bar_Gate", 6)])], layer="Trigger"),
        obj("Stone", [48, 0.5, 0], [
            sprite("Levels/Stone01"), box([1.2, 1], trigger=True),
            {"type": "AudioSource", "clip": "ShareScene/Audio/Battle_Silder", "loop": True},
            {"type": "StoneCtr"},
        ], layer="Trigger"),
        obj("Pool", [54, -0.3, 0], [sprite("Levels/Pool_Mud", 3), box([3, 0.6], trigger=True), {"type": "PoolSystem"}],
            [obj("WaterMask", [0, 0, 0], [sprite("Levels/Pool_Mud_Mask", 25)], active=False)], layer="Trigger"),
        obj("Sign_Garage", [60, 1.2, 0], [sprite("Levels/Sign_Garage"), box([1.6, 1.6], trigger=True),
                                          {"type": "SpriteClickEvent"}]),

        # Guard: patrols from x 62 to 64 (its local x to 2) and stands while the intruder is with it.
        obj("Guard", [62, 0.8, 0], [sprite("CommonAtlas/Guard_Stand", 8), box([1, 1.6], trigger=True),
                                    {"type": "Guard"}], layer="Enemy"),

        # A solid bumper that reacts to any contact of the car, and a marked box.
        obj("Bumper", [74, 0.5, 0], [sprite("Levels/Plank_Wood"), box([0.4, 1]), {
            "type": "InteractOnCollision2D", "layers": ["Player"], "OnCollision": [show("BumperLamp")]}]),
        obj("BumperLamp", [74, 2, 0], [sprite("Levels/Button_Down", 20)], active=False),
        obj("Box00", [77, 0.4, 0], [sprite("CommonAtlas/Box", 9), body("Dynamic"), box([0.8, 0.8]), {"type": "BoxCtr"}],
            tag="Box", layer="Road"),
    ]
    return {"name": "TestMechanisms", "objects": objects}


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
