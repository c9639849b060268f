"""The lunch box of the title screen and the food choice, and the buttons that pop out of it."""

from art.fruit.whole import FRUITS
from art.menu import dishes
from art.motifs import nature
from art.vocabulary import *

TUB, LID = BLUE, "#ffd54f"
RIM_OUTLINE = polygon([(-160, -30), (160, -30), (196, 84), (-196, 84)], 44)
OPENING = polygon([(-149, -19), (149, -19), (178, 71), (-178, 71)], 34)


def tub():
    wall = "M-186 50H186L176 128Q172 160 134 160H-134Q-172 160 -176 128Z"
    return shadow(4, 152, 186, 18) + shape(
        wall, TUB, polka_dots(wall, radius=7, spacing=44), gloss("M-166 98L-163 124", 7)
    )


def clasp(y):
    return shape(box(0, y, 74, 48, 16), RED, fill(heart(0, y + 1, 14), WHITE), gloss(f"M-28 {y}q0 -16 12 -17", 4))


def closed():
    panel = polygon([(-134, -42), (134, -42), (158, 40), (-158, 40)], 28)
    top = polygon([(-164, -58), (164, -58), (202, 58), (-202, 58)], 46)
    lip = polygon([(-168, -40), (168, -40), (194, 40), (194, 90), (-194, 90), (-194, 40)], 40)
    handle = shape(
        ribbon([(-62, -50), (-52, -88), (0, -96), (52, -88), (62, -50)], 20), RED, gloss("M-44 -91Q-20 -100 6 -99", 4)
    )
    emblem = place(nature.rainbow(), 0, -2, scale=(1.35, 0.85))
    stars = [place(shape(star(0, 0, 22), PINK, rim=2.6), x, 4, scale=(1, 0.7)) for x in (-110, 110)]
    lid = shape(
        top, LID, fill(panel, CREAM), line(panel, ORANGE, 2.5, dashes="8 8"), gloss("M-176 14L-158 -36", 6), depth=0.4
    )
    return [tub(), handle, shape(lip, shade(LID, 0.06)), lid, emblem, stars, clasp(92)]


def opened(*contents):
    lid = polygon([(-176, -168), (176, -168), (158, -14), (-158, -14)], 42)
    lining = polygon([(-156, -151), (156, -151), (141, -24), (-141, -24)], 30)
    floor = fill(polygon([(-134, 26), (134, 26), (160, 110), (-160, 110)], 26), pale(TUB, 0.62))
    inside = (
        gradient(OPENING, shade(TUB, 0.04), pale(TUB, 0.4)) + clipped(OPENING, floor) + edge(OPENING, dark(TUB), 2.5)
    )
    return [
        shape(lid, LID, shape(lining, CREAM, polka_dots(lining, PINK, 5, 36, 0.55), rim=2.5, depth=0.5)),
        tub(),
        shape(RIM_OUTLINE, pale(TUB, 0.7), rim_colour=dark(TUB), depth=0.3),
        inside,
        clipped([OPENING, box(0, -110, 420, 300)], contents),
        clasp(104),
    ]


def packed_lunch():
    leaves = [scalloped(x, y, 52, 34, 8) for x, y in ((-128, 44), (-60, 56), (20, 58), (120, 48), (-100, 10), (90, 10))]
    return [
        shape(leaves, GREEN, rim=1.8),
        miniature(dishes.juice(), 0.44, 112, -36, 12),
        miniature(dishes.fries(), 0.44, 18, -40, 3),
        miniature(dishes.sandwich(), 0.54, -78, 6, -10),
        miniature(FRUITS["orange"].slice(), 0.36, 128, 46),
        miniature(FRUITS["strawberry"].whole(), 0.34, 58, 44, 18),
    ]


def glitter():
    return [sparkle(*each) for each in ((-190, -110, 17), (196, -70, 13), (-204, -40, 10), (190, -150, 10))]


def surprise():
    """The light that spills from the box when the choices have jumped out."""
    stars = (
        (-92, -10, 24, PINK), (0, -62, 32, YELLOW), (90, -4, 22, MINT), (-20, 34, 16, ORANGE), (40, 22, 12, PURPLE)
    )
    twinkles = [shape(star(x, y, radius), colour, rim=2.6) for x, y, radius, colour in stars]
    return [glow(0, 10, 170, 140, "#fffbd0", 0.95), twinkles]


def choice(colour, dish, rx, ry):
    cloud = scalloped(0, 0, rx, ry, 14, 0.1)
    plate = fill(ellipse(0, 0, rx - 20, ry - 18), pale(colour, 0.72)) + glow(0, 0, rx - 24, ry - 22, WHITE, 0.8)
    return rimmed([shape(cloud, colour, plate, rim=3, depth=0.5), dish], 6)


def files():
    boxes = ("home", (450, 380), 1, -4, packed_lunch()), ("choose", (500, 540), 1.12, 70, surprise())
    for folder, size, scale, drop, contents in boxes:
        yield picture(f"ui/{folder}/box_close.png", *size, place(closed(), y=drop, scale=scale))
        yield picture(f"ui/{folder}/box_open.png", *size, place([opened(contents), glitter()], y=drop, scale=scale))
    sandwich = choice(PINK, miniature(dishes.sandwich(), 0.5, 2, 1, -4), 120, 75)
    yield picture("ui/choose/sandwich.png", 260, 210, place(sandwich, y=20))  # Its place is close to the top edge.
    yield picture("ui/choose/chips.png", 236, 250, choice(BLUE, miniature(dishes.fries(), 0.51, 0, 2, 8), 109, 109))
    yield picture("ui/choose/juice.png", 236, 250, choice(PURPLE, miniature(dishes.juice(), 0.53, 0, 6, -8), 109, 109))
