"""The fillings as they lie on the chopping board. Each function returns the body's outline and the drawing."""

from art.sandwich.cross_sections import CHEESE, ONION, PEPPER, SALMON, cheese_hole
from art.sandwich.cross_sections import ham as ham_slice
from art.vocabulary import *

LEAF = "#8fd450"


def tomato():
    body = symmetric([(0, -76), (44, -86), (96, -58), (114, 4), (88, 68), (0, 94)])
    creases = line("M-30 -66Q-52 -52 -58 -30M32 -66Q54 -52 60 -30", shade(RED), 4, 0.7)
    sepals = "M0 -84Q26 -102 50 -90Q38 -82 28 -78Q52 -70 58 -52Q32 -52 14 -64Q14 -46 0 -34Q-14 -48 -14 -64"
    sepals += "Q-32 -52 -58 -54Q-50 -72 -28 -78Q-38 -82 -48 -92Q-24 -102 0 -84Z"
    stalk = shape(ribbon([(0, -76), (1, -94), (11, -108)], [13, 10, 12]), shade(GREEN, 0.06), rim=3)
    shine = glow(-54, -14, 50, 46, "#ff9a7a", 0.6), gloss("M-94 -4Q-92 -34 -72 -50M-93 16v2", 9)
    skin = shape(body, RED, creases, shine)
    return body, skin + shape(sepals, GREEN, rim=3) + stalk


def cucumber():
    body = "M-160 14C-166 -30 -120 -42 -70 -36C-10 -28 50 -30 110 -44C176 -56 184 24 130 48C50 78 -150 84 -160 14Z"
    bands = line("M-150 0C-80 -6 20 18 160 -22M-146 30C-70 42 50 48 156 6", "#93d66a", 9, 0.8)
    bumps = speckles(body, "#2f7d3a", 34, 3, 0.7) + speckles(body, "#d6f2a0", 22, 2.2, seed=4)
    stalk = shape(ribbon([(-152, 10), (-170, 4), (-178, -8)], 13), LEAF, rim=3)
    return body, stalk + shape(body, "#48a84a", bands, bumps, gloss("M-128 -20Q-90 -26 -40 -17M-20 -15h10", 7))


def carrot():
    body = "M-92 -44C-30 -50 100 -14 172 14Q186 26 170 32C100 52 -30 76 -92 66C-132 56 -132 -36 -92 -44Z"
    creases = "M-64 -44q12 18 8 36M-20 62q12 -14 8 -32M24 -28q10 12 6 28M76 48q8 -10 6 -22M116 -4q6 8 4 16"
    leaf = "M0 0C-26 -10 -30 -30 -20 -38C-28 -54 -14 -62 -10 -62C-8 -82 10 -82 12 -62C26 -58 26 -44 20 -38"
    frond = shape(leaf + "C32 -28 24 -10 0 0Z", GREEN, line("M0 0V-58", LEAF, 3), rim=3)
    tops = join(place(frond, -112, 10, turn) for turn in (-42, -128, -86))
    shine = gloss("M-96 -18Q-90 -29 -78 -29M-42 -26L6 -18", 7)
    return body, tops + shape(body, ORANGE, line(creases, "#d9631a", 3.5), shine)


def egg():
    """Boiled, with the last of its shell still on."""
    body = "M-112 14C-112 -44 -62 -72 -16 -72C50 -72 116 -32 116 14C116 58 50 92 -16 92C-66 92 -112 66 -112 14Z"
    crack = [(-58, -80), (-74, -42), (-60, -28), (-80, -4), (-64, 16), (-80, 40), (-60, 56), (-66, 100)]
    shell = polygon([*crack, (-130, 100), (-130, -80)], 2)
    peel = shape(shell, "#f2bd85", speckles(shell, CRUST, 30, 2, 0.6), rim=2.5)
    marks = glow(6, 16, 64, 52, "#ffe9a3", 0.6), peel, gloss("M-46 -50Q-20 -58 12 -52", 10, 1)
    return body, shape(body, "#fff8ea", marks, rim_colour="#946a42")


def onion():
    body = "M0 -84C24 -66 106 -56 106 18C106 72 50 96 0 96C-50 96 -106 72 -106 18C-106 -56 -24 -66 0 -84Z"
    ribs = (line(f"M0 -80C{x * 0.9} -40 {x * 1.5} 56 0 96", pale(ONION, 0.4), 3, 0.8) for x in range(-85, 86, 34))
    shoot = shape("M-20 -66Q-12 -90 -22 -110L-5 -100L2 -120L9 -100L22 -108Q12 -88 20 -66Z", pale(ONION, 0.25), rim=3)
    roots = line("M-12 94l-8 13M0 96v14M12 94l9 12", "#b58a66", 4)
    return body, roots + shoot + shape(body, ONION, ribs, gloss("M-86 10Q-84 -20 -58 -38", 8))


def pepper():
    body = "M-88 6C-122 -24 -104 -88 -44 -88C10 -88 56 -80 88 -66C120 -50 116 -26 102 -20C128 -4 126 34 104 42"
    body += "C112 70 84 86 54 88C20 92 -10 98 -46 96C-106 92 -122 38 -88 6Z"
    lobes = line("M-84 -8C-44 -48 40 -42 102 -20M-84 22C-44 62 40 58 104 42", shade(PEPPER, 0.13), 5)
    cap = shape(scalloped(-92, 6, 20, 38, 6), GREEN, rim=3)
    stalk = shape(ribbon([(-94, 6), (-122, 2), (-138, -22)], [24, 18, 21]), GREEN, rim=3)
    return body, shape(body, PEPPER, lobes, gloss("M-76 -54Q-54 -74 0 -69M-42 -6Q-14 -18 26 -14", 8)) + cap + stalk


def avocado():
    def half(scale, drop=0):
        points = [(-128, 6), (-100, -56), (-30, -72), (44, -46), (104, -34), (134, 4), (106, 42), (44, 54), (-30, 78)]
        return curve([(x * (1 - (1 - scale) * 0.6), y * scale + drop) for x, y in [*points, (-100, 64)]])

    body = "M-129 8C-128 -50 -80 -76 -30 -72C30 -66 50 -40 104 -34C140 -26 142 30 112 54"
    body += "C80 74 20 100 -36 100C-96 100 -130 62 -129 8Z"
    skin = shape(body, "#3f7538", speckles(body, "#6aa04a", 90, 2.5))
    flesh = fill(half(0.92, -1), "#a9d65b") + blurred(fill(half(0.68, -1), "#f4f3a0"), 5)
    stone = shape(ellipse(-40, 0, 42, 38), "#a5602f", gloss("M-66 -6Q-62 -22 -46 -25", 6))
    return body, skin + flesh + stone


def salami():
    body = "M-110 -40C-40 -32 40 -32 110 -40C168 -42 170 58 114 66C40 76 -40 76 -114 66C-170 58 -168 -42 -110 -40Z"
    casing = "#c4473f"
    twine = (line(f"M{x} -44q-22 58 0 120", CREAM, 3.5) for x in (-104, -2, 112))
    knot = shape("M148 12L176 -8Q186 12 176 34Z", casing, rim=3)
    tie = shape(box(156, 12, 9, 26, 4), CREAM, rim=2)
    marks = speckles(body, "#f2a89a", 70, 3.6, 0.8), twine, gloss("M-136 -8Q-130 -24 -110 -24M-92 -22L-30 -18", 7)
    return body, both_sides(knot) + shape(body, casing, marks) + both_sides(tie)


def ham():
    body = "M-110 -14C-70 -30 -40 -84 40 -84C70 -84 90 -82 104 -80C156 -70 156 84 104 92C80 96 60 96 40 96"
    body += "C-40 96 -70 50 -110 36Q-122 10 -110 -14Z"
    roast = "#d9694c"
    lattice = (line(f"M{x} -90l{run} 190", shade(roast), 3) for x in range(-240, 240, 48) for run in (-130, 130))
    knuckle = [box(-128, 11, 60, 24), ellipse(-160, -3, 17), ellipse(-160, 25, 17)]
    bone = shape(knuckle, CREAM, rim=3, rim_colour="#946a42")
    end = place(ham_slice(), 104, 6, scale=(0.8, 1.72))
    return body, bone + shape(body, roast, lattice, gloss("M-74 -16Q-44 -52 -6 -63", 8, 0.5)) + end


def cheese():
    body = polygon([(-150, -4), (70, -84), (122, -60), (146, -22), (146, 88), (-150, 70)], 12)
    top = "M-152 -2L70 -90L160 -60L150 -18Z"
    holes = [(-104, 34, 15), (-44, 52, 11), (-20, 12, 13), (42, 44, 22), (104, 12, 14), (112, 66, 10), (-64, 76, 12)]
    holes += [(62, -52, 19, 9), (-6, -32, 13, 6), (108, -36, 10, 5)]
    marks = fill(top, "#ffe88f"), gloss("M-138 -2L136 -18", 4), (cheese_hole(*hole) for hole in holes)
    return body, shape(body, CHEESE, marks)


def salmon():
    body = "M-156 20C-150 -30 -80 -66 0 -62C70 -58 130 -40 156 -8C168 20 160 52 140 62"
    body += "C60 86 -70 88 -140 66Q-160 54 -156 20Z"
    flakes = (line(f"M{x} -66q-28 22 -36 56q14 24 30 44v50", "#ffe0cc", 5) for x in range(-98, 182, 38))
    side = fill("M-160 22C-90 54 70 52 166 14V100H-160Z", shade(SALMON, 0.16), 0.4)
    skin = fill("M-160 50C-80 80 70 76 166 38V100H-160Z", "#9fb2c6")
    return body, shape(body, SALMON, flakes, side, skin, gloss("M-128 -6Q-104 -36 -60 -45", 6))


def lettuce_leaf(colour=LEAF):
    """Lies on its side, stalk to the left, 300 long."""

    def ruffle(radius):
        wave = 1.02, 1.02, 0.93, 0.99, 0.97, 0.84
        return curve([polar(radius * wave[i % 6], 7.5 * i, squash=0.7) for i in range(48)])

    forks = (-104, 54), (-50, 70), (4, 64), (54, 40)
    ribs = "".join(f"M{x} 0Q{x + 26} {side * 14} {x + 52} {side * reach}" for x, reach in forks for side in (-1, 1))
    vein = "#eaf9c4"
    stalk = fill(ribbon([(-140, 0), (-20, 0), (112, 0)], [24, 13, 4]), vein)
    return shape(ruffle(146), colour, fill(ruffle(118), light(colour, 0.1)), line(ribs, vein, 5), stalk, rim=5)


def lettuce():
    body = scalloped(0, 4, 120, 96, 13, 0.1)
    core = shape(ellipse(0, -14, 76, 70), "#c9ec86", line("M-50 -50Q10 -50 30 20M54 -48Q20 -50 2 -34", GREEN, 3.5))
    leaves = (miniature(lettuce_leaf(), 0.52, x, y, turn) for x, y, turn in ((-58, 26, -125), (58, 26, -55)))
    return body, shape(body, shade(GREEN, 0.04)) + core + join(leaves) + miniature(lettuce_leaf(), 0.36, 0, 48, -90)
