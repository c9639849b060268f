"""The eleven fruits that go into juice, whole, each about 200 points across its middle."""

from dataclasses import dataclass

from art.fruit import insides
from art.vocabulary import *

LEAF_GREEN = "#5dbb46"


@dataclass(frozen=True)
class Fruit:
    """`skin` is the drawing of `outline`; `stalk` and `crown` are what grows behind it and in front of it."""

    outline: str
    colour: str
    skin: str
    face: str
    stalk: str = ""
    crown: str = ""

    def whole(self):
        return self.stalk + self.skin + self.crown

    def slice(self):
        return insides.slice_of(self.face, self.colour)


def leaf(x, y, turn, scale=1, colour=LEAF_GREEN):
    """A leaf that grows from (x, y), upwards before it is turned."""
    veins = line("M0 -4Q3 -32 0 -58M1 -20L-11 -32M2 -28L13 -40", shade(colour, 0.16), 2.5)
    return miniature(shape("M0 0C-30 -14 -24 -52 2 -72C26 -50 28 -14 0 0Z", colour, veins), scale, x, y, turn)


def stem(*points):
    return shape(ribbon(points, [8 + 2 * i for i in range(len(points))]), "#96603a", rim=3)


def in_rows(*rows):
    """For rows given as (y, count): each place's steps from the middle and its y, the outer ones first."""
    for y, count in rows:
        for step in sorted((i - (count - 1) / 2 for i in range(count)), key=abs, reverse=True):
            yield step, y


def shine(x, y, size=1):
    return place(gloss("M-12 24Q-10 -2 12 -18", 11) + gloss("M-12 43V44", 10), x, y, scale=size)


def apple():
    body = (
        "M0 -66C30 -96 102 -84 102 -8C102 52 62 104 26 98"
        "Q0 90 -26 98C-62 104 -102 52 -102 -8C-102 -84 -30 -96 0 -66Z"
    )
    freckles = speckles(ellipse(25, 15, 62), "#ffd9a0", 14, 2.2, 0.7)
    skin = shape(body, RED, glow(-34, -26, 66, 62, "#ff9a62", 0.6), freckles, shine(-64, -32), depth=1.4)
    dimple = line("M-20 -58Q0 -46 20 -58", dark(RED), 3, 0.7)
    crown = dimple + leaf(0, -80, -62, 0.85) + stem((0, -56), (1, -84), (10, -108))
    return Fruit(body, RED, skin, insides.apple(), crown=crown)


def orange():
    body = "M0 -90C60 -96 101 -54 101 2C101 58 56 97 0 97C-56 97 -101 58 -101 2C-101 -54 -60 -96 0 -90Z"
    pores = speckles(ellipse(14, 16, 80, 72), "#e6700f", 46, 2.6, 0.55)
    skin = shape(body, ORANGE, glow(-30, -32, 66, 62, "#ffcb5e", 0.7), pores, shine(-62, -34), depth=1.4)
    crown = leaf(-22, -74, -58, 0.95) + shape(star(-20, -72, 15, 5, 0.6), LEAF_GREEN, rim=2.5)
    return Fruit(body, ORANGE, skin, insides.orange(), crown=crown)


def lemon():
    body = (
        "M-124 -6C-122 -18 -110 -18 -102 -32C-66 -98 62 -98 100 -30C108 -16 126 -14 127 2"
        "C126 18 110 18 100 34C62 100 -66 98 -102 28C-108 16 -126 12 -124 -6Z"
    )
    colour = "#ffdb33"
    pores = speckles(ellipse(12, 14, 88, 58), "#e3a512", 40, 2.4, 0.55)
    skin = shape(body, colour, glow(-26, -28, 74, 48, "#fff6a8", 0.8), pores, shine(-60, -34, 0.9), depth=1.4)
    return Fruit(body, "#ffd21f", skin, insides.lemon(), stalk=leaf(-104, -20, -12, 1.05))


def peach():
    body = "M0 -74C44 -104 104 -70 102 -4C100 56 44 86 6 100C-40 90 -100 60 -102 -4C-104 -70 -44 -104 0 -74Z"
    cheeks = glow(48, 16, 84, 92, "#ff6673", 0.85) + glow(-46, -24, 60, 66, "#ffdf94", 0.8)
    crease = line("M0 -72C34 -40 38 44 8 94", "#d9484f", 3.5, 0.7)
    skin = shape(body, "#ffab7a", cheeks, crease, speckles(body, WHITE, 40, 1.5, 0.4), shine(-66, -32), depth=1.3)
    crown = leaf(-3, -76, -78) + leaf(-2, -76, -24, 0.66) + stem((0, -72), (3, -92))
    return Fruit(body, "#ff8468", skin, insides.peach(), crown=crown)


def pear():
    body = "M0 -92C40 -92 30 -42 58 -12C110 42 88 108 0 108C-88 108 -110 42 -58 -12C-30 -42 -40 -92 0 -92Z"
    colour = "#b9d944"
    cheeks = glow(40, 50, 56, 56, "#ffb347", 0.65) + glow(-26, 20, 50, 66, "#f1f58e", 0.7)
    freckles = speckles(ellipse(8, 48, 66, 50), "#8c8a2a", 26, 2, 0.6)
    skin = shape(body, colour, cheeks, freckles, shine(-50, 22, 0.9), gloss("M-17 -68L-22 -50", 8), depth=1.3)
    crown = leaf(0, -96, -84, 0.8) + stem((0, -84), (1, -102), (9, -118))
    return Fruit(body, colour, skin, insides.pear(), crown=crown)


def strawberry():
    body = symmetric([(0, -66), (50, -72), (84, -34), (72, 30), (34, 84), (0, 102)])
    colour = "#f43b45"
    seed = place([fill(ellipse(0, 2, 13, 18), "#c81e36", 0.5), fill(insides.PIP, "#ffe9a0")], scale=0.45)
    seeds = [place(seed, step * 32, y) for step, y in in_rows((-26, 5), (2, 4), (30, 3), (56, 2), (80, 1))]
    skin = shape(body, colour, glow(-26, -14, 56, 60, "#ff8a76", 0.6), seeds, gloss("M-66 -14Q-62 10 -52 28", 8))
    sepals = (
        "M0 -84Q-26 -100 -52 -88Q-44 -80 -36 -77Q-58 -72 -66 -52Q-42 -48 -26 -58Q-30 -44 -24 -30Q-6 -38 0 -54"
        "Q8 -38 26 -32Q31 -46 26 -58Q44 -48 66 -54Q56 -72 36 -77Q46 -80 52 -90Q26 -100 0 -84Z"
    )
    crown = shape(sepals, LEAF_GREEN) + shape(ribbon([(0, -74), (1, -94), (9, -108)], [13, 10, 12]), LEAF_GREEN, rim=3)
    return Fruit(body, colour, skin, insides.strawberry(), crown=crown)


def blueberry():
    body = "M0 -78C54 -82 92 -46 92 2C92 52 52 84 0 84C-52 84 -92 52 -92 2C-92 -46 -54 -82 0 -78Z"
    colour = "#5263c9"
    bloom = glow(-24, -24, 74, 64, "#a9c2ff", 0.55) + speckles(body, "#cfdcff", 22, 2, 0.4)
    skin = shape(body, colour, bloom, gloss("M-70 20Q-74 4 -70 -10", 9), gloss("M-61 38V39", 8), depth=1.4)
    calyx = shape(star(0, 0, 36, 5, 0.6), "#454cae", fill(ellipse(0, 1, 15), "#2c2a6e"), rim=3)
    crown = place(calyx, -32, -44, -22, (1, 0.68))
    return Fruit(body, colour, skin, insides.blueberry(), leaf(-52, -48, -48, 0.9), crown)


def raspberry():
    body = symmetric([(0, -64), (52, -60), (74, -22), (62, 30), (34, 74), (0, 88)])
    colour = "#f04377"
    bead = shape(ellipse(0, 0, 20, 21), colour, gloss("M-10 -3Q-9 -9 -3 -11", 5), rim=2.8, depth=0.5)
    rows = in_rows((74, 2), (53, 3), (25, 4), (-7, 5), (-42, 4))
    beads = [place(bead, step * 32, y - step**2 * 2.5) for step, y in rows]
    skin = fill(body, shade(colour, 0.2)) + join(beads)
    stalk = join(leaf(-4, -58, turn, size) for turn, size in ((-64, 0.9), (52, 0.75), (-10, 0.72)))
    return Fruit(body, colour, skin, insides.raspberry(), stalk)


def pineapple():
    """Lies on its side, leaves to the left."""
    body = "M-68 2C-68 -62 -20 -84 44 -84C114 -84 156 -56 156 2C156 60 114 88 44 88C-20 88 -68 66 -68 2Z"
    colour = "#ffbd35"
    scale = polygon([(-25, 0), (0, -21), (25, 0), (0, 21)], 5)
    eye = line(scale, "#c9781c", 3) + glow(-2, -3, 15, 12, "#ffec8f") + line("M4 -5L-3 0L4 5", "#a8641e", 3)
    eyes = [place(eye, -82 + 50 * i + row % 2 * 25, 21 * row) for row in range(-4, 5) for i in range(6)]
    skin = shape(body, colour, glow(-66, 0, 50, 90, "#a9c43c", 0.7), eyes, gloss("M-22 -56Q6 -68 36 -68", 7), depth=1.4)

    def blade(turn, length, tone):
        outline = (
            f"M-13 0C-24 {-length * 0.4} -10 {-length * 0.8} 0 {-length}"
            f"C10 {-length * 0.8} 24 {-length * 0.4} 13 0Z"
        )
        rib = line(f"M0 0V{-length * 0.72}", shade(tone, 0.14), 2.5)
        return place(shape(outline, tone, rib), -50, turn * -0.35, turn - 90)

    fans = (((-36, 36, -13, 13), 122, "#3fa34d"), ((-58, 58, -24, 24, 0), 86, GREEN))
    leaves = join(blade(turn, length, tone) for turns, length, tone in fans for turn in turns)
    return Fruit(body, "#d9952b", skin, insides.pineapple(), leaves)


def papaya():
    body = "M-138 0C-138 -42 -96 -48 -52 -60C20 -88 142 -100 144 2C142 102 20 90 -52 62C-96 50 -138 42 -138 0Z"
    ripening = glow(-120, 6, 130, 100, "#6fbd3e") + glow(84, 14, 86, 76, "#ff8f2b", 0.85)
    ribs = line("M-126 -10C-40 -22 50 -52 132 -14M-126 12C-40 26 50 58 132 20", "#b78f1e", 2.5, 0.4)
    freckles = speckles(body, "#6f9a2c", 30, 2.2, 0.45)
    skin = shape(body, "#ffc93a", ripening, ribs, freckles, gloss("M-52 -42Q-10 -58 26 -63", 9), depth=1.4)
    return Fruit(body, "#8fbf3c", skin, insides.papaya(), stem((-130, 0), (-146, -2), (-156, -9)))


def banana():
    body = (
        "M-142 -74L-122 -82C-116 -62 -110 -48 -96 -40C-40 -2 50 6 128 -36Q146 -42 148 -24"
        "C126 50 50 76 -10 72C-84 66 -132 20 -128 -34Q-132 -56 -142 -74Z"
    )
    ridges = line("M-118 -40C-84 40 70 60 142 -28", "#e0a21c", 3, 0.8)
    ends = glow(-130, -62, 36, 40, "#9cc63c") + fill([ellipse(148, -34, 13), box(-136, -82, 50, 22)], BROWN)
    freckles = speckles(ellipse(30, 48, 60, 12), "#b9772b", 7, 2, 0.6)
    skin = shape(body, "#ffdb3d", ridges, ends, freckles, gloss("M-76 -14Q-44 4 -8 8", 7), depth=1.2)
    return Fruit(body, YELLOW, skin, insides.banana())


_MAKERS = (apple, blueberry, lemon, orange, raspberry, strawberry, peach, pineapple, papaya, banana, pear)
FRUITS = {make.__name__: make() for make in _MAKERS}
