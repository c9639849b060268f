"""The hand mixer: its body, its beaters turning clean and in batter, and the batter that they whirl."""

import math

from art.kitchen.streams import drop
from art.motifs.faces import face
from art.sauces.bowl import swirl
from art.vocabulary import *

FOLDER = "donut/make/tool/blender"
BATTER = "#ffdf7e"
BEATERS_X = -56


def body():
    shell = (
        "M-122 -36C-126 -84 -96 -96 -84 -118C-66 -152 70 -152 98 -124"
        "C126 -96 128 -30 112 -4Q104 6 84 6H-92Q-120 4 -122 -36Z"
    )
    grip = "M-46 -98C-34 -122 56 -122 74 -104Q86 -82 62 -80H-34Q-52 -82 -46 -98Z"
    band = fill(box(0, 4, 270, 40), CREAM) + line("M-130 -16H130", dark(PINK), 2.5)
    vents = [line(f"M{x} -56V-34", shade(PINK, 0.2), 5) for x in (56, 72, 88)]
    casing = shape(shell, PINK, band, vents, face(-56, -52, 1.4), gloss("M-74 -112Q-60 -130 -24 -133", 6))
    return without(grip, casing) + edge(grip, dark(PINK))


def beater(turn):
    def loop(degrees):
        width = 30 * abs(math.cos(math.radians(degrees))) + 2
        return f"M0 64C{width} 84 {width * 1.3} 152 0 152C{-width * 1.3} 152 {-width} 84 0 64"

    wires = ["M0 14V66", loop(turn), loop(turn + 90)]
    steel = [line(wire, dark(STEEL), 8) + line(wire, light(STEEL), 4) for wire in wires]
    return join(steel, shape(box(0, 15, 20, 18, 5), STEEL, rim=2.4))


def beaters(frame, coated):
    pair = join(place(beater(30 * frame + 45 * i + 8), BEATERS_X + x) for i, x in enumerate((-24, 24)))
    if not coated:
        return pair
    blobs = [blob(BEATERS_X + x, 148, 25, 12, 8, 0.14, frame + x) for x in (-24, 24)]
    return pair + shape(blobs, BATTER, rim=1.3, rim_colour=shade(BATTER, 0.25))


def whirl(frame):
    surface = blob(0, 4, 98, 36, 12, 0.06, frame)
    spray = [
        place(drop(BATTER, 5), *polar(84 + 7 * ((frame + i) % 4), way, 0, 0, 0.6), way + 180)
        for i, way in enumerate((-66, -42, 44, 68))
    ]
    groove = swirl(0, 4, 84, 28, BATTER, 90 * frame)
    return shape(surface, BATTER, groove, rim=2.6, rim_colour=shade(BATTER, 0.25)) + join(spray)


def files():
    yield picture(f"{FOLDER}/blender.png", 260, 300, body())
    for frame in (1, 2, 3):
        yield picture(f"{FOLDER}/blender{frame}.png", 240, 340, beaters(frame, False))
        yield picture(f"{FOLDER}/blender{frame}_0.png", 240, 340, beaters(frame, True))
    for frame in (1, 2, 3, 4):
        yield picture(f"{FOLDER}/yellow_flour{frame}.png", 230, 120, whirl(frame))
