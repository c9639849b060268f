"""The six loaves to choose from, each on a napkin beside something that it is made of."""

from art.sandwich import breads
from art.sandwich.slices import crumb_face
from art.vocabulary import *

FRONT = -78, 112
LENGTH = 216, -78

# The right half of a loaf's cut end, from the crown down to the table, and how far down its dark top reaches.
TIN = [(0, -212), (66, -204), (108, -172), (106, -136), (90, -120), (92, -60), (90, -10), (72, 0), (0, 0)], -120
SPLIT = [(0, -197), (30, -208), (74, -202), (106, -170), (104, -132), (92, -116), (90, -10), (72, 0), (0, 0)], -116
CAKE = [(0, -180), (40, -170), (92, -144), (112, -122), (104, -100), (94, -12), (76, 0), (0, 0)], -100
COB = [(0, -176), (62, -160), (108, -108), (122, -46), (108, -8), (64, 0), (0, 0)], -46
SLAB = [(0, -150), (60, -146), (104, -134), (114, -112), (110, -60), (106, -12), (88, 0), (0, 0)], -112
BLOOMER = [(0, -204), (56, -192), (96, -150), (108, -90), (104, -24), (80, -2), (0, 0)], -90


def along(share):
    return FRONT[0] + LENGTH[0] * share, FRONT[1] + LENGTH[1] * share


def section(half, share, scale=1):
    """The loaf's outline at that share of its length; the far end is rounded off."""
    x, y = along(share)
    size = (1 - 0.1 * share - 0.16 * max(0, share) ** 8) * scale
    lift = (1 - scale) * half[0][1] / 2
    whole = half + [(-px, py) for px, py in reversed(half) if px]
    return curve([(x + px * size, y + lift + py * size + px * 0.09) for px, py in whole])


def stretch(half, start, end):
    steps = max(4, round((end - start) * 70))
    return [section(half, start + (end - start) * i / steps) for i in range(steps + 1)]


def baked(bread, profile, start, end, *marks):
    half, shoulder = profile
    top = stretch([point for point in half if point[1] <= shoulder] + [(0, shoulder)], start, end)
    crown = blurred(fill(top, bread.crust), 3) + clipped(top, marks)
    wall = mix(bread.crust, bread.crumb, 0.3)
    body = shape(stretch(half, start, end), wall, crown, rim=3, rim_colour=dark(bread.crust))
    end_crust = shape(section(half, start), light(bread.crust, 0.06), rim=2.5, rim_colour=dark(bread.crust), depth=0.3)
    return body + end_crust + crumb_face(bread, section(half, start, 0.9), 0.5, seed=int(start * -50))


def loaf(bread, profile, slashes):
    height = profile[0][0][1]

    def on_top(share, across=0, down=0):
        x, y = along(share)
        return x + across, y + height * (1 - 0.1 * share) + down

    def slash(share):
        outline = ribbon([on_top(share, -8, 7), on_top(share, 42, 17), on_top(share, 84, 56)], [3, 17, 3])
        return shape(outline, mix(bread.crumb, CREAM, 0.3), rim=2, rim_colour=shade(bread.crust))

    roof = polygon([on_top(0.1, 0, 0), on_top(0.95, -10, 14), on_top(0.95, 80, 70), on_top(0.1, 100, 76)])
    sheen = glow(*on_top(0.5, 10, 24), 130, 46, light(bread.crust, 0.16), 0.8)
    shine = gloss(curve([on_top(0.14, -16, 2), on_top(0.4, -16, 1), on_top(0.66, -16, 2)], closed=False), 6, 0.35)
    marks = sheen, bread.outside(roof, 16 if bread.topping is breads.NUT else 46), map(slash, slashes), shine
    return baked(bread, profile, 0, 1, *marks) + baked(bread, profile, -0.3, -0.17)


def napkin(colour):
    cloth = polygon([(-290, 70), (110, -44), (284, 134), (-170, 208)], 40)
    checks = stripes(cloth, colour, 20, 72, 0.45), stripes(cloth, colour, 20, -66, 0.45)
    under = blurred(fill(polygon([(-246, 128), (60, 0), (236, 50), (-40, 158)], 30), SHADOW, 0.3), 6)
    return shape(cloth, WHITE, checks, under, rim=3, rim_colour=shade(colour, 0.16), depth=0.4)


def syrup_jar():
    jar = "M-30 -44H30C52 -30 56 20 40 42Q0 54 -40 42C-56 20 -52 -30 -30 -44Z"
    label = shape(ellipse(0, 8, 25, 21), CREAM, rim=2)
    label += shape("M0 -6C14 10 10 21 0 21C-10 21 -14 10 0 -6Z", CRUST, rim=2)
    cover = "M-36 -60Q0 -70 36 -60L46 -32Q34 -24 23 -32Q11 -22 0 -31Q-11 -22 -23 -32Q-34 -24 -46 -32Z"
    lid = shape(cover, RED, polka_dots(cover, WHITE, 3.5, 18))
    return shape(jar, "#a5501f", gloss("M-37 -12Q-42 6 -36 24")) + label + lid


def banana():
    peel = "M-88 -26C-50 10 30 14 72 -40L76 -56L90 -52L88 -32C78 50 -60 72 -94 -14Z"
    marks = line("M-88 -18C-44 38 50 28 82 -38", shade(YELLOW, 0.12), 3), fill(ellipse(-93, -20, 9), BROWN)
    return shape(peel, YELLOW, marks, fill(box(84, -56, 26, 14), BROWN), gloss("M-54 4Q-24 17 6 13", 5))


def bowl_of_seeds():
    heap = "M-54 0C-40 -50 40 -50 54 0Q0 20 -54 0Z"
    seeds = strewn(heap, breads.GROAT, 26, 10) + strewn(heap, breads.PUMPKIN_SEED, 6, 24, seed=2)
    bowl = shape("M-62 -6Q0 22 62 -6C60 56 -60 56 -62 -6Z", MINT, gloss("M-48 12Q-42 24 -30 29", 5))
    return shape(heap, "#b58a66", seeds) + bowl


def corn_cob():
    ear = "M-70 -26C-20 -40 60 -30 84 -10Q92 0 84 10C60 30 -20 40 -70 26Z"
    kernels = pattern(ear, shape(box(0, 0, 15, 12, 5), YELLOW, rim=1.5, rim_colour=shade(ORANGE)), 16)
    vein = line("M-78 -10Q-50 -36 -14 -41", light(GREEN, 0.2), 2)
    husk = shape("M-88 0C-84 -44 -30 -54 14 -42C-20 -30 -40 -6 -88 0Z", GREEN, vein)
    stalk = shape(box(-92, 0, 26, 18, 6), GREEN)
    return place(stalk + shape(ear, YELLOW, kernels) + husk + place(husk, scale=(1, -1)), turn=-20)


def milk_jug():
    jug = "M-44 -56Q0 -48 32 -54C24 -24 50 0 42 36Q0 56 -42 36C-50 0 -22 -26 -44 -56Z"
    handle = shape(ribbon([(28, -34), (56, -34), (62, -4), (40, 20)], 12), BLUE)
    milk = shape(ellipse(-5, -54, 38, 10), WHITE, rim=3, rim_colour=dark(BLUE))
    return handle + shape(jug, BLUE, fill(heart(0, 6, 20), WHITE), gloss("M-30 -4Q-36 12 -32 26", 5)) + milk


def wheat_ears():
    gold = "#f7c552"
    husk = shape("M0 0C-10 -8 -8 -22 0 -30C8 -22 10 -8 0 0Z", gold, rim=2.2)
    rows = (place(husk, 0, y, turn) for y in range(-62, 0, 17) for turn in (-36, 36))
    ear = line("M0 -60V76", dark(gold), 6) + line("M0 -60V76", gold, 2.5) + place(husk, 0, -68) + join(rows)
    sheaf = (place(place(ear, 0, -44), -40, 28, turn) for turn in (32, 82, 57))
    return join(sheaf) + place(shape(box(0, 0, 24, 14, 5), RED, rim=2.5), -40, 28, 57)


LOAVES = [
    (breads.ANADAMA, SPLIT, (), ORANGE, syrup_jar),
    (breads.BANANA, CAKE, (), PURPLE, banana),
    (breads.BUCKWHEAT, COB, (0.2, 0.45, 0.7), PINK, bowl_of_seeds),
    (breads.CORN, SLAB, (), GREEN, corn_cob),
    (breads.WHITE_BREAD, TIN, (), RED, milk_jug),
    (breads.WHOLE_WHEAT, BLOOMER, (0.25, 0.55), BLUE, wheat_ears),
]


def files():
    for bread, profile, slashes, colour, companion in LOAVES:
        still_life = napkin(colour), loaf(bread, profile, slashes), place(companion(), 142, 106)
        yield picture(f"res/Sandwich/bread/choose/{bread.name}.png", 560, 420, still_life)
