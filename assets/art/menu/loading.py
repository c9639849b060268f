"""The loading picture: the girl leads a parade of smiling food across the meadow."""

from art.fruit.whole import FRUITS
from art.girl.figure import bones
from art.menu import dishes
from art.motifs import animals
from art.motifs.faces import face
from art.rooms.furnishings import background, sun
from art.rooms.outdoors import meadow, rainbow
from art.studio import plumo
from art.vocabulary import *
from rigs import girl
from rigs.skeleton import still

GROUND = 170
FRONT_ROW = 290


def marcher(drawing, x, half_height, turn, shoes, ground=GROUND):
    """A food on two striding legs."""
    shoe = shape("M-10 -6Q2 -12 16 -4Q26 8 12 9H-8Q-14 4 -10 -6Z", shoes, rim=2.6)
    legs = [
        line("M-14 -60Q-16 -24 -30 -14M14 -60Q30 -34 24 -6", BROWN, 6),
        place(shoe, -28, -12, 30),
        place(shoe, 26, -4),
    ]
    return place([shadow(0, 6, 54, 7, 0.2), legs, place(drawing, 0, -36 - half_height, turn)], x, ground)


def parade():
    """Nobody stands where the edge of a usual screen falls: 480, 568 and 747 from the middle."""

    def fruit(name, y, turn=0):
        return miniature(FRUITS[name].whole(), 0.5, turn=turn) + face(0, y, 1.25)

    def badge(y):
        return shape(ellipse(0, y, 44, 37), CREAM, rim=3, depth=0.3) + face(0, y - 3, 1.3)

    return [
        marcher(fruit("pear", 14), -656, 44, -6, PURPLE),
        marcher(miniature(dishes.fries(), 0.55) + badge(46), -372, 108, -6, YELLOW),
        marcher(miniature(dishes.sandwich(), 0.58) + face(0, -42, 1.3), -186, 58, -5, RED),
        marcher(miniature(dishes.juice(), 0.6) + badge(30), 208, 92, 7, BLUE),
        marcher(fruit("pineapple", 26, 90), 394, 68, -5, RED),
        marcher(fruit("orange", 4), 656, 42, 6, PINK),
        marcher(fruit("apple", 6), -286, 40, 6, BLUE, FRONT_ROW),
        marcher(fruit("strawberry", 4), 304, 44, -7, YELLOW, FRONT_ROW),
    ]


def mascot():
    wings = [place(plumo.wing(), flip=flip) for flip in (False, True)]
    return [plumo.plume(), wings, plumo.feet(), plumo.body(), plumo.eyes()["open"], plumo.beaks()["open"]]


def caption():
    dots = [shape(ellipse(96 + 30 * i, -9, 10), colour, rim=2.4) for i, colour in enumerate((RED, YELLOW, BLUE))]
    return rimmed([lettering("Loading", -36, 0, 56, "#f2609a", 1, "#f2609a"), dots], 9)


def files():
    yield background(
        "plumo/loading_1136x768.jpg",
        meadow(70, rainbow(20, 130, 430), sun(-392, -206, 42)),
        [sparkle(*each) for each in ((-190, -150, 18), (230, -170, 14), (-280, -70, 11), (310, -40, 16))],
        place(mascot(), 372, -160, 12, 0.3),
        place(animals.butterfly(), -250, -190, -20, 0.7),
        parade(),
        shadow(20, GROUND + 10, 70, 9, 0.2),
        place(still(bones(), girl.movement(girl.jump), 0.54), 16, GROUND + 54, scale=0.72),
        place(caption(), 14, 270),
    )
