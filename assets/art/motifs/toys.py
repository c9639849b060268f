"""Toys and treats for sticks, stickers and labels."""

from art.vocabulary import *


def crown():
    outline = "M-33 32L-41 -18Q-28 -6 -18 -2Q-6 -16 0 -32Q6 -16 18 -2Q28 -6 41 -18L33 32Z"
    pearls = (shape(ellipse(x, y, 7), PINK, rim=2.5) for x, y in ((-40, -21), (0, -35), (40, -21)))
    band = shape("M-36 25Q0 32 36 25Q40 32 35 38Q0 46 -35 38Q-40 32 -36 25Z", ORANGE, rim=3)
    gems = shape(heart(0, 12, 12), RED, rim=2.5) + both_sides(shape(ellipse(22, 14, 5), BLUE, rim=2))
    return shape(outline, YELLOW, gloss("M-32 -3L-30 8", 3.5)) + band + join(pearls) + gems


def rocket():
    hull = "M0 -50C22 -32 25 0 15 26H-15C-25 0 -22 -32 0 -50Z"
    fins = both_sides(shape("M16 -2C32 4 36 20 32 36C26 28 20 24 12 24Z", RED, rim=3))
    flame = shape("M-11 24C-14 38 -4 44 0 52C4 44 14 38 11 24Z", ORANGE, fill(ellipse(0, 30, 5, 11), YELLOW), rim=2.5)
    paint = fill("M-24 -22Q0 -31 24 -22V-54H-24Z", RED), fill(box(0, 23, 50, 8), BLUE)
    window = shape(ellipse(0, -4, 11), BLUE, gloss("M-5 -5Q-4 -9 0 -10", 2.5), rim=3)
    return place(flame + fins + shape(hull, CHINA, paint, rim_colour=dark(BLUE)) + window, 1, 0, 14, 0.96)


def car():
    body = "M-44 24C-50 8 -44 -2 -34 -4C-30 -40 18 -42 26 -6C44 -4 50 8 46 24Z"
    windows = ["M-25 -5C-23 -18 -16 -24 -8 -24V-5Z", "M-1 -24C8 -24 15 -16 17 -5H-1Z"]
    panes = (shape(window, pale(BLUE), rim=2.5, rim_colour=dark(RED)) for window in windows)
    wheels = both_sides(shape(ellipse(24, 25, 13), "#5c5670") + fill(ellipse(24, 25, 5.5), CREAM))
    return shape(body, RED, gloss("M-37 5H-12", 3.5), fill(ellipse(43, 7, 7), YELLOW)) + join(panes) + wheels


def sailboat():
    main = "M3 -42C22 -28 36 -8 40 12H3Z"
    sails = shape(main, WHITE, stripes(main, RED, 8, 90), rim=3, rim_colour=dark(RED))
    sails += shape("M-4 -30C-14 -14 -26 0 -38 12H-4Z", YELLOW, rim=3)
    portholes = fill([ellipse(x, 30, 4) for x in (-18, 0, 18)], WHITE)
    hull = shape("M-46 18Q0 22 46 18C42 34 34 43 24 43H-24C-34 43 -42 34 -46 18Z", BLUE, portholes)
    flag = shape(polygon([(0, -48), (-19, -41), (0, -35)], 1), GREEN, rim=2)
    return line("M0 -47V20", BROWN, 4) + flag + sails + hull


def ice_cream():
    cone = polygon([(-25, 2), (25, 2), (0, 54)], 7)
    waffle = (stripes(cone, CRUST, 4, turn, 0.45) for turn in (-40, 40))
    scoop = "M-27 -8C-32 -46 32 -46 27 -8C38 0 30 12 19 8C16 18 4 18 1 9C-4 15 -14 15 -17 8C-30 13 -38 0 -27 -8Z"
    sprinkles = (
        strewn(ellipse(2, -12, 22, 15), line("M-2 0H2", colour, 3), 3, 12, seed)
        for seed, colour in enumerate((WHITE, YELLOW, BLUE))
    )
    cherry = shape(ellipse(3, -39, 8.5), RED, fill(ellipse(0, -42, 2.2), WHITE), rim=2.5)
    return shape(cone, WOOD, waffle) + shape(scoop, PINK, sprinkles, gloss("M-20 -15Q-19 -26 -10 -29", 4)) + cherry


def umbrella():
    canopy = "M-47 8C-46 -52 46 -52 47 8Q33 -4 17 8Q0 -4 -17 8Q-33 -4 -47 8Z"
    panel = "M0 -38C-14 -28 -18 -8 -17 10H17C18 -8 14 -28 0 -38Z"
    cloth = polka_dots(canopy, WHITE, 3.2, 15), fill(panel, YELLOW), line(panel, dark(MINT), 2)
    handle = shape(ribbon([(0, 0), (0, 20), (0, 35), (-8, 43), (-17, 35)], 8), PINK, rim=2.5)
    return handle + shape(ellipse(0, -40, 4.5, 6), PINK, rim=2.5) + shape(canopy, MINT, cloth)
