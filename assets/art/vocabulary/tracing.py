"""Measures outlines: where they lie, and which points are inside."""

import functools
import math
import random
import re

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
_STEPS = [step / 8 for step in range(1, 9)]


def bounds(outline):
    """Left, top, right and bottom."""
    points = [point for ring in trace(outline) for point in ring]
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def contains(outline, x, y):
    def crossings(ring):
        sides = zip(ring, ring[1:] + ring[:1])
        return sum((y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0) for (x0, y0), (x1, y1) in sides)

    return any(crossings(ring) % 2 for ring in trace(outline))


def scatter(outline, count, spacing=0, seed=0):
    """Up to `count` points strewn inside the outline, at least `spacing` apart."""
    chance = random.Random(seed)
    left, top, right, bottom = bounds(outline)
    points = []
    for _ in range(count * 30):
        point = round(chance.uniform(left, right), 1), round(chance.uniform(top, bottom), 1)
        if all(math.dist(point, other) >= spacing for other in points) and contains(outline, *point):
            points.append(point)
            if len(points) == count:
                break
    return points


@functools.lru_cache(maxsize=4096)
def trace(outline):
    """The outline as straight steps: one list of points for each of its parts."""
    rings, here, control = [], 0j, 0j
    for letter, numbers in _commands(outline):
        kind, origin = letter.upper(), here if letter.islower() else 0j
        points = [origin + complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if kind == "M":
            rings.append([])
        elif kind == "Z":
            points = rings[-1][:1]
        elif kind == "H":
            points = [complex(origin.real + numbers[0], here.imag)]
        elif kind == "V":
            points = [complex(here.real, origin.imag + numbers[0])]
        elif kind == "A":
            points = _arc(here, origin + complex(*numbers[5:]), *numbers[:5])
        elif kind in "ST":
            points.insert(0, 2 * here - control)
        control = points[-2 if kind in "CSQT" else -1]
        rings[-1] += [_bezier([here, *points], t) for t in _STEPS] if kind in "CSQT" else points
        here = points[-1]
    return [[(point.real, point.imag) for point in ring] for ring in rings]


def _commands(outline):
    for letter, text in re.findall(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", outline, re.IGNORECASE):
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", text)]
        if letter in "Zz":
            yield letter, []
            continue
        size = _ARGUMENTS[letter.upper()]
        for start in range(0, len(numbers), size):
            yield {"M": "L", "m": "l"}.get(letter, letter) if start else letter, numbers[start : start + size]


def _bezier(points, t):
    while len(points) > 1:
        points = [a + (b - a) * t for a, b in zip(points, points[1:])]
    return points[0]


def _arc(start, end, rx, ry, turn, large, clockwise):
    if start == end or not rx or not ry:
        return [end]
    tilt = 1j ** (turn / 90)
    half = (start - end) / 2 / tilt
    half = complex(half.real / rx, half.imag / ry)
    radius = max(1, abs(half))
    centre = half * (1j if large == clockwise else -1j) * math.sqrt(max(0, (radius / abs(half)) ** 2 - 1))
    first, last = (math.atan2(spoke.imag, spoke.real) for spoke in (half - centre, -half - centre))
    sweep = (last - first) % math.tau if clockwise else -((first - last) % math.tau)
    on_circle = (centre + radius * 1j ** ((first + sweep * step / 12) * 2 / math.pi) for step in range(1, 13))
    return [(start + end) / 2 + complex(point.real * rx, point.imag * ry) * tilt for point in on_circle]
