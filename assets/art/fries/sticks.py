"""Potato sticks, raw, golden and burnt, one by one and in heaps."""

import random

from art.vocabulary import *

RAW = "#fff0ab"
GOLDEN = "#ffcb38"
BURNT = "#8a5028"

# For each stage: the rim, the browning at the tips, and the specks.
TONES = {
    RAW: ("#a87a26", "#efc65a", "#fffbe8"),
    GOLDEN: ("#b36a14", "#ee8a1c", "#fffaf0"),
    BURNT: ("#3f2116", "#3a2018", "#44261a"),
}


def stick(length, width, colour=GOLDEN, seed=0):
    """One slightly bent stick, upright around the origin, with its cut end showing at the top."""
    chance = random.Random(seed)
    rim, browning, speck = TONES[colour]
    half, side = length / 2, width / 2
    bend, slant = chance.uniform(-0.3, 0.3) * width, chance.uniform(-0.16, 0.16) * width
    outline = (
        f"M{-side} {-half + 4 + slant}q0 -4 4 -4L{side - 4} {-half - slant}q4 0 4 4"
        f"Q{side + bend} 0 {side} {half - 4}q0 4 -4 4H{4 - side}q-4 0 -4 -4"
        f"Q{bend - side} 0 {-side} {-half + 4 + slant}Z"
    )

    def along(x, start, end):
        return f"M{x} {start}Q{x + bend} 0 {x} {end}"

    cut_end = -half + width * 0.42
    end_face = [(-side, -length), (side, -length), (side, cut_end - 4), (side * 0.3, cut_end), (-side, cut_end - 2)]
    texture = [
        line(along(side * 0.8, -half, half), browning, width * 0.56, 0.75),
        line(along(side * 0.24, cut_end, half), rim, width / 16, 0.3),
        [glow(0, tip, width * 1.2, length * 0.24, browning, 0.5) for tip in (-half, half)],
        fill(polygon(end_face), light(colour, 0.13), 0.75),
        gloss(
            along(-side * 0.42, cut_end + 6, half * chance.uniform(0.1, 0.6)),
            width * 0.16,
            0.25 if colour == BURNT else 0.6,
        ),
        speckles(outline, speck, int(length / 26), width / 13, 0.9, seed),
    ]
    return shape(outline, colour, texture, rim=min(3, width / 7), rim_colour=rim, depth=0.2)


def heap(count, rx, ry, colour, length=96, width=19, seed=0):
    """Sticks lying across each other, within those radii at the bottom and closer together higher up."""
    chance = random.Random(seed)
    sticks = []
    for index in range(count):
        height = index / count
        x, y = polar(rx * (1 - height) ** 0.6, index * 137.5 + seed * 40, squash=ry / rx)
        turn = 90 + (-1) ** index * chance.uniform(4, 30)
        one = stick(round(length * chance.uniform(0.85, 1.1)), width, colour, seed + index)
        sticks.append(place(one, x, y - height * ry * 0.6, turn + chance.choice((0, 180))))
    return sticks
