"""The layers of every bottle: back, mask, front and cap, and the whole bottle with its icon."""

from art.juice.bottle_shapes import BOTTLES
from art.juice.flavours import FLAVOURS, JUICE_HEIGHT, STRETCH, juice
from art.vocabulary import *

FOLDER = "res/juice/decoration/3_cup"
CANVAS = 292, 460
HIGHEST_MOUTH = -206
NECK_FOOT = -60
WALL = 12


def outlines(bottle):
    return [bottle.body, box(0, (bottle.mouth + NECK_FOOT) / 2, bottle.neck, NECK_FOOT - bottle.mouth)]


def inner_band(bottle, colour, width):
    """A band along the inside of the glass that runs unbroken from the body into the neck."""
    body, neck = outlines(bottle)
    band = without(neck, line(body, colour, width)) + without(body, line(neck, colour, width))
    return clipped([body, neck], band)


def back(bottle):
    parts = outlines(bottle)
    veil = gradient(parts, pale(bottle.tint, 0.86), pale(bottle.tint, 0.58), opacity=0.95)
    return without(parts, bottle.behind) + veil


def front(bottle):
    parts = outlines(bottle)
    rim_colour = mix(dark(bottle.tint), bottle.tint, 0.25)
    tones = (WHITE, 0.24), (WHITE, 0.04), (WHITE, 0), (SHADOW, 0.02), (SHADOW, 0.2)
    surface = clipped(parts, gradient(box(0, 0, *CANVAS), *tones, across=True) + bottle.pattern)
    wall = faded(inner_band(bottle, pale(bottle.tint, 0.7), WALL), 0.85)
    rim = without(parts, [edge(part, rim_colour, RIM * 2) for part in parts])
    lip = shape(box(0, bottle.mouth + 2, bottle.neck + 10, 14, 7), pale(bottle.tint, 0.7), rim=3, rim_colour=rim_colour)
    return surface + wall + gloss(bottle.gleam, 11, 0.6) + rim + lip + bottle.front


def cap(bottle):
    return place(bottle.cap, y=bottle.mouth)


def filled(bottle=BOTTLES[0], flavour=FLAVOURS[5], level=-120):
    """A closed bottle, 260 by 460, with juice up to y `level`."""
    drink = clipped(outlines(bottle), place(juice(flavour), y=level + JUICE_HEIGHT * STRETCH / 2, scale=(1, STRETCH)))
    return back(bottle) + drink + front(bottle) + cap(bottle)


def served(bottle, drawing):
    """Grown outwards and down from the mouth, so that glass shows all round the widest sticker."""
    taller = 1.03 if bottle is BOTTLES[0] else 1.07  # the first is filled close to the screen's lower edge
    return place(place(drawing, y=-HIGHEST_MOUTH), y=HIGHEST_MOUTH, scale=(1.1, taller))


def icon(bottle):
    colours = gradient(outlines(bottle), pale(bottle.tint, 0.6), pale(bottle.tint, 0.1))
    return miniature(back(bottle) + colours + front(bottle) + cap(bottle), 0.23, y=6.5)


def files():
    for number, bottle in enumerate(BOTTLES, 1):
        layers = {
            f"bottle{number}_2": shadow(4, 164, 104, 15) + back(bottle),
            f"bottle{number}_shadow": fill(outlines(bottle), WHITE),
            f"bottle{number}_1": front(bottle),
            f"bottle_cap{number}": cap(bottle),
            f"bottle{number}": back(bottle) + front(bottle) + cap(bottle),
        }
        for name, drawing in layers.items():
            yield picture(f"{FOLDER}/bottle{number}/{name}.png", *CANVAS, served(bottle, drawing))
        yield picture(f"{FOLDER}/icon_bottle/icon_bottle{number}.png", 104, 104, icon(bottle))
