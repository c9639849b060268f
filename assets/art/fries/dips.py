"""Twenty dips, and the saucer that they are served in."""

from art.fries import garnishes
from art.fruit.whole import FRUITS
from art.sauces.ingredients import basil_sprig, corn_cob, olives, tomato
from art.vocabulary import *

SIZE = (190, 120)
OPENING = ellipse(0, -7, 76, 25)
SURFACE = ellipse(0, -3, 73, 24)
ABOVE_THE_RIM = [OPENING, box(0, -47, 190, 80)]


def saucer():
    bowl = "M-87 -6C-84 26 -62 42 -42 46L-44 50Q0 60 44 50L42 46C62 42 84 26 87 -6Z"
    band = line("M-84 6Q0 62 84 6", BLUE, 13) + line("M-84 6Q0 62 84 6", WHITE, 5, dashes="0.1 14")
    return [
        shape(bowl, CHINA, band, rim=3, depth=0.6),
        shape(ellipse(0, -7, 87, 32), CHINA, rim=3, depth=0.2),
        gradient(OPENING, shade(STEEL, 0.02), CHINA) + edge(OPENING, shade(STEEL, 0.2), 2),
    ]


def sauce(outline, colour, *texture):
    return shape(outline, colour, *texture, rim=2.5, rim_colour=mix(colour, dark(colour), 0.7))


def piped(colour, _):
    tiers = (
        (ellipse(-8, -8, 54, 18), "M-50 -12q8 -7 20 -8"),
        (ellipse(-10, -22, 38, 14), "M-38 -26q6 -5 14 -5"),
        ("M-32 -32C-34 -44 -12 -44 -8 -56C4 -52 14 -40 10 -31C0 -23 -24 -23 -32 -32Z", "M-24 -36q6 -4 11 -8"),
    )
    return [sauce(SURFACE, colour), [sauce(outline, colour, gloss(shine, 3.5)) for outline, shine in tiers]]


def rippled(colour, ripple):
    spiral = curve([polar(4 + step * 2.3, step * 40, -4, -4, 0.31) for step in range(25)], closed=False)
    return sauce(SURFACE, colour, line(spiral, ripple, 3.6), gloss("M-62 -8q8 -10 26 -13", 3.5))


def drizzled(colour, drizzle):
    zigzag = curve(
        [(x, -5 + (13 - abs(x) / 9) * (-1) ** step) for step, x in enumerate(range(-58, 50, 12))], closed=False
    )
    return sauce(SURFACE, colour, line(zigzag, drizzle, 4), gloss("M-62 -10q8 -8 22 -11", 3))


def flecked(colour, fleck):
    dollop = (
        "M-70 0C-72 -16 -54 -20 -46 -24C-40 -38 -22 -34 -12 -44C4 -42 14 -32 26 -30"
        "C50 -28 72 -18 70 0C50 28 -50 28 -70 0Z"
    )
    folds = line("M-46 -22Q-20 -8 18 -22M-50 -2Q-10 12 40 -6", shade(colour, 0.14), 3)
    return sauce(dollop, colour, folds, speckles(dollop, fleck, 34, 3), gloss("M-36 -26q8 -6 18 -8", 3.5))


def chunky(colour, chunk):
    mound = scalloped(0, -6, 73, 30, 15, 0.1)
    dice = [shape(box(0, 0, 11, 8, 2.5), tone, rim=1.2) for tone in (chunk, light(colour, 0.16))]
    return sauce(mound, colour, [strewn(mound, piece, 13, 16, seed) for seed, piece in enumerate(dice)])


def fruit(name):
    return miniature(FRUITS[name].whole(), 0.3)


# How it is served, its colour, its second colour, and what lies on it.
DIPS = {
    "ketchup": (piped, "#e5352b", None, miniature(tomato(), 0.8)),
    "mayonnaise": (piped, "#fff2c4", None, garnishes.egg()),
    "guacamole": (chunky, "#a6cc52", RED, garnishes.avocado()),
    "cheese": (rippled, "#ffb92e", "#ffe38a", garnishes.cheese()),
    "tzatziki": (flecked, "#f5fbef", GREEN, garnishes.cucumber()),
    "salsa": (chunky, "#e8502e", GREEN, garnishes.chilli()),
    "honey mustard": (drizzled, "#e9b820", "#b9700f", garnishes.honeycomb()),
    "pesto": (flecked, "#7fb63f", "#2f6f2c", miniature(basil_sprig(), 0.8)),
    "beetroot": (rippled, "#d6428a", "#ffe3ee", garnishes.beetroot()),
    "garlic": (flecked, "#fdf0d5", CRUST, garnishes.garlic()),
    "chocolate": (piped, "#83492a", None, garnishes.chocolate()),
    "pea and mint": (rippled, "#9bdc78", WHITE, garnishes.pea_pod()),
    "strawberry yoghurt": (piped, "#ffb3c8", None, fruit("strawberry")),
    "mushroom": (chunky, "#d6b892", "#94603c", garnishes.mushroom()),
    "carrot": (flecked, "#ff9f45", "#4f9a3c", garnishes.carrot()),
    "blueberry yoghurt": (rippled, "#c3a3ee", "#6a48b5", fruit("blueberry")),
    "peanut": (drizzled, "#cf8f48", BROWN, garnishes.peanut()),
    "sweetcorn relish": (chunky, "#ffd95a", RED, miniature(corn_cob(), 0.76, turn=16)),
    "hummus": (drizzled, "#ecd3a0", "#d9582e", olives()),
    "sweet and sour": (drizzled, "#f4692c", "#ffd98a", miniature(FRUITS["pineapple"].slice(), 0.27)),
}


def dip(serving, colour, second_colour, garnish):
    """Only what shows above the saucer's near rim, so that all of it can be eaten."""
    return clipped(ABOVE_THE_RIM, [serving(colour, second_colour), place(garnish, 36, -22, 10, 0.95)])


def files():
    yield picture("res/dec/sauce/saucer_d.png", *SIZE, shadow(2, 44, 66, 6), saucer())
    yield picture("res/dec/sauce/saucer_u.png", *SIZE, without(ABOVE_THE_RIM, saucer()))
    for number, (serving, colour, second_colour, garnish) in enumerate(DIPS.values(), 1):
        yield picture(f"res/dec/sauce/{number}.png", *SIZE, dip(serving, colour, second_colour, garnish))
        served = miniature([saucer(), clipped(ABOVE_THE_RIM, serving(colour, second_colour))], 0.56, y=14)
        yield picture(f"res/dec/icon/sauce/{number}.png", 104, 104, served, place(garnish, 17, -18, 10, 0.78))
