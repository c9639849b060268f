"""The twenty fries boxes to choose from, and the plain one that the fries start in."""

from art.fries.character_boxes import CHARACTERS
from art.fries.portion import BOX_OFFSET, CARTON, carton, classic_box, served
from art.motifs import animals, nature, toys
from art.vocabulary import *


def plain_box():
    paper = "#f6e3c0"
    seam = line("M-100 132Q0 72 100 132", shade(paper, 0.2), 2.5, 0.7)
    return carton(paper, speckles(CARTON, CRUST, 50, 2, 0.3), seam)


def cloud(x, y, size=30):
    return fill(scalloped(x, y, size, size * 0.52, 7, 0.24), WHITE, 0.95)


def waves(y, colour):
    return shape(f"M-160 {y}" + "q20 18 40 0" * 8 + "V170H-160Z", colour, rim=2.5, rim_colour=WHITE, depth=0)


def hill(y, colour=GREEN):
    return shape(f"M-150 {y}Q-70 {y - 34} 10 {y - 6}T150 {y - 20}V170H-150Z", colour, rim=2.5, depth=0)


def space_box():
    stars = strewn(CARTON, sparkle(0, 0, 8, YELLOW), 26, 36, turn=0)
    return carton("#5458b8", stars, miniature(toys.rocket(), 1.8, 0, 14, 12), miniature(nature.moon(), 0.6, -72, -62))


def rainbow_box():
    return carton(
        pale(BLUE, 0.25),
        cloud(-78, -76),
        hill(106),
        miniature(nature.sun(), 0.7, 72, -58),
        miniature(nature.rainbow(), 1.9, 0, 20),
    )


def sailing_box():
    boat = miniature(toys.sailboat(), 1.7, 0, 2, -5)
    return carton(
        pale(YELLOW, 0.5),
        cloud(-80, -62),
        cloud(84, -40, 24),
        waves(50, BLUE),
        boat,
        waves(82, shade(BLUE)),
        waves(110, BLUE),
    )


def aquarium_box():
    weed = [
        shape(ribbon([(x, 140), (x - 8, 104), (x + 6, 72), (x - 4, 40)], [16, 16, 13, 6]), GREEN, rim=2.5)
        for x in (-84, -62, 82)
    ]
    return carton("#45cfd0", bubbles(CARTON, 20, 9), weed, hill(122, WOOD), miniature(animals.fish(), 1.7, 0, -14))


def racing_box():
    chequers = fill(
        [box(column * 20, 92 + row * 20, 20, 20) for row in range(3) for column in range(-6, 7) if (row + column) % 2],
        "#575070",
    )
    rays = fill(
        [polygon([(0, 20), polar(260, turn), polar(260, turn + 15)]) for turn in range(0, 360, 30)], WHITE, 0.35
    )
    return carton(YELLOW, rays, fill(box(0, 122, 280, 80), WHITE), chequers, miniature(toys.car(), 1.9, 0, 8))


def meadow_box():
    flowers = [miniature(nature.flower(), 0.52, x, y) for x, y in ((-66, 92), (0, 102), (66, 92))]
    return carton(
        pale(MINT, 0.3), polka_dots(CARTON, radius=5), hill(92), flowers, miniature(animals.butterfly(), 1.6, 0, -16, 8)
    )


def royal_box():
    quilting = [stripes(CARTON, WHITE, 20, turn, 0.16) for turn in (-35, 35)]
    medal = shape(scalloped(0, 6, 94, 94, 16, 0.09), CREAM, line(ellipse(0, 6, 78), YELLOW, 4))
    return carton(PURPLE, quilting, medal, miniature(toys.crown(), 1.25, 0, 0))


def sweetheart_box():
    return carton(
        "#ffe3ec",
        pattern(CARTON, fill(heart(0, 0, 11), PINK), 42),
        rimmed(miniature(nature.happy_heart(), 1.7, 0, 12), 7),
    )


def ladybird_box():
    veins = line(
        "M0 -110V140" + "".join(f"M-130 {y - 70}L0 {y}L130 {y - 70}" for y in range(-40, 200, 56)), pale(GREEN, 0.6), 5
    )
    return carton("#9bd65a", veins, miniature(animals.ladybird(), 1.7, 0, 10, 18))


SCENES = (
    classic_box,
    space_box,
    rainbow_box,
    sailing_box,
    aquarium_box,
    racing_box,
    meadow_box,
    royal_box,
    sweetheart_box,
    ladybird_box,
)
DESIGNS = [design for pair in zip(SCENES, CHARACTERS) for design in pair]


def files():
    for number, design in enumerate([plain_box, *DESIGNS]):
        standing = shadow(4, 128, 118, 11), design()
        yield picture(f"res/dec/box/{number}.png", 370, 350, served(standing, BOX_OFFSET))
        if number:
            yield picture(f"res/dec/icon/box/{number}.png", 104, 104, miniature(design(), 0.305))
