"""The girl's hair, around the middle of her head. Paired pieces are drawn for the right of the picture."""

from art.vocabulary import *

HAIR = "#97522f"
SHINE = "#dfa066"
HAIR_RIM = "#4d2617"

FRINGE = (
    "M-116 26C-142 -40 -122 -140 -6 -142Q8 -142 18 -139C118 -140 142 -40 116 26"
    "C110 12 104 -4 102 -24C80 -36 48 -56 32 -88C26 -70 12 -56 -10 -48C-5 -56 -3 -63 -3 -72"
    "C-20 -58 -44 -50 -68 -50C-63 -54 -60 -59 -58 -64C-72 -46 -86 -32 -102 -24C-104 -4 -110 12 -116 26Z"
)


def _lock(outline, *texture, colour=HAIR):
    return shape(outline, colour, *texture, rim_colour=HAIR_RIM, depth=0.8)


def _strands(outline):
    return line(outline, HAIR_RIM, 2.4, 0.45)


def _shine(*streaks):
    return fill([ribbon(points, [2, 9, 2]) for points in streaks], SHINE, 0.75)


def fringe():
    strands = _strands(
        "M32 -88Q32 -116 20 -138M-3 -72Q12 -92 16 -116M-58 -64Q-36 -86 -22 -116M-102 -24Q-104 -66 -78 -100"
        "M102 -24Q106 -60 88 -92M72 -58Q52 -82 46 -112"
    )
    shine = _shine(
        [(-100, -72), (-84, -98), (-58, -114)],
        [(-66, -82), (-52, -102), (-32, -117)],
        [(-20, -88), (-8, -104), (0, -120)],
        [(52, -116), (72, -104), (88, -84)],
    )
    clip = shape(star(76, -62, 15), YELLOW, gloss("M72 -65l3 -4", 2.5), rim=2.6)
    return _lock(FRINGE, glow(-40, -104, 90, 34, SHINE, 0.3), strands, shine) + clip


def cowlick():
    return _lock(
        "M14 -132C8 -156 22 -176 48 -170C34 -165 27 -156 26 -146C32 -154 42 -155 50 -150C38 -148 30 -142 27 -130Z"
    )


def pigtail():
    outline = (
        "M104 -84C128 -120 182 -110 190 -58C195 -26 180 -6 180 14C180 26 186 32 195 34"
        "C186 50 167 50 157 40C157 50 160 57 166 62C132 62 114 34 119 0C122 -24 122 -46 104 -84Z"
    )
    strands = _strands("M128 -80C166 -68 160 -32 153 -4Q148 24 157 40M126 -60C142 -36 131 0 137 28")
    return _lock(outline, strands, _shine([(152, -90), (171, -72), (177, -46)], [(166, -14), (163, 4), (166, 24)]))


def ringlet():
    """The lock behind a pigtail, which swings after it."""
    outline = "M128 -14H166C172 16 146 38 142 58C141 66 142 74 146 80C112 72 104 32 128 -14Z"
    return _lock(outline, colour=shade(HAIR, 0.05))


def bow():
    loop = "M0 0C10 -26 38 -32 42 -14C44 -6 40 -2 40 0C44 22 22 32 0 0Z"
    wing = shape(loop, PINK, polka_dots(loop, radius=2.6, spacing=15), line("M4 -1L20 -4", dark(PINK), 2, 0.6), rim=3)
    knot = shape(box(0, 0, 18, 21, 8), light(PINK, 0.03), gloss("M-3 -5V1", 2.6), rim=3)
    return place([both_sides(wing), knot], 110, -92, 50)
