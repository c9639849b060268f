"""Bottles that pour. Each stands upright on its canvas with its mouth open."""

from dataclasses import dataclass

from art.kitchen.streams import POURING_TURN
from art.vocabulary import *

SIZE = (140, 300)


def label(emblem, colour, y, radius=42):
    badge = shape(scalloped(0, y, radius + 4, radius + 4, 14, 0.09), colour, rim=2.2, depth=0.3)
    return badge + fill(ellipse(0, y, radius - 6), pale(CREAM, 0.4)) + place(emblem, 0, y + 1, 0, radius / 44)


@dataclass(frozen=True)
class GlassBottle:
    """`outline` ends in a neck at `MOUTH`; the liquid stands up to `level`."""

    outline: str
    level: float
    shine: str

    MOUTH = -132
    LIP = (-6, MOUTH - 4)

    def back(self, tint):
        return fill(self.outline, pale(tint, 0.55), 0.92)

    def mask(self):
        return place(fill(self.outline, WHITE), 0, 1, 0, (0.92, 0.955))

    def liquid(self, colour):
        body, surface = box(0, (self.level + 146) / 2, 136, 146 - self.level), ellipse(0, self.level, 60, 7)
        fizz = bubbles(box(0, 40, 90, 170), 12, 4.5, seed=2)
        return gradient(body, light(colour), colour, shade(colour)) + fizz + fill(surface, pale(colour, 0.5))

    def running_out(self, colour):
        """The liquid that lies level in the tipped bottle, from its collar to where its own picture takes over."""
        wall = place(fill(self.outline, WHITE), 0, 0, 0, (0.9, 1))
        stretch = gradient(box(0, -33, 140, 106), WHITE, WHITE, WHITE, WHITE, (WHITE, 0))
        surface = "M-140 -24Q-100 -28 -60 -22T20 -20T100 -16"
        liquid = fill(surface + "V100H-140Z", colour) + line(surface, pale(colour, 0.5), 4)
        liquid += place(gloss(self.shine, 8, 0.7), turn=POURING_TURN)
        return masked(place(masked(wall, stretch), turn=POURING_TURN), liquid)

    def front(self, tint, collar, emblem):
        rim = shade(tint, 0.45)
        band = shape("M-21 -112Q0 -104 21 -112V-92Q0 -83 -21 -92Z", collar, rim=2.6)
        lip = shape(box(0, self.MOUTH + 4, 50, 20, 9), pale(tint, 0.4), rim_colour=rim, rim=3)
        hole = fill(ellipse(0, self.MOUTH, 16, 3.6), shade(tint, 0.3))
        body = glass(self.outline, tint, gloss(self.shine, 8, 0.7), opacity=0.12, rim=0) + edge(self.outline, rim)
        return join(body, band, lip, hole, label(emblem, collar, 62, 38))


OIL_BOTTLE = GlassBottle(
    "M-19 -130V-84C-19 -56 -56 -54 -56 -14V122Q-56 142 0 142Q56 142 56 122V-14C56 -54 19 -56 19 -84V-130Z",
    level=-58,
    shine="M-26 -48Q-43 -36 -43 -12V18M-43 106V116",
)
FLASK = GlassBottle(
    "M-19 -130V-70C-19 -24 -65 8 -65 72C-65 124 -44 142 0 142C44 142 65 124 65 72C65 8 19 -24 19 -70V-130Z",
    level=-44,
    shine="M-14 -34Q-22 -12 -36 10M-45 28Q-52 44 -52 60",
)


def squeeze_bottle(outline, colour, cap, emblem, shine):
    """Its nozzle ends at `NOZZLE`."""
    ribs = [line(f"M{x} -96V-80", shade(cap, 0.18), 2.6) for x in range(-20, 21, 10)]
    rim = dark(colour if cap == CREAM else cap)
    return join(
        shape(outline, colour, gloss(shine, 9, 0.6)),
        shape("M-17 -100L-7 -141Q0 -147 7 -141L17 -100Z", cap, rim_colour=rim, rim=3),
        fill(ellipse(0, -140, 4, 2.4), shade(colour)),
        shape(box(0, -88, 64, 32, 9), cap, ribs, rim_colour=rim),
        label(emblem, cap, 50, 45),
    )


NOZZLE = (0, -141)
