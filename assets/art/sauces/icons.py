"""The four icons of the sauce choice: a bowl of each sauce in front of what it is made of."""

from art.kitchen.vessels import Vessel
from art.sauces.bowl import SAUCE_COLOURS, herbs, pool, swirl
from art.sauces.ingredients import SHELL, basil_sprig, butter_block, egg, garlic_clove, tomato
from art.vocabulary import *

BOWLS_AND_INGREDIENTS = {
    "butter": (PURPLE, place(butter_block(78, 34, 22), 48, -24, -5)),
    "ketchup": (MINT, [place(tomato(), 32, -22, 16, 0.8), place(tomato(), -18, -26, -10, 0.94)]),
    "mayo": (BLUE, [miniature(egg("#fff6e8"), 0.56, 25, -23, 18), miniature(egg(SHELL), 0.6, -20, -25, -14)]),
    "pesto": (ORANGE, [place(basil_sprig(), -6, -30, -6, 0.95), place(garlic_clove(), 41, -19, 24, 0.7)]),
}


def sauce_icon(name):
    bowl_colour, ingredients = BOWLS_AND_INGREDIENTS[name]
    colour = SAUCE_COLOURS[name]
    bowl = Vessel(y=10, rx=60, ry=27, bottom=61, colour=bowl_colour, lip=5, belly=0.66)
    texture = herbs(bowl.opening, 12) if name == "pesto" else ""
    level = pool((0, 12, 55, 24), colour, swirl(0, 12, 38, 14, colour, turns=1.6, width=4.5), texture)
    dots = bowl.frieze(fill(ellipse(0, 0, 4), WHITE, 0.9), 13, range(-30, 61, 22))
    return join(ingredients, bowl.back(), bowl.holding(level), bowl.front(dots))


def files():
    for index, name in enumerate(BOWLS_AND_INGREDIENTS):
        yield picture(f"res/Sandwich/2/icon/{index}.png", 131, 131, sauce_icon(name))
