"""What each stage of a dish looks like on the step map, and the hints that move on it."""

from art.fries import frying, potato, sink
from art.fries.sticks import GOLDEN
from art.fruit.whole import FRUITS
from art.kitchen import blender
from art.kitchen.chopping_tools import chopping_board, chopping_knife
from art.menu import dishes
from art.sauces import ingredients
from art.vocabulary import *

SIZE = 200

# Where the middle of each stage's plate lies on its picture.
PLATE_MIDDLES = {
    "sandwich": [(0, 11), (6, -3), (-2, 7)],
    "chips": [(0, 14), (-6, 8), (0, 6), (-2, 7)],
    "juice": [(0, 0), (6, -3), (8, 3)],
}


def stage(name, *drawings):
    """The drawings are given around the middle of the plate."""
    food, number = name.split("_")[0].split("/")
    return picture(f"res/choose/{name}.png", SIZE, SIZE, place(drawings, *PLATE_MIDDLES[food][int(number) - 1]))


def hint(name, drawing, at=(100, 100), anchor=(0.5, 0.5)):
    """`drawing` lies as on the stage picture when the hint's anchor is at `at`."""
    x, y = from_corner(SIZE, SIZE, *at)
    anchor_x, anchor_y = from_corner(SIZE, SIZE, anchor[0] * SIZE, anchor[1] * SIZE)
    return stage(name, place(drawing, anchor_x - x, anchor_y - y))


def on_board(*drawings):
    return [miniature(chopping_board(), 0.215, 2, 8), drawings]


def spreader():
    blade = shape("M0 -9H-52C-84 -9 -84 15 -52 15Q-20 15 0 7Z", STEEL, gloss("M-58 -2H-14", 3), rim=2.4)
    return blade + shape(box(24, 0, 56, 19, 9), RED, gloss("M6 -4H38", 3), rim=2.4)


def sandwich_stages():
    spread = blob(0, -14, 92, 40, seed=2)
    buttered = dishes.bread(
        shape(spread, GREEN, speckles(spread, dark(GREEN), 30, 3, 0.6), gloss("M-56 -24Q-30 -42 6 -38"))
    )
    yield stage("sandwich/1", miniature(place(buttered, scale=(1, 1.4)), 0.44, 1, 0))
    yield hint("sandwich/1_1", place(spreader(), 24, 20, 42, 0.8), (156, 32), (0.87, 0.22))
    yield stage("sandwich/2", on_board(miniature(ingredients.tomato(), 1.1, 14, 0)))
    yield hint(
        "sandwich/2_1", miniature(place(chopping_knife(), flip=True), 0.29, -14, -26, -12), (59, 30), (0.2, 0.17)
    )
    yield stage("sandwich/3", miniature(dishes.sandwich(), 0.42, 2, 0, -4))


def tap():
    pipe = shape(ribbon([(56, 14), (56, -30), (46, -56), (20, -62), (2, -52), (0, -40)], 17), STEEL, rim=2.4)
    return [shape(box(70, -14, 24, 13, 6), RED, rim=2.2), pipe, gloss("M14 -63Q34 -69 48 -59", 3, 0.9)]


def fries_stages():
    basin = shape("M-76 32C-72 96 72 96 76 32Z", BLUE, rim=2.6) + shape(
        ellipse(0, 32, 78, 27), CHINA, rim=2.6, depth=0.3
    )
    water = shape(ellipse(0, 33, 68, 20), pale(BLUE, 0.3), rim=0)
    suds = [miniature(sink.foam(0, 0, 30), 0.6, x, y) for x, y in ((-46, 36), (44, 38), (18, 47))]
    washing = [tap(), basin, water, miniature(potato.potato(), 0.56, -4, 18), suds]
    yield stage("chips/1", miniature(washing, 0.8, 0, -4))
    stream = shape(ribbon([(0, -26), (0, -10), (0, 6)], [10, 13, 17]), pale(BLUE, 0.2), gloss("M-2 -22V2", 3), rim=2)
    drops = [shape(ellipse(x, -2, 4.5), pale(BLUE, 0.3), rim=1.6) for x in (-19, 19)]
    yield hint("chips/1_1", miniature([stream, drops], 0.8, 0, -4))
    yield stage("chips/2", on_board(miniature(potato.potato(), 0.54, -6, 2)))
    yield hint("chips/2_1", miniature(chopping_knife(), 0.27, 10, -40, -8))
    contents = clipped(frying.PAN_OPENING, [frying.oil(), frying.frying_sticks(GOLDEN)])
    yield stage("chips/3", miniature([frying.pan(), contents], 0.3, 0, 0))
    for number, x in ((1, -24), (2, 26)):
        wisp = f"M{x} -10c-16 -14 14 -22 0 -38c-6 -8 -2 -14 2 -18"
        yield hint(f"chips/3_{number}", line(wisp, shade(STEEL), 12) + line(wisp, WHITE, 8))
    yield stage("chips/4", miniature(dishes.fries(), 0.34, 0, 0, 6))


def juice_stages():
    fruit = [miniature(FRUITS["apple"].whole(), 0.38, -22, -4), miniature(FRUITS["orange"].slice(), 0.26, 30, 16)]
    yield stage("juice/1", on_board(fruit))
    yield hint("juice/1_1", miniature(chopping_knife(), 0.25, 20, -34, -12), (96, 132))
    drink = clipped(blender.JAR, shape(box(0, 70, 300, 200), ORANGE, bubbles(blender.JAR, 14, 10)))
    jar = [blender.jar_back(), drink, blender.jar_front()]
    yield stage("juice/2", miniature([place(blender.base(), y=236), jar], 0.29, 0, -32))
    for number, (name, x) in enumerate((("strawberry", -12), ("orange", 14)), 1):
        yield hint(f"juice/2_{number}", miniature(FRUITS[name].whole(), 0.18, x, -38))
    yield stage("juice/3", miniature(dishes.juice(), 0.35, 0, 4, 8))


def files():
    yield from sandwich_stages()
    yield from fries_stages()
    yield from juice_stages()
