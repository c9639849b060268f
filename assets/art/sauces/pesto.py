"""Pesto: the six ingredients as they are set out, and as they lie and whirl in the blender."""

from art.kitchen import blender
from art.kitchen.blender import FOLDER, jar_picture
from art.kitchen.streams import Stream
from art.kitchen.vessels import Vessel, dish
from art.sauces.bottles import OIL_BOTTLE, SIZE
from art.sauces.bowl import SAUCE_COLOURS, herbs, pool, swirl
from art.sauces.ingredients import BASIL, OIL, POWDER, basil_leaf, garlic_clove, heap, olives, pile, pine_nut
from art.vocabulary import *

SMALL_BOWL = Vessel(y=-18, rx=104, ry=36, bottom=68, colour=ORANGE, lining=CREAM, lip=7, belly=0.62)
HEAPED = "M-96 -18C-112 -96 112 -96 96 -18A96 30 0 0 1 -96 -18Z"
OLIVE_GLASS = "#cfe8b0"
PEPPER = "#6f5546"
OIL_STREAM = Stream(
    OIL, OIL_BOTTLE.LIP, (-172, 120), middle=(-172, 76), width=17, ending=None, inside=OIL_BOTTLE.running_out(OIL)
)

# The whirling pesto is pinned to the floor of the jar by this point of its canvas.
MIX_ANCHOR = from_corner(*blender.SIZE, 0.62 * blender.SIZE[0], 0.06 * blender.SIZE[1])
MIX_FLOOR = 126


def small_bowl_front():
    zigzag = curve([SMALL_BOWL.around(angle, 17 + 9 * (angle // 10 % 2)) for angle in range(-90, 91, 10)], False)
    return SMALL_BOWL.front(line(zigzag, CREAM, 4.5))


def basil_heap():
    rows = ((-40, (-34, 2, 36), BASIL), (-24, (-62, -20, 22, 62), GREEN), (0, (-58, -28, 2, 32, 60), BASIL))
    leaves = [place(basil_leaf(colour), x, y, x * 0.9 + y * 0.3 + 6, 0.92) for y, xs, colour in rows for x in xs]
    return join(fill(ellipse(0, -10, 88, 28), dark(BASIL)), leaves)


def nut_heap():
    mound = "M-82 -12C-60 -66 60 -66 82 -12C60 24 -60 24 -82 -12Z"
    return fill(mound, CRUST) + pile(mound, pine_nut(), 110, 11, seed=1)


def shaker(content, grains, cap, letter):
    body = "M-31 -44C-36 -10 -48 30 -48 58Q-48 85 0 85Q48 85 48 58C48 30 36 -10 31 -44Z"
    filling = "M-60 -12Q-20 -22 10 -14T60 -16V90H-60Z"
    inside = fill(filling, content) + line(filling, shade(grains, 0.05), 2) + speckles(filling, grains, 150, 2.2)
    rows = ((-77, (-14, 0, 14)), (-68, (-21, -7, 7, 21)))
    holes = [ellipse(x, y + abs(x) / 4, 2.8, 2.2) for y, xs in rows for x in xs]
    return join(
        fill(body, "#e6f5fc"),
        glass(body, "#cdeefb", inside, gloss("M-24 -26Q-32 8 -37 40", 6, 0.8), rim=0),
        edge(body, dark(cap)),
        shape(ellipse(2, 36, 23), cap, rim=2.2),
        lettering(letter, 2, 47, 32, WHITE),
        shape("M-34 -48C-38 -96 38 -96 34 -48Z", STEEL, fill(holes, dark(STEEL))),
        shape("M-37 -54Q0 -46 37 -54V-41Q0 -31 -37 -41Z", cap, rim=3),
    )


def oil_layer():
    body = gradient(box(0, 104, 240, 76), OIL, shade(OIL)) + bubbles(box(0, 104, 160, 36), 8, 4.5)
    return faded(body + pool((0, 66, 98, 17), light(OIL)), 0.58)


def whirl(stage):
    """From torn leaves and nuts in oil (0) to a fine paste (3)."""
    colour = mix("#b9cf4e", SAUCE_COLOURS["pesto"], stage / 3)
    top = -22 - 6 * stage
    body = f"M-124 {top}H124V138H-124Z"
    inside = box(0, (top + 140) / 2, 190, 110 - top)
    bands = [
        line(f"M{-96 + 5 * i} {y}Q0 {y + 34} {96 - 5 * i} {y - 8}", tint, 7, 0.55, f"{70 + 20 * stage} {30 + 9 * i}")
        for i, y in enumerate(range(top + 28, 110, 26))
        for tint in [(light(colour, 0.16), shade(colour))[i % 2]]
    ]
    size = 0.8 - 0.24 * stage
    pieces = [(basil_leaf(), 13, 30), (pine_nut(), 16, 22), (place(garlic_clove(), scale=0.7), 3, 60)]
    bits = [strewn(inside, place(thing, scale=size), count, gap, stage + gap) for thing, count, gap in pieces]
    bits = bits if stage < 3 else ""
    level = pool((0, top, 114, 24), light(colour, 0.05), swirl(0, top + 2, 84, 16, colour, 90 * stage, width=5))
    return join(gradient(body, colour, shade(colour, 0.08)), bands, herbs(inside, 14 + 20 * stage, stage), bits, level)


def files():
    def drawn(name, size, *drawings):
        return picture(f"{FOLDER}/{name}.png", *size, drawings)

    small_bowl = {
        "bowl2": SMALL_BOWL.back(),
        "bowl1": small_bowl_front(),
        "bowl_shadow": fill(HEAPED, WHITE),
        "basil_leaves": basil_heap(),
        "pinenuts": nut_heap(),
    }
    bottle = {
        "olive_oil2": OIL_BOTTLE.back(OLIVE_GLASS),
        "olive_oil1": OIL_BOTTLE.front(OLIVE_GLASS, GREEN, olives()),
        "olive_oil_shadow": OIL_BOTTLE.mask(),
        "oil": OIL_BOTTLE.liquid(OIL),
    }
    for size, layers in (((220, 156), small_bowl), (SIZE, bottle)):
        yield from (drawn(name, size, layer) for name, layer in layers.items())
    yield from OIL_STREAM.pictures(f"{FOLDER}/oil%d.png", first=0)
    yield from OIL_STREAM.landings(f"{FOLDER}/oil_landing%d.png", depth=146, first=0)
    yield drawn("salt", (104, 180), shaker(POWDER, "#cfdbe8", BLUE, "S"))
    yield drawn("pepper", (104, 180), shaker("#a48a74", "#4a352c", RED, "P"))
    yield drawn("garlic_plate", (230, 130), place(dish(110, 54, MINT), 0, 2))
    for number, (x, turn) in enumerate(((-16, -34), (0, 4), (18, 44)), 1):
        yield drawn(f"garlic{number}", (110, 110), place(garlic_clove(), x, 14, turn))
    yield drawn("pinenuts1", (40, 40), place(pine_nut(), scale=0.85))

    leaf = place(basil_leaf(), scale=0.85)
    yield jar_picture("blender_basil_leaves", pile(ellipse(0, 70, 78, 50), leaf, 14, 27, seed=2))
    yield jar_picture("blender_pinenuts", pile(ellipse(0, 102, 84, 24), pine_nut(), 36, 13, seed=3))
    yield jar_picture("blender_olive", oil_layer())
    yield jar_picture("bowl_sugar", place(heap(84, 28, grains="#cfdbe8"), -38, 58))
    yield jar_picture("bowl_powder", place(heap(66, 22, PEPPER, "#8f7560"), 14, 68))
    yield jar_picture("blender_garlic1", place(garlic_clove(), 36, 84, 50, 0.8))
    for stage in range(4):
        yield drawn(f"mix{stage + 2}", blender.SIZE, place(whirl(stage), MIX_ANCHOR[0], MIX_ANCHOR[1] - MIX_FLOOR))
