"""The girl put together: which piece hangs on which, and where she bends."""

from art.girl import arms, body, face, hair
from art.vocabulary import *
from rigs.skeleton import Bone

HEAD_Y = -542
SIDES = {"left": -1, "right": 1}

# The size at which she fits between the edge of a narrow screen and the title, and beside the step board.
SCALE = 0.87
SOLES = 6, -56

# At rest her hands meet on her apron. Angles count outwards and up.
SHOULDER_AT_REST = 15
ELBOW_AT_REST = -68
BENDING = "elbow", "crook", "forearm"


def _staged(x, y):
    return round(SOLES[0] + SCALE * x), round(SOLES[1] + SCALE * y)


def _piece(name, parent, z, origin, frame, looks, joint=(0, 0), side=1, rotation=0):
    """A bone whose looks, frame and joint are given around `origin` and for the right of the picture."""
    x, y = _staged(side * origin[0], origin[1])

    def at(across, down):
        return x + round(side * SCALE * across), y + round(SCALE * down)

    (left, top), (right, bottom) = at(*frame[:2]), at(*frame[2:])
    frame = min(left, right), top, max(left, right), bottom
    looks = looks if isinstance(looks, dict) else {name: looks}
    placed = {look: place(drawing, x, y, scale=SCALE, flip=side < 0) for look, drawing in looks.items()}
    return Bone(name, parent, at(*joint), z, frame, placed, side * rotation)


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
        yield _piece(tail, "head", -3, at, (98, -112, 202, 68), hair.pigtail(), (120, -84), side, rotation=5)
        yield _piece(f"ringlet_{name}", tail, -4, at, (106, -20, 176, 86), hair.ringlet(), (146, -8), side)
        yield _piece(f"bow_{name}", "head", 14, at, (62, -146, 162, -42), hair.bow(), (110, -92), side)


def _limbs(name, side):
    yield _piece(f"leg_{name}", "hips", -1, (33, -206), (-28, -4, 44, 210), body.leg(), side=side)
    parent, x, y = "chest", 58, -400
    for link, (length, _) in arms.LINKS.items():
        drawing = arms.link(link)
        if link in BENDING:
            z, turn = 21 + side, ELBOW_AT_REST / len(BENDING)
        else:
            z, turn, drawing = 4, SHOULDER_AT_REST, [drawing, arms.sleeve()]
        yield _piece(f"{link}_{name}", parent, z, (x, y), (-32, -24, 32, length + 20), drawing, (0, 0), side, -turn)
        parent, y = f"{link}_{name}", y + length
    yield _piece(f"hand_{name}", parent, 21 + side, (x, y), (-50, -12, 56, 96), arms.hands(), side=side)


def bones():
    return [
        Bone("hips", joint=_staged(0, -300)),
        _piece("chest", "hips", 1, (0, 0), (-66, -460, 66, -308), body.bodice(), (0, -318)),
        _piece("skirt", "hips", 2, (0, 0), (-128, -344, 128, -148), body.skirt(), (0, -318)),
        *_head(),
        *(bone for name, side in SIDES.items() for bone in _limbs(name, side)),
    ]
