"""The twelve fillings: their icons, their pieces on the board, and the servings that fall on the bread."""

from art.kitchen.chopping import Choppable, piece_pictures
from art.sandwich import cross_sections as inside
from art.sandwich import whole_fillings as whole
from art.vocabulary import *

FOLDER = "res/Sandwich/4"
SERVING_SIZE = 190, 150
SERVING_TURN = -20  # The scene turns a serving by up to 40 degrees, so it starts halfway back.


def fanned(one, scale=1):
    """Three overlapping slices."""
    return join(miniature(one, scale, x, y) for x, y in ((-42, -4), (42, -6), (0, 14)))


def thick(face, skin):
    side = shape(ellipse(0, 8, 50, 41), skin, rim=3, depth=0.4)
    return side + place(face, scale=(1, 0.8)) + gloss("M-38 -14Q-30 -28 -14 -32", 3.5, 0.55)


def rounds(face, skin, scale=0.98):
    return lambda: fanned(thick(face(), skin), scale)


def rings(outline, colour, flesh):
    def ring(drop, tint):
        return place(edge(outline, dark(colour), 16) + line(outline, tint, 11), 0, drop)

    return lambda: fanned(ring(6, shade(colour)) + ring(0, colour) + place(line(outline, flesh, 5), scale=0.95))


def cheese_slices():
    square = polygon([(-70, -4), (-4, -44), (70, 0), (2, 48)], 8)
    holes = [inside.cheese_hole(*hole) for hole in ((-34, 0, 10, 7), (6, 24, 11, 8), (30, -2, 8, 6), (-4, -18, 7, 5))]
    one = place(shape(square, shade(inside.CHEESE), rim=3), 0, 6) + shape(square, inside.CHEESE, holes, rim=2.5, depth=0.3)
    return place(one, -22, -4) + place(one, 22, 8)


def ham_folds():
    fold = "M-62 -14C-50 -46 50 -46 62 -14C70 8 54 14 48 26C38 42 22 30 8 38C-10 48 -20 32 -36 32C-58 30 -68 8 -62 -14Z"
    marks = line(fold, "#fff0e6", 13), line("M-30 -18Q-26 6 -18 20M6 -22Q10 0 8 22M34 -16Q34 2 30 14", shade(inside.HAM, 0.07), 4)
    one = shape(fold, inside.HAM, marks, gloss("M-42 -14Q-36 -23 -24 -26", 4), rim=3, rim_colour="#b9504a", depth=0.5)
    return place(one, -26, -6, -8) + place(one, 26, 12, 6)


def salmon_strips():
    strip = "M-70 4C-60 -26 -20 -30 20 -28C50 -28 72 -20 70 -2C62 24 20 28 -20 28C-50 30 -74 24 -70 4Z"
    flakes = [line(f"M{x + 12} -30Q{x - 10} 0 {x + 4} 30", "#ffe0cc", 3.5) for x in range(-52, 70, 22)]
    one = shape(strip, inside.SALMON, flakes, rim=3)
    return place(one, -18, -14, -4) + place(one, 18, 0, 4) + place(one, -8, 24, 2)


def avocado_fan():
    crescent = "M-60 -14C-30 6 30 6 60 -14C56 50 -56 50 -60 -14Z"
    one = shape(crescent, "#b7de62", glow(0, -4, 60, 26, "#f4f3a0"), line("M60 -14C56 50 -56 50 -60 -14", "#5fa343", 10), rim=3)
    return join(place(one, x, y, turn) for x, y, turn in ((-6, -30, 0), (-28, -6, 10), (28, -4, -10), (0, 20, 0)))


# Name: the whole food, its inside, where it is cut, and its serving.
FILLINGS = {
    "tomato": (whole.tomato, inside.tomato, (80, 46, 8, -34), rounds(inside.tomato, RED)),
    "cheese": (whole.cheese, inside.cheese, (104, 56, 4, -52), cheese_slices),
    "ham": (whole.ham, inside.ham, (80, 48, 14, -22), ham_folds),
    "lettuce": (whole.lettuce, inside.lettuce, (78, 40, 0, -42), None),
    "cucumber": (whole.cucumber, inside.cucumber, (112, 52, -10, -74), rounds(inside.cucumber, "#3f9e45", 0.92)),
    "egg": (whole.egg, inside.egg, (70, 34, -4, -42), rounds(inside.egg, "#f3e6cc")),
    "salami": (whole.salami, inside.salami, (94, 38, -18, -74), rounds(inside.salami, "#ad3a35")),
    "pepper": (whole.pepper, inside.pepper, (88, 46, 4, -40), rings(scalloped(0, 0, 44, 35, 4, 0.2), inside.PEPPER, "#ffe58a")),
    "onion": (whole.onion, inside.onion, (74, 40, 4, -36), rings(ellipse(0, 0, 42, 32), inside.ONION, "#fbeaf8")),
    "salmon": (whole.salmon, inside.salmon, (104, 48, -10, -68), salmon_strips),
    "avocado": (whole.avocado, inside.avocado, (92, 50, 4, -44), avocado_fan),
    "carrot": (whole.carrot, inside.carrot, (100, 50, 0, -50), rounds(inside.carrot, "#f5791f", 0.9)),
}


def choppables():
    for name, (draw, face, cuts, _) in FILLINGS.items():
        body, drawing = draw()
        left, _, right, bottom = bounds(body)
        ground = shadow((left + right) / 2 + 14, bottom - 8, (right - left) * 0.46, 18)
        yield Choppable(name, drawing, body, face(), cuts, ground=ground)


def icon(food):
    """Long foods lie across the icon's diagonal, with a slice in front to show what is inside."""
    left, top, right, bottom = bounds(food.body)
    is_long = right - left > 2 * (bottom - top)
    fit = (0.26, -2, -6, -35) if is_long else (min(0.33, 74 / (right - left)), 0, -2, 0)
    if food.name == "ham":
        fit = 0.25, 4, 0, -20
    if food.name == "pepper":
        fit = 0.27, -4, 2, 80
    shows_slice = food.name not in ("cheese", "ham", "lettuce", "salmon", "avocado", "pepper")
    return miniature(food.drawing, *fit) + (miniature(food.face, 0.42, 20, 20) if shows_slice else "")


def files():
    for food in choppables():
        yield from piece_pictures(FOLDER, food)
        yield picture(f"{FOLDER}/icon/icon_{food.name}.png", 88, 88, icon(food))
        if serving := FILLINGS[food.name][-1]:
            yield picture(f"{FOLDER}/{food.name}.png", *SERVING_SIZE, place(serving(), turn=SERVING_TURN))
    leaf = place(whole.lettuce_leaf(), turn=SERVING_TURN, scale=1.22)
    yield picture(f"{FOLDER}/lettuce0.png", *(2 * side for side in SERVING_SIZE), leaf)
