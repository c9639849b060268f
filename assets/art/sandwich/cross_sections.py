"""The inside of each filling, as a round slice of radius 50."""

from art.vocabulary import *

DISC = ellipse(0, 0, 50)
CHEESE = "#ffd04a"
SALMON = "#ff8d5e"
ONION = "#b0509f"
PEPPER = "#ffb81f"
HAM = "#ff9fa6"
MARBLING = line("M-30 -12Q-10 -26 6 -12T32 -10M-24 20Q-6 6 4 -12M8 26Q14 12 30 12", "#ffdcd9", 3)


def round_slice(skin, flesh, *inside, skin_width=5):
    return fill(DISC, skin) + fill(ellipse(0, 0, 50 - skin_width), flesh) + join(inside) + edge(DISC, dark(skin), 2.6)


def pip(x, y, colour, length=4):
    return fill(ellipse(x, y, length * 0.55, length), colour)


def tomato():
    chamber = fill("M0 -11C-8 -16 -19 -28 -15 -34Q0 -43 15 -34C19 -28 8 -16 0 -11Z", "#d92f2b")
    seeds = join(pip(x, y, "#ffd970", 3.4) for x, y in ((-7, -29), (0, -22), (7, -29)))
    return round_slice(RED, "#ff7460", around(chamber + seeds, 5), fill(ellipse(0, 0, 6), "#ffa48c"), skin_width=4)


def cucumber():
    core = fill(scalloped(0, 0, 29, 29, 6, 0.12), "#c3e68c")
    return round_slice("#3f9e45", "#e6f7bd", core, around(pip(0, -17, "#fbffe9", 6), 8), skin_width=6)


def carrot():
    rays = around(line("M0 -25V-36", "#ffc27a", 2.5), 12)
    return round_slice("#f5791f", ORANGE, rays, fill(scalloped(0, 0, 21, 21, 8), "#ffc567"), skin_width=4)


def egg():
    yolk = shape(ellipse(0, 2, 27), "#ffc62e", gloss("M-16 -4Q-13 -13 -4 -16", 4), rim=2, rim_colour="#f0a21c")
    return fill(DISC, "#fffdf6") + yolk + edge(DISC, "#b99a72", 2.6)


def onion():
    rings = (line(ellipse(0, 0, radius), pale(ONION, 0.25), 3) for radius in (36, 26, 16, 7))
    return round_slice(ONION, "#fbeaf8", rings)


def pepper():
    hollow = shape(scalloped(0, 0, 38, 38, 4, 0.22), shade(PEPPER, 0.12), rim=0)
    return round_slice(PEPPER, "#ffdb66", hollow, around(pip(0, -9, CREAM), 5), skin_width=4)


def avocado():
    return round_slice("#3f7538", "#a9d65b", glow(0, 0, 44, 44, "#f4f3a0"), fill(ellipse(0, 0, 20), "#f1ef9c"))


def salami():
    fat = speckles(ellipse(0, 0, 39), "#ffe1d6", 20, 4.6, seed=3)
    fat += speckles(ellipse(0, 0, 40), "#8d2a2c", 9, 2, seed=8)
    return round_slice("#ad3a35", "#e2605c", fat, skin_width=4)


def ham():
    return round_slice("#d9694c", "#fff0e6", fill(ellipse(0, 0, 41), HAM), MARBLING, skin_width=4)


def cheese_hole(x, y, rx, ry=None):
    hole = ellipse(x, y, rx, ry)
    return fill(hole, "#e89a1e") + clipped(hole, place(fill(hole, "#f8b92f"), rx * 0.25, rx * 0.3))


def cheese():
    holes = (cheese_hole(*hole) for hole in ((-16, -20, 10), (18, 2, 8), (-10, 24, 7), (14, -30, 4)))
    return round_slice(CHEESE, "#ffe88f", holes, skin_width=1)


def salmon():
    flakes = (line(ellipse(0, 26, radius), "#ffe0cc", 3) for radius in (16, 32, 48, 64))
    return round_slice(SALMON, light(SALMON, 0.05), clipped(DISC, flakes), skin_width=1)


def lettuce():
    folds = (line(scalloped(0, 0, radius, radius, 7), "#a6d968", 3) for radius in (38, 26, 13))
    return round_slice(GREEN, "#e9f8bf", folds)
