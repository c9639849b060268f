"""The ten juices, and the liquids that fill the blender and the bottles."""

from dataclasses import dataclass

from art.vocabulary import *

WIDTH = 280
JUICE_HEIGHT = 230
BASE_HEIGHT = 320
STRETCH = 1.5


@dataclass(frozen=True)
class Flavour:
    name: str
    fruits: tuple
    top: str
    bottom: str


FLAVOURS = [
    Flavour("apple", ("apple",), "#e2ee7c", "#b4d640"),
    Flavour("blueberry", ("blueberry",), "#a58af0", "#6d55d0"),
    Flavour("lemon", ("lemon",), "#fff68a", "#ffe033"),
    Flavour("orange", ("orange",), "#ffbb3d", "#ff8c1a"),
    Flavour("raspberry", ("raspberry",), "#f7639f", "#d92a74"),
    Flavour("strawberry", ("strawberry",), "#ffa6bd", "#ff7396"),
    Flavour("peach_lemon", ("peach", "lemon"), "#ffd9a0", "#ff9f7d"),
    Flavour("raspberry_apple", ("apple", "raspberry"), "#ff7f6e", "#e8343f"),
    Flavour("pineapple_papaya", ("pineapple", "papaya"), "#ffd93d", "#ff6f3c"),
    Flavour("banana_pear", ("banana", "pear"), "#fff6cf", "#ffe296"),
]


def wave(top, bottom, swell=3):
    """Everything between a rippling surface and `bottom`."""
    ripples = "".join(f"q17.5 {swell * way * 2} 35 0" for way in (-1, 1) * 4)
    return f"M{-WIDTH / 2} {top}{ripples}V{bottom}H{-WIDTH / 2}Z"


def juice(flavour):
    """Drawn squat, because it is mostly seen stretched upwards in a bottle."""
    top, bottom = 4 - JUICE_HEIGHT / 2, JUICE_HEIGHT / 2
    body = wave(top + 7, bottom, 2)
    depths = box(0, 0, WIDTH - 30, JUICE_HEIGHT * STRETCH - 50)
    froth = pale(flavour.top, 0.55)
    pulp = speckles(depths, froth, 60, 2.6, 0.6, 1) + speckles(depths, flavour.bottom, 40, 2.4, 0.7, 2)
    return (
        fill(wave(top, 0, 2), pale(flavour.top, 0.6))
        + gradient(body, flavour.top, flavour.bottom, flavour.bottom)
        + place(pulp + bubbles(depths, 26, 6, 0.6, 3), scale=(1, 1 / STRETCH))
    )


def drop(flavour):
    return fill(ellipse(0, 0, 13), mix(flavour.top, flavour.bottom, 0.4))


def water():
    """Nearly clear in the middle, because blue over the fruit would turn it grey."""
    top, bottom = 6 - BASE_HEIGHT / 2, BASE_HEIGHT / 2
    body, below_froth = wave(top, bottom), wave(top + 9, bottom)
    tint = gradient(body, *((BLUE, opacity) for opacity in (0.8, 0.14, 0.08, 0.14, 0.8)), across=True)
    froth = without(below_froth, fill(body, pale(BLUE, 0.7), 0.85) + line(body, BLUE, 2))
    return tint + froth + bubbles(box(0, -70, 200, 110), 16, 7, 0.95)


def milk():
    top, bottom = 6 - BASE_HEIGHT / 2, BASE_HEIGHT / 2
    body = gradient(wave(top + 10, bottom), ("#fff8e6", 0.92), ("#ffeecb", 0.6))
    froth = strewn(box(0, top + 22, 240, 14), line(ellipse(0, 0, 4), "#e3d5bf", 1.6), 12, 16)
    surface = without(wave(top + 10, bottom), fill(wave(top, 0), WHITE) + line(wave(top, 0), "#a9bccf", 2.5))
    return body + surface + froth


def files():
    for flavour in FLAVOURS:
        yield picture(f"res/juice/2Blend/blender_{flavour.name}.png", WIDTH, JUICE_HEIGHT, juice(flavour))
        yield picture(f"particle/lz/drop_{flavour.name}.png", 32, 32, drop(flavour))
    for liquid in (water, milk):
        yield picture(f"res/juice/2Blend/blender_{liquid.__name__}.png", WIDTH, BASE_HEIGHT, liquid())
