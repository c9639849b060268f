"""Ice in its forms: cubes, shavings and snowflakes, and the tray that the cubes freeze in."""

from art.vocabulary import *

FOLDER = "res/snow_cone/3-6"
ICE = "#c4ecfd"
SNOW = "#f0faff"
ICE_RIM = "#5a9fd0"


def cube():
    """About 50 across."""
    outline = polygon([(-24, -13), (-3, -24), (24, -15), (23, 13), (3, 25), (-23, 15)], 8)
    top = fill(polygon([(-21, -13), (-3, -22), (21, -14), (2, -4)], 5), WHITE, 0.8)
    side = fill(polygon([(4, -1), (24, -11), (23, 13), (4, 25)], 4), BLUE, 0.35)
    return shape(outline, ICE, top, side, gloss("M-16 -3V8", 3.5, 0.95), rim=2.4, rim_colour=ICE_RIM)


def snowflake(colour=WHITE, width=4):
    """Its arms are 24 long."""
    arm = line("M0 0V-24M-7 -20L0 -13L7 -20", colour, width)
    return around(arm, 6)


def shavings(outline, colour=SNOW, *texture, seed=0):
    """A mass of shaved ice, plain or soaked in syrup."""
    left, top, right, bottom = bounds(outline)
    count = int((right - left) * (bottom - top) / 520)
    chip = polygon([(-5, 2), (-1, -4), (5, -2), (3, 4)], 1.5)
    chips = strewn(outline, fill(chip, shade(colour, 0.13), 0.55), count, 11, seed)
    chips += strewn(outline, fill(chip, WHITE, 0.75), count, 11, seed + 1, sizes=(0.5, 1))
    glints = strewn(outline, sparkle(0, 0, 9), count // 16, 44, seed + 2, turn=0)
    rim_colour = ICE_RIM if colour == SNOW else dark(colour)
    return shape(outline, colour, texture, chips, glints, rim=2.8, rim_colour=rim_colour)


def drift(x, floor, width, height, seed=0):
    """A heap of shavings that stands on the floor."""
    crest = [polar(1 - 0.05 * (step % 2), 15 * step - 90) for step in range(13)]
    outline = [(x + across * width / 2, floor - 8 + down * (height - 8)) for across, down in crest]
    return shavings(curve([*outline, (x + width * 0.4, floor), (x - width * 0.4, floor)]), seed=seed)


def tray():
    top = polygon([(-218, -76), (218, -76), (226, 48), (-232, 48)], 30)
    wall = polygon([(-232, 10), (226, 10), (214, 90), (-220, 90)], 30)
    spots = [from_corner(490, 210, 75 + 68 * i - 3 * j, 137 - 43 * j) for i in range(6) for j in range(2)]
    wells = [gradient(box(x, y, 58, 37, 12), shade(MINT, 0.24), shade(MINT, 0.08)) for x, y in spots]
    flakes = [place(snowflake(), x, 68, 0, 0.46) for x in range(-173, 200, 68)]
    shine = gloss("M-214 -6L-210 -46Q-208 -64 -190 -66", 5)
    return shape(wall, shade(MINT), flakes) + shape(top, light(MINT), wells, shine)


def files():
    yield picture(f"{FOLDER}/ice.png", 52, 52, miniature(cube(), 0.86))
    yield picture(f"{FOLDER}/ice_box2.png", 490, 210, tray())
    yield picture(f"{FOLDER}/ice_box2_ice0.png", 62, 62, miniature(cube(), 1.04))
