"""Fries boxes that are somebody, or something, from rim to foot."""

from art.fries.portion import CARTON, RIM_LINE, carton
from art.motifs.faces import INK, cheeks, eye, face, muzzle
from art.vocabulary import *

SLATE = "#575070"


def eyes(y, apart=48, radius=14):
    return eye(-apart, y, radius) + eye(apart, y, radius)


def wide_eyes(y, apart, radius):
    return [
        shape(ellipse(x, y, radius), WHITE, eye(x * 0.94, y + 2, radius * 0.58), rim_colour=INK)
        for x in (-apart, apart)
    ]


def open_mouth(y, width, *teeth):
    outline = f"M{-width} {y}Q0 {y + 10} {width} {y}C{width * 0.8} {y + 66} {-width * 0.8} {y + 66} {-width} {y}Z"
    return shape(outline, "#a82d45", fill(ellipse(0, y + 52, width * 0.55, 22), PINK), teeth)


def tiger():
    ear = shape(ellipse(120, -114, 36, 33), ORANGE, fill(ellipse(118, -110, 20, 18), CREAM))
    bands = fill(
        [f"M140 {y - 14}Q96 {y - 12} {76 - y / 8} {y + 4}Q100 {y + 14} 140 {y + 12}Z" for y in (-54, -14, 80)], BROWN
    )
    brow = fill(["M-36 -84Q0 -98 36 -84Q0 -76 -36 -84Z", "M-24 -62Q0 -74 24 -62Q0 -54 -24 -62Z"], BROWN)
    snout = fill([ellipse(-26, 46, 42, 38), ellipse(26, 46, 42, 38)], CREAM) + place(muzzle(0, RED), y=26, scale=2.8)
    whiskers = line("M48 40l42 -8M50 54l38 6", INK, 3)
    return carton(ORANGE, both_sides(bands), brow, snout, both_sides(whiskers), eyes(-16)) + both_sides(ear)


def panda():
    patch = place(fill(ellipse(0, 0, 30, 40), SLATE), 52, -16, -28)
    paw = shape(ellipse(66, 122, 34, 32), SLATE, fill(ellipse(66, 120, 14, 11), PINK))
    features = [
        both_sides(patch + paw), wide_eyes(-20, 49, 16), place(muzzle(0, INK), y=26, scale=2.8), cheeks(44, 76, 19)
    ]
    ear = shape(ellipse(120, -113, 38, 34), SLATE, fill(ellipse(118, -110, 19, 17), light(SLATE, 0.2)))
    return carton("#f6f4fb", features) + both_sides(ear)


def piglet():
    ear = shape(
        "M84 -112Q112 -152 158 -142Q162 -100 128 -68Q96 -80 84 -112Z",
        shade(PINK, 0.04),
        gloss("M104 -114Q118 -132 138 -133", 4),
    )
    snout = shape(ellipse(0, 24, 46, 34), shade(PINK, 0.05), both_sides(fill(ellipse(16, 24, 7, 12), dark(PINK))))
    return carton(
        pale(PINK, 0.3), eyes(-30), cheeks(22, 82, 20), snout, line("M-24 76q24 22 48 0", INK, 5)
    ) + both_sides(ear)


def frog():
    freckles = speckles(box(0, -56, 130, 50), shade(GREEN, 0.14), 8, 8)
    belly = fill(ellipse(0, 150, 100, 64), pale(YELLOW, 0.45))
    nostrils = both_sides(fill(ellipse(12, -14, 4, 5), dark(GREEN)))
    body = carton(GREEN, freckles, belly, nostrils, cheeks(4, 90, 20), open_mouth(12, 66))
    return body + both_sides(shape(ellipse(102, -99, 48), GREEN)) + join(wide_eyes(-99, 102, 33))


def chick():
    wing = shape("M112 -44C146 -66 164 -48 153 -32C165 -22 160 -6 148 -4C154 18 126 34 104 24Z", YELLOW)
    shell = polygon([(x, 58 if x % 56 else 86) for x in range(-140, 141, 28)] + [(140, 160), (-140, 160)], 4)
    beak = shape(polygon([(-26, -4), (0, -22), (26, -4), (0, 24)], 7), ORANGE, line("M-24 -3Q0 6 24 -3", dark(ORANGE)))
    egg = shape(shell, "#fffaf0", speckles(shell, BLUE, 22, 6, 0.6))
    return both_sides(wing) + carton(YELLOW, eyes(-36), cheeks(2, 76, 19), beak, egg)


def penguin():
    navy = "#4a6bb5"
    bib = "M0 -46C-24 -100 -100 -84 -94 -10C-92 40 -90 90 -70 150H70C90 90 92 40 94 -10C100 -84 24 -100 0 -46Z"
    flipper = shape("M120 -50C150 -30 166 16 156 52C134 50 112 30 104 4Z", navy)
    beak = shape(polygon([(-24, -8), (24, -8), (0, 24)], 9), ORANGE)
    tie = both_sides(shape(polygon([(0, 68), (44, 44), (44, 92)], 8), RED)) + shape(ellipse(0, 68, 11), RED)
    foot = shape(scalloped(54, 131, 36, 14, 7), ORANGE)
    return both_sides(flipper) + carton(
        navy, fill(bib, WHITE), eyes(-30, 44), cheeks(8, 62, 17), beak, tie
    ) + both_sides(foot)


def owl():
    plumage = "#b9764a"
    tuft = shape("M90 -110Q124 -128 156 -146Q160 -108 130 -76Z", plumage)
    breast = ellipse(0, 110, 72, 82)
    feathers = shape(breast, CREAM, pattern(breast, line("M-9 0q9 14 18 0", CRUST, 3.5), 28), rim=0)
    wing = shape("M140 -10C84 0 66 60 92 140H140Z", shade(plumage, 0.12), line("M104 40q-6 30 4 60", WOOD, 3))
    disc = shape(scalloped(48, -34, 54, 54, 13, 0.1), WOOD, rim=2.5)
    beak = shape("M0 -20Q26 -8 0 28Q-26 -8 0 -20Z", ORANGE)
    return both_sides(tuft) + carton(plumage, feathers, both_sides(wing + disc), wide_eyes(-34, 48, 33), beak)


def robot():
    ear = shape(box(146, -34, 26, 34, 8), YELLOW) + shape(box(128, -34, 30, 70, 10), RED)
    screen = shape(box(0, -26, 184, 108, 26), "#31507c", gloss("M-76 -52q2 -14 18 -16", 5, 0.4))
    smile = both_sides(fill(box(42, -40, 26, 34, 12), MINT)) + line("M-24 -4q24 22 48 0", MINT, 7)
    keys = [shape(ellipse(x, 62, 15), colour, rim=3) for x, colour in ((-56, RED), (0, YELLOW), (56, GREEN))]
    rivets = both_sides(shape(ellipse(x, y, 6), STEEL, rim=2) for x, y in ((112, -100), (88, 108)))
    return both_sides(ear) + carton(
        "#a9c6de", screen, smile, keys, rivets, line("M-44 98H44M-44 112H44", dark(STEEL), 5)
    )


def watermelon():
    rind = fill(ellipse(0, -60, 220, 166), "#f3fbd5") + fill(ellipse(0, -60, 210, 150), "#ff6473")
    pip = fill("M0 -11C8 0 7 9 0 9C-7 9 -8 0 0 -11Z", INK)
    pips = [place(pip, x, y, -x / 4) for x, y in ((88, -76), (34, -70), (92, -14), (70, 46), (24, 62))]
    return carton(GREEN, stripes(CARTON, dark(GREEN), 16, opacity=0.5), rind, both_sides(pips), face(0, -14, 2.8))


def castle():
    stone = pale(PURPLE, 0.4)
    bricks = pattern(CARTON, line(box(0, 0, 30, 14, 4), PURPLE, 2.5, 0.6), 48)
    gate = shape("M-40 140V50C-40 -6 40 -6 40 50V140Z", CRUST, line("M0 8V140M-20 16V140M20 16V140", BROWN, 2.5),
                 both_sides(fill(ellipse(9, 80, 5), YELLOW)))
    window = shape("M108 -4V-30C108 -50 132 -50 132 -30V-4Z", YELLOW, rim=3)
    tower = shape("M90 -74H150L132 124Q108 136 84 128Z", stone, bricks) + window
    roof = shape("M120 -146Q134 -104 161 -74Q120 -60 79 -74Q106 -104 120 -146Z", PINK, gloss("M114 -116L100 -88", 4))
    bunting = place(line(RIM_LINE, PINK, 12, dashes="1 20"), y=24)
    return carton(stone, bricks, bunting, gate, shape(heart(0, -38, 28), RED)) + both_sides(tower + roof)


CHARACTERS = (tiger, panda, piglet, frog, chick, penguin, owl, robot, watermelon, castle)
