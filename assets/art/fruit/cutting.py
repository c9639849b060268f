"""The fruits on the chopping board, and their bits in the blender."""

from art.fruit.whole import FRUITS
from art.kitchen.chopping import FACE_RADIUS, Choppable, piece_pictures
from art.vocabulary import *

# The x of each cut, and how wide its face is beside its height. The gaps that open are narrow, so a tall
# fruit is seen more from the side in order that its core shows in them.
CUTS = {
    "apple": ((62, 22), 0.32),
    "blueberry": ((30,), 0.42),
    "lemon": ((52, -4), 0.36),
    "orange": ((60, 18), 0.32),
    "raspberry": ((14,), 0.46),
    "strawberry": ((46, 4), 0.38),
    "peach": ((60, 16), 0.32),
    "pineapple": ((110, 56, 2), 0.32),
    "papaya": ((84, 16), 0.32),
    "banana": ((72, 14, -44), 0.6),
    "pear": ((52, 20), 0.3),
}
LAID_DOWN = {"raspberry", "strawberry"}  # Upright, their leaves would be in the knife's way.
CRUSHED_CANVAS = 280, 150


def choppable(name):
    fruit, (cuts, openness) = FRUITS[name], CUTS[name]
    drawing, body = fruit.whole(), fruit.outline
    if name in LAID_DOWN:  # Swapping x and y keeps the light at the upper left.
        drawing, body = place(drawing, turn=-90, flip=True), polygon([(y, x) for x, y in trace(body)[0]])
    return Choppable(name, drawing, body, miniature(fruit.face, FACE_RADIUS / 100), cuts, openness)


def chunk(fruit):
    """A wedge of flesh with its peel, within 22 points of the origin."""
    wedge = "M0 -8L-66 -75A100 100 0 0 1 66 -75Z"
    return miniature(clipped(wedge, fruit.face) + edge(wedge, dark(fruit.colour), 2.5), 0.3, y=17)


def crushed(fruit, seed):
    """Runs past like a conveyor belt, so nothing may cross the left or the right edge."""
    area = box(0, 0, CRUSHED_CANVAS[0] - 60, CRUSHED_CANVAS[1] - 56)
    whirl = gloss("M-34 -4Q0 10 34 -4", 4.5, 0.9) + gloss("M-16 9Q2 14 18 8", 3, 0.7)
    return [
        speckles(area, fruit.colour, 56, 6, 0.9, seed),
        strewn(area, chunk(fruit), 14, 38, seed, sizes=(0.85, 1.3)),
        [place(whirl, x, y + seed % 3 * 6) for x, y in ((-90, -46), (-10, 30), (84, -18))],
    ]


def files():
    for seed, (name, fruit) in enumerate(FRUITS.items()):
        yield from piece_pictures("res/juice/1cut", choppable(name))
        yield picture(f"res/juice/2Blend/crashed_{name}.png", *CRUSHED_CANVAS, crushed(fruit, seed))
        yield picture(f"particle/lz/{name}0.png", 48, 48, chunk(fruit))
