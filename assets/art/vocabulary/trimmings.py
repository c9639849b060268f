"""Textures and small ornaments that many pictures share."""

import random

from .arrange import faded, join, place
from .colour import SHADOW, WHITE, dark, shade
from .outlines import box, curve, ellipse, polar
from .paint import fill, line, shape
from .tracing import bounds, scatter


def around(drawing, count, radius=0, start=0):
    """Copies in a ring, each with its top pointing outwards."""
    angles = (start + 360 * i / count for i in range(count))
    return join(place(drawing, *polar(radius, angle), angle) for angle in angles)


def strewn(outline, drawing, count, spacing=0, seed=0, turn=180, sizes=(0.75, 1.15)):
    """Copies of a small drawing inside the outline, each turned and sized by chance."""
    chance = random.Random(seed)
    spots = scatter(outline, count, spacing, seed)
    return join(place(drawing, x, y, chance.uniform(-turn, turn), chance.uniform(*sizes)) for x, y in spots)


def speckles(outline, colour, count, size=3, opacity=1, seed=0):
    """Crumbs, seeds, herbs, pores."""
    speck = fill(ellipse(0, 0, size, size * 0.62), colour, opacity)
    return strewn(outline, speck, count, size * 2.6, seed, sizes=(0.55, 1.2))


def bubbles(outline, count, size=6, opacity=0.7, seed=0):
    ring = ellipse(0, 0, size)
    bubble = fill(ring, WHITE, 0.25) + line(ring, WHITE, size / 3.5)
    bubble += fill(ellipse(-size / 3, -size / 3, size / 4), WHITE)
    return faded(strewn(outline, bubble, count, size * 3, seed, turn=0, sizes=(0.5, 1.2)), opacity)


def pattern(outline, drawing, spacing):
    """Staggered rows of a small drawing that cover the outline; clip them by passing them to `shape`."""
    left, top, right, bottom = bounds(outline)
    rows, columns = (range(int(length / spacing) + 2) for length in ((bottom - top) * 1.2, right - left))
    return join(
        place(drawing, left + (column - row % 2 / 2) * spacing, top + row * spacing / 1.2)
        for row in rows
        for column in columns
    )


def polka_dots(outline, colour=WHITE, radius=6, spacing=36, opacity=0.85):
    return pattern(outline, fill(ellipse(0, 0, radius), colour, opacity), spacing)


def stripes(outline, colour=WHITE, width=14, turn=0, opacity=1):
    left, top, right, bottom = bounds(outline)
    reach = right - left + bottom - top
    count = int(reach / width / 4) + 1
    bars = fill([box(2 * width * i, 0, width, reach) for i in range(-count, count + 1)], colour, opacity)
    return place(bars, (left + right) / 2, (top + bottom) / 2, turn)


def grain(outline, colour, count=8, opacity=0.45, seed=0):
    """The wavy lines of wood of that colour, running across."""
    chance = random.Random(seed)
    left, _, right, _ = bounds(outline)
    step = min(70, (right - left) / 9)

    def streak(x, y):
        points = [(x + i * step, y + chance.uniform(-3, 3)) for i in range(-2, 3)]
        return line(curve(points, closed=False), shade(colour, 0.14), 2.2, opacity)

    return join(streak(x, y) for x, y in scatter(outline, count, step * 0.7, seed))


def sparkle(x, y, radius=14, colour=WHITE):
    points = "M0 -10Q1.6 -1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6 -10 0Q-1.6 -1.6 0 -10Z"
    return place(fill(points, colour), x, y, 0, radius / 10)


def round_button(colour, symbol, radius=45):
    """A white-rimmed button. `symbol(colour)` draws its sign in one colour for a radius of 45.

    Its shadow hangs 5 below the rim at that radius.
    """
    face = ellipse(0, 0, 39)
    sheen = fill("M-29 -14C-24 -38 24 -38 29 -14C14 -23 -14 -23 -29 -14Z", WHITE, 0.35)
    button = (
        fill(ellipse(1, 4, 45), SHADOW, 0.25)
        + fill(ellipse(0, 0, 45), WHITE)
        + shape(face, colour, sheen, rim=3, depth=0.7)
        + faded(place(symbol(dark(colour)), 1, 2.5), 0.45)
        + symbol(WHITE)
    )
    return place(button, scale=radius / 45)
