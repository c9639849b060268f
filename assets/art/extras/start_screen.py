"""The framework's own start screen, and the two sprite sheets that can play on its right half."""

import math

from art.menu.loading import mascot
from art.motifs import nature
from art.rooms.furnishings import background
from art.rooms.outdoors import meadow, rainbow
from art.studio import plumo
from art.vocabulary import *
from rigs.plumo import LETTERS


def sheet(path, columns, count, width, height, frame):
    """`frame(progress)` for that many frames, row by row from the top left."""
    rows = math.ceil(count / columns)

    def cell(index):
        row, column = divmod(index, columns)
        return place(frame((index + 1) / count), (column - (columns - 1) / 2) * width, (row - (rows - 1) / 2) * height)

    return picture(path, columns * width, rows * height, map(cell, range(count)))


def pop(progress):
    """A size that grows from nothing, overshoots and settles at 1."""
    left = min(1, max(0, progress)) - 1
    return 1 + 2.7 * left**3 + 1.7 * left**2


def rising_sun(progress):
    twinkles = [sparkle(*polar(76, 72 * i + 30), 11 * pop(3 * progress - 1 - i / 4)) for i in range(5)]
    return [place(nature.sun(), turn=-120 * (1 - progress) ** 2, scale=1.4 * pop(1.5 * progress)), twinkles]


def studio_name(progress):
    sizes = (pop(3 * progress - index / 2) for index in range(len(LETTERS)))
    letters = [place(plumo.letter(name), x, 46, scale=size) for (name, x), size in zip(LETTERS.items(), sizes)]
    return rimmed(place(letters, -8, scale=0.42), 6, plumo.PLUM)


def files():
    yield background(
        "res/studio_loading.jpg",
        meadow(170, rainbow(-190, 170, 350)),
        shadow(-190, 226, 120, 14, 0.2),
        place(mascot(), -190, 66, scale=0.8),
    )
    yield sheet("default/right1.png", 8, 15, 180, 180, rising_sun)
    yield sheet("default/right2.png", 6, 18, 330, 140, studio_name)
    yield picture("default/transparent.png", 2, 2)
