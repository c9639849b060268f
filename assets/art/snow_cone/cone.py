"""The snow cone: a paper cup, the ball of shaved ice in it, plain and in each syrup, and the masks of its thirds."""

from art.kitchen.vessels import Vessel
from art.motifs.nature import happy_star
from art.snow_cone.ice import shavings
from art.snow_cone.syrups import FOLDER, SYRUPS
from art.vocabulary import *

CUP_FOLDER = "res/snow_cone/7-9"
AXIS = 10
BALL_SIZE = (320, 300)
CUP = Vessel(y=-135, rx=134, ry=32, bottom=170, colour=BLUE, lip=9)
PAPER = "M-130 -135L-14 162Q0 180 14 162L130 -135Z"


def cup_front():
    bands = [line(f"M-140 {y}Q0 {y + 62} 140 {y}", WHITE, 15, 0.9) for y in (-104, 22, 66, 110)]
    paper = shape(PAPER, CUP.colour, bands, gloss("M-86 -58L-58 16", 7, 0.5))
    near_lip = clipped(box(0, CUP.y + 20, 300, 40), without(CUP.opening, CUP.back()))
    return without(CUP.rim, paper) + near_lip + miniature(happy_star(), 0.8, 0, -10)


def ball():
    crest = [polar(137 + 4 * (i % 2), -126 + 252 * i / 30, 0, 8) for i in range(31)]
    return curve([*crest, (104, 116), (0, 134), (-104, 116)])


def third(index):
    """Neighbours overlap a little, so that no seam shows between them."""

    def border(x):
        return [(x * (0.3 + step / 7) + (7 if step % 2 else -7), -160 + 40 * step) for step in range(9)]

    left = border(-46 if index == 1 else 42) if index else [(-170, -160), (-170, 160)]
    right = border(-42 if index == 0 else 46) if index < 2 else [(170, -160), (170, 160)]
    return curve([left[0], *left, left[-1], right[-1], *right[::-1], right[0]])


def soaked(colour):
    return shavings(ball(), colour, glow(-40, -60, 90, 70, pale(colour, 0.6), 0.8))


def files():
    for layer, drawing in enumerate((CUP.back(), cup_front())):
        yield picture(f"{CUP_FOLDER}/cones1_{layer}.png", 300, 360, place(drawing, AXIS))
    yield picture(f"{FOLDER}/ice_1.png", *BALL_SIZE, shavings(ball()))
    for fruit, colour in SYRUPS.items():
        yield picture(f"{FOLDER}/ice_1_{fruit}.png", *BALL_SIZE, soaked(colour))
    for index in range(3):
        yield picture(f"{FOLDER}/cut_shadow{index}.png", *BALL_SIZE, fill(third(index), WHITE))
