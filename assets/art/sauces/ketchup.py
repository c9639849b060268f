"""Ketchup: the bottle and its stream."""

from art.kitchen.streams import Stream
from art.sauces.bottles import NOZZLE, SIZE, squeeze_bottle
from art.sauces.bowl import SAUCE_COLOURS
from art.sauces.ingredients import TOMATO, tomato
from art.vocabulary import *

FOLDER = "res/Sandwich/2/ketchup"
STREAM = Stream(SAUCE_COLOURS["ketchup"], NOZZLE, landing=(-230, 112), middle=(-230, 30), width=20, ending="coil")


def ketchup_bottle():
    outline = (
        "M-27 -78C-30 -44 -64 -24 -64 40C-64 80 -60 104 -56 124Q-52 143 0 143"
        "Q52 143 56 124C60 104 64 80 64 40C64 -24 30 -44 27 -78Z"
    )
    return squeeze_bottle(outline, TOMATO, CREAM, tomato(), "M-20 -54Q-28 -36 -42 -14")


def files():
    yield picture(f"{FOLDER}/ketchup.png", *SIZE, ketchup_bottle())
    yield from STREAM.pictures(f"{FOLDER}/sauce%d.png")
