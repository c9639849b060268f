"""Ways to make outlines, beside writing their path data by hand."""

import math
import random


def polar(radius, degrees, x=0, y=0, squash=1):
    """The point at that distance from (x, y); 0 degrees is up and angles run clockwise."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle) * squash


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"a{rx:.2f} {ry:.2f} 0 1 1"
    return f"M{x - rx:.2f} {y:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0Z"


def box(x, y, width, height, radius=0):
    """A rectangle around the middle (x, y)."""
    left, right, top, bottom = x - width / 2, x + width / 2, y - height / 2, y + height / 2
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], radius)


def polygon(points, radius=0):
    """Straight sides whose corners are rounded over `radius` points."""
    if not radius:
        return "M" + "L".join(map(_pair, points)) + "Z"
    corners = []
    for before, corner, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        start, end = (_towards(corner, other, radius) for other in (before, after))
        controls = (_between(point, corner, 0.55) for point in (start, end))
        corners.append(f"{_pair(start)}C{' '.join(map(_pair, controls))} {_pair(end)}")
    return "M" + "L".join(corners) + "Z"


def curve(points, closed=True):
    """A smooth line through the points. A point given twice in a row is a sharp corner."""

    def point(index):
        return points[index % len(points) if closed else min(max(index, 0), len(points) - 1)]

    data = "M" + _pair(points[0])
    for index in range(len(points) if closed else len(points) - 1):
        before, start, end, after = (point(index + step) for step in (-1, 0, 1, 2))
        if start != end:
            leaving = [s + (e - b) / 6 for b, s, e in zip(before, start, end)]
            arriving = [e - (a - s) / 6 for s, e, a in zip(start, end, after)]
            data += f"C{_pair(leaving)} {_pair(arriving)} {_pair(end)}"
    return data + ("Z" if closed else "")


def symmetric(right_half):
    """A smooth outline from the points of its right half, listed from top to bottom."""
    return curve(right_half + [(-x, y) for x, y in reversed(right_half) if x != 0])


def blob(x, y, rx, ry, lumps=9, roughness=0.1, seed=0):
    """An uneven round patch: a puddle, a dollop, a potato."""
    chance = random.Random(seed)
    radii = [rx * (1 + chance.uniform(-roughness, roughness)) for _ in range(lumps)]
    return curve([polar(radius, 360 * i / lumps, x, y, ry / rx) for i, radius in enumerate(radii)])


def scalloped(x, y, rx, ry, bumps, bulge=0.16):
    """A ring of round bumps: a flower, a cloud, a bite."""

    def rim(radius, step):
        return _pair(polar(radius, 360 * step / bumps, x, y, ry / rx))

    inner, outer = rx * (1 - bulge), rx * (1 + bulge / 2)
    arcs = (f"C{rim(outer, i + 0.1)} {rim(outer, i + 0.9)} {rim(inner, i + 1)}" for i in range(bumps))
    return f"M{rim(inner, 0)}{''.join(arcs)}Z"


def star(x, y, radius, points=5, waist=0.52, rounding=0.13):
    tips = [polar(radius * (waist if i % 2 else 1), 180 * i / points, x, y) for i in range(2 * points)]
    return polygon(tips, radius * rounding)


def heart(x, y, radius):
    def at(*offsets):
        return " ".join(_pair((x + dx * radius, y + dy * radius)) for dx, dy in offsets)

    return (
        f"M{at((0, 0.92))}C{at((-1.5, -0.05), (-0.85, -1.25), (0, -0.48))}"
        f"C{at((0.85, -1.25), (1.5, -0.05), (0, 0.92))}Z"
    )


def ribbon(points, widths):
    """A band with round ends along the points: a stream, a stalk, an arm.

    `widths` is one number, or one for each point.
    """
    widths = widths if isinstance(widths, (list, tuple)) else [widths] * len(points)
    left, right, ways = [], [], []
    for index, ((x, y), width) in enumerate(zip(points, widths)):
        (x0, y0), (x1, y1) = points[max(index - 1, 0)], points[min(index + 1, len(points) - 1)]
        way = math.degrees(math.atan2(x1 - x0, y0 - y1))
        left.append(polar(width / 2, way - 90, x, y))
        right.append(polar(width / 2, way + 90, x, y))
        ways.append(way)
    back = curve(right[::-1], closed=False)
    end_cap, start_cap = (f"A{width / 2:.2f} {width / 2:.2f} 0 0 1 " for width in (widths[-1], widths[0]))
    return f"{curve(left, closed=False)}{end_cap}{back[1:]}{start_cap}{_pair(left[0])}Z"


def _pair(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def _between(start, end, share):
    return [a + (b - a) * share for a, b in zip(start, end)]


def _towards(start, end, distance):
    return _between(start, end, min(0.5, distance / (math.dist(start, end) or 1)))
