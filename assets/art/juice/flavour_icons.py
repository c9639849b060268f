"""The list of flavours: a glass of each juice behind the fruit that goes into it."""

from art.fruit.whole import FRUITS
from art.juice.flavours import FLAVOURS
from art.vocabulary import *

SIZE = 112, 96
# Long fruits are stood up and shrunk so that they take about the room of an apple.
POSES = {"pineapple": (84, 0.82), "papaya": (60, 0.76), "banana": (-40, 0.76), "lemon": (-14, 0.92)}


def tumbler(flavour):
    outline = "M-21 -26H21L17 32Q0 40 -17 32Z"
    drink = gradient(box(0, 12, 50, 58), flavour.top, flavour.bottom, flavour.bottom)
    straw = shape(ribbon([(3, -14), (7, -35), (12, -40), (21, -41)], 5.5), WHITE, rim=1.6, rim_colour=dark(RED))
    surface = fill(ellipse(0, -17, 20, 4), pale(flavour.top))
    glassware = fill(outline, CHINA) + clipped(outline, drink + surface) + edge(outline, dark(BLUE), 2)
    return glassware + straw + line("M-21 -26Q0 -20 21 -26", dark(BLUE), 1.6) + gloss("M13 -8L11 22", 3)


def small_fruit(name, x, y, scale):
    turn, size = POSES.get(name, (-8, 1))
    return miniature(FRUITS[name].whole(), scale * size, x, y, turn)


def icon(flavour):
    if len(flavour.fruits) == 1:
        return place(tumbler(flavour), 26, 1) + small_fruit(flavour.fruits[0], -13, 12, 0.29)
    first, second = flavour.fruits
    return place(tumbler(flavour), 12, 0) + small_fruit(first, -22, 11, 0.25) + small_fruit(second, 23, 20, 0.21)


def files():
    for number, flavour in enumerate(FLAVOURS):
        yield picture(f"res/juice/1cut/icon_fruit/icon_{number}.png", *SIZE, icon(flavour))
