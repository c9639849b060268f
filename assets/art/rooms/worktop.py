"""The kitchen table on which every food is made."""

from art.rooms.furnishings import background, herb_pot, jar, planks, shelf, skirting, teapot, tiles, utensils, window
from art.vocabulary import *

TABLE_EDGE = -168


def files():
    yield background(
        "res/Sandwich/bg1.png",
        tiles(-384, TABLE_EDGE - 12),
        window(0, -292, 290, 170),
        utensils(-335, -300),
        shelf(345, -222, 190),
        jar(290, -222, ORANGE, 54),
        jar(348, -222, RED, 68),
        herb_pot(408, -222, BLUE, 0.72),
        shelf(-660, -222, 170),
        teapot(-660, -222, PINK),
        utensils(660, -300),
        planks(TABLE_EDGE, 384),
        skirting(TABLE_EDGE),
        glow(0, 90, 620, 250, WHITE, 0.16),
    )
