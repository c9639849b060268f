"""The sink where the potatoes are washed, with its tap, its water and the brush."""

from art.vocabulary import *

ENAMEL = "#eef6fb"
BASIN = box(6, 10, 540, 290, 84)
WATER_SIZE = (540, 230)
WATER_MIDDLE = (6, 41.5)


def sink():
    """At the size it is seen on the screen, which is twice that of its picture."""
    top = box(4, -6, 612, 372, 92)
    floor = box(6, 70, 470, 220, 84)
    holes = fill([ellipse(*polar(17, turn, 14, 62, 0.55), 4.5, 3) for turn in range(0, 360, 60)], dark(STEEL))
    drain = shape(ellipse(14, 62, 40, 23), STEEL, line(ellipse(14, 62, 29, 16), shade(STEEL, 0.2)), holes)
    inside = [
        gradient(BASIN, "#9fc3dc", "#d4e8f5", "#d4e8f5"),
        blurred(gradient(floor, "#dcedf8", "#f6fbff"), 5),
        drain,
        [line(f"M{x} -104v16", "#6c93b3", 6) for x in (-62, -46, -30)],
        gloss("M226 -88Q252 -66 254 -20", 8, 0.5),
    ]
    return [
        blurred(fill(box(8, 8, 606, 366, 92), SHADOW, 0.3), 4),
        shape(box(4, 4, 612, 372, 92), shade(MINT), rim=4.5),
        shape(top, MINT, polka_dots(top, WHITE, 4, 34, 0.55), gloss("M-282 -100Q-274 -168 -200 -174", 8), rim=4.5),
        shape(box(6, 10, 566, 316, 94), ENAMEL, rim=3, rim_colour=dark(MINT), depth=0.4),
        clipped(BASIN, inside) + edge(BASIN, "#7fa5c2"),
        place(soap(), -170, -166, -4),
    ]


def soap():
    bar = shape(box(0, 0, 84, 40, 18), PINK, fill(heart(2, -2, 10), WHITE, 0.7), gloss("M-30 -4Q-28 -12 -18 -12", 4))
    return bar + foam(44, 10, 12) + foam(-44, 12, 9)


def foam(x, y, radius):
    suds = [ellipse(x, y, radius), ellipse(x + radius * 1.2, y + radius * 0.4, radius * 0.66)]
    return shape(suds, "#f6fcff", rim=1, rim_colour=BLUE)


def in_basin(drawing):
    return place(drawing, -WATER_MIDDLE[0], -WATER_MIDDLE[1])


def deep_water():
    far_edge = "M-261 6C-261 -50 -216 -72 -170 -68" + "q22 8 44 0t44 0" * 4 + "C228 -72 273 -50 273 6"
    surface = far_edge + "V72Q273 154 191 154H-179Q-261 154 -261 72Z"
    ripples = [gloss(f"M{x} {y}q14 -9 28 0t28 0", 4) for x, y in ((-190, -44), (90, -50), (180, -30), (-70, -38))]
    rings = [line(ellipse(14, 14, radius, radius * 0.36), WHITE, 3, 0.5) for radius in (44, 84)]
    body = gradient(surface, pale(WATER, 0.25), shade(WATER, 0.06), opacity=0.85)
    return in_basin([body, clipped(surface, [ripples, rings]), line(surface, WHITE, 3, 0.8)])


def near_water():
    crest = "M-280 52" + "q24 -16 48 0t48 0" * 6
    body = crest + "V170H-280Z"
    veil = gradient(body, (WATER, 0.42), (BLUE, 0.55)) + line(crest, WHITE, 4, 0.8)
    suds = [foam(x, y, radius) for x, y, radius in ((-238, 54, 13), (-96, 54, 10), (66, 54, 11), (228, 50, 13))]
    return in_basin(clipped(BASIN, [veil, bubbles(box(6, 112, 440, 60), 14, 7), suds]))


def tap(running):
    neck = ribbon([(60, 22), (22, 10), (-8, -30), (-44, -56), (-82, -46), (-97, -10)], [44, 42, 40, 40, 40, 40])
    pillar = "M48 -50H90V-14Q104 0 104 20Q104 40 92 50L96 100H42L46 50Q34 40 34 20Q34 0 48 -14Z"
    foot = "M24 106Q24 88 69 88Q114 88 114 106Q114 122 69 122Q24 122 24 106Z"
    petals = shape(scalloped(0, 0, 54, 54, 5, 0.4), GREEN if running else RED, gloss("M6 -34Q16 -42 26 -36", 5))
    drop = shape("M0 -14C12 0 11 12 0 12C-11 12 -12 0 0 -14Z", BLUE, rim=2)
    return [
        shape(neck, STEEL, gloss("M-104 -26Q-92 -66 -46 -66Q-22 -60 -4 -40", 7, 0.85)),
        shape(box(-97, 0, 54, 26, 9), STEEL, gloss("M-114 -4h12", 5, 0.9)),
        shape(foot, STEEL),
        shape(pillar, STEEL, gloss("M48 8Q44 20 50 32M57 58L55 88", 7, 0.85)),
        place(petals, 69, -69, 36 if running else 0),
        shape(ellipse(69, -69, 22), WHITE, rim=2.5, rim_colour=dark(STEEL)) + place(drop, 69, -69),
    ]


def stream(frame):
    sway = 3 if frame else -3
    jet = f"M-17 -132H17C{15 + sway} -60 {13 - sway} 40 22 118H-22C{-13 - sway} 40 {sway - 15} -60 -17 -132Z"
    streaks = [
        gloss(f"M{x} {y + frame * 38}v34", 4, 0.85) for x, y in ((-7, -122), (6, -76), (-6, -30), (5, 24), (-5, 56))
    ]
    drops = [
        ellipse(side * (40 + 12 * step + sway * 2), 98 - 17 * step - frame * 9, 6 - step)
        for side in (-1, 1) for step in (0, 1)
    ]
    splash = scalloped(0, 122, 48 + sway, 19, 9 + frame, 0.24)
    return [
        faded(shape(jet, WATER, streaks, rim=2.5, rim_colour=shade(BLUE)), 0.9),
        [shape(part, "#e8f8ff", rim=2, rim_colour=BLUE) for part in (splash, *drops)],
    ]


def brush():
    tufts = [
        shape(f"M{x - 10} 0H{x + 10}L{x * 1.1 + 12} 52Q{x * 1.1} 60 {x * 1.1 - 12} 52Z", pale(YELLOW, 0.4),
              line(f"M{x - 3} 10L{x * 1.1 - 4} 56M{x + 4} 10L{x * 1.1 + 5} 56", CRUST, 1.5, 0.6), rim=2.5)
        for x in (-80, 80, -60, 60, -40, 40, -20, 20, 0)
    ]
    grip = ribbon([(-56, -14), (-44, -44), (0, -55), (44, -44), (58, -14)], 22)
    back = "M-102 2C-102 -22 -60 -26 0 -26C60 -26 102 -22 102 2C102 22 60 22 0 22C-60 22 -102 22 -102 2Z"
    return [
        tufts,
        shape(grip, PURPLE, gloss("M-44 -46Q-28 -60 0 -60", 4)),
        shape(back, PINK, polka_dots(back, WHITE, 4, 24), gloss("M-88 -4Q-80 -15 -56 -17", 5)),
    ]


def files():
    folder = "res/frechfries/1"
    yield from with_close_up(f"{folder}/sink.png", 320, 200, place(sink(), scale=0.5))
    yield picture(f"{folder}/sink_1.png", *WATER_SIZE, deep_water())
    yield picture(f"{folder}/sink_2.png", *WATER_SIZE, near_water())
    yield picture(f"{folder}/tap_down.png", 260, 260, tap(running=False))
    yield picture(f"{folder}/tap_up.png", 260, 260, tap(running=True))
    yield picture(f"{folder}/brush.png", 214, 140, brush())
    for frame in range(2):
        yield picture(f"{folder}/water{frame + 1}.png", 140, 296, stream(frame))
