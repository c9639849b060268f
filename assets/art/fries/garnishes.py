"""The little things that lie on a dip and tell what it is made of, each about 60 points across."""

from art.sauces.ingredients import basil_sprig
from art.vocabulary import *

HERB = "#4fae45"


def morsel(outline, colour, *texture):
    return shape(outline, colour, *texture, rim=2.5)


def egg():
    return morsel(
        symmetric([(0, -30), (16, -20), (24, 4), (17, 23), (0, 28)]), "#fffdf6", morsel(ellipse(0, 6, 13), "#ffbe2e")
    )


def avocado():
    half = symmetric([(0, -33), (12, -26), (17, -9), (25, 10), (18, 26), (0, 31)])
    return morsel(half, "#e2ef8e", line(half, "#3f8a3a", 9), morsel(ellipse(0, 9, 11, 12), "#a8622f"))


def chilli():
    pod = morsel(
        "M20 -22C34 -12 22 22 -30 22C-34 20 -32 17 -28 15C-4 8 -2 -30 20 -22Z", RED, gloss("M10 -12Q6 2 -4 8", 3)
    )
    return pod + morsel(ribbon([(17, -21), (22, -30), (31, -32)], [13, 6, 5]), HERB)


def cheese():
    holes = fill([ellipse(-14, 10, 6), ellipse(8, 16, 4.5), ellipse(20, 3, 6)], ORANGE, 0.8)
    side = morsel(polygon([(-31, -2), (30, -10), (30, 22), (-31, 24)], 3), YELLOW, holes)
    return side + morsel(polygon([(-31, -2), (10, -29), (30, -10)], 3), pale(YELLOW, 0.4))


def cucumber():
    seeds = [place(fill(ellipse(0, -9, 2.6, 5), WHITE), turn=turn) for turn in range(0, 360, 60)]
    return morsel(
        ellipse(0, 0, 26), "#3f9a45", fill(ellipse(0, 0, 21), "#e6f7c6"), fill(ellipse(0, 0, 16), "#b9e392"), seeds
    )


def garlic():
    bulb = "M-5 -31H5C6 -14 28 -12 28 8C28 30 -28 30 -28 8C-28 -12 -6 -14 -5 -31Z"
    return morsel(bulb, "#fbf4ee", both_sides(line("M2 -18C14 -2 18 12 8 24", PURPLE, 2, 0.6)))


def mushroom():
    stalk = morsel("M-8 -4H8L13 22Q0 30 -13 22Z", CREAM)
    return stalk + morsel("M-30 0C-30 -36 30 -36 30 0C30 10 -30 10 -30 0Z", "#b9764a", gloss("M-20 -8q4 -10 14 -12", 4))


def pea_pod():
    peas = [morsel(ellipse(x, 4 - abs(x) / 6, 8.5), "#a5e05c") for x in (-22, -8, 7, 21)]
    return [morsel("M-40 -8Q0 -16 40 -8C28 26 -28 26 -40 -8Z", "#3f9a45"), peas]


def carrot():
    root = morsel(
        "M-13 -14C-10 -24 10 -24 13 -14C12 6 6 24 0 32C-6 24 -12 6 -13 -14Z",
        ORANGE,
        line("M-12 -6h10M12 4h-9M-8 14h7", dark(ORANGE), 1.8),
    )
    return place([miniature(basil_sprig(), 0.36, y=-27), root], turn=38)


def beetroot():
    root = morsel(
        "M0 -16C30 -16 28 16 6 22L0 33L-6 22C-28 16 -30 -16 0 -16Z", "#9c2a68", gloss("M-14 0q1 -7 8 -9", 3.5)
    )
    return [miniature(basil_sprig(), 0.44, y=-23), root]


def honeycomb():
    def cell(x, y):
        return morsel(
            polygon([polar(15, turn, x, y) for turn in range(0, 360, 60)], 2), YELLOW, glow(x, y + 2, 11, 11, ORANGE)
        )

    return [cell(x, y) for x, y in ((-13, -14), (13, -14), (-26, 8), (0, 8), (26, 8))]


def chocolate():
    squares = [shape(box(x, y, 17, 15, 3), "#955a34", rim=1.5) for x in (-11, 11) for y in (-19, 0, 19)]
    return morsel(box(0, 0, 48, 60, 5), BROWN, squares)


def peanut():
    shell = symmetric([(0, -33), (14, -26), (15, -11), (11, 0), (17, 14), (13, 29), (0, 33)])
    return place(morsel(shell, "#f2d29a", pattern(shell, line("M0 -2v4", CRUST, 2), 9)), turn=48)
