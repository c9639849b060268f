"""The things that sauces are made of, each drawn about 60 across around the origin."""

from art.vocabulary import *

BUTTER = "#ffe27a"
TOMATO = "#ee3d2f"
YOLK = "#ffb41f"
SHELL = "#f8d9b4"
BASIL = "#4fb548"
NUT = "#f7df9a"
OIL = "#f2d23c"
POWDER = "#fffdf6"

EGG = "M0 -62C30 -62 50 -14 50 16C50 46 28 62 0 62C-28 62 -50 46 -50 16C-50 -14 -30 -62 0 -62Z"


def butter_block(length, height=40, breadth=30):
    """A block whose cut end is on the left; the middle of its right front edge is the origin."""
    top, bottom, slant = -height / 2, height / 2, breadth * 0.7
    front = [(-length, top), (0, top), (0, bottom), (-length, bottom)]
    upper = [(-length, top), (-length - slant, top - breadth), (-slant, top - breadth), (0, top)]
    outline = polygon([*upper[1:], *front[2:], (-length - slant, bottom - breadth)], 8)
    faces = [
        gradient(polygon(front), BUTTER, shade(BUTTER, 0.09)),
        fill(polygon(upper), pale(BUTTER, 0.45)),
        gloss(f"M{-length - slant + 6} {top - breadth + 7}L{-length} {top}H-10", 3.5, 0.85),
        line(f"M{-length} {top + 6}V{bottom - 5}", shade(BUTTER, 0.14), 2, 0.6),
    ]
    return shape(outline, light(BUTTER, 0.04), faces, rim_colour=shade(BUTTER, 0.38), rim=3, depth=0.1)


def tomato():
    body = "M0 -23C14 -33 34 -22 34 0C34 20 18 30 0 30C-18 30 -34 20 -34 0C-34 -22 -14 -33 0 -23Z"
    calyx = place(shape(star(0, 0, 20, 5, 0.36), GREEN, rim=2.6), 0, -21, 0, (1, 0.62))
    stalk = shape(ribbon([(0, -22), (1, -30), (6, -36)], 6), GREEN, rim=2.2)
    return shape(body, TOMATO, gloss("M-25 2Q-26 -10 -18 -15", 5), rim=3, depth=0.6) + calyx + stalk


def egg(colour=SHELL):
    freckles = speckles(EGG, shade(colour, 0.16), 16, 2.2, 0.7, seed=4)
    return shape(EGG, colour, freckles, gloss("M-35 12Q-34 -18 -18 -38", 8, 0.8), rim_colour=dark(WOOD))


def yolk(rx=27, ry=21):
    shine = gloss(f"M{-rx * 0.58} {-ry * 0.15}Q{-rx * 0.45} {-ry * 0.6} {-rx * 0.05} {-ry * 0.62}", rx / 6, 0.85)
    return shape(ellipse(0, 0, rx, ry), YOLK, shine, rim=2.4, rim_colour=shade(YOLK, 0.16))


def basil_leaf(colour=BASIL):
    outline = "M0 27C-25 22 -27 -12 3 -33C24 -14 26 20 0 27Z"
    veins = line("M0 26Q-2 0 2 -23M-1 15L-12 5M0 15L12 5M-1 2L-10 -8M0 2L11 -8", pale(colour, 0.5), 1.8)
    return line("M0 24L1 34", dark(colour), 4) + shape(outline, colour, veins, rim=2.4)


def basil_sprig():
    leaves = ((-58, 0.85, BASIL), (58, 0.85, BASIL), (0, 1, GREEN))
    return join(place(place(basil_leaf(colour), 0, -30), 0, 28, turn, size) for turn, size, colour in leaves)


def pine_nut():
    outline = "M0 -15C6 -13 8 -2 8 6C8 17 -8 17 -8 6C-8 -2 -6 -13 0 -15Z"
    tip = glow(0, -15, 8, 9, CRUST, 0.7)
    return shape(outline, NUT, tip, gloss("M-3 0V7", 2.4, 0.9), rim=1.8, rim_colour="#b07d32")


def garlic_clove():
    outline = "M8 -34C10 -18 26 -8 25 10C24 28 4 33 -10 30C-24 26 -25 12 -17 0C-10 -10 0 -18 2 -33Z"
    ribs = line("M5 -22C4 -6 -10 6 -7 27M8 -16C14 -2 16 14 7 28", "#d9b9c4", 1.8)
    return shape(outline, "#fff6e6", glow(4, 34, 30, 24, PURPLE, 0.4), ribs, rim=2.6, rim_colour="#a8806f")


def corn_cob():
    cob = "M0 -44C15 -44 19 -10 18 14C17 36 -17 36 -18 14C-19 -10 -15 -44 0 -44Z"
    kernels = pattern(cob, shape(box(0, 0, 8, 7, 3), light(YELLOW), rim=0), 9.5)
    vein = line("M-5 34Q-12 12 -24 -2", dark(GREEN), 1.4)
    husk = shape("M0 42C-26 38 -22 8 -33 -12C-10 -6 4 16 0 42Z", GREEN, vein, rim=2.4)
    return shape(cob, shade(YELLOW, 0.08), kernels, rim=2.6) + place(husk, flip=True) + husk


def olives():
    olive = shape(ellipse(0, 0, 11, 15), "#93b83a", gloss("M-5 0Q-5 -6 -2 -8", 3), rim=2.4)
    leaf = shape("M0 0Q14 -15 32 -8Q18 6 0 0Z", shade(GREEN), rim=2.2)
    twig = line("M-11 -2L0 -16L11 0", BROWN, 2.6)
    return join(twig, place(leaf, 0, -16, -12, 0.85), place(leaf, 0, -16, 12, 0.85, True)) + join(
        place(olive, x, y, -x) for x, y in ((-12, 9), (12, 12))
    )


def flower(petals, heart_colour):
    petal = shape("M0 -8C-10 -16 -6 -26 0 -31C6 -26 10 -16 0 -8Z", petals, rim=1.6)
    seeds = speckles(ellipse(0, 0, 10), light(heart_colour, 0.25), 9, 1.6)
    middle = shape(ellipse(0, 0, 13), heart_colour, seeds, rim=2)
    return join(place(petal, turn=turn) for turn in range(0, 360, 30)) + middle


def grapes():
    spots = ((0, 22), (-8, 9), (8, 9), (-15, -5), (15, -5), (0, -5))
    grape = shape(ellipse(0, 0, 9), PURPLE, fill(ellipse(-3, -3, 2.2), WHITE, 0.8), rim=2)
    leaf = shape("M0 -15Q6 -32 24 -24Q16 -8 0 -15Z", GREEN, rim=2)
    return line("M0 -10Q-1 -22 -7 -27", BROWN, 3.5) + leaf + join(place(grape, x, y) for x, y in spots)


def heap(width, height, colour=POWDER, grains="#e6d8bd", seed=0):
    """A mound of powder that stands on the origin."""
    profile = [(-1, 0), (-0.66, -0.3), (-0.3, -0.8), (0, -1), (0.32, -0.76), (0.68, -0.28), (1, 0), (0.55, 0.3)]
    outline = curve([(x * width / 2, y * height) for x, y in [*profile, (0, 0.36), (-0.58, 0.28)]])
    texture = speckles(outline, grains, int(width * height / 130), 1.9, seed=seed)
    flank = glow(width * 0.36, 0, width * 0.34, height * 0.8, grains, 0.5)
    body = gradient(outline, light(colour, 0.04), colour) + clipped(outline, [flank, texture])
    return body + edge(outline, shade(grains, 0.16), 2.2)


def pile(outline, thing, count, spacing, seed=0, turn=180):
    """Many copies of a thing, the lower ones in front."""
    spots = sorted(scatter(outline, count, spacing, seed), key=lambda spot: spot[1])
    return join(place(thing, x, y, (x * 37 + y * 91) % (2 * turn) - turn) for x, y in spots)
