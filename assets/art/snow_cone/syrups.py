"""The syrup machines, which hang on the wall, and the streams that run from them."""

import math

from art.fruit.side_fruits import whole
from art.kitchen.streams import drop
from art.vocabulary import *

FOLDER = "res/snow_cone/10-14"
SYRUPS = {"strawberry": "#ff6f91", "lemon": YELLOW, "blueberry": "#8f78ee"}
TANK = symmetric([(0, -168), (88, -168), (88, -168), (112, -90), (110, 0), (88, 62), (88, 62), (0, 62)])
TINT = "#cdeefb"


def tank(colour, frame):
    sway = 9 if frame % 2 else -9
    syrup = f"M-120 -116q30 {sway} 60 0t60 0t60 0t60 0V70H-120Z"
    inside = [
        fill(TANK, pale(TINT, 0.4), 0.9),
        place(fill(syrup, pale(colour, 0.55)), y=-9, flip=True),
        gradient(syrup, light(colour), colour, shade(colour)),
        place(bubbles(box(0, -20, 200, 150), 16, 7, seed=2), y=-5 * frame),
    ]
    return clipped(TANK, inside)


def housing(fruit, colour):
    lid = "M-98 -164C-96 -204 96 -204 98 -164Q0 -148 -98 -164Z"
    base = "M-104 50Q0 68 104 50C124 60 118 130 84 156Q0 172 -84 156C-118 130 -124 60 -104 50Z"
    return join(
        glass(TANK, TINT, gloss("M-84 -124Q-96 -70 -92 -20", 10), gloss("M-88 4L-86 14", 9), opacity=0.1),
        shape(ellipse(0, -34, 50), CREAM, rim_colour=dark(colour), depth=0.4) + whole(fruit, 0, -33, 0.36),
        shape(ellipse(0, -200, 20, 15), CREAM, rim_colour=dark(colour)),
        shape(lid, colour, gloss("M-72 -176Q-56 -186 -34 -187", 5)),
        shape(polygon([(-25, 150), (31, 150), (21, 196), (-15, 196)], 7), STEEL, gloss("M-9 174L-7 186", 4)),
        shape(base, CREAM, [fill(heart(x, 108, 12), colour) for x in (-76, 76)], rim_colour=dark(colour)),
    )


def stream(colour, frame):
    """Frames 0 and 1 reach down; 2 and 3 alternate at full length."""
    length, beat = (36, 88, 140, 140)[frame], frame % 2
    heights = [length * step / 8 for step in range(9)]
    widths = [22 - y / 24 + 2.4 * math.sin(y / 16 + math.pi * frame) for y in heights]
    glints = line(f"M-4 {-66 + 14 * beat}V80", WHITE, 3.5, 0.7, "18 22")
    column = ribbon([(0, y - 78) for y in heights], widths)
    flow = shape(column, colour, glints, rim=2.6, rim_colour=shade(colour, 0.25))
    spray = [place(drop(colour, 5), side * (22 + 10 * beat), 66 - 12 * beat, side * 220) for side in (-1, 1)]
    return join(clipped(box(0, 15, 90, 180), flow), spray if frame > 1 else "")


def drip_sign(colour):
    return fill("M0 -26C8 -12 18 -4 18 7A18 18 0 0 1 -18 7C-18 -4 -8 -12 0 -26Z", colour)


def stop_sign(colour):
    return fill(box(0, 0, 32, 32, 7), colour)


def files():
    for number, (fruit, colour) in enumerate(SYRUPS.items(), 1):
        for layer, drawing in enumerate((housing(fruit, colour), tank(colour, 1), tank(colour, 2))):
            yield picture(f"{FOLDER}/juice_{number}_{layer}.png", 250, 440, drawing)
        for state, (tint, sign) in enumerate(((GREEN, drip_sign), (RED, stop_sign))):
            yield picture(f"{FOLDER}/juice_{number}_button{state}.png", 88, 90, round_button(tint, sign, 39))
        for frame in range(4):
            yield picture(f"{FOLDER}/flow_{number}_{frame}.png", 90, 170, stream(colour, frame))
