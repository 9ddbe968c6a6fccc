#!/usr/bin/env python3
"""Writes the assembly screen's template and the display templates of the arms, small arms and buckets.

    python3 tools/content/gen_assemble_panel.py

Outputs (Python standard library only, deterministic):
  assets/Resources/ShareScene/UIPrefab/AssemblePanel.json
  assets/Resources/ShareScene/UIPrefab/{Arm00..02,SArm00..02,Bucket00..02}.json

Coordinates are canvas pixels (1920x1080, y up). The part geometry follows tools/art/README.md: a body
canvas is 340x220 with its pivot at the centre, wheel centres (82,176) and (262,176), arm mount (250,92);
an arm is 270x90 with its pivot at (30,60) and the small-arm mount at (240,56); a small arm is 210x64,
pivot (28,32), bucket mount (182,32); a bucket is 130x110 with its hinge pivot at (24,55). Art positions
are measured from the picture's top-left, y down.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Resources", "ShareScene", "UIPrefab")

BODIES = [f"Body{i:02d}" for i in range(10)]
ARMS = [f"Arm{i:02d}" for i in range(3)]
SARMS = [f"SArm{i:02d}" for i in range(3)]
BUCKETS = [f"Bucket{i:02d}" for i in range(3)]

# --- part geometry (art pixels) ------------------------------------------------------------------------
BODY_SIZE = (340, 220)
WHEEL_SIZE = (100, 100)
ARM_SIZE, ARM_PIVOT, ARM_MOUNT = (270, 90), (30, 60), (240, 56)
SARM_SIZE, SARM_PIVOT, SARM_MOUNT = (210, 64), (28, 32), (182, 32)
BUCKET_SIZE, BUCKET_PIVOT = (130, 110), (24, 55)

# The digging pose: the boom rises, the stick points down and forward, the bucket hangs from it.
ARM_ANGLE, SARM_ANGLE, BUCKET_ANGLE = 25.0, -75.0, -40.0

GHOST = [0.12, 0.16, 0.26, 0.35]  # the outline a vehicle slot shows before its part is placed
CAR_SCALE = 1.4


def body_point(x, y):
    """A point of the body art (top-left origin, y down) in body-centred canvas coordinates (y up)."""
    return (x - BODY_SIZE[0] / 2, BODY_SIZE[1] / 2 - y)


def ui_pivot(size, pivot):
    """An art pivot (top-left origin) as a UI pivot (0..1, bottom-left origin)."""
    return [round(pivot[0] / size[0], 4), round(1 - pivot[1] / size[1], 4)]


def offset_from_pivot(size, pivot, point):
    """An art point relative to the art pivot, y up."""
    return (point[0] - pivot[0], pivot[1] - point[1])


def rotate(v, degrees):
    a = math.radians(degrees)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def r2(v):
    return [round(v[0], 1), round(v[1], 1)]


# --- node helpers --------------------------------------------------------------------------------------
def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": r2(pos), "sizeDelta": r2(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def node(name, rect_, components=(), children=(), active=True, rotation=None, scale=None):
    n = {"name": name, "layer": "UI", "rect": rect_}
    if not active:
        n["active"] = False
    if rotation:
        n["rotation"] = round(rotation, 2)
    if scale is not None:
        n["scale"] = scale
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=True, preserve=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if preserve:
        c["preserveAspect"] = True
    return c


def hint_loop(mode, amount, period):
    return {"type": "HintLoop", "LoopMode": mode, "Amount": amount, "Period": period}


def item_child(name="Item", rect_=None, active=True):
    """The child every slot shows its item through: picture, group (hidden at first), aspect fitter."""
    return node(name, rect_ or stretch(), [
        image(),
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "AspectRatioFitter", "aspectMode": "FitInParent", "aspectRatio": 1},
    ], active=active)


def hand(name, pos, rotation=None, active=True, bob=22):
    """A pointing hand that bobs to show where a part goes (the finger points up at the target)."""
    return node(name, rect(pos, (110, 130)), [image("UICommon/Icon_Hand", raycast=False),
                                               hint_loop("Bob", bob, 0.55)], rotation=rotation, active=active)


# --- the sample vehicle --------------------------------------------------------------------------------
ARM_POINT = body_point(250, 92)
LEFT_WHEEL = body_point(82, 176)
RIGHT_WHEEL = body_point(262, 176)
SARM_POINT_IN_ARM = offset_from_pivot(ARM_SIZE, ARM_PIVOT, ARM_MOUNT)
BUCKET_POINT_IN_SARM = offset_from_pivot(SARM_SIZE, SARM_PIVOT, SARM_MOUNT)
SARM_SLOT = add(ARM_POINT, rotate(SARM_POINT_IN_ARM, ARM_ANGLE))
BUCKET_SLOT = add(SARM_SLOT, rotate(BUCKET_POINT_IN_SARM, ARM_ANGLE + SARM_ANGLE))


def vehicle_slot(name, kind, pos, size, ghost_sprite, pivot=(0.5, 0.5), rotation=None, twin=False):
    children = [item_child()]
    if twin:
        children.append(item_child("Item (1)", active=False))
    return node(name, rect(pos, size, pivot=pivot), [
        image(ghost_sprite, GHOST),
        {"type": "AssemblePartGrid", "Type": kind, "IsFit": True},
    ], children, rotation=rotation)


def sample_vehicle(index, pos):
    body = BODIES[index]
    arm_middle = add(ARM_POINT, rotate((ARM_SIZE[0] * 0.45, 0), ARM_ANGLE))
    wheel_tip = lambda name, p: node(name, rect(p, (118, 118)), [
        image("AssembleParts/Wheel00", [1, 0.86, 0.25, 0.55], raycast=False),
        hint_loop("Pulse", 1.18, 0.5)], active=False)
    children = [
        # The driver sits behind the body and shows through the cab glass once the body is on.
        node("Steering", rect(body_point(173, 76), (90, 100)),
             [image("CommonAtlas/Driver_Drive", raycast=False)], active=False),
        vehicle_slot("BadyGrid", "Body", (0, 0), BODY_SIZE, f"AssembleParts/{body}"),
        vehicle_slot("LeftWhellGrid", "Whell", LEFT_WHEEL, WHEEL_SIZE, "AssembleParts/Wheel00", twin=True),
        vehicle_slot("RightWhellGrid", "Whell", RIGHT_WHEEL, WHEEL_SIZE, "AssembleParts/Wheel00", twin=True),
        vehicle_slot("ArmGrid", "Arm", ARM_POINT, ARM_SIZE, "AssembleParts/Arm00",
                     ui_pivot(ARM_SIZE, ARM_PIVOT), ARM_ANGLE),
        vehicle_slot("SArmGrid", "SArm", SARM_SLOT, SARM_SIZE, "AssembleParts/SArm00",
                     ui_pivot(SARM_SIZE, SARM_PIVOT), ARM_ANGLE + SARM_ANGLE),
        vehicle_slot("BucketGrid", "Bucket", BUCKET_SLOT, BUCKET_SIZE, "AssembleParts/Bucket00",
                     ui_pivot(BUCKET_SIZE, BUCKET_PIVOT), ARM_ANGLE + SARM_ANGLE + BUCKET_ANGLE),
        # The mounted arm's display template goes here; the assembly screen adds it.
        node("ArmPoint", rect(ARM_POINT, (0, 0))),
        hand("BodyTip", (30, -40)),
        wheel_tip("WhellLeftTipAni", LEFT_WHEEL),
        wheel_tip("WhellRightTipAni", RIGHT_WHEEL),
        hand("ArmTip", add(arm_middle, (0, -75)), active=False),
    ]
    return node(f"Car{index:02d}", rect(pos, BODY_SIZE), [{"type": "CarAssembleInit"}], children,
                active=index == 0, scale=CAR_SCALE)


# --- the part list -------------------------------------------------------------------------------------
# The list's local x runs, page by page, between these bounds (the page's end, then its start):
PAGE_STARTS = [-57, -4150, -8400, -12650, -16900]
PAGE_ENDS = [-1900, -6150, -10400, -14650, -18900]
SCREEN_W = 1920
LIST_Y = -411
FRAME = (340, 230)


def visible_left(list_x):
    """The list-local x of the screen's left edge when the list stands at `list_x`."""
    return -SCREEN_W / 2 - list_x


def page_centres(page, count, spread):
    left = visible_left(PAGE_STARTS[page])
    if spread:  # the whole page, from its start to its end, shared evenly
        width = visible_left(PAGE_ENDS[page]) + SCREEN_W - left
    else:  # a few parts: all of them in the first screen of the page
        width = SCREEN_W
    pitch = width / count
    return [left + pitch * (i + 0.5) for i in range(count)]


def catalogue_slot(name, grid_type, centre, inner, twin_offset=None):
    children = []
    if twin_offset is None:
        children.append(node("Frame", rect((0, 0), FRAME), [image("UICommon/Slot_Frame")]))
        children.append(item_child())
        pos = (centre, 0)
    else:
        # A wheel slot shows its wheel twice; the frame holds the pair.
        children.append(node("Frame", rect((twin_offset / 2, 0), FRAME), [image("UICommon/Slot_Frame")]))
        children.append(item_child())
        children.append(node("Item (1)", rect((twin_offset, 0), inner), [image(preserve=True)], active=False))
        pos = (centre - twin_offset / 2, 0)
    return node(name, rect(pos, inner), [image(color=[1, 1, 1, 0]), {"type": grid_type, "IsFit": True}],
                children)


def row(name, start_index, slots):
    return node(name, rect((0, 0), (0, 0)),
                [{"type": "AssembleGridView", "Type": "AssembleParts", "Number": len(slots),
                  "StartIndex": start_index}], slots)


def part_list():
    bodies = [catalogue_slot(f"BodySlot{i:02d}", "BodyGrid", x, (300, 194))
              for i, x in enumerate(page_centres(0, 10, True))]
    wheels = [catalogue_slot(f"WhellSlot{i:02d}", "WhellGrid", x, (130, 130), twin_offset=150)
              for i, x in enumerate(page_centres(1, 6, True))]
    arms = [catalogue_slot(f"ArmSlot{i:02d}", "OtherPartGrid", x, (300, 100))
            for i, x in enumerate(page_centres(2, 3, False))]
    sarms = [catalogue_slot(f"SArmSlot{i:02d}", "OtherPartGrid", x, (300, 92))
             for i, x in enumerate(page_centres(3, 3, False))]
    buckets = [catalogue_slot(f"BucketSlot{i:02d}", "OtherPartGrid", x, (190, 160))
               for i, x in enumerate(page_centres(4, 3, False))]
    rows = [row("BodyRow", 0, bodies), row("WhellRow", 10, wheels), row("ArmRow", 16, arms),
            row("SArmRow", 19, sarms), row("BucketRow", 22, buckets)]
    return node("PartList", rect((PAGE_STARTS[0], LIST_Y), (SCREEN_W, 250)), [], rows)


# --- the hopper (the finished vehicle that drives in) --------------------------------------------------
def hopper():
    wheel = lambda name, p: node(name, rect(p, WHEEL_SIZE), [image("AssembleParts/Wheel00_1", raycast=False)])
    return node("Hopper", rect((-1800, 150), BODY_SIZE), [], [
        node("HopperBody", stretch(), [image("AssembleParts/HopperBody00", raycast=False)]),
        wheel("HopperWhellLeft", LEFT_WHEEL),
        wheel("HopperWhellRight", RIGHT_WHEEL),
    ], scale=CAR_SCALE)  # authored shown so its pictures are set up at creation; the screen hides it


def dialog_buttons():
    """The gear and the "?" in the top-left corner: they open the settings and the instruction pages."""
    def push_button(name, sprite, x, panel):
        return node(name, rect((x, -100), (130, 130), anchor=(0, 1)), [
            image(sprite), {"type": "Button"}, {"type": "PushPanelButton", "panelName": panel}])
    return [push_button("SettingsBtn", "UICommon/Btn_Setting", 100, "SettingPanel"),
            push_button("HelpBtn", "UICommon/Btn_Help", 250, "InstructionPanel")]


def garage_corner():
    """Top right: the step back to the start screen and, below it, the kept vehicle ready to drive (a
    tap goes straight to the level selection; the screen shows it only while a vehicle is kept)."""
    back = node("BackBtn", rect((-40, -36), (130, 130), anchor=(1, 1), pivot=(1, 1)),
                [image("UICommon/Btn_Back"), {"type": "Button"}, {"type": "BackButton"}])
    scale = 0.5
    wheel = lambda name, p: node(name, rect((p[0] * scale - 60, p[1] * scale + 8), (WHEEL_SIZE[0] * scale,
                                                                                    WHEEL_SIZE[1] * scale)),
                                 [image(raycast=False, preserve=True)])
    drive = node("DriveBtn", stretch(), [image("UICommon/Btn_Wide_Green"), {"type": "Button"}], [
        node("KeptBody", rect((-60, 8), (BODY_SIZE[0] * scale, BODY_SIZE[1] * scale)),
             [image(raycast=False, preserve=True)]),
        wheel("KeptWheelLeft", LEFT_WHEEL),
        wheel("KeptWheelRight", RIGHT_WHEEL),
        node("Icon", rect((110, 4), (96, 96)), [image("UICommon/Btn_Play", raycast=False)]),
    ], active=False)
    offer = node("KeptCar", rect((-40, -200), (360, 170), anchor=(1, 1), pivot=(1, 1)),
                 [{"type": "KeptCarOffer"}], [drive])
    return [back, offer]


def assemble_panel():
    car_stage = node("CarStage", rect((0, -200), (0, 0)),
                     [], [sample_vehicle(i, (-150, 420)) for i in range(10)] + [hopper()])
    children = [
        node("Background", stretch(), [image("UIBackgrounds/Bg_Garage", raycast=False)]),
        # Shown when the finished vehicle's screen slides to the right.
        node("BackgroundLeft", rect((-SCREEN_W, 0), (SCREEN_W, 1080)),
             [image("UIBackgrounds/Bg_Garage", raycast=False)]),
        node("PartListBg", rect((0, LIST_Y), (1980, 252)), [image("UICommon/PartList_Bg", raycast=False)]),
        part_list(),
        car_stage,
        *dialog_buttons(),
        *garage_corner(),
        node("MaskImg", stretch(), [image(color=[0, 0, 0, 0])], active=False),
        node("loading", rect((0, 60), (120, 120)),
             [image("UICommon/Loading_Wheel", raycast=False), hint_loop("Spin", 0, 1.0)], active=False),
        node("MouseGrid", rect((0, 0), (100, 100)),
             [image(raycast=False), {"type": "CanvasGroup", "alpha": 0}, {"type": "MoveWithMouse"}]),
    ]
    return node("AssemblePanel", stretch(), [
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        {"type": "AssemblePanel"},
    ], children)


# --- display templates of the arm parts ----------------------------------------------------------------
def arm_template(name):
    sarm_middle = add(SARM_POINT_IN_ARM, rotate((SARM_SIZE[0] * 0.45, 0), SARM_ANGLE))
    return node(name, rect((0, 0), ARM_SIZE, pivot=ui_pivot(ARM_SIZE, ARM_PIVOT)),
                [image(f"AssembleParts/{name}", raycast=False)], [
        node("SArmPoint", rect(SARM_POINT_IN_ARM, (0, 0), anchor=ui_pivot(ARM_SIZE, ARM_PIVOT))),
        # Upright in the vehicle although the boom is raised.
        node("SArmTip", rect(add(sarm_middle, (0, 0)), (0, 0), anchor=ui_pivot(ARM_SIZE, ARM_PIVOT)), [],
             [hand("Hand", (0, -80))], rotation=-ARM_ANGLE),
    ], rotation=ARM_ANGLE)


def sarm_template(name):
    bucket_middle = add(BUCKET_POINT_IN_SARM, rotate((BUCKET_SIZE[0] * 0.3, 0), BUCKET_ANGLE))
    return node(name, rect((0, 0), SARM_SIZE, pivot=ui_pivot(SARM_SIZE, SARM_PIVOT)),
                [image(f"AssembleParts/{name}", raycast=False)], [
        node("BucketPoint", rect(BUCKET_POINT_IN_SARM, (0, 0), anchor=ui_pivot(SARM_SIZE, SARM_PIVOT))),
        node("BucketTip", rect(bucket_middle, (0, 0), anchor=ui_pivot(SARM_SIZE, SARM_PIVOT)), [],
             [hand("Hand", (-40, -110))], rotation=-(ARM_ANGLE + SARM_ANGLE)),
    ], rotation=SARM_ANGLE)


def bucket_template(name):
    return node(name, rect((0, 0), BUCKET_SIZE, pivot=ui_pivot(BUCKET_SIZE, BUCKET_PIVOT)),
                [image(f"AssembleParts/{name}", raycast=False)], rotation=BUCKET_ANGLE)


def write(name, tree):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(os.path.relpath(path, ROOT))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("AssemblePanel", assemble_panel())
    for name in ARMS:
        write(name, arm_template(name))
    for name in SARMS:
        write(name, sarm_template(name))
    for name in BUCKETS:
        write(name, bucket_template(name))


if __name__ == "__main__":
    main()
