"""The step map's board: a C of gingham with a plate for each stage, its arrows and its turning light."""

from art.rooms.furnishings import gingham
from art.ui.hints import bent_arrow
from art.vocabulary import *

FOLDER = "res/choose"

# Each plate's colour, and how far it lies from its picture's middle so as to sit under the stage picture.
PLATES = {1: (PINK, -2, 0), 2: (BLUE, -33, -2), 3: (ORANGE, -19, -8), 4: (PURPLE, -8, -10)}
ARROW_TURNS = {1: -32, 2: -90, 3: -150}


def board():
    cloth = (
        "M10 -258C60 -258 84 -226 84 -180C84 -110 10 -96 -34 -66C-76 -38 -76 36 -34 66C10 96 84 104 84 176"
        "C84 236 60 272 0 272C-190 276 -342 180 -342 0C-342 -176 -190 -262 10 -258Z"
    )
    lace = line(cloth, WHITE, 13, dashes="0.1 11")
    checks = gingham(cloth, MINT, 26, 45, 0.3)
    return [
        lace,
        fill(cloth, "#fffdf2"),
        clipped(cloth, [checks, line(cloth, shade(MINT, 0.06), 16)]),
        line(cloth, WHITE, 4),
    ]


def plate(colour):
    return [
        fill(ellipse(2, 5, 85), SHADOW, 0.2),
        shape(ellipse(0, 0, 84), colour, line(ellipse(0, 0, 78), WHITE, 4, 0.9, dashes="0.1 13"), rim=3, depth=0.4),
        shape(ellipse(0, 0, 72), pale(colour, 0.82), rim=2, rim_colour=shade(colour), depth=0),
    ]


def arrow(turn):
    bent = shape(bent_arrow(110, 20, -8, width=17), ORANGE, rim=1.5, depth=0.3)
    return rimmed(place(place(bent, y=106), turn=turn), 4)


def spotlight():
    """A sun whose middle is nearly clear, so that the plate under it keeps its colour."""
    ray = shape(ribbon([(0, -102), (0, -110), (0, -119)], [9, 13, 15]), YELLOW, rim=2, rim_colour=ORANGE, depth=0.2)
    halo = blurred(line(ellipse(0, 0, 104), "#fff6a0", 30, 0.85), 7)
    rays = [place([ray, place(sparkle(0, -110, 10), turn=15)], turn=turn) for turn in range(0, 360, 30)]
    return [glow(0, 0, 90, 90, "#fff27a", 0.7), halo, rays]


def files():
    yield picture(f"{FOLDER}/ui_bg.png", 700, 560, board())
    yield picture(f"{FOLDER}/light.png", 300, 300, spotlight())
    for number, (colour, x, y) in PLATES.items():
        yield picture(f"{FOLDER}/{number}_iconbg.png", 250, 210, place(plate(colour), x, y))
    for number, turn in ARROW_TURNS.items():
        yield picture(f"{FOLDER}/arrows{number}.png", 110, 110, arrow(turn))
