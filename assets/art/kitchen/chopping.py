"""Cuts the drawing of a food into piece pictures, and works out where the knife must stand for each cut.

A cut is seen from its right: each piece ends in an oval cut face, which the next piece hides until
it slides away. Piece 1 is the rightmost and is drawn on top.
"""

from dataclasses import dataclass

from art.kitchen.chopping_tools import KNIFE_EDGE_DROP
from art.vocabulary import *
from pipeline.recipes import text

CANVAS = 400, 260
FACE_RADIUS = 50

_MOST_CUTS = 4
_KNIFE_SCALE = 0.7
_FAR = 400
_OVERLAP = 3  # Each piece reaches this far under its neighbour, so that the whole food shows no seam.


@dataclass(frozen=True)
class Choppable:
    """`body` is the outline of what the knife passes through, without stalks and leaves.

    `face` is the inside of the food, drawn as a round slice of FACE_RADIUS around the origin; it is
    squeezed to fit each cut. `cuts` are the x of one to four cuts, and `openness` is the width of
    a cut face as a share of its height. `ground` is a shadow that stays behind with the last piece.
    """

    name: str
    drawing: str
    body: str
    face: str
    cuts: tuple
    openness: float = 0.42
    ground: str = ""

    def cuts_in_order(self):
        return sorted(self.cuts, reverse=True)

    def span(self, x):
        """The top and bottom of the body at x."""
        sides = (side for ring in trace(self.body) for side in zip(ring, ring[1:] + ring[:1]))
        heights = [y0 + (x - x0) * (y1 - y0) / (x1 - x0) for (x0, y0), (x1, y1) in sides if (x0 > x) != (x1 > x)]
        return min(heights), max(heights)


def pieces(food):
    """The drawings of the pieces, from right to left."""
    cuts = food.cuts_in_order()
    for right, left in zip([None, *cuts], [*cuts, None]):
        piece = food.drawing
        if right is not None:
            piece = without(_beside(food, right, 1, _OVERLAP), piece) + _cut_face(food, right)
        yield food.ground + piece if left is None else without(_beside(food, left, -1), piece)


def piece_pictures(folder, food):
    for number, piece in enumerate(pieces(food), 1):
        yield picture(f"{folder}/{food.name}{number}.png", *CANVAS, piece)


def cut_table(path, foods, stroke, knife_lift):
    """The table of a scene whose knife stands `knife_lift` above a cut point and comes down by `stroke`."""
    header = ["id", "name", "pieces", *(f"{axis}{n + 1}" for n in range(_MOST_CUTS) for axis in "xy")]
    rows = [header]
    for number, food in enumerate(foods, 1):
        points = [value for x in food.cuts_in_order() for value in _cut_point(food, x, stroke, knife_lift)]
        rows.append([number, food.name, len(food.cuts) + 1, *points, *[0] * (2 * _MOST_CUTS - len(points))])
    return text(path, "".join(",".join(map(str, row)) + "\r\n" for row in rows))


def _cut_point(food, x, stroke, knife_lift):
    """The edge starts clear of the food and, if the stroke is long enough, ends on the board."""
    top, bottom = food.span(x)
    edge_height = max(-top + 4, -bottom + stroke)
    return round(x), round(edge_height + KNIFE_EDGE_DROP * _KNIFE_SCALE - knife_lift)


def _oval(food, x):
    top, bottom = food.span(x)
    half_height = (bottom - top) / 2
    return (top + bottom) / 2, half_height * food.openness, half_height


def _beside(food, x, side, shift=0):
    """Everything to the left (-1) or the right (1) of the near edge of the cut at x."""
    y, rx, ry = _oval(food, x)
    arc = f"A{rx:.2f} {ry:.2f} 0 0 0 {x + shift:.2f} {y + ry:.2f}"
    return f"M{x + shift:.2f} {-_FAR}V{y - ry:.2f}{arc}V{_FAR}H{side * _FAR}V{-_FAR}Z"


def _cut_face(food, x):
    y, rx, ry = _oval(food, x)
    face = place(food.face, x + _OVERLAP, y, scale=(rx / FACE_RADIUS, ry / FACE_RADIUS))
    hidden_side = _beside(food, x, 1, _OVERLAP / 2)
    return clipped(hidden_side, clipped(_inset(food.body), face))


def _inset(outline):
    """The outline drawn in by the half of its rim that lies inside it."""
    left, top, right, bottom = bounds(outline)
    x, y = (left + right) / 2, (top + bottom) / 2
    across, down = 1 - RIM / (right - left), 1 - RIM / (bottom - top)
    return [polygon([(x + (px - x) * across, y + (py - y) * down) for px, py in ring]) for ring in trace(outline)]
