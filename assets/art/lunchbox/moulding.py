"""Derives the rims and wells of a moulded box from its one outline."""

import math

from art.vocabulary import *

MIDDLE = -38


def resized(outline, across, down, drop=0):
    """The outline scaled about the middle of the box's top, then moved down."""
    return curve([(x * across, MIDDLE + (y - MIDDLE) * down + drop) for x, y in _evenly(trace(outline)[0], 9)])


def wells(outline, hub, spokes, wall=13):
    """The rounded compartments left between dividers that run out from the hub.

    The spokes are directions as for `polar`, in rising order and at most half a turn apart.
    """
    for first, second in zip(spokes, spokes[1:] + spokes[:1]):
        ring = trace(outline)[0]
        for inward in (first + 90, second - 90):
            ring = _beyond(ring, polar(wall / 2, inward, *hub), polar(1, inward))
        yield curve(_softened(_evenly(ring, 9), 5))


def _beyond(ring, origin, normal):
    """The part of the ring on that side of a line which its normal points to."""

    def height(point):
        return (point[0] - origin[0]) * normal[0] + (point[1] - origin[1]) * normal[1]

    kept = []
    for start, end in zip(ring, ring[1:] + ring[:1]):
        if height(start) >= 0:
            kept.append(start)
        if height(start) * height(end) < 0:
            kept.append(_part_way(start, end, height(start) / (height(start) - height(end))))
    return kept


def _evenly(ring, step):
    points, ahead = [], 0
    for start, end in zip(ring, ring[1:] + ring[:1]):
        length = math.dist(start, end)
        while ahead < length:
            points.append(_part_way(start, end, ahead / length))
            ahead += step
        ahead -= length
    return points[:-1] if math.dist(points[0], points[-1]) < step / 2 else points


def _softened(ring, passes):
    for _ in range(passes):
        neighbours = zip(ring[-1:] + ring[:-1], ring, ring[1:] + ring[:1])
        ring = [_part_way(point, _part_way(before, after, 0.5), 0.5) for before, point, after in neighbours]
    return ring


def _part_way(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))
