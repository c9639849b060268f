"""Round vessels seen from above, in the layers between which their contents lie."""

from dataclasses import dataclass

from art.vocabulary import *

ENAMEL = "#e3f1fb"


@dataclass(frozen=True)
class Vessel:
    """A wall below an elliptic rim whose middle is (0, y)."""

    y: float
    rx: float
    ry: float
    bottom: float
    colour: str
    lining: str = ENAMEL
    lip: float = 11
    belly: float = 0.55

    @property
    def rim(self):
        return ellipse(0, self.y, self.rx, self.ry)

    @property
    def opening(self):
        return ellipse(0, self.y, self.rx - self.lip * 1.2, self.ry - self.lip * 0.8)

    @property
    def wall(self):
        rx, y, bottom = self.rx - 3, self.y, self.bottom
        waist, heel = y + (bottom - y) * self.belly, rx * (self.belly + 0.08)
        return f"M{-rx} {y}C{-rx} {waist} {-heel} {bottom} 0 {bottom}C{heel} {bottom} {rx} {waist} {rx} {y}Z"

    def around(self, degrees, drop):
        """The point on the wall that far round from the front and that far below the rim."""
        narrowing = 1 - 0.42 * (1.2 - self.belly) * (drop / (self.bottom - self.y - self.ry)) ** 2
        x, y = polar(self.rx * narrowing, 180 - degrees, 0, self.y, self.ry / self.rx)
        return x, y + drop

    def frieze(self, ornament, drop, angles):
        """Copies of an ornament round the wall, narrower where it turns away."""
        return join(
            place(ornament, *self.around(angle, drop), -angle * 0.22, (1 - (angle / 105) ** 2, 1)) for angle in angles
        )

    def back(self):
        depth = self.ry * 0.55
        floor = glow(self.rx * 0.08, self.y + depth, self.rx * 0.8, self.ry * 0.8, WHITE, 0.75)
        inside = gradient(self.opening, shade(self.lining, 0.13), self.lining, across=True)
        floor += line(ellipse(0, self.y + depth * 1.5, self.rx * 0.52, self.ry * 0.5), shade(self.lining), 2.5, 0.6)
        return self._lip() + inside + clipped(self.opening, floor) + edge(self.opening, shade(self.lining, 0.25), 2.2)

    def front(self, *ornaments):
        under_lip = fill(ellipse(0, self.y + self.lip * 0.9, self.rx, self.ry), dark(self.colour), 0.18)
        height = self.bottom - self.y - self.ry
        sheen = curve([self.around(-66 + 11 * i, height * (0.3 + 0.11 * i)) for i in range(3)], closed=False)
        shine = gloss(sheen, self.rx / 24, 0.55)
        wall = shape(self.wall, self.colour, ornaments, under_lip, shine, depth=self.rx / 120)
        near_half = box(0, self.y + self.ry, self.rx * 3, self.ry * 2)
        lip = without(self.opening, self._lip()) + edge(self.opening, shade(self.lining, 0.25), 2.2)
        return without(self.rim, wall) + clipped(near_half, lip)

    def foot(self):
        width, y = self.rx * 0.46, self.bottom
        outline = f"M{-width} {y - 30}H{width}V{y - 4}C{width} {y + 16} {-width} {y + 16} {-width} {y - 4}Z"
        return shape(outline, shade(self.colour, 0.07))

    def holding(self, *contents):
        """The part of the contents that shows through the opening."""
        return clipped(self.opening, contents)

    def _lip(self):
        return gradient(self.rim, WHITE, pale(self.lining, 0.55)) + edge(self.rim, dark(self.colour))


def dish(rx, ry, colour):
    """A china plate whose coloured, scalloped rim has a ring of dots."""
    outline = scalloped(0, -6, rx, ry, 22, 0.04)
    dots = [ellipse(*polar(rx * 0.87, turn * 360 / 22 + 8, 0, -6, ry / rx), rx / 36, rx / 52) for turn in range(22)]
    well = ellipse(0, -4, rx * 0.75, ry * 0.72)
    hollow = fill(well, shade(CHINA, 0.06)) + clipped(well, fill(ellipse(3, 4, rx * 0.73, ry * 0.7), WHITE))
    return [
        place(shape(outline, shade(colour)), y=7),
        shape(outline, colour, fill(dots, WHITE, 0.9), depth=0.4),
        hollow + edge(well, shade(colour, 0.15), 2.5),
    ]
