"""The tray on which the finished meal is served. It is shown at half size, so its lines are twice as bold."""

from art.vocabulary import *

SIZE = 1200, 1150
BOLD = 2 * RIM


def outline(inset=0, drop=0):
    corners = [(-500 + inset, -370 + inset), (500 - inset, -370 + inset), (596 - inset * 1.1, 408 - inset)]
    corners.append((-corners[2][0], corners[2][1]))
    return polygon([(x, y + drop) for x, y in corners], 130 - inset)


def liner():
    paper = polygon([(-410, -258), (410, -258), (488, 336), (-488, 336)], 46)
    columns = [polygon([(x * 63 - 16, -260), (x * 63 + 16, -260), (x * 75 + 19, 340), (x * 75 - 19, 340)]) for x in range(-7, 8)]
    rows = [box(0, y, 1000, 30) for y in range(-232, 340, 60)]
    checks = fill(columns, PINK, 0.24), fill(rows, PINK, 0.24)
    return shape(paper, "#fffaf0", checks, rim=4, rim_colour=PINK, depth=0)


def rim():
    grips = [ribbon([(side * 521, -40), (side * 536, 80)], 17) for side in (-1, 1)]
    shine = gloss("M-468 -250Q-456 -344 -366 -348H-220M-180 -348H-160", 11)
    band = shape(outline(), MINT, shine, fill(grips, shade(MINT, 0.24)), rim=BOLD)
    return without(outline(46), band) + edge(outline(46), shade(MINT, 0.26), 5)


def wall():
    hearts = (fill(heart(x, 432, 12), WHITE, 0.85) for x in range(-400, 401, 80))
    return shape([outline(0, 0), outline(5, 26), outline(12, 58)], shade(MINT), hearts, rim=RIM, rim_colour=dark(MINT))


def tray():
    floor = fill(outline(40), shade(MINT, 0.14)) + clipped(outline(40), fill(outline(52, 36), pale(MINT, 0.35)))
    return blurred(fill(outline(16, 76), SHADOW, 0.3), 8) + wall() + floor + liner() + rim()


def front():
    """The near rim again, to be laid over the foods."""
    return clipped(box(0, 410, 900, 104), without(outline(46), wall()) + rim())


def files():
    yield picture("res/frechfries/6/box.png", *SIZE, tray())
    yield picture("res/frechfries/6/box_1.png", *SIZE, front())
