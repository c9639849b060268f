"""The title screen: the girl's kitchen, her table, the logo and the two buttons."""

from art.fruit.whole import FRUITS
from art.rooms.furnishings import (
    PAINT,
    TABLE,
    background,
    band,
    bunting,
    flower,
    gingham,
    herb_pot,
    jar,
    shelf,
    skirting,
    soft,
    sun,
    teapot,
    tiles,
    utensils,
    window,
)
from art.vocabulary import *

WORKTOP = 70
LOGO_RIM = "#8c2f52"


def cupboard(x):
    door = box(x, WORKTOP + 142, 138, 216, 14)
    panel = line(box(x, WORKTOP + 142, 104, 182, 9), WHITE, 3, 0.7)
    return soft(door, pale(BLUE, 0.58), panel) + soft(ellipse(x, WORKTOP + 76, 9), CREAM)


def fridge(x):
    tint = pale(PINK, 0.55)
    doors = [soft(box(0, y, 200, height, 26), tint) for y, height in ((-112, 170), (158, 360))]
    handles = [soft(box(-74, y, 13, 66, 6), PAINT) for y in (-84, 40)]
    drawing = place([fill(box(0, 0, 76, 88, 4), WHITE), sun(0, 4, 20), fill(heart(0, -42, 10), PINK)], 18, -112, 7)
    return place([doors, handles, drawing, flower(30, 60, 20, WHITE)], x)


def kitchen():
    wall = band(-384, WORKTOP)
    return [
        gradient(wall, "#fff0c4", "#fff8e2"),
        stripes(wall, WHITE, 34, opacity=0.4),
        tiles(-80, WORKTOP),
        fill(band(-88, -78), PAINT),
        window(-310, -150, 250, 190),
        bunting(-790, -170, -366, 50),
        bunting(170, 790, -366, 50),
        shelf(440, -140, 170),
        teapot(446, -140, BLUE),
        utensils(-20, -62),
        fill(band(WORKTOP, 384), pale(BLUE, 0.42)),
        [cupboard(x) for x in range(-750, 751, 150)],
        skirting(WORKTOP + 22),
        soft(band(WORKTOP - 4, WORKTOP + 20), TABLE),
        herb_pot(-520, WORKTOP, PINK, 1.1),
        [
            jar(x, WORKTOP, colour, height)
            for x, colour, height in ((-680, GREEN, 84), (-618, ORANGE, 64), (420, RED, 76))
        ],
        fridge(660),
    ]


def desk():
    """Its right and lower sides lie beyond the edges of the screen."""
    top = "M-190 -92H420V52H-190C-300 52 -376 26 -376 -18C-376 -64 -300 -92 -190 -92Z"
    hem = [(420 - 50 * i, 92) for i in range(13)] + [(-228, 91), (-274, 85), (-316, 74), (-352, 56), (-378, 26)]
    drop = "M-376 -18H420V92" + "".join(f"A34 34 0 0 1 {x} {y}" for x, y in hem[1:]) + "Z"
    rim = {"rim": 3, "rim_colour": shade(PINK, 0.2), "depth": 0}
    table = [
        [shape(box(x, 100, 44, 120), WOOD) for x in (-230, 300)],
        shape(drop, "#ffdfe6", gingham(drop, PINK, 28, opacity=0.4), **rim),
        shape(top, "#fff6f4", place(gingham(top, PINK, 40, 45), y=-20, scale=(1.1, 0.5)), **rim),
    ]
    return place(table, 10, -4)


def word(letters, y, size, arch):
    """Candy letters on an arch; `letters` holds each one's character, x and colour."""

    def each(draw):
        return [place(draw(char, colour), x, y + arch * x * x, 115 * arch * x) for char, x, colour in letters]

    def candy(char, colour):
        face = lettering(char, 0, 0, size, colour, 3.4, colour)
        return face + masked(face, gradient(box(0, -size * 0.4, size * 1.2, size * 0.8), (WHITE, 0.6), (WHITE, 0)))

    return [each(lambda char, _: lettering(char, 0.5, 2, size, LOGO_RIM, 8.5, LOGO_RIM)), each(candy)]


def logo():
    bright = zip("Bright", (-122, -64, -26, 20, 78, 129), [YELLOW] * 6)
    colours = RED, ORANGE, GREEN, BLUE, PINK, PURPLE, ORANGE, MINT, RED
    meal_craft = zip("MealCraft", (-200, -142, -95, -58, 10, 59, 103, 148, 185), colours)
    title = [
        miniature(FRUITS["strawberry"].whole(), 0.36, -196, -34, -18),
        miniature(FRUITS["orange"].slice(), 0.33, 196, -34, 14),
        word(list(bright), -18, 86, 0.0004),
        place(word(list(meal_craft), 62, 76, 0.0002), 12),
    ]
    sticker = rimmed(title, 9)
    return [faded(place(silhouette(sticker, SHADOW), 2, 5), 0.2), sticker]


def play(colour):
    return fill(polygon([(-13, -24), (27, 0), (-13, 24)], 7), colour)


def shield(colour):
    keyhole = [ellipse(0, -5, 6.5), polygon([(0, -6), (6, 12), (-6, 12)], 1)]
    return without(keyhole, fill("M0 -26Q10 -18 22 -18C24 6 16 20 0 27C-16 20 -24 6 -22 -18Q-10 -18 0 -26Z", colour))


def files():
    yield background("ui/home/bg.png", kitchen())
    yield picture("ui/home/desk.png", 800, 260, desk())
    # The logo and the play button lie off their middles, to keep clear of the girl.
    yield picture("ui/home/logo.png", 660, 230, place(logo(), 60, -4))
    yield picture("ui/home/play_btn.png", 196, 196, place(round_button(GREEN, play, 66), 28, 20))
    yield picture("ui/home/privacy.png", 66, 70, round_button(BLUE, shield, 30))
