"""The finished fries, and the carton that every box design is printed on."""

from art.fries.sticks import stick
from art.vocabulary import *

BOX_OFFSET = (2, 94)
STICKER_DROP = 80
SERVED_SCALE = 1.12
RIM_LINE = "M-134 -136C-84 -138 -70 -108 0 -108C70 -108 84 -138 134 -136"
CARTON = RIM_LINE + (
    "Q142 -136 141 -126C134 -40 120 40 106 112Q103 128 86 131Q0 141 -86 131Q-103 128 -106 112"
    "C-120 40 -134 -40 -141 -126Q-142 -136 -134 -136Z"
)

# Back to front: where each stick meets the rim, and how far it stands out.
ROWS = (
    ((-100, 134), (102, 128), (-66, 170), (70, 166), (-24, 184), (26, 190)),
    ((-108, 88), (110, 92), (-78, 128), (50, 150), (-44, 148), (4, 162)),
    ((84, 108), (-62, 96), (52, 84), (-26, 112), (18, 120), (-6, 72)),
)


def fries():
    """The sticks end just behind the carton's rim, so that nothing hidden is left to eat."""
    sticks = []
    for row_number, row in enumerate(ROWS):
        for x, height in row:
            lean = x * 0.15 + (height % 7 - 3) * 1.3
            sticks.append(place(place(stick(height + 50, 31, seed=x + height), y=25 - height / 2), x, -6, lean))
        if row_number < 2:
            sticks.append(masked(list(sticks), gradient(box(0, -55, 320, 110), ("#c9701a", 0), ("#c9701a", 0.5))))
    above_rim = place(fill(RIM_LINE + "L170 -150V-320H-170V-150Z", WHITE), BOX_OFFSET[0], BOX_OFFSET[1] + 12)
    return masked(above_rim, sticks)


def carton(colour, *print_on_it):
    folds = fill("M141 -140L112 -140Q104 20 82 140H141Z", dark(colour), 0.13)
    lip = place(line(RIM_LINE, pale(colour, 0.7), 13), y=3) + place(line(RIM_LINE, dark(colour), 2, 0.35), y=10)
    shine = gloss("M-122 -104Q-117 -56 -110 -20", 7, 0.5) + gloss("M-107 -2L-105 8", 7, 0.5)
    return shape(CARTON, colour, print_on_it, folds, lip, shine)


def classic_box():
    bands = [
        polygon([(x * 1.3 - 15, -140), (x * 1.3 + 15, -140), (x + 11, 140), (x - 11, 140)]) for x in (-69, -23, 23, 69)
    ]
    badge = shape(ellipse(0, 10, 58), CREAM, rim_colour=dark(RED))
    badge += shape(star(0, 13, 46), YELLOW, gloss("M-12 2L-3 -12", 5))
    return carton(RED, fill(bands, WHITE, 0.95), fill("M-120 106Q0 124 120 106V150H-120Z", shade(RED, 0.06)), badge)


def boxed_fries():
    """The whole portion around the origin, 300 wide and 430 high."""
    return place([fries(), place(classic_box(), *BOX_OFFSET)], y=-18)


def inside():
    """The far wall of the carton, which comes into view as the fries are eaten."""
    paper = "#fbeccb"
    wall = "M-134 -136Q-122 -166 -92 -176Q0 -204 92 -176Q122 -166 134 -136L120 -80H-120Z"
    hollow = place(gradient(wall, "#fffaf0", "#f7e6c4", "#d9b885"), y=11)
    sides = fill([polygon([(s * 92, -166), (s * 140, -134), (s * 84, -100)]) for s in (-1, 1)], CRUST, 0.35)
    return place(shape(wall, paper, hollow, sides, rim_colour=BROWN, depth=0), *BOX_OFFSET)


def served(drawing, origin=(0, 0)):
    """Enlarged about the sticker's place, for a canvas whose middle is at `origin` on the fries' own."""
    x, y = origin
    return place(place(drawing, x, y - STICKER_DROP), -x, STICKER_DROP - y, scale=SERVED_SCALE)


def files():
    yield picture("res/frechfries/5/fries_1.png", 346, 474, served(place(fries(), scale=(0.97, 1))))
    yield picture("res/frechfries/5/box_inside.png", 330, 260, served(inside()))
