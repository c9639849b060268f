"""What tells the six breads apart: their colours, what is baked into them and what is strewn on top."""

from dataclasses import dataclass

from art.vocabulary import *


@dataclass(frozen=True)
class Bread:
    name: str
    crust: str
    crumb: str
    bits: tuple  # (drawing, how many to a slice)
    topping: str

    def inside(self, outline, share=1, seed=0):
        """Pores and bits for a cut surface; `share` is its size against a whole slice."""
        pores = speckles(outline, shade(mix(self.crumb, self.crust, 0.3), 0.04), int(70 * share), 5, 0.6, seed)
        flecks = speckles(outline, light(self.crumb, 0.14), int(40 * share), 3.4, 0.8, seed + 1)
        spots = iter(scatter(outline, 60, 38, seed + 2))
        mixed = (bit for bit, count in self.bits for _ in range(round(count * share)))
        return pores + flecks + join(place(bit, x, y, x * 7 + y) for bit, (x, y) in zip(mixed, spots))

    def outside(self, outline, count, seed=0):
        return strewn(outline, self.topping, count, 17, seed)


def seed_of(colour, length, rim=1.4):
    outline = f"M{-length} 0C{-length} {-length * 0.75} {length * 0.4} {-length * 0.6} {length} 0"
    outline += f"C{length * 0.4} {length * 0.6} {-length} {length * 0.75} {-length} 0Z"
    return shape(outline, colour, rim=rim, rim_colour=shade(colour, 0.24), depth=0.15)


def banana_coin():
    pips = fill([ellipse(*polar(5.5, 60 * i), 1.4) for i in range(6)], BROWN, 0.7)
    return shape(ellipse(0, 0, 16, 14), "#fff0b0", glow(0, 0, 11, 10, "#f3cf6a"), pips, rim=2, rim_colour="#d9a53f")


OAT = seed_of("#fff1d2", 7.5) + line("M-4 0H4", WOOD, 1.2)
BRAN = fill(ellipse(0, 0, 5, 2.2), "#a5692f")
KERNEL = shape("M-7 -4Q0 -10 7 -4L4 7Q0 9 -4 7Z", "#ffe36e", gloss("M-3 -3H1", 2), rim=1.5, rim_colour="#dd8a12")
NUT = shape(scalloped(0, 0, 11, 8, 6, 0.3), "#e0a35c", line("M-7 0H7M-3 -4V4M3 -4V4", CRUST, 1.4), rim=1.4)
RAISIN = shape(blob(0, 0, 8, 6, 7, 0.15, 2), "#7d3a40", gloss("M-3 -2H1", 1.6, 0.5), rim=1.2)
MEAL = fill([ellipse(0, 0, 2.2), ellipse(7, 3, 1.5), ellipse(2, -7, 1.7)], "#ffdc73")
PUMPKIN_SEED = seed_of("#a5bf62", 9)
GROAT = shape(polygon([(-6, 4), (0, -6), (6, 4)], 3), "#e9d2ac", rim=0)
FLOUR = fill([ellipse(0, 0, 1.8), ellipse(6, 4, 1.2)], CREAM, 0.7)

ANADAMA = Bread("anadama_bread", "#b9532a", "#f6b866", ((RAISIN, 11), (MEAL, 12)), MEAL)
BANANA = Bread("banana_bread", "#ad6428", "#f7d58c", ((banana_coin(), 8), (NUT, 8)), NUT)
BUCKWHEAT = Bread("buckwheat_bread", "#7d4728", "#c4966a", ((PUMPKIN_SEED, 10), (GROAT, 14)), GROAT)
CORN = Bread("corn_bread", "#e8902a", "#fbc53a", ((KERNEL, 17),), MEAL)
WHITE_BREAD = Bread("white_bread", "#e89a3c", "#fae1ae", (), FLOUR)
WHOLE_WHEAT = Bread("whole_wheat_bread", "#c07a36", "#efcb98", ((OAT, 9), (BRAN, 20)), OAT)

BREADS = ANADAMA, BANANA, BUCKWHEAT, CORN, WHITE_BREAD, WHOLE_WHEAT
