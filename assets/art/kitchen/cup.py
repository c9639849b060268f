"""The glass of water and the stream that it pours."""

from art.kitchen.streams import Stream, drop
from art.vocabulary import *

FOLDER = "res/Sandwich/2/butter"
WATER = "#7fd0f7"
TINT = "#cdeefb"
RIM_COLOUR = shade(TINT, 0.42)

MOUTH = ellipse(0, -74, 66, 20)
WALL = "M-66 -74C-64 -20 -56 40 -51 76C-47 100 47 100 51 76C56 40 64 -20 66 -74Z"
INSIDE = "M-62 -74C-60 -20 -52 36 -47 66C-43 86 43 86 47 66C52 36 60 -20 62 -74Z"

STREAM = Stream(WATER, lip=(-54, -76), landing=(-132, 224), middle=(-115, 132), width=27, opacity=0.92)


def back():
    return fill(WALL, pale(TINT, 0.4), 0.9) + fill(MOUTH, TINT) + edge(MOUTH, RIM_COLOUR)


def water():
    body, surface = box(0, 28, 140, 136), ellipse(0, -40, 60, 16)
    return join(
        gradient(body, WATER, shade(WATER, 0.1)),
        bubbles(box(0, 26, 84, 84), 7, 5, seed=3),
        fill(surface, pale(WATER, 0.5)),
        line(surface, WHITE, 2.5, 0.9),
    )


def front():
    shine = gloss("M-48 -38Q-45 4 -40 36", 8, 0.7) + gloss("M-38 52V56", 7, 0.7)
    badge = fill(ellipse(6, 20, 25), WHITE, 0.9) + place(drop(BLUE, 13), 6, 23)
    lip = "M-66 -74A66 20 0 0 0 66 -74"
    wall = glass(WALL, TINT, shine, badge, opacity=0.15, rim=0) + edge(WALL, RIM_COLOUR)
    return without(MOUTH, wall) + line(lip, RIM_COLOUR, 7) + line(lip, WHITE, 2.6)


def files():
    for name, drawing in {"0": back(), "1": front(), "shadow": fill(INSIDE, WHITE), "water": water()}.items():
        yield picture(f"{FOLDER}/cup2_{name}.png", 150, 200, drawing)
    yield from STREAM.pictures(f"{FOLDER}/water%d.png")
