"""The meadow behind the food choice and the step maps."""

from art.rooms.furnishings import PAINT, background, band, cloud, flower, sun, sunburst, tree
from art.vocabulary import *


def rainbow(x, y, radius):
    colours = PINK, ORANGE, YELLOW, MINT, BLUE, PURPLE
    return [line(ellipse(x, y, radius - 20 * index), pale(colour, 0.45), 21) for index, colour in enumerate(colours)]


def fence(y):
    post = polygon([(-12, 0), (-12, -52), (0, -66), (12, -52), (12, 0)], 4)
    rails = fill([band(y - 44, y - 35), band(y - 22, y - 13)], "#f6ecd8")
    return [rails, [place(fill(post, PAINT), x, y) for x in range(-780, 781, 44)]]


def meadow(horizon, *in_the_sky):
    clouds = (
        (-620, -250, 1.3), (-300, -270, 0.9), (220, -252, 1.05), (560, -200, 1), (690, -270, 0.8), (-470, -110, 0.7)
    )
    far = curve([(-800, -70), (-520, -130), (-160, -60), (220, -110), (560, -70), (800, -130)], closed=False)
    near = curve([(-800, -60), (-420, -30), (0, -56), (440, -84), (800, -30)], closed=False)
    trees = [tree(x, y, size) for x, y, size in ((-690, -36, 1.4), (-540, -28, 1), (500, -56, 1.2), (660, -40, 1.5))]
    hills = [fill(far + "V40H-800Z", "#d3f0bd"), fill(near + "V40H-800Z", "#b9e6a2"), trees]
    lawn, beds = band(horizon, 384), band(horizon + 24, 384)
    return [
        gradient(band(-384, horizon), "#9fdcff", "#eefaff"),
        in_the_sky,
        [cloud(*each, opacity=0.95) for each in clouds],
        place(hills, y=horizon),
        gradient(lawn, "#b4e596", "#93d67e"),
        fence(horizon + 8),
        strewn(beds, line("M-8 0L-11 -10M0 0V-14M8 0L11 -10", "#7cc46c", 3), 60, 60, 1, turn=8),
        [
            strewn(beds, flower(0, 0, 13, tint), 16, 130, seed)
            for seed, tint in enumerate((WHITE, "#ffc6d8", "#fff0a6"), 2)
        ],
    ]


def blanket():
    cloth = polygon([(-340, 52), (340, 52), (520, 330), (-520, 330)], 30)
    rows = [band(52 + 26 * i + 2.2 * i * i, 52 + 26 * (i + 1) + 2.2 * (i + 1) ** 2) for i in range(0, 8, 2)]
    columns = [polygon([(40 * i, 52), (40 * i + 40, 52), (61 * i + 61, 330), (61 * i, 330)]) for i in range(-9, 9, 2)]
    checks = [fill(bars, "#ff8d86", 0.34) for bars in (rows, columns)]
    return [
        place(fill(cloth, "#4c9a50", 0.25), 4, 9),
        fill(cloth, PAINT),
        clipped(cloth, checks),
        line(cloth, WHITE, 7),
    ]


def files():
    yield background("ui/choose/bg.png", meadow(10, faded(rainbow(0, 130, 400), 0.85)), blanket())
    yield background(
        "res/choose/choose_bg.png", meadow(130, place(sunburst(WHITE, opacity=0.2), 215, -20), sun(392, -236, 40))
    )
