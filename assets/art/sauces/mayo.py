"""Mayonnaise: eggs, vinegar, mustard and oil, and how they mix in the bowl."""

from art.kitchen.streams import Stream
from art.sauces.bottles import FLASK, NOZZLE, OIL_BOTTLE, SIZE, squeeze_bottle
from art.sauces.bowl import SAUCE_COLOURS, SURFACE, in_bowl, peak, pool, sauce, shallows, swirl
from art.sauces.ingredients import EGG, SHELL, YOLK, egg, flower, grapes, yolk
from art.sauces.pesto import OIL_STREAM
from art.vocabulary import *

FOLDER = "res/Sandwich/2/mayo"
VINEGAR = "#e58aa0"
MUSTARD = "#ffc42e"
GLASS = "#cdeefb"
EGG_SIZE = (120, 140)

VINEGAR_STREAM = Stream(
    VINEGAR, FLASK.LIP, landing=(-208, 132), middle=(-140, 80), width=20, inside=FLASK.running_out(VINEGAR)
)
MUSTARD_STREAM = Stream(MUSTARD, NOZZLE, landing=(-196, 118), middle=(-110, 60), width=16, ending="coil")

NEAR_CRACK = [(-46, -14), (-33, 2), (-22, -8), (-9, 8), (4, -5), (18, 7), (30, -8), (38, 0), (46, -14)]
FAR_CRACK = [(38, -34), (27, -29), (16, -44), (3, -34), (-11, -45), (-22, -31), (-36, -36)]
BREAK = polygon(NEAR_CRACK + FAR_CRACK, 2)
BELOW_CRACK = polygon([(-70, -14), *NEAR_CRACK, (70, -14), (70, 70), (-70, 70)])


def open_shell(colour):
    return clipped(BELOW_CRACK, egg(colour)) + gradient(BREAK, WHITE, shade(CREAM, 0.1)) + edge(BREAK, dark(WOOD), 3)


def raw_egg():
    white = blob(0, 0, 62, 28, 9, 0.1, 3)
    return fill(white, "#fffbe8", 0.8) + edge(white, "#ead9a6", 2) + place(yolk(), 0, -6)


def hot_dog():
    buns = [shape(box(0, y, 50, 21, 11), WOOD, rim=2.2) for y in (-9, 9)]
    sausage = shape(box(0, 0, 66, 18, 9), "#d9533d", rim=2.2)
    return place([buns, sausage, line("M-24 1Q-18 -7 -12 0T0 0T12 0T24 -1", YELLOW, 3.5)], turn=-28)


def mustard_bottle():
    outline = (
        "M-28 -78Q-56 -70 -56 -40C-56 -24 -50 -18 -50 -6C-50 8 -58 20 -58 44V122Q-58 143 0 143"
        "Q58 143 58 122V44C58 20 50 8 50 -6C50 -18 56 -24 56 -40Q56 -70 28 -78Z"
    )
    return squeeze_bottle(outline, MUSTARD, RED, hot_dog(), "M-28 -62Q-42 -56 -42 -38M-38 -8V-4")


def mixture(stage):
    """From streaks of yolk and oil (0) to whipped cream (3)."""
    if stage == 3:
        return sauce("mayo")
    colour = mix("#ffd257", SAUCE_COLOURS["mayo"], stage * 0.34)
    x, y = SURFACE[:2]

    def streak(start, tint):
        points = [polar(16 + 13 * i, start + stage * 80 + 42 * i, x, y, 0.38) for i in range(10)]
        return fill(ribbon(points, [2 + (13 - 4 * stage) * (1 - abs(i - 5) / 5) for i in range(10)]), tint, 0.85)

    streaks = [streak(120 * i, tint) for i, tint in enumerate((YOLK, WHITE, CREAM))]
    froth = bubbles(ellipse(x, y, 140, 48), 14 - 3 * stage, 5, seed=stage)
    remains = "" if stage else place(yolk(22, 13), -44, y - 4, -8) + place(yolk(17, 10), 52, y + 12, 10)
    return pool(SURFACE, colour, swirl(x, y, 116, 42, colour, stage * 80), streaks, froth, remains)


def bowl_contents():
    slicks = [line(ellipse(x, y, 11, 5), WHITE, 2, 0.9) for x, y in ((-96, -18), (92, -26), (70, -2))]
    yield "bowl_eggyolk", place(raw_egg(), 6, -18)
    yield "bowl_vinger", shallows((0, -16, 138, 50), VINEGAR)
    yield "bowl_vegetableoil", shallows((0, -22, 148, 56), YELLOW) + join(slicks)
    yield "bowl_mustard", peak(6, -46, MUSTARD)
    for stage in range(4):
        yield f"bowl_mix{stage + 1}", mixture(stage)


def files():
    for number, colour in enumerate((SHELL, "#fff6e8"), 1):
        yield picture(f"{FOLDER}/egg{number}_shell.png", *EGG_SIZE, open_shell(colour))
        yield picture(f"{FOLDER}/egg{number}_shadow.png", *EGG_SIZE, fill(EGG, WHITE), line(EGG, WHITE, 8))
        inside = without(BELOW_CRACK, place(yolk(30, 26), 0, -10))
        crack = line(curve([point for point in NEAR_CRACK for _ in range(2)], False), dark(WOOD), 3)
        yield picture(f"{FOLDER}/egg{number}_yolk.png", *EGG_SIZE, inside, crack)
    bottles = {
        "vinegar_bottle1_1": FLASK.back(GLASS),
        "vinegar_bottle1": FLASK.front(GLASS, PURPLE, grapes()),
        "vinegar_shadow": FLASK.mask(),
        "vinegar": FLASK.liquid(VINEGAR),
        "vegetable_oil2": OIL_BOTTLE.back(GLASS),
        "vegetable_oil1": OIL_BOTTLE.front(GLASS, ORANGE, flower(YELLOW, BROWN)),
        "mustard": mustard_bottle(),
    }
    for name, drawing in bottles.items():
        yield picture(f"{FOLDER}/{name}.png", *SIZE, drawing)
    yield from VINEGAR_STREAM.pictures(f"{FOLDER}/vinegar%d.png")
    yield from MUSTARD_STREAM.pictures(f"{FOLDER}/mustard%d.png")
    yield from OIL_STREAM.landings(f"{FOLDER}/oil_landing%d.png", depth=18, first=0)
    for name, content in bowl_contents():
        yield in_bowl(f"{FOLDER}/{name}.png", content)
