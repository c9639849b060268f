"""The signs that show what to do next, and the bar that holds things to choose."""

from art.vocabulary import *

SIGN = "#ff6f9c"


def pointing_hand():
    """A white glove whose fingertip is the origin."""
    glove = (
        "M-10 10C-10 -3 10 -3 10 10V38C14 30 26 32 27 42C32 36 42 39 42 49C48 45 55 50 55 59C56 80 52 94 44 104"
        "H2C-8 94 -22 80 -31 64C-37 52 -24 45 -17 54L-10 63Z"
    )
    creases = line("M10 38V54M27 42V56M42 49V60M-10 63V72", "#7f8fc4", 2.6)
    stitches = line("M11 76L13 92M24 76V92M37 76L35 92", "#c5cfea", 2.6)
    cuff = shape(box(23, 112, 56, 22, 10), SIGN, gloss("M4 107H22", 3.5))
    return shape(glove, "#f8faff", creases, stitches, rim_colour="#56629b", depth=0.6) + cuff


def ripple(radius, width):
    ring = ellipse(0, 0, radius)
    return glow(0, 0, radius, radius, YELLOW, 0.6) + line(ring, WHITE, width + 5) + line(ring, SIGN, width)


def sign(outline, *texture):
    return rimmed(shape(outline, SIGN, *texture, rim=1.6, depth=0.45), 5)


def bent_arrow(radius, start, end, squash=1, width=20):
    """The outlines of an arrow that follows an ellipse from one angle to another."""
    steps = range(9)
    points = [polar(radius, start + (end - start) * step / 8, squash=squash) for step in steps]
    tip, before = complex(*points[-1]), complex(*polar(radius, end - (end - start) / 60, squash=squash))
    way = (tip - before) / abs(tip - before) * width
    corners = [tip + way * offset for offset in (1.55, -0.2 + 1.2j, -0.2 - 1.2j)]
    shaft = ribbon(points, [width * (0.45 + 0.55 * step / 8) for step in steps])
    return [shaft, polygon([(corner.real, corner.imag) for corner in corners], 5)]


def whirl(radius, squash):
    return [sign(bent_arrow(radius, start, start + 125, squash, 17)) for start in (-75, 105)]


def down_arrow():
    corners = [(-15, -46), (15, -46), (15, 2), (37, 2), (0, 48), (-37, 2), (-15, 2)]
    return sign([polygon(corners, 7), box(0, -20, 20, 20)], gloss("M-7 -37V0", 4.5))


def choice_bar():
    inside = box(0, -2, 694, 112, 44)
    return [
        fill(box(1, 3, 722, 140, 56), SHADOW, 0.2),
        shape(box(0, -2, 722, 138, 56), PINK, gloss("M-340 -45Q-328 -64 -296 -64H-230", 4), depth=0.4),
        gradient(inside, "#fffdf6", CREAM),
        line(box(0, -2, 708, 125, 50), WHITE, 2.4, 0.9, dashes="8 8"),
        edge(inside, shade(PINK), 2),
    ]


def files():
    yield picture("ui/tips/finger.png", 100, 240, place(pointing_hand(), *from_corner(100, 240, 40, 140)))
    yield picture("ui/tips/chick1.png", 96, 96, ripple(21, 5))
    yield picture("ui/tips/chick2.png", 96, 96, faded(ripple(36, 4), 0.85), ripple(21, 5))
    yield picture("ui/tips/down.png", 90, 112, down_arrow())
    yield picture("ui/tips/arrows2.png", 170, 120, place(sign(bent_arrow(78, 32, -62, width=24)), 24, 42))
    yield picture("ui/tips/mix_tips2.png", 180, 180, whirl(60, 1))
    yield picture("ui/tips/xuanzhuan.png", 230, 150, whirl(88, 0.5))
    yield picture("ui/tips/choose_all.png", 728, 150, choice_bar())
