"""The room in which the girl eats her lunch."""

from art.fruit.whole import FRUITS
from art.rooms.furnishings import (
    PAINT,
    TABLE,
    WIDTH,
    background,
    band,
    bunting,
    gingham,
    herb_pot,
    planks,
    shelf,
    skirting,
    soft,
    teapot,
    window,
)
from art.vocabulary import *


def framed(x, y, colour, fruit):
    string = line("M-30 -54L0 -84L30 -54", shade(TABLE), 2.5) + fill(ellipse(0, -84, 5), CRUST)
    frame = soft(box(0, 0, 108, 120, 14), pale(colour, 0.3)) + fill(box(0, 0, 84, 96, 8), PAINT)
    return place([string, frame, faded(miniature(FRUITS[fruit].whole(), 0.32, y=4), 0.7)], x, y)


def room():
    wall, panels = band(-384, 30), band(30, 384)
    sprig = fill(heart(0, 0, 8), WHITE, 0.75)
    return [
        gradient(wall, "#ffdfe2", "#fff0e6"),
        stripes(wall, WHITE, 46, opacity=0.25),
        pattern(wall, sprig, 92),
        fill(panels, pale(MINT, 0.55)),
        [line(f"M{x} 30V384", pale(MINT, 0.2), 3) for x in range(-750, 751, 60)],
        skirting(30),
        window(130, -140, 320, 210, curtain=YELLOW),
        bunting(-790, -60, -350, 44),
        bunting(320, 790, -350, 36),
        framed(-530, -110, BLUE, "apple"),
        framed(-680, -70, PURPLE, "strawberry"),
        framed(440, -130, MINT, "pear"),
        shelf(640, -70, 190),
        herb_pot(596, -70, PURPLE),
        teapot(680, -70, BLUE),
    ]


def desk():
    """Its top lies well below the canvas's, so that the girl is seen from the waist up."""
    top = band(-108, 170)
    lace = [ellipse(x, -84, 17, 12) for x in range(-780, 781, 30)]
    cloth = band(-84, 170)
    checks = place(gingham(cloth, BLUE, 46, 45, 0.2), scale=(1, 0.5))
    return [
        planks(-108, 170),
        line(top, shade(WOOD, 0.2), 3),
        fill(lace, WHITE),
        fill(cloth, "#f6fcff"),
        clipped(cloth, checks),
        line("M-790 -80H790", WHITE, 9),
    ]


def files():
    yield background("res/eat/eat_bg.png", room())
    yield picture("res/eat/desk.png", WIDTH, 330, desk())
