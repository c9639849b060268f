"""The ten stickers that a child can draw on. Each keeps the middle 79 by 44 points blank."""

from functools import partial

from art.motifs import animals, nature
from art.motifs.faces import INK, cheeks, eye, muzzle, smile
from art.vocabulary import *

# Stickers are shown at twice their size, so their lines are drawn thin.
piece = partial(shape, rim=1.8, depth=0.35)
PAPER = box(0, 0, 83, 48, 5)


def paper(colour):
    return fill(PAPER, "#fffef9") + edge(PAPER, dark(colour), 1.5)


def border(colour, *texture):
    return piece(box(0, 0, 95, 60, 11), colour, *texture) + paper(colour)


def peeking(head, colour, fur):
    """An animal that looks over the top of its frame and holds on to it."""
    toes = line("M25 -28v3M29 -28v3", dark(fur), 1.1)
    dots = polka_dots(box(0, 0, 95, 60), radius=1.4, spacing=7)
    return border(colour, dots) + head + both_sides(piece(ellipse(27, -29, 7, 5.5), fur) + toes)


def brow(fur, nose):
    features = cheeks(3, 25, 5.5) + eye(-14, -4) + eye(14, -4) + muzzle(1, nose)
    return piece("M-20 -24C-24 -54 24 -54 20 -24Z", fur) + place(features, 0, -32.5, scale=0.55)


def bear():
    fur = "#d9975a"
    ears = both_sides(piece(ellipse(16, -43, 6.5), fur, fill(ellipse(16, -43, 3.2), CREAM)))
    feet = both_sides(piece(ellipse(32, 32, 11, 8.5), fur, fill(ellipse(32, 33, 5.5, 4), CREAM)))
    return peeking(ears + brow(fur, INK), MINT, fur) + feet


def kitten():
    fur = "#ffe9d2"
    ears = both_sides(piece(polygon([(5, -44), (21, -52), (20, -33)], 3), PINK))
    tail = piece(ribbon([(22, 28), (30, 38), (44, 38), (51, 28)], 7), fur)
    return tail + peeking(ears + brow(fur, "#f0557f"), PINK, fur)


def garden():
    leaf = piece("M0 0Q6 -7 15 0Q6 7 0 0Z", GREEN, rim=1.3)
    leaves = both_sides(place(leaf, 14, y, turn) for y, turn in ((-30, -18), (30, 18)))
    beds = (-44, -32), (44, 32), (-44, 32), (0, 34), (0, -34)
    blooms = join(miniature(nature.flower(), 0.22, x, y) for x, y in beds)
    return border("#a9de6b") + leaves + blooms + miniature(animals.ladybird(), 0.24, 43, -33, 30)


def rainbow():
    arcs = (33, RED), (29, YELLOW), (25, GREEN), (21, PURPLE)
    bands = join(line(ellipse(0, -12, radius), colour, 4.6) for radius, colour in arcs)
    cloud = piece(scalloped(0, 0, 58, 42, 12, 0.17), "#bfe6ff")
    puffs = both_sides(piece(scalloped(31, -29, 13, 7, 7, 0.25), CHINA, rim=1.3))
    return cloud + clipped(box(0, -40, 90, 40), bands) + paper(BLUE) + puffs


def bus():
    outline = "M-40 -34H36Q47 -34 48 -20L50 0Q56 2 56 10V26Q56 32 50 32H-46Q-52 32 -52 26V-22Q-52 -34 -40 -34Z"
    body = piece(outline, YELLOW, fill(box(0, 29, 120, 5), RED))
    wheels = both_sides(piece(ellipse(28, 35, 10), "#6b6478") + piece(ellipse(28, 35, 4.5), CHINA, rim=1))
    straps = line("M-21 -45v12M-7 -45v12", CREAM, 2)
    cases = piece(box(-14, -39, 26, 11, 3), RED, straps) + piece(box(11, -38, 20, 9, 3), BLUE)
    return cases + body + paper(YELLOW) + wheels + piece(ellipse(52, 12, 3.5, 5), WHITE, rim=1.2)


def robot():
    aerial = line("M0 -32V-42", dark(BLUE), 2) + piece(ellipse(0, -44, 4), RED)
    eyes = both_sides(piece(ellipse(19, -34, 9), WHITE, rim_colour=dark(BLUE))) + eye(-18, -34) + eye(18, -34)
    limbs = both_sides(piece(box(50, 0, 11, 24, 4), ORANGE) + piece(box(22, 39, 22, 11, 4), ORANGE))
    bulbs = (-15, RED), (-5, YELLOW), (5, GREEN), (15, PINK)
    lamps = join(piece(ellipse(x, 30, 3), colour, rim=1) for x, colour in bulbs)
    return aerial + limbs + piece(box(0, 2, 96, 68, 10), BLUE) + paper(BLUE) + eyes + lamps


def royal():
    points = [(-16, -26), (-21, -44), (-9, -36), (0, -47), (9, -36), (21, -44), (16, -26)]
    crown = piece(polygon(points, 2), YELLOW, fill(heart(0, -33, 4.5), RED))
    curls = both_sides(piece(ellipse(43, y, 8), YELLOW) + piece(ellipse(43, y, 3.5), PINK, rim=1) for y in (-29, 29))
    bow = both_sides(piece("M0 33Q12 22 18 28Q21 34 17 41Q10 44 0 33Z", PINK)) + piece(ellipse(0, 33, 4), PINK)
    return border(PURPLE, line(box(0, 0, 89, 54, 8), WHITE, 2, dashes="0.1 5")) + curls + crown + bow


def night():
    sky = box(0, 0, 104, 74, 22)
    spots = (-12, -30), (6, -31), (22, -29), (-47, 4), (47, -6), (-6, 31), (12, 30), (-22, 30)
    stars = [sparkle(x, y, 3.5, CREAM) for x, y in spots]
    ring = line("M-13 3Q0 8 13 -4", YELLOW, 2.2)
    planet = place(piece(ellipse(0, 0, 8), PINK) + ring, -40, 32)
    sights = miniature(nature.moon(), 0.27, -41, -34) + miniature(nature.happy_star(), 0.26, 42, 34, 14)
    return piece(sky, "#6a6fd6", stars) + paper(PURPLE) + planet + sights + piece(star(41, -32, 9), YELLOW, rim=1.3)


def cupcake():
    cup = polygon([(-50, 0), (50, 0), (42, 43), (-42, 43)], 6)
    icing = (
        "M-48 14C-60 6 -56 -8 -50 -12C-54 -28 -40 -34 -30 -33"
        "C-24 -44 24 -44 30 -33C40 -34 54 -28 50 -12C56 -8 60 6 48 14Z"
    )
    spots = ((-38, -28), (-26, -29), (-15, -33), (16, -33), (27, -29), (39, -28), (-48, -4), (48, -2))
    colours = WHITE, YELLOW, BLUE
    sprinkles = [place(line("M-2 0H2", colours[i % 3], 2), x, y, i * 50) for i, (x, y) in enumerate(spots)]
    cherry = piece(ellipse(0, -39, 7.5), RED, gloss("M-4 -40Q-3 -43 -1 -43", 1.8))
    case = piece(cup, MINT, stripes(cup, width=5, opacity=0.55))
    return case + piece(icing, "#ffabc6", sprinkles) + paper(PINK) + cherry


def crab():
    red = "#ff7357"
    claw = piece("M40 -24C28 -30 32 -46 41 -46L43 -36L51 -43C58 -34 54 -24 46 -22L47 -14H41Z", red)
    legs = [piece(ribbon([(x, 26), (x + 8, 34), (x + 7, 42)], [6, 6, 4]), red) for x in (16, 29, 41)]
    stalk = piece(box(13, -32, 5, 12), red) + piece(ellipse(13, -39, 7), WHITE, rim_colour=dark(red))
    shell = piece(box(0, 0, 100, 66, 20), red) + smile(0, -30, 4)
    return both_sides([legs, claw, stalk]) + shell + eye(-12, -39, 3.8) + eye(12, -39, 3.8) + paper(red)


FRAMES = [bear, rainbow, bus, garden, robot, kitten, night, cupcake, crab, royal]
