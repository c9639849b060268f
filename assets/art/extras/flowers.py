"""The flowers that rain over the screen."""

from art.motifs import nature
from art.motifs.faces import face
from art.vocabulary import *

SLIM = "M0 -6C-12 -20 -10 -47 0 -47C10 -47 12 -20 0 -6Z"
POINTED = "M0 -4C-17 -18 -12 -37 0 -49C12 -37 17 -18 0 -4Z"
ROUND = "M0 -2C-34 -20 -24 -47 0 -46C24 -47 34 -20 0 -2Z"
NOTCHED = "M0 -2C-28 -18 -22 -42 -8 -47L0 -39L8 -47C22 -42 28 -18 0 -2Z"
FRILLED = "M0 0C-22 -10 -36 -30 -22 -38Q-18 -48 -6 -45Q4 -51 12 -44Q26 -44 26 -33C30 -20 16 -8 0 0Z"
CREASE = "M0 -14V-34"
GLINT = gloss("M-11 -30Q-9 -37 -3 -38", 3.5)


def whorl(outline, colour, count, *texture, size=1, turn=0):
    petal = miniature(shape(outline, colour, texture, rim=2.6), size)
    return join(place(petal, turn=turn + 360 * index / count) for index in range(count))


def middle(radius, colour, *texture):
    return shape(ellipse(0, 0, radius), colour, texture, rim=2.6)


def stamens(count, reach, colour):
    tips = [polar(reach, 360 * (index + 0.5) / count) for index in range(count)]
    stalks = [line(f"M0 0L{x:.1f} {y:.1f}", dark(colour), 1.6) for x, y in tips]
    return join(stalks, [shape(ellipse(x, y, 3.2), colour, rim=1.2) for x, y in tips])


def daisy():
    return whorl(SLIM, CHINA, 11) + middle(17, YELLOW) + face(0, -1, 0.55)


def sunflower():
    petals = whorl(POINTED, ORANGE, 10, turn=18) + whorl(POINTED, YELLOW, 10, line(CREASE, ORANGE, 2))
    return petals + middle(21, BROWN, polka_dots(ellipse(0, 0, 21), WOOD, 1.8, 8))


def cherry_blossom():
    return whorl(NOTCHED, "#ffc6d8", 5, glow(0, -4, 20, 26, PINK), GLINT) + stamens(10, 16, YELLOW) + middle(6, PINK)


def poppy():
    return whorl(FRILLED, RED, 5, glow(0, 0, 22, 26, dark(RED)), GLINT) + stamens(12, 15, CREAM) + middle(9, GREEN)


def forget_me_not():
    return whorl(ROUND, BLUE, 5, GLINT) + fill(star(0, 0, 22, waist=0.45), WHITE) + middle(8, YELLOW)


def lily():
    freckles = speckles(ellipse(0, -24, 7, 10), BROWN, 5, 1.6)
    rings = [whorl(POINTED, ORANGE, 3, glow(0, -8, 14, 24, YELLOW), freckles, turn=turn) for turn in (60, 0)]
    return join(rings, stamens(6, 15, RED), middle(4, GREEN))


def dahlia():
    rings = (whorl(POINTED, pale(PURPLE, 0.2 * i), 12 - 2 * i, size=1 - 0.27 * i, turn=15 * i) for i in range(3))
    return join(rings, middle(7, YELLOW))


def rose():
    red = "#ff5c7c"
    rings = (whorl(ROUND, shade(red, 0.03 * i), 5 - i // 2, size=0.86 - 0.22 * i, turn=36 * i) for i in range(3))
    swirl = line("M1 0q-4 3 -5 -2q2 -7 9 -2q4 9 -6 11", dark(red), 2.2)
    return join(whorl(POINTED, GREEN, 5, turn=36), rings, middle(12, red, swirl))


def pansy():
    blotch = fill(scalloped(0, -10, 12, 15, 7), dark(PURPLE))
    upper = [place(shape(ROUND, PURPLE, GLINT, rim=2.6), turn=turn) for turn in (-28, 28)]
    lower = [place(shape(ROUND, YELLOW, blotch, rim=2.6), turn=turn) for turn in (-102, 102, 180)]
    return join(upper, lower, middle(5, ORANGE))


def tulip():
    leaves = [place(shape(POINTED, GREEN, rim=2.6), 0, 46, turn, 0.8) for turn in (-55, 55)]
    side = shape("M8 15C-26 20 -33 -14 -26 -40C-6 -32 12 -12 8 15Z", RED, gloss("M-21 -24Q-22 -8 -15 2", 3.5), rim=2.6)
    back = place(shape(POINTED, shade(RED), rim=2.6), y=6, scale=(1.5, 1.1))
    return join(shape(box(0, 28, 7, 38, 3), GREEN, rim=2.6), leaves, back, place(side, flip=True), side)


def water_lily():
    petal = shape(POINTED, PINK, glow(0, -8, 16, 30, WHITE), rim=2.6)
    pad = shape(ellipse(0, 22, 47, 15), MINT, rim=2.6)
    fan = ((-72, 0.95), (72, 0.95), (-38, 1.12), (38, 1.12), (0, 1.25))
    return pad + join(place(petal, 0, 27, turn, size) for turn, size in fan)


def clover():
    leaf = "M0 0C-40 -24 -18 -58 0 -38C18 -58 40 -24 0 0Z"
    return whorl(leaf, GREEN, 4, line("M0 -6V-30M-12 -26L0 -18L12 -26", pale(GREEN), 2.6), turn=45)


FLOWERS = (
    nature.flower, daisy, sunflower, cherry_blossom, poppy, forget_me_not, lily, dahlia, rose, pansy, tulip,
    water_lily, clover,
)


def files():
    for index, flower in enumerate(FLOWERS):
        yield picture(f"loading2/{index}.png", 104, 104, flower())
