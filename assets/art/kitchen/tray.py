"""The tray on which the finished meal is served. It is shown at half size, so its lines are twice as bold."""

from art.vocabulary import *

SIZE = 1200, 1150
BOLD = 2 * RIM


def outline(inset=0, drop=0):
    corners = [(-530 + inset, -440 + inset), (530 - inset, -440 + inset), (598 - inset * 1.1, 340 - inset)]
    corners.append((-corners[2][0], corners[2][1]))
    return polygon([(x, y + drop) for x, y in corners], 130 - inset)


def liner():
    paper = polygon([(-446, -338), (446, -338), (500, 272), (-500, 272)], 46)
    corners = (64, -16, -340), (64, 16, -340), (72, 18, 274), (72, -18, 274)
    columns = [polygon([(i * pitch + side, y) for pitch, side, y in corners]) for i in range(-7, 8)]
    rows = [box(0, y, 1000, 30) for y in range(-304, 274, 60)]
    checks = fill(columns, PINK, 0.24), fill(rows, PINK, 0.24)
    return shape(paper, "#fffaf0", checks, rim=4, rim_colour=PINK, depth=0)


def napkin():
    """Under the fries and their dip."""
    cloth = polygon([(-326, -316), (112, -322), (146, -132), (-356, -120)], 22)
    hem = line(polygon([(-310, -298), (97, -304), (124, -149), (-335, -138)], 14), WHITE, 5, dashes="14 14")
    return shape(cloth, pale(YELLOW, 0.45), hem, rim=5, rim_colour=shade(YELLOW, 0.14), depth=0.6)


def plate():
    """Under the sandwich."""
    dish, well = ellipse(-268, 130, 254, 128), ellipse(-268, 134, 196, 88)
    dots = [fill(ellipse(*polar(226, turn, -268, 131, 0.48), 8, 6), BLUE) for turn in range(0, 360, 15)]
    china = shape(dish, WHITE, dots, rim=BOLD, rim_colour=shade(BLUE, 0.2), depth=0.8)
    return shadow(-262, 146, 250, 124) + china + shape(well, CHINA, rim=4, rim_colour=pale(BLUE, 0.3), depth=-1)


def coaster():
    """Under the bottle."""
    ring = line(ellipse(294, 160, 146, 60), WHITE, 7, dashes="0.1 18")
    return shape(scalloped(294, 160, 178, 82, 18, 0.08), pale(PURPLE, 0.4), ring, rim=5, rim_colour=shade(PURPLE))


def rim():
    grips = [ribbon([(side * 536, -110), (side * 546, 10)], 17) for side in (-1, 1)]
    shine = gloss("M-515 -320Q-500 -414 -410 -418H-260M-220 -418H-200", 11)
    band = shape(outline(), MINT, shine, fill(grips, shade(MINT, 0.24)), rim=BOLD)
    return without(outline(46), band) + edge(outline(46), shade(MINT, 0.26), 5)


def wall():
    hearts = (fill(heart(x, 366, 12), WHITE, 0.85) for x in range(-400, 401, 80))
    return shape([outline(), outline(5, 26), outline(12, 58)], shade(MINT), hearts, rim=BOLD, rim_colour=dark(MINT))


def tray():
    floor = fill(outline(40), shade(MINT, 0.14)) + clipped(outline(40), fill(outline(52, 36), pale(MINT, 0.35)))
    ground = blurred(fill(outline(16, 76), SHADOW, 0.3), 8)
    return ground + wall() + floor + liner() + napkin() + plate() + coaster() + rim()


def front():
    """The near rim again, to be laid over the foods."""
    return clipped(box(0, 342, 900, 104), without(outline(46), wall()) + rim())


def files():
    yield picture("res/frechfries/6/box.png", *SIZE, tray())
    yield picture("res/frechfries/6/box_1.png", *SIZE, front())
