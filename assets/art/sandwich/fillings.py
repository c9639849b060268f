"""The fillings: their icons, their pieces on the board, and the servings that fall on the bread."""

from art.kitchen.chopping import Choppable, piece_pictures
from art.sandwich import cross_sections as inside
from art.sandwich import whole_fillings as whole
from art.vocabulary import *

FOLDER = "res/Sandwich/4"
SERVING_SIZE = 220, 220
SERVING_TURN = -20  # The scene turns a serving by up to 40 degrees, so it starts halfway back.
SERVING_DROP = 32  # Towards the front of the bread, where it shows between the slices of the finished piece.


def fanned(one, scale=1):
    """Three overlapping slices."""
    return join(miniature(one, scale, x, y) for x, y in ((-42, -4), (42, -6), (0, 14)))


def thick(face, skin):
    side = shape(ellipse(0, 8, 50, 41), skin, rim=3, depth=0.4)
    return side + place(face, scale=(1, 0.8)) + gloss("M-38 -14Q-30 -28 -14 -32", 3.5, 0.55)


def rounds(face, skin, scale=0.98):
    return lambda: fanned(thick(face(), skin), scale)


def ring(outline, skin, flesh):
    side = edge(outline, dark(skin), 18) + place(edge(outline, dark(skin), 18) + line(outline, shade(skin), 13), 0, 4)
    return side + line(outline, skin, 13) + place(line(outline, flesh, 7), scale=0.94)


def onion_rings():
    large, small = (ring(ellipse(0, 0, rx, rx * 0.74), light(inside.ONION, 0.14), "#fff4fd") for rx in (46, 25))
    return place(large + small, -34, -2) + place(large, 34, 8)


def pepper_rings():
    lobed = curve([polar(radius, 30 * i, squash=0.76) for i, radius in enumerate((39, 49, 49) * 4)])
    one = ring(lobed, inside.PEPPER, "#ffe58a")
    return place(one, -36, -2, -8) + place(one, 34, 8, 10)


def cheese_slices():
    square = polygon([(-70, -4), (-4, -44), (70, 0), (2, 48)], 8)
    holes = [inside.cheese_hole(*hole) for hole in ((-34, 0, 10, 7), (6, 24, 11, 8), (30, -2, 8, 6), (-4, -18, 7, 5))]
    one = place(shape(square, shade(inside.CHEESE), rim=3), 0, 6)
    one += shape(square, inside.CHEESE, holes, rim=2.5, depth=0.3)
    return place(one, -22, -4) + place(one, 22, 8)


def ham_folds():
    frill = curve([polar(66 + 4 * (-1) ** i, 22.5 * i, squash=0.62) for i in range(16)])
    one = shape(frill, "#e77f66", place(fill(frill, "#fff0e6"), scale=0.93), rim=3, depth=0)
    one += place(shape(frill, inside.HAM, inside.MARBLING, rim=0, depth=0.5), scale=0.84)
    return place(one, -22, -4, -8) + place(one + gloss("M-40 -8Q-34 -19 -18 -23", 4), 19, 12, 6)


def salmon_strips():
    strip = "M-70 4C-60 -26 -20 -30 20 -28C50 -28 72 -20 70 -2C62 24 20 28 -20 28C-50 30 -74 24 -70 4Z"
    flakes = [line(f"M{x + 12} -30Q{x - 10} 0 {x + 4} 30", "#ffe0cc", 3.5) for x in range(-52, 70, 22)]
    one = shape(strip, inside.SALMON, flakes, rim=3)
    return place(one, -18, -14, -4) + place(one, 18, 0, 4) + place(one, -8, 24, 2)


def avocado_fan():
    crescent = "M-60 -14C-30 6 30 6 60 -14C56 50 -56 50 -60 -14Z"
    rind = line("M60 -14C56 50 -56 50 -60 -14", "#5fa343", 10)
    one = shape(crescent, "#b7de62", glow(0, -4, 60, 26, "#f4f3a0"), rind, rim=3)
    return join(place(one, x, y, turn) for x, y, turn in ((-6, -30, 0), (-28, -6, 10), (28, -4, -10), (0, 20, 0)))


# Name: the whole food, its inside, where it is cut, and its serving.
FILLINGS = {
    "tomato": (whole.tomato, inside.tomato, (80, 46, 8, -34), rounds(inside.tomato, RED)),
    "cheese": (whole.cheese, inside.cheese, (104, 56, 4, -52), cheese_slices),
    "ham": (whole.ham, inside.ham, (80, 48, 14, -22), ham_folds),
    "lettuce": (whole.lettuce, inside.lettuce, (78, 40, 0, -42), None),
    "cucumber": (whole.cucumber, inside.cucumber, (112, 52, -10, -74), rounds(inside.cucumber, "#3f9e45", 0.92)),
    "egg": (whole.egg, inside.egg, (74, 44, 12, -22), rounds(inside.egg, "#f3e6cc")),
    "salami": (whole.salami, inside.salami, (94, 38, -18, -74), rounds(inside.salami, "#ad3a35")),
    "pepper": (whole.pepper, inside.pepper, (80, 44, 6, -32), pepper_rings),
    "onion": (whole.onion, inside.onion, (74, 40, 4, -36), onion_rings),
    "salmon": (whole.salmon, inside.salmon, (104, 48, -10, -68), salmon_strips),
    "avocado": (whole.avocado, inside.avocado, (92, 50, 4, -44), avocado_fan),
    "carrot": (whole.carrot, inside.carrot, (100, 50, 0, -50), rounds(inside.carrot, "#f5791f", 0.9)),
}

# How the whole food lies in its icon (scale, x, y, turn), and whether a slice stands in front of it.
PLAIN_ICON = 0.3, 0, 0, 0, True
ICONS = {
    "tomato": (0.33, -3, -1, 0, True),
    "cheese": (0.255, -1, 0, -14, False),
    "ham": (0.26, 1, -4, -38, False),
    "lettuce": (0.33, 0, -1, 0, False),
    "cucumber": (0.265, -3, -4, -45, True),
    "egg": (0.34, -12, -4, -70, True),
    "salami": (0.27, -3, -5, -45, True),
    "pepper": (0.29, 1, 4, 84, False),
    "onion": (0.34, -4, 2, 0, True),
    "salmon": (0.275, -2, -2, -35, False),
    "avocado": (0.32, -2, -2, -55, False),
    "carrot": (0.25, 0, 1, 130, True),
}


def choppables():
    for name, (draw, face, cuts, _) in FILLINGS.items():
        body, drawing = draw()
        left, _, right, bottom = bounds(body)
        ground = shadow((left + right) / 2 + 14, bottom - 8, (right - left) * 0.46, 18)
        yield Choppable(name, drawing, body, face(), cuts, ground=ground)


def icon(food):
    scale, x, y, turn, with_slice = ICONS.get(food.name, PLAIN_ICON)
    return miniature(food.drawing, scale, x, y, turn) + (miniature(food.face, 0.42, 21, 21) if with_slice else "")


def served(drawing, scale=1):
    return place(place(drawing, 0, SERVING_DROP), turn=SERVING_TURN, scale=scale)


def files():
    for food in choppables():
        yield from piece_pictures(FOLDER, food)
        yield picture(f"{FOLDER}/icon/icon_{food.name}.png", 88, 88, icon(food))
        if serving := FILLINGS[food.name][-1]:
            yield picture(f"{FOLDER}/{food.name}.png", *SERVING_SIZE, served(serving()))
    leaf = served(place(whole.lettuce_leaf(), scale=0.61), 2)
    yield picture(f"{FOLDER}/lettuce0.png", *(2 * side for side in SERVING_SIZE), leaf)
