"""Butter sauce: the pan and what goes into it, and the spoons."""

from art.kitchen.cup import WATER
from art.kitchen.vessels import Vessel, dish
from art.sauces.bowl import SAUCE_COLOURS, pool, sauce, shallows, swirl
from art.sauces.ingredients import BUTTER, POWDER, butter_block, corn_cob, heap
from art.vocabulary import *

FOLDER = "res/Sandwich/2/butter"
PAN = Vessel(y=-26, rx=204, ry=98, bottom=142, colour=PURPLE, lining="#dbe4f0", lip=13, belly=0.8)
PAN_AXIS = -4
SURFACE = (0, 4, 178, 78)
SCOOP = (-105, 45)


def pan_back():
    grip = "M190 -62C236 -72 272 -58 272 -26C272 6 236 22 190 12V-12C222 -6 246 -10 246 -26C246 -42 222 -44 190 -38Z"
    handle = shape(grip, CREAM, gloss("M216 -56Q246 -58 258 -44", 4, 0.9), rim_colour=dark(PAN.colour))
    return both_sides(handle) + PAN.back()


def pan_front():
    daisy = fill(scalloped(0, 0, 15, 15, 6, 0.42), WHITE, 0.95) + fill(ellipse(0, 0, 5), YELLOW)
    return PAN.front(PAN.frieze(daisy, 34, range(-66, 67, 22)))


def melting_pat():
    return fill(blob(0, 2, 42, 34, 9, 0.12, 2), shade(BUTTER, 0.04), 0.75) + place(butter_block(34, 18, 24), 25, 12)


def mixture(stage):
    """From pats and powder afloat in water (0) to a smooth sauce (3)."""
    if stage == 3:
        return sauce("butter", SURFACE, 60) + bubbles(ellipse(0, 4, 150, 58), 7, 6, seed=5)
    colour = mix("#f4f3d2", SAUCE_COLOURS["butter"], 0.2 + stage * 0.27)
    inner = ellipse(0, 2, 128, 42)
    spiral = curve([polar(24 + 8 * i, stage * 120 + 40 * i, 0, 4, 0.42) for i in range(16)], closed=False)
    lump = shape(blob(0, 0, 12, 8, 7, 0.2), POWDER, rim=1.6, rim_colour=shade(CREAM, 0.2))
    return pool(
        SURFACE,
        colour,
        line(spiral, WHITE, 15 - 5 * stage, 0.7),
        swirl(0, 4, 140, 56, colour, stage * 120),
        strewn(inner, lump, 12 - 4 * stage, 26, stage, 20),
        strewn(inner, place(melting_pat(), scale=0.9 - 0.22 * stage), 5 - stage, 62, stage + 7, 25),
        bubbles(ellipse(0, 4, 160, 62), 5 + 3 * stage, 6, seed=stage),
    )


def pan_layers():
    ripples = [line(ellipse(-40, 16, radius, radius * 0.36), WHITE, 3, 0.8) for radius in (40, 76)]
    dust = speckles(ellipse(-50, 14, 104, 38), WHITE, 70, 2.6)
    yield "pan2", pan_back()
    yield "pan1", pan_front()
    yield "pan_cronstarch", PAN.holding(dust, place(heap(160, 62), -52, 14))
    yield "pan_water", PAN.holding(shallows(SURFACE, WATER, ripples))
    for stage in range(4):
        yield f"mixture{stage + 1}", PAN.holding(mixture(stage))


def spoon(colour, length, texture=""):
    """A spoon lying to the right of the middle of its scoop."""
    outline = (
        "M-50 0C-50 -24 -24 -34 2 -32C30 -30 42 -11 66 -9"
        f"L{length - 16} -14C{length + 5} -15 {length + 5} 15 {length - 16} 14"
        "L66 9C42 11 30 30 2 32C-24 34 -50 24 -50 0Z"
    )
    hollow = gradient(ellipse(-4, 0, 37, 23), shade(colour, 0.17), light(colour, 0.03))
    body = shape(outline, colour, texture, hollow, gloss(f"M76 -3L{length - 44} -6", 3.5), depth=0.45)
    return body + fill(heart(length - 19, 0, 7), dark(colour), 0.6)


def wooden_spoon():
    streaks = line("M50 4Q120 2 170 6M130 0L230 3M-30 25Q0 31 28 18", shade(WOOD, 0.16), 1.6, 0.7)
    return place(spoon(WOOD, 284, streaks), *SCOOP, -26)


def spoonful():
    colour = SAUCE_COLOURS["butter"]
    outline = (
        "M-42 4C-44 -16 -22 -26 0 -28C24 -28 40 -14 36 2C32 16 12 22 -8 23"
        "C-12 40 -26 40 -26 22C-36 18 -41 12 -42 4Z"
    )
    shine = gloss("M-32 -4Q-26 -16 -10 -19", 4, 0.8)
    dollop = shape(outline, colour, swirl(-3, -2, 24, 13, colour, 0, 1.3, 4), shine, rim=2.6)
    return place(dollop, *SCOOP, -16)


def starch_bag_back():
    return join(
        shadow(0, 108, 72, 6),
        shape(ellipse(0, -62, 76, 30), shade(CREAM, 0.12), rim_colour=dark(YELLOW)),
        place(heap(136, 50), 0, -56),
    )


def starch_bag_front():
    body = "M-68 -40C-76 10 -82 60 -76 96Q-74 114 -50 114H50Q74 114 76 96C82 60 76 10 68 -40Z"
    cuff = "M-76 -62C-66 -26 66 -26 76 -62Q84 -46 77 -32C60 2 -60 2 -77 -32Q-84 -46 -76 -62Z"
    hem = fill("M-90 92Q0 108 90 92V120H-90Z", GREEN)
    badge = fill(ellipse(0, 46, 47), pale(CREAM, 0.5)) + place(corn_cob(), 0, 47, 18, 0.92)
    bag = shape(body, YELLOW, stripes(body, WHITE, 11, opacity=0.3), hem, badge)
    return without(ellipse(0, -62, 76, 30), bag) + shape(cuff, CREAM, rim_colour=dark(YELLOW), depth=0.4)


def files():
    def drawn(name, width, height, *drawings):
        return picture(f"{FOLDER}/{name}.png", width, height, drawings)

    for name, layer in pan_layers():
        yield drawn(name, 560, 320, place(layer, PAN_AXIS))
    yield drawn("butter_plate", 280, 170, shadow(0, 30, 126, 42), place(dish(132, 62, BLUE), 0, 18))
    for cut in range(5):
        length = 130 - 24 * cut
        yield drawn(f"butter{cut}", 170, 110, place(butter_block(length, 46, 34), length / 2 + 12, 18))
    yield drawn("bowl_butter0", 100, 84, melting_pat())
    yield drawn("cron_starch1", 174, 250, starch_bag_back())
    yield drawn("cron_starch2", 174, 250, starch_bag_front())
    yield drawn("spoon0", 200, 140, place(spoon(PINK, 196), -56, 32, -30, 0.84))
    yield drawn("spoon0_1", 200, 140, place(heap(70, 36), -58, 35, -14))
    yield drawn("spoon", 320, 200, wooden_spoon())
    yield drawn("spoon_mixture", 320, 200, spoonful())
