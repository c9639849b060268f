"""The sauce bowl, and the four sauces as they lie in it or in any other vessel."""

from art.kitchen.vessels import Vessel
from art.sauces.ingredients import basil_sprig, pine_nut
from art.vocabulary import *

SIZE = (380, 280)
BOWL = Vessel(y=-50, rx=180, ry=76, bottom=112, colour=BLUE, belly=0.6)
SURFACE = (0, -34, 156, 61)
SAUCE_COLOURS = {"butter": "#ffd95e", "ketchup": "#e5392b", "mayo": "#fff4d2", "pesto": "#74b843"}


def swirl(x, y, rx, ry, colour, start=0, turns=2.1, width=7):
    """The groove that a spoon leaves."""
    steps = int(turns * 10)
    points = [polar(rx * (0.12 + 0.88 * i / steps), start + 36 * i, x, y, ry / rx) for i in range(steps + 1)]
    groove = curve(points, closed=False)
    ridge = place(line(groove, light(colour, 0.11), width * 0.55), -1, -width * 0.65)
    return line(groove, shade(colour, 0.11), width, 0.8) + ridge


def pool(surface, colour, *texture):
    """A glossy level of liquid; `surface` is the middle and the radii of its ellipse."""
    x, y, rx, ry = surface
    outline = ellipse(*surface)
    arcs = ((-66, -52, -38, -26), (-17, -15, -13))
    shine = [gloss(curve([polar(rx * 0.84, a, x, y, ry / rx) for a in arc], False), rx / 28, 0.7) for arc in arcs]
    body = gradient(outline, shade(colour, 0.05), light(colour, 0.04), colour)
    return body + clipped(outline, [texture, shine]) + edge(outline, shade(colour, 0.2), 2.4)


def shallows(surface, colour, *texture):
    """A clear liquid: coloured along its shore, so that what lies in its middle keeps its own colours."""
    outline = ellipse(*surface)
    shore = fill(outline, WHITE, 0.1) + blurred(line(outline, WHITE, surface[3] * 0.6, 0.85), 9)
    return masked(shore, pool(surface, colour)) + clipped(outline, texture) + edge(outline, shade(colour, 0.14), 2.4)


def herbs(outline, count, seed=0):
    flecks = (("#3b7d2c", 4), ("#a5d860", 3.6), ("#f6ecb8", 2.8))
    return join(speckles(outline, colour, count, size, seed=seed + i) for i, (colour, size) in enumerate(flecks))


def peak(x, y, colour):
    outline = "M-36 8C-34 -6 -18 -8 -12 -16C-4 -22 6 -22 8 -34C22 -26 20 -14 22 -10C32 -6 38 0 36 8C24 22 -24 22 -36 8Z"
    fold = line("M-16 -8Q2 2 22 -9", shade(colour, 0.16), 2.4) + gloss("M-26 4Q-22 -1 -17 -1M-4 -14Q4 -16 8 -22", 3.5)
    return place(shape(outline, colour, fold, rim=2.2, rim_colour=shade(colour, 0.2)), x, y)


def sauce(name, surface=SURFACE, start=0):
    x, y, rx, ry = surface
    colour = SAUCE_COLOURS[name]
    texture = herbs(ellipse(*surface), 60) if name == "pesto" else ""
    level = pool(surface, colour, swirl(x, y, rx * 0.74, ry * 0.7, colour, start), texture)
    if name == "pesto":
        spots = ((-52, 8, 70), (48, 14, -60), (70, 0, 100))
        nuts = [place(pine_nut(), x + dx, y + dy, turn, 0.85) for dx, dy, turn in spots]
        return join(level, nuts, place(basil_sprig(), x, y - 8, 0, (0.8, 0.62)))
    return level + (peak(x, y - 2, colour) if name in ("ketchup", "mayo") else "")


def bowl_back():
    return shadow(0, 116, 128, 11) + BOWL.foot() + BOWL.back()


def bowl_front():
    dot = fill(ellipse(0, 0, 10), WHITE, 0.9)
    lower_row = BOWL.frieze(place(dot, scale=0.75), 63, (-36, -12, 12, 36))
    return BOWL.front(BOWL.frieze(dot, 32, range(-44, 67, 22)), lower_row)


def in_bowl(path, *contents):
    return picture(path, *SIZE, BOWL.holding(contents))


def files():
    yield picture("res/Sandwich/3/bowl2.png", *SIZE, bowl_back())
    yield picture("res/Sandwich/3/bowl1.png", *SIZE, bowl_front())
    yield picture("res/Sandwich/3/bowl_shadow.png", *SIZE, fill(BOWL.opening, WHITE))
    for name in SAUCE_COLOURS:
        yield in_bowl(f"res/Sandwich/3/bowl_{name}.png", sauce(name))
