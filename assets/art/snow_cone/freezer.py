"""The freezer with its glass door, frost and switch, and the gauge that stands beside it."""

import random

from art.motifs.faces import face
from art.snow_cone.ice import ICE, ICE_RIM, SNOW, shavings, snowflake
from art.ui.buttons import tick
from art.vocabulary import *

FOLDER = "res/snow_cone/1"
GAUGE_FOLDER = "ui/ui_png/other"
SIZE = (720, 540)
CAVITY = box(-38, -4, 520, 410, 40)


def cavity():
    back = box(-38, -34, 420, 290, 22)
    floor = polygon([(-248, 108), (172, 108), (240, 204), (-316, 204)])
    rails = [line(f"M-296 {y * 1.3}L-250 {y}M220 {y * 1.3}L174 {y}", WHITE, 6, 0.7) for y in (-90, -30, 30)]
    ribs = [line(f"M{x - 38} 120L{x * 1.2 - 38} 190", ICE_RIM, 4, 0.25) for x in range(-180, 181, 45)]
    inside = [
        gradient(CAVITY, shade(BLUE, 0.06), light(BLUE)),
        gradient(back, pale(BLUE, 0.25), pale(BLUE, 0.6)),
        gradient(floor, pale(BLUE, 0.68), pale(BLUE, 0.85)),
        glow(-38, -176, 170, 80, WHITE, 0.7),
        shape(box(-38, -196, 110, 30, 14), CREAM, rim=2.4),
    ]
    return clipped(CAVITY, [inside, rails, ribs]) + edge(CAVITY, dark(MINT))


def cabinet():
    case = (
        "M-270 -240Q0 -252 272 -240Q334 -236 336 -170V190Q334 238 280 238H-280"
        "Q-332 238 -334 190V-170Q-332 -236 -270 -240Z"
    )
    badge = shape(ellipse(280, -164, 39), BLUE, place(snowflake(), 280, -164, 0, 1.1))
    vents = [line(f"M254 {y}H308", shade(MINT, 0.22), 7) for y in range(40, 110, 20)]
    return join(
        shadow(0, 248, 320, 8),
        [shape(box(x, 242, 76, 30, 13), shade(MINT, 0.22)) for x in (-250, 250)],
        shape(case, MINT, vents, face(280, -56, 1.6), gloss("M-318 -120V-170Q-316 -216 -274 -224", 8)),
        badge,
        cavity(),
    )


def door():
    streaks = [line(f"M{x} -230l-250 460", WHITE, width, 0.3) for x, width in ((-90, 54), (-20, 14), (280, 34))]
    flakes = strewn(CAVITY, snowflake(), 9, 130, 4, sizes=(0.6, 1.3))
    frame = line(CAVITY, dark(MINT), 22) + line(CAVITY, CREAM, 15)
    handle = shape(box(216, -4, 24, 150, 12), PINK, gloss("M212 -62V-20", 4))
    return glass(CAVITY, ICE, streaks, faded(flakes, 0.8), opacity=0.35) + frame + handle


def icicles():
    chance, points = random.Random(3), [(250, -240), (-320, -240)]
    for x in range(-306, 230, 38):
        points += [(x, -188), (x + 19, -188 + chance.uniform(34, 104))]
    return clipped(CAVITY, shape(polygon([*points, (250, -188)], 9), SNOW, rim=2.6, rim_colour=ICE_RIM))


def snow():
    tops = [(x, 128 + 13 * (i % 2) - abs(x + 38) / 9) for i, x in enumerate(range(-318, 250, 40))]
    return clipped(CAVITY, shavings(curve([*tops, (260, 230), (-330, 230)])))


def power(colour):
    return line("M-12 -14A19 19 0 1 0 12 -14M0 -22V-2", colour, 7)


def gauge():
    marks = [line(f"M-9 {y}H9", ICE_RIM, 3, 0.5) for y in range(-120, 121, 30)]
    well = box(0, 0, 30, 316, 15)
    return shape(box(0, 0, 50, 336, 25), WHITE, fill(well, ICE), marks, edge(well, ICE_RIM, 2), rim_colour=ICE_RIM)


def gauge_filling():
    return gradient(box(0, 0, 30, 316, 15), PURPLE, BLUE, MINT) + gloss("M-6 -140V140", 5, 0.5)


def files():
    for name, drawing in {"ice_box": cabinet(), "door": door(), "ice_up": icicles(), "ice_down": snow()}.items():
        yield picture(f"{FOLDER}/{name}.png", *SIZE, drawing)
    for name, colour in (("on", GREEN), ("off", RED)):
        yield picture(f"{FOLDER}/{name}.png", 90, 92, round_button(colour, power, 40))
    yield picture(f"{GAUGE_FOLDER}/progress_bar_bg.png", 56, 342, gauge())
    yield picture(f"{GAUGE_FOLDER}/progress_bar.png", 30, 316, gauge_filling())
    yield picture(f"{GAUGE_FOLDER}/tips_ok_s.png", 72, 74, round_button(GREEN, tick, 32))
