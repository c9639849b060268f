"""The glass of water and the stream that it pours."""

from art.kitchen.streams import Stream, drop
from art.vocabulary import *

FOLDER = "res/Sandwich/2/butter"
WATER = "#7fd0f7"
TINT = "#cdeefb"
RIM_COLOUR = shade(TINT, 0.42)

# The glass stands low on its canvas, because over the pan it is held near the top of the screen.
MOUTH = ellipse(0, -42, 64, 18)
WALL = "M-64 -42C-63 0 -56 44 -51 76C-47 100 47 100 51 76C56 44 63 0 64 -42Z"
INSIDE = "M-60 -42C-59 0 -52 40 -47 68C-43 88 43 88 47 68C52 40 59 0 60 -42Z"

STREAM = Stream(WATER, lip=(-54, -44), landing=(-132, 224), middle=(-115, 132), width=27, opacity=0.92)


def back():
    return fill(WALL, pale(TINT, 0.4), 0.9) + fill(MOUTH, TINT) + edge(MOUTH, RIM_COLOUR)


def water():
    body, surface = box(0, 42, 140, 108), ellipse(0, -12, 58, 14)
    return join(
        gradient(body, WATER, shade(WATER, 0.1)),
        bubbles(box(0, 42, 84, 62), 7, 5, seed=3),
        fill(surface, pale(WATER, 0.5)),
        line(surface, WHITE, 2.5, 0.9),
    )


def front():
    shine = gloss("M-47 -10Q-45 18 -41 40", 8, 0.7) + gloss("M-38 56V60", 7, 0.7)
    badge = fill(ellipse(6, 38, 25), WHITE, 0.9) + place(drop(BLUE, 13), 6, 41)
    lip = "M-64 -42A64 18 0 0 0 64 -42"
    wall = glass(WALL, TINT, shine, badge, opacity=0.15, rim=0) + edge(WALL, RIM_COLOUR)
    return without(MOUTH, wall) + line(lip, RIM_COLOUR, 7) + line(lip, WHITE, 2.6)


def files():
    for name, drawing in {"0": back(), "1": front(), "shadow": fill(INSIDE, WHITE), "water": water()}.items():
        yield picture(f"{FOLDER}/cup2_{name}.png", 150, 200, drawing)
    yield from STREAM.pictures(f"{FOLDER}/water%d.png")
