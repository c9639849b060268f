"""The girl's arms and hands, hanging straight down from their joints."""

from art.girl.face import SKIN, SKIN_RIM
from art.vocabulary import *

# An arm is a chain, so that it bends in a curve: each link's length and its widths from top to bottom.
LINKS = {
    "arm": (56, [31, 31, 30]),
    "elbow": (13, [30, 30, 30]),
    "crook": (13, [30, 30, 30]),
    "forearm": (48, [30, 28, 22]),
}


def link(name):
    """Its rim is open at the top, where it melts into the link before."""
    length, widths = LINKS[name]
    spine = [(0, 0), (0, length / 2), (0, length)]
    rim = without(box(0, -18, 60, 40), fill(ribbon(spine, [width + 3 for width in widths]), SKIN_RIM))
    return rim + fill(ribbon(spine, [width - 3 for width in widths]), SKIN)


def sleeve():
    puff = "M-19 27C-30 6 -20 -18 0 -18C24 -18 33 8 21 27Z"
    gathers = line("M-8 26L-10 14M9 26L12 14", shade(YELLOW, 0.2), 2.2)
    hem = [ellipse(x, 30 - abs(x) / 7, 6.5) for x in (-15, -5, 6, 16)]
    return [
        shape(hem, "#fffdf6", rim=1.2, rim_colour=dark(YELLOW), depth=0.2),
        shape(puff, YELLOW, gathers, gloss("M-13 2Q-10 -8 -2 -10", 4)),
    ]


def _hand(fingers, creases="", *more):
    parts = [ribbon([(0, 0), (0, 8), (0, 19)], [19, 24, 31]), *more] + [ribbon(points, 10.5) for points in fingers]
    rim = without(box(0, -18, 60, 40), [edge(part, SKIN_RIM, 5.6) for part in parts])
    return join(rim, fill(parts, SKIN), glow(0, 20, 11, 11, PINK, 0.25), line(creases, SKIN_RIM, 1.8, 0.8))


def _snack():
    bread = polygon([(-44, 28), (32, 28), (-6, 86)], 9)
    layers = [(20, WOOD), (13, RED), (7, GREEN)]
    filling = [place(shape(bread, colour, rim=1.6, depth=0), shift, shift * 0.25) for shift, colour in layers]
    return join(filling, shape(bread, CREAM, speckles(bread, WOOD, 8, 2), rim=3, rim_colour=CRUST))


def hands():
    together = [[(x, 22), (x, end - 8), (x - 3, end)] for x, end in ((-7, 40), (-1, 44), (5, 43), (11, 37))]
    spread = [[(x / 2.6, 22), (x, end)] for x, end in ((-22, 37), (-10, 47), (4, 49), (17, 44))]
    curled = [[(x, 22), (x, end)] for x, end in ((-10, 29), (-4, 32), (4, 32), (10, 30))]
    knuckles = "M-7 29V35M0 30V37M7 29V35"
    fist = _hand(curled, knuckles + "M15 20Q4 26 -2 20")
    rolled = [[(-17, y), (10, y)] for y in (13, 22, 31)]
    return {
        "relaxed": _hand(together + [[(-9, 13), (-18, 26)]], "M-5 36L-7 44M2 37L0 47M8 35L6 43"),
        "open": _hand(spread + [[(8, 15), (26, 23)]]),
        "fist": fist,
        "point": _hand(curled + [[(10, 24), (11, 54)]], knuckles),
        "thumb": _hand(rolled, "M-20 17H-4M-20 26H-4M-8 36H1Q4 22 -1 10", ribbon([(8, 24), (11, 38), (17, 47)], 15)),
        "snack": place(_snack(), y=4) + fist,
    }
