"""The glass of water and the stream that it pours."""

from art.kitchen.streams import Stream, drop
from art.vocabulary import *

FOLDER = "res/Sandwich/2/butter"
TINT = "#cdeefb"
RIM_COLOUR = shade(TINT, 0.42)

# The glass is slim and stands low on its canvas, because over the pan it is held near the top of the screen.
MOUTH = ellipse(0, -42, 55, 16)
WALL = "M-55 -42C-54 0 -50 44 -46 76C-42 100 42 100 46 76C50 44 54 0 55 -42Z"
INSIDE = "M-51 -42C-50 0 -46 40 -42 68C-38 88 38 88 42 68C46 40 50 0 51 -42Z"

STREAM = Stream(WATER, lip=(-44, -44), landing=(-132, 224), middle=(-115, 132), width=27, opacity=0.92)


def back():
    return fill(WALL, pale(TINT, 0.4), 0.9) + fill(MOUTH, TINT) + edge(MOUTH, RIM_COLOUR)


def water():
    body, surface = box(0, 42, 140, 108), ellipse(0, -12, 50, 12)
    return join(
        gradient(body, WATER, shade(WATER, 0.1)),
        bubbles(box(0, 42, 72, 62), 7, 5, seed=3),
        fill(surface, pale(WATER, 0.5)),
        line(surface, WHITE, 2.5, 0.9),
    )


def front():
    shine = gloss("M-40 -10Q-39 18 -36 40", 8, 0.7) + gloss("M-34 56V60", 7, 0.7)
    badge = fill(ellipse(6, 38, 25), WHITE, 0.9) + place(drop(BLUE, 13), 6, 41)
    lip = "M-55 -42A55 16 0 0 0 55 -42"
    wall = glass(WALL, TINT, shine, badge, opacity=0.15, rim=0) + edge(WALL, RIM_COLOUR)
    return without(MOUTH, wall) + line(lip, RIM_COLOUR, 7) + line(lip, WHITE, 2.6)


def files():
    for name, drawing in {"0": back(), "1": front(), "shadow": fill(INSIDE, WHITE), "water": water()}.items():
        yield picture(f"{FOLDER}/cup2_{name}.png", 150, 200, drawing)
    yield from STREAM.pictures(f"{FOLDER}/water%d.png")
