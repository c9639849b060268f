"""The three dishes as the menus show them off."""

from art.fries.portion import boxed_fries
from art.fruit.whole import FRUITS
from art.juice import bottles
from art.juice.flavours import FLAVOURS
from art.vocabulary import *

CRUMB = "#fff0c8"
SLICE = (
    "M-150 14L-104 -38C-128 -62 -80 -84 -30 -80Q4 -78 22 -72C70 -82 150 -62 146 -36"
    "Q144 -24 128 -20L104 42Q100 52 84 50L-140 28Q-158 26 -150 14Z"
)


def bread(*on_top):
    """A slice lying flat, 300 wide."""
    crust = shape([_lowered(SLICE, drop) for drop in (0, 12, 24)], CRUST, rim=2.2)
    face = shape(
        SLICE, CRUMB, speckles(SLICE, WOOD, 34, 3.6, 0.7), line(SLICE, "#f2c070", 15), rim_colour=dark(CRUST), depth=0.4
    )
    return join(crust, face, on_top)


def _lowered(outline, drop):
    return polygon([(x, y + drop) for x, y in trace(outline)[0]])


def sandwich():
    """A tall sandwich, 340 wide and 240 high."""
    frill = [(-160, 34), (-122, 48), (-78, 54), (-34, 60), (10, 64), (54, 68), (98, 66), (122, 34), (136, 0)]
    lettuce = [scalloped(x, y, 27, 19, 5, 0.2) for x, y in frill] + [SLICE]
    tomatoes = [
        shape(ellipse(x, y, 54, 25), RED, line(ellipse(x, y - 5, 42, 16), "#ff9a80", 4), depth=0.6)
        for x, y in ((96, 6), (-102, 26), (-18, 36), (62, 42))
    ]
    cheese = "M-160 20L-100 -30L140 -24L112 46L62 46Q36 76 24 84Q8 66 -14 42L-70 38Q-94 62 -106 68Q-120 46 -160 20Z"
    holes = fill([ellipse(24, 58, 8, 6), ellipse(-104, 48, 6, 4.5)], shade(YELLOW, 0.14))
    ham = curve([(-164, 26), (-140, 52), (-96, 46), (-56, 62), (-8, 56), (40, 72), (104, 62), (146, -14), (-90, -20)])
    return join(
        place(bread(), y=46),
        place(shape(lettuce, GREEN, rim=2), 4, 16),
        place(shape(ham, "#ffa9ac", gloss("M-140 44Q-120 40 -96 39M10 53Q40 66 70 62", 3)), y=2),
        place(tomatoes, y=-4),
        place(shape(cheese, YELLOW, holes, depth=0.5), y=-20),
        place(bread(gloss("M-92 -56Q-66 -70 -30 -68", 5, 0.9)), y=-46),
    )


def juice():
    """A bottle of orange juice, 460 high."""
    label = rimmed(miniature(FRUITS["orange"].slice(), 0.46, 0, 50), 8)
    return bottles.filled(flavour=FLAVOURS[3]) + label


def fries():
    return boxed_fries()
