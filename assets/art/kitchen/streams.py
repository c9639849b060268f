"""Streams that run from a tipped container into a vessel."""

import math
import random
from dataclasses import dataclass, replace

from art.vocabulary import *

POURING_TURN = -75
FRAMES = 3
_STEPS = 14
_MARGIN = 56


def tipped(x, y):
    """Where a point of a container lies once the container has turned to pour."""
    point = complex(x, y) * 1j ** (POURING_TURN / 90)
    return point.real, point.imag


def drop(colour, size):
    outline = "M0 -13C4 -6 8 -2 8 3A8 8 0 0 1 -8 3C-8 -2 -4 -6 0 -13Z"
    drawing = shape(outline, colour, gloss("M-3 1V4", 2.5, 0.8), rim=16 / size, rim_colour=shade(colour, 0.25))
    return place(drawing, scale=size / 8)


@dataclass(frozen=True)
class Stream:
    """All points count from the middle of the pouring container, y down.

    `lip` is on the upright container, `landing` is where the stream ends, and `middle` is where
    the scene puts the picture. `ending` is "splash", "coil", or None for a stream that `landings`
    take further. `inside` is drawn on the container: the liquid on its way to the lip.
    """

    colour: str
    lip: tuple
    landing: tuple
    middle: tuple
    width: float
    ending: str = "splash"
    opacity: float = 1
    inside: str = ""

    def pictures(self, pattern, first=1):
        ends = [tipped(*self.lip), self.landing] + [(0, 30)] * bool(self.inside)
        return self._frames(pattern, first, ends, lambda frame: self.inside + self.drawing(frame))

    def landings(self, pattern, depth, first=1):
        """Pictures to lay over the stream's own: it falls `depth` further, and splashes there."""
        x, y = self.landing
        deeper = replace(self, landing=(x, y + depth))

        def fall(frame):
            shares = [1 + step / _STEPS / 2 for step in range(_STEPS + 1)]
            points = [(x, y - 60)] + [(x, y + depth * 2 * (share - 1)) for share in shares]
            body = ribbon(points, [self._width(share, frame) for share in [1, *shares]])
            glint = line(f"M{x - 3} {y - 16 * (FRAMES - frame)}V{y + depth}", WHITE, self.width / 5, 0.75, "26 22")
            return deeper._splash(clipped(box(x, y + 199, 100, 400), self._liquid(body, glint)), frame)

        return self._frames(pattern, first, [deeper.landing], fall)

    def drawing(self, frame):
        shares = [step / _STEPS for step in range(_STEPS + 1)]
        body = ribbon([self._at(share) for share in shares], [self._width(share, frame) for share in shares])
        starts = [(frame / FRAMES + i) / 3 + 0.02 for i in range(3)]
        glints = [
            gloss(curve([self._at(start + 0.07 * i, -0.16) for i in range(3)], closed=False), self.width / 5, 0.75)
            for start in starts
        ]
        flow = self._liquid(body, glints)
        return {"splash": self._splash, "coil": self._coil}[self.ending](flow, frame) if self.ending else flow

    def _frames(self, pattern, first, ends, draw):
        width, height = (2 * round(max(abs(end[i] - self.middle[i]) for end in ends) + _MARGIN) for i in (0, 1))
        for frame in range(FRAMES):
            drawing = place(faded(draw(frame), self.opacity), -self.middle[0], -self.middle[1])
            yield picture(pattern % (first + frame), width, height, drawing)

    def _liquid(self, outline, glints):
        return shape(outline, self.colour, glints, rim=2.6, rim_colour=shade(self.colour, 0.25), depth=0.45)

    def _at(self, share, aside=0):
        (x0, y0), (x1, y1) = tipped(*self.lip), self.landing
        across, down = 1 - (1 - share) ** 1.9, share**1.7
        return x0 + (x1 - x0) * across + aside * self.width, y0 + (y1 - y0) * down + aside * self.width * (1 - share)

    def _width(self, share, frame):
        swell = 1 + 0.13 * share * math.sin(math.tau * (share * 2.5 - frame / FRAMES))
        return self.width * swell * (0.72 + 0.28 * math.sin(math.pi * min(1, share * 1.4) * 0.72))

    def _splash(self, flow, frame):
        (x, y), chance, rim = self.landing, random.Random(frame), shade(self.colour, 0.25)
        ripple = line(ellipse(x, y + 3, 34 + 7 * frame, 11 + 2.5 * frame), WHITE, 3, 0.9 - 0.25 * frame)
        reach = self.width * 0.5 + 17
        puddle = fill(ellipse(x, y + 5, reach + 6, 12), self.colour, 0.55)
        spikes = [(share * reach, -chance.uniform(9, 16)) for share in (-1, -0.36, 0.36, 1)]
        dips = [(-0.6 * reach, -1), (0, 1), (0.6 * reach, -1), (0.66 * reach, 8)]
        crown = curve([point for pair in zip(spikes, dips) for point in pair] + [(0, 13), (-0.66 * reach, 8)])
        foam = place(shape(crown, light(self.colour), rim=2.2, rim_colour=rim), x, y)
        spray = [
            place(drop(self.colour, chance.uniform(3.5, 5.5)), *polar(35 + 7 * ((frame + i) % 3), way, x, y), way + 180)
            for i, way in enumerate((-68, -38, 40, 70))
        ]
        return join(puddle, ripple, flow, foam, spray)

    def _coil(self, flow, frame):
        x, y = self.landing
        loops = [
            blob(x + 3 * math.sin(frame * 2.1 + i * 2), y + 10 - 9 * i, 40 - 10 * i, 16 - 3 * i, 8, 0.07, frame + i)
            for i in range(3)
        ]
        shine = gloss(f"M{x - 28} {y + 10}q5 6 14 8", 3)
        heap = [shape(loop, self.colour, rim=2.6, rim_colour=shade(self.colour, 0.25)) for loop in loops]
        return join(heap, shine, flow)
