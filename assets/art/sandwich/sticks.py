"""The twenty party sticks, the ghost of a free slot, and the guide that shows where to cut."""

from art.motifs import animals, nature, toys
from art.vocabulary import *

SIZE = 110, 260
TOPPER_Y = -76

STICKS = [
    (nature.happy_star, BLUE),
    (animals.cat, MINT),
    (toys.rocket, PURPLE),
    (nature.flower, GREEN),
    (animals.panda, RED),
    (nature.rainbow, PINK),
    (toys.car, YELLOW),
    (animals.bunny, PURPLE),
    (nature.happy_heart, MINT),
    (animals.frog, ORANGE),
    (toys.crown, RED),
    (animals.butterfly, GREEN),
    (toys.sailboat, ORANGE),
    (animals.duck, BLUE),
    (toys.ice_cream, MINT),
    (animals.ladybird, GREEN),
    (nature.sun, RED),
    (animals.fish, YELLOW),
    (toys.umbrella, PURPLE),
    (nature.moon, BLUE),
]


def pick(colour, top, tip):
    outline = f"M-5.5 {top}H5.5V{tip - 24}Q4 {tip - 8} 0 {tip}Q-4 {tip - 8} -5.5 {tip - 24}Z"
    return shape(outline, colour, stripes(outline, WHITE, 8, 55, 0.85), rim=2.5)


def bow(colour):
    loop = shape("M0 0C8 -12 22 -14 22 0C22 14 8 12 0 0Z", colour, line("M6 0H13", dark(colour), 1.6), rim=2.5)
    return both_sides(loop) + shape(ellipse(0, 0, 5.5), colour, rim=2.5)


def stick(motif, colour):
    return pick(colour, TOPPER_Y + 10, 126) + place(bow(colour), 0, -16) + place(motif(), 0, TOPPER_Y)


def icon(motif, colour):
    return place(pick(colour, 0, 48), 0, 0, scale=0.86) + miniature(motif(), 0.66, 0, -9)


def ghost():
    """Shown at 0.6 of its size, with its foot where a stick will go in."""
    outline = symmetric([(0, -128), (36, -112), (49, -76), (36, -40), (11, -24), (9, 20), (8, 92), (0, 128)])
    spot = fill(ellipse(0, 124, 34, 14), WHITE, 0.7) + line(ellipse(0, 124, 34, 14), PINK, 5)
    pin = fill(outline, pale(PINK, 0.7), 0.9) + line(outline, shade(PINK), 7, dashes="12 14")
    return spot + pin + fill(star(0, -76, 30), PINK)


def guide_line():
    dashes = [box(0, -75 + 18.75 * i, 9, 11, 3) for i in range(9)]
    return join(edge(dash, WHITE, 4) for dash in dashes) + fill(dashes, RED)


def guide_tip():
    """Squat, because the guide is shown stretched along its length."""
    head = polygon([(-20, -8), (0, -5), (20, -8), (0, 9)], 2)
    return edge(head, WHITE, 4) + fill(head, RED)


def files():
    for number, design in enumerate(STICKS, 1):
        yield picture(f"res/Sandwich/5/stick{number}.png", *SIZE, stick(*design))
        yield picture(f"res/Sandwich/5/icon/icon_stick{number}.png", 88, 88, icon(*design))
    yield picture("res/Sandwich/6/case.png", 110, 290, ghost())
    yield picture("res/Sandwich/6/tips_cut0.png", 16, 170, guide_line())
    yield picture("res/Sandwich/6/tips_cut1.png", 46, 24, guide_tip())
