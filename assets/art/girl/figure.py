"""The girl put together: which piece hangs on which, and where she bends."""

from art.girl import body, face, hair
from art.vocabulary import *
from rigs.skeleton import Bone

HEAD_Y = -542
SIDES = {"left": -1, "right": 1}


def _piece(name, parent, z, origin, frame, looks, joint=(0, 0), side=1, rotation=0):
    """A bone whose looks, frame and joint are given around `origin` and for the right of the picture."""
    x, y = origin
    left, top, right, bottom = frame
    left, right = sorted(side * (x + end) for end in (left, right))
    looks = looks if isinstance(looks, dict) else {name: looks}
    placed = {look: place(drawing, side * x, y, flip=side < 0) for look, drawing in looks.items()}
    at = side * (x + joint[0]), y + joint[1]
    return Bone(name, parent, at, z, (left, y + top, right, y + bottom), placed, side * rotation)


def _head():
    at = 0, HEAD_Y
    shaded = face.face(place(fill(hair.FRINGE, face.SKIN_SHADE), 2, 9))
    yield _piece("head", "chest", 10, at, (-140, -112, 140, 114), shaded, (0, 100))
    yield _piece("face", "head", 11, at, (-106, 32, 106, 80), face.nose_and_cheeks())
    yield _piece("eyes", "face", 12, at, (-96, -30, 96, 48), face.eyes(), (0, 14))
    yield _piece("brows", "face", 12, at, (-80, -46, 80, -6), face.brows(), (0, -34))
    yield _piece("mouth", "face", 12, at, (-36, 52, 36, 102), face.mouths(), (0, 70))
    yield _piece("fringe", "head", 13, at, (-134, -148, 134, 32), hair.fringe(), (0, -100))
    yield _piece("cowlick", "fringe", 9, at, (6, -178, 56, -124), hair.cowlick(), (20, -136))
    for name, side in SIDES.items():
        tail = f"pigtail_{name}"
        yield _piece(tail, "head", -3, at, (98, -112, 202, 104), hair.pigtail(), (120, -84), side, rotation=5)
        yield _piece(f"ringlet_{name}", tail, -4, at, (108, -6, 178, 128), hair.ringlet(), (148, 6), side)
        yield _piece(f"bow_{name}", "head", 14, at, (62, -146, 162, -42), hair.bow(), (110, -92), side)


def _limbs(name, side):
    x, shoulder = 60, -400
    elbow = shoulder + body.UPPER_ARM
    arm, forearm = f"arm_{name}", f"forearm_{name}"
    yield _piece(f"leg_{name}", "hips", -1, (33, -206), (-28, -4, 44, 210), body.leg(), side=side)
    yield _piece(arm, "chest", 4, (x, shoulder), (-32, -26, 34, 86), body.upper_arm(), side=side, rotation=-24)
    yield _piece(forearm, arm, 20, (x, elbow), (-20, -18, 20, 62), body.forearm(), side=side, rotation=-6)
    yield _piece(f"hand_{name}", forearm, 21, (x, elbow + body.FOREARM), (-50, -10, 56, 96), body.hands(), side=side)


def bones():
    return [
        Bone("hips", joint=(0, -300)),
        _piece("chest", "hips", 1, (0, 0), (-66, -460, 66, -308), body.bodice(), (0, -318)),
        _piece("skirt", "hips", 2, (0, 0), (-128, -344, 128, -148), body.skirt(), (0, -318)),
        *_head(),
        *(bone for name, side in SIDES.items() for bone in _limbs(name, side)),
    ]
