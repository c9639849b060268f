"""The splash: a plum drops in, wakes up as a bird and calls up the letters of its name."""

from art.studio import plumo
from art.vocabulary import *
from rigs.skeleton import Bone, Movement, skeleton

BIRD_Y = 150
BASELINE = 530
LETTERS = {"p": -262, "l": -158, "u": -58, "m": 112, "o": 286}
SPARKLES = [(-330, 0, 36), (340, -30, 44), (-410, 250, 26), (420, 230, 30), (200, -130, 22), (-200, -120, 26)]
WINGS = {"wing_left": -1, "wing_right": 1}


def bones():
    def piece(name, parent, joint, z, frame, looks):
        left, top, right, bottom = frame
        placed = {look: place(drawing, y=BIRD_Y) for look, drawing in looks.items()}
        return Bone(
            name, parent, (joint[0], joint[1] + BIRD_Y), z, (left, top + BIRD_Y, right, bottom + BIRD_Y), placed
        )

    yield piece("halo", None, (0, 0), -3, (-360, -360, 360, 360), {"halo": glow(0, 0, 356, 356, YELLOW, 0.75)})
    yield piece("body", None, (0, 190), 0, (-186, -156, 186, 200), {"body": [plumo.feet(), plumo.body()]})
    yield piece("eyes", "body", (0, 0), 1, (-108, -68, 108, 24), plumo.eyes())
    yield piece("beak", "body", (0, 0), 1, (-36, 0, 36, 80), plumo.beaks())
    yield piece("plume", "body", (0, -126), -1, (-80, -252, 96, -110), {"plume": plumo.plume()})
    for name, side in WINGS.items():
        left, right = sorted((side * 140, side * 280))
        yield piece(
            name, "body", (side * 150, 24), -1, (left, -60, right, 74), {name: place(plumo.wing(), flip=side < 0)}
        )
    for character, x in LETTERS.items():
        frame = x - 110, BASELINE - 180, x + 110, BASELINE + 70
        drawing = place(plumo.letter(character), x, BASELINE)
        yield Bone(f"letter_{character}", None, (x, BASELINE), 2, frame, {character: drawing})
    for index, (x, y, radius) in enumerate(SPARKLES):
        frame = x - radius, y - radius, x + radius, y + radius
        yield Bone(f"sparkle{index}", None, (x, y), 2, frame, {"sparkle": sparkle(x, y, radius, CREAM)})


def pop(time, length=0.3):
    keys = [(time, 0, "back"), (time + length, 1)]
    return {"scaleX": keys, "scaleY": keys}


def greeting():
    squash = [(0, 0.12), (0.36, 0.12), (0.45, -0.28), (0.62, 0.1), (0.86, 0), (0.94, -0.12), (1.1, 0)]
    tracks = {
        "halo": pop(0.38, 0.5),
        "body": {
            "y": [(0, 860, "in"), (0.38, 0), (0.48, 0, "out"), (0.68, 90, "in"), (0.88, 0)],
            "scaleX": [(time, 1 - stretch) for time, stretch in squash],
            "scaleY": [(time, 1 + stretch) for time, stretch in squash],
            "rotation": [(1.6, 0), (1.85, 7), (2.2, 7), (2.5, 0)],
        },
        "eyes": {"picture": [(0, "shut"), (0.62, "open"), (1.8, "wink"), (2.25, "open")]},
        "beak": {"picture": [(0, "shut"), (0.95, "open"), (1.2, "shut"), (1.35, "open")]},
        "plume": {
            "rotation": [(0.38, 0), (0.52, 24), (0.72, -16), (0.98, 14), (1.25, -6), (1.6, 0), (2, 12), (2.5, 0)]
        },
    }
    for name, side in WINGS.items():
        flaps = [(0.7 + 0.15 * beat, side * (22 if beat % 2 else -24)) for beat in range(7)]
        tracks[name] = pop(0.6) | {"rotation": flaps + [(2, 0)]}
    for index, character in enumerate(LETTERS):
        start = 0.9 + 0.12 * index
        tracks[f"letter_{character}"] = pop(start) | {
            "y": [(start, 0, "out"), (start + 0.16, 40, "in"), (start + 0.34, 0)]
        }
    for index in range(len(SPARKLES)):
        tracks[f"sparkle{index}"] = pop(1.6 + 0.07 * index) | {"rotation": [(1.6, -90, "out"), (2.5, 0)]}
    return Movement("greeting", 2.5, tracks, loop=False, blend=0)


def files():
    yield from skeleton("plumo", list(bones()), [greeting()])
