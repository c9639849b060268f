"""The five lunch boxes: outline, fittings, lid picture and compartments of each."""

from collections.abc import Callable
from dataclasses import dataclass

from art.motifs import animals, nature, toys
from art.motifs.faces import INK, cheeks, eye, face, muzzle
from art.vocabulary import *


@dataclass(frozen=True)
class Model:
    outline: str
    # Draws what sticks out from behind the outline, in the box's colour.
    fittings: Callable
    # Draws the picture on the lid.
    motif: Callable
    # The tray inside while the box is still plain.
    lining: str
    # Three times the hub and the spokes of the dividers, which pass between the places of the foods.
    layouts: tuple


def decals(*placings):
    """Each placing is a motif, its scale, x, y and turn. A white border sets them off on any colour."""
    return rimmed([miniature(*placing) for placing in placings], 5)


def side_latches(colour):
    return both_sides(shape(box(258, -28, 36, 110, 14), shade(colour, 0.08), line("M269 -56V0", WHITE, 3, 0.6)))


def fair_weather():
    cloud = shape(scalloped(0, 0, 48, 28, 8, 0.2), CHINA, face(0, -1, 0.9), rim=3)
    return decals(
        (nature.rainbow(), 2.3, 0, -42, 0), (nature.sun(), 1.05, 172, -104, 0), (cloud, 1, -170, -112, -4),
        (toys.umbrella(), 0.9, -178, 26, -16), (animals.duck(), 0.85, 180, 30, 0),
    )


def stalk_and_leaf(_):
    leaf = shape(
        "M4 -154C8 -200 60 -212 128 -203C110 -160 50 -140 4 -154Z",
        GREEN,
        line("M12 -160Q54 -190 106 -196", dark(GREEN), 2.5),
    )
    return shape(ribbon([(0, -140), (-4, -174), (-16, -196)], [16, 16, 21]), BROWN) + leaf


def caterpillar():
    def segment(x, y, colour):
        feet = line(f"M{x - 10} {y + 30}v16h-5M{x + 10} {y + 30}v16h5", BROWN, 6)
        return feet + shape(ellipse(x, y, 36, 38), colour, fill(ellipse(x - 8, y - 16, 8), WHITE, 0.6))

    spine = ((-170, -4), (-124, -20), (-76, -36), (-26, -22), (22, 0), (70, -6))
    body = [segment(x, y, (GREEN, MINT, YELLOW)[index % 3]) for index, (x, y) in enumerate(spine)]
    feelers = both_sides(line("M16 -44Q18 -66 34 -76", BROWN, 5) + shape(ellipse(36, -78, 9), PURPLE, rim=2.5))
    head = feelers + shape(blob(0, 0, 56, 52, 8, 0.02), "#b5de4e", face(0, 2, 2), gloss("M-40 -20q6 -16 22 -21"))
    return decals(([body, place(head, 134, -42, 8)], 1, 0, 0, 0), (animals.ladybird(), 0.62, -150, -104, 40))


def pair_of_leaves(_):
    return both_sides(
        shape(
            "M150 -110C160 -180 210 -204 268 -198C274 -150 250 -100 190 -84Z",
            GREEN,
            line("M190 -120Q220 -168 254 -186", dark(GREEN), 2.5),
        ),
    )


def garden():
    return decals(
        (nature.flower(), 1.95, 0, -40, 0),
        (animals.butterfly(), 1.05, -164, -66, -18),
        (animals.bunny(), 1.05, 166, -52, 10),
        (nature.flower(), 0.46, -124, 38, 20),
        (nature.flower(), 0.46, 126, 40, -12),
    )


def ears(colour):
    inner = fill("M150 -140Q184 -180 226 -188Q238 -150 228 -100Z", "#ffb9cc")
    return both_sides(shape("M110 -150Q170 -204 232 -205Q244 -205 246 -192Q254 -130 238 -70Z", colour, inner))


def cat_face():
    forehead = fill(
        [
            f"M{x - 13} -172H{x + 13}Q{x + 8} {tip} {x} {tip}Q{x - 8} {tip} {x - 13} -172Z"
            for x, tip in ((-42, -128), (0, -112), (42, -128))
        ],
        BROWN,
        0.45,
    )
    snout = fill(
        [ellipse(-30, 22, 50, 40), ellipse(30, 22, 50, 40)], WHITE, 0.92
    ) + place(muzzle(0, "#ff6f91"), y=0, scale=3.2)
    eyes = [fill(ellipse(x, -56, 30, 33), WHITE) + eye(x, -56, 27) for x in (-120, 120)]
    whiskers = both_sides(line("M150 -4Q186 -18 218 -16M154 14H222M150 32Q180 46 206 46", INK, 4.5))
    return [forehead, cheeks(10, 128, 30), snout, eyes, whiskers]


def corner_bumpers(_):
    bumper = shape(box(0, 0, 110, 40, 14), STEEL, line("M-30 -16v12M0 -16v12M30 -16v12", dark(STEEL), 3))
    return both_sides(place(bumper, 226, -150, 42))


def outer_space():
    ring = "M-34 -8C-84 18 -30 26 8 12C50 -2 80 -30 30 -22"
    planet = shape(
        ellipse(0, 0, 36), ORANGE, stripes(ellipse(0, 0, 36), YELLOW, 9, 72, 0.8)
    ) + line(ring, dark(PURPLE), 11) + line(ring, pale(PURPLE), 6)
    return decals(
        (toys.rocket(), 2.3, 0, -40, 28), (planet, 1.05, -162, -4, 0), (nature.moon(), 0.9, 168, -74, 0),
        (nature.happy_star(), 0.66, -140, -112, -14), (nature.happy_star(), 0.6, 140, 36, 14),
    )


MODELS = (
    Model(
        box(0, -37, 520, 312, 66), side_latches, fair_weather, BLUE,
        (((2, -36), (0, 90, 180, 270)), ((-8, -32), (0, 180, 270)), ((22, -17), (83, 180, 274))),
    ),
    Model(
        symmetric(
            [
                (0, -150),
                (0, -150),
                (70, -168),
                (156, -184),
                (232, -150),
                (268, -64),
                (252, 34),
                (196, 102),
                (100, 120),
                (0, 112),
            ],
        ),
        stalk_and_leaf, caterpillar, RED,
        (((16, -22), (0, 90, 184, 284)), ((8, -56), (0, 172, 272)), ((10, -34), (96, 180, 290))),
    ),
    Model(
        scalloped(0, -38, 274, 166, 12, 0.11), pair_of_leaves, garden, PINK,
        (((12, -38), (0, 90, 178, 274)), ((6, -42), (0, 172, 270)), ((24, -36), (90, 178, 282))),
    ),
    Model(
        symmetric([(0, -186), (110, -180), (206, -144), (254, -70), (270, 10), (232, 84), (124, 116), (0, 120)]),
        ears, cat_face, ORANGE,
        (((2, -46), (0, 90, 180, 270)), ((-8, -42), (0, 180, 270)), ((8, 12), (54, 180, 306))),
    ),
    Model(
        polygon(
            [(-176, -194), (176, -194), (270, -108), (270, 42), (190, 119), (-190, 119), (-270, 42), (-270, -108)], 22
        ),
        corner_bumpers, outer_space, PURPLE,
        (((8, -40), (0, 90, 178, 280)), ((6, -54), (0, 176, 270)), ((22, -34), (90, 178, 282))),
    ),
)
