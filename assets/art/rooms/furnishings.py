"""Walls, windows and odds and ends that furnish the backgrounds. They are pale and have no dark outlines."""

import random

from art.vocabulary import *

WIDTH, HEIGHT = 1536, 768
PAINT = "#fffaf0"
TABLE = "#f3cf98"
LEAF = "#8fd48a"


def background(path, *drawings):
    return picture(path, WIDTH, HEIGHT, drawings)


def band(top, bottom):
    """The outline of a strip right across a background."""
    return box(0, (top + bottom) / 2, WIDTH + 40, bottom - top)


def soft(outline, colour, *texture):
    """Like `shape`, but gentle enough to stay in the background."""
    return shape(outline, colour, *texture, rim=2, rim_colour=shade(colour, 0.13), depth=0.35)


def tiles(top, bottom, colour=MINT, seed=3):
    chance = random.Random(seed)

    def tile(x, y):
        tint = "#fff8e4" if chance.random() < 0.11 else pale(colour, chance.uniform(0.68, 0.76))
        return fill(box(x, y, 66, 41, 7), tint) + gloss(f"M{x - 25} {y - 13}h16", 3, 0.5)

    rows = enumerate(range(bottom - 24, top - 24, -46))
    laid = [tile(x + row % 2 * 35, y) for row, y in rows for x in range(-810, 811, 71)]
    return fill(band(top, bottom), pale(colour, 0.42)) + clipped(band(top, bottom), laid)


def planks(top, bottom, colour=TABLE, height=104):
    """Boards that run across, wider towards the viewer."""
    joints, y = [], top + height * 0.8
    while y < bottom:
        joints += [line(f"M-790 {y}H790", shade(colour), 2.5, 0.55), gloss(f"M-790 {y + 3}H790", 2, 0.25)]
        y, height = y + height, height * 1.12
    boards = band(top, bottom)
    streaks = grain(boards, colour, int(bottom - top) // 14, 0.26, seed=5)
    return gradient(boards, shade(colour, 0.035), colour, light(colour, 0.03)) + clipped(boards, [streaks, joints])


def skirting(y):
    """The painted strip where a wall meets what lies at height y."""
    return gradient(band(y, y + 26), (SHADOW, 0.16), (SHADOW, 0)) + fill(band(y - 14, y), PAINT)


def cloud(x, y, scale=1, opacity=1):
    puff = "M-48 16C-68 16 -68 -12 -44 -10C-44 -34 -12 -42 0 -22C14 -36 40 -26 38 -8C64 -12 66 16 46 16Z"
    return place(fill(puff, WHITE, opacity), x, y, scale=scale)


def sun(x, y, radius):
    rays = join(line(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}", "#ffe27a", 5) for a, b in _rays())
    face = fill([ellipse(-9, -3, 2.6, 3.4), ellipse(9, -3, 2.6, 3.4)], CRUST) + line("M-7 7Q0 14 7 7", CRUST, 2.6)
    cheeks = fill([ellipse(-17, 6, 5, 3.5), ellipse(17, 6, 5, 3.5)], PINK, 0.6)
    return place(
        glow(0, 0, 62, 62, "#fff7c9") + rays + fill(ellipse(0, 0, 30), "#ffe680") + face + cheeks, x, y, 0, radius / 30
    )


def _rays():
    return [(polar(38, degrees), polar(46, degrees)) for degrees in range(0, 360, 30)]


def tree(x, y, scale=1):
    crown = scalloped(0, -62, 44, 42, 8, 0.14)
    fruit = fill([ellipse(*spot, 4.5) for spot in ((-18, -70), (14, -80), (20, -52), (-6, -46))], "#ffa9a0")
    trunk = fill("M-8 0Q-3 -20 -5 -40H5Q3 -20 8 0Z", "#d9a877")
    return place(trunk + gradient(crown, "#a9e29a", "#7fcb84") + fruit, x, y, scale=scale)


def flower(x, y, radius, colour):
    return fill(scalloped(x, y, radius, radius, 5, 0.5), colour) + fill(ellipse(x, y, radius * 0.3), "#ffd866")


def _left_curtain(w, h, colour):
    """For a window that reaches `w` sideways and `h` up and down from the origin."""
    cloth = f"M{-w - 26} {-h - 18}H{-w * 0.42}C{-w * 0.45} {-h * 0.3} {-w * 0.8} {h * 0.2} {-w - 2} {h * 0.36}"
    cloth += f"Q{-w + 18} {h * 0.7} {-w + 14} {h + 8}Q{-w - 6} {h + 16} {-w - 28} {h + 8}"
    cloth += f"Q{-w - 18} {h * 0.4} {-w - 26} 0Z"
    folds = [
        line(f"M{-w * s} {-h}Q{-w * s - 6} {-h * 0.1} {-w - 12} {h * 0.34}", colour, 2.5, 0.6)
        for s in (0.66, 0.88)
    ]
    fabric = soft(cloth, pale(colour, 0.42), polka_dots(cloth, radius=3.5, spacing=26), folds)
    return fabric + soft(box(-w - 11, h * 0.37, 32, 12, 6), pale(YELLOW, 0.4))


def window(x, y, width, height, curtain=PINK):
    """A curtained window on a sunny garden."""
    w, h = width / 2, height / 2
    pane = box(0, 0, width, height, 14)
    view = [
        gradient(pane, "#aee0ff", "#e4f6ff"),
        sun(w * 0.36, -h * 0.22, 22),
        cloud(-w * 0.36, -h * 0.2, 0.62),
        fill(ellipse(w * 0.6, h * 1.1, w, h * 0.72), "#c9edb0"),
        fill(ellipse(-w * 0.5, h * 1.15, w, h * 0.7), "#aee29a"),
        tree(-w * 0.34, h * 0.72, height / 300),
    ]
    drape = _left_curtain(w, h, curtain)
    frame = fill(box(3, 6, width + 28, height + 28, 20), SHADOW, 0.08)
    frame += fill(box(0, 0, width + 28, height + 28, 20), PAINT)
    bars = line(f"M0 {-h}V{h}", PAINT, 9) + soft(box(0, h + 14, width + 64, 14, 7), CREAM)
    rail = soft(box(0, -h - 20, width + 84, 11, 5), TABLE)
    return place([frame, clipped(pane, view), bars, both_sides(drape), rail], x, y)


def herb_pot(x, y, colour, scale=1):
    leaf = soft("M0 0C-17 -14 -14 -40 0 -54C14 -40 17 -14 0 0Z", LEAF, line("M0 -4V-40", WHITE, 1.6, 0.6))
    leaves = [
        place(leaf, turn / 6, -40, turn, size)
        for turn, size in ((-62, 0.8), (62, 0.8), (-30, 1), (30, 1), (0, 1.1))
    ]
    pot = soft("M-25 -38H25L19 -5Q18 0 12 0H-12Q-18 0 -19 -5Z", pale(colour, 0.35), fill(heart(0, -16, 8), WHITE))
    return place([leaves, pot, soft(box(0, -39, 58, 13, 5), pale(colour, 0.35))], x, y, scale=scale)


def jar(x, y, colour, height=66):
    body = box(0, -height / 2, 52, height, 14)
    filling = box(0, -height * 0.36, 44, height * 0.62, 10)
    content = fill(filling, pale(colour, 0.3)) + speckles(filling, WHITE, 12, 3, 0.6)
    lid = soft(box(0, -height - 3, 44, 14, 5), pale(colour, 0.2))
    return place([soft(body, "#eef8ff", content, gloss(f"M-16 {14 - height}v22", 4, 0.9)), lid], x, y)


def teapot(x, y, colour):
    tint = pale(colour, 0.35)
    body = "M-26 0C-50 -20 -40 -58 0 -58C40 -58 50 -20 26 0Z"
    spout = soft("M-32 -14C-54 -16 -50 -38 -64 -50L-52 -54C-42 -44 -44 -38 -32 -38Z", tint)
    handle = line("M32 -44C64 -54 62 -10 32 -14", shade(tint), 8)
    lid = soft(ellipse(0, -68, 6), tint) + soft("M-20 -55Q0 -74 20 -55Z", tint)
    return place([spout, handle, soft(body, tint, polka_dots(body, radius=4, spacing=21)), lid], x, y)


def shelf(x, y, width):
    brackets = [soft(f"M{end - 6} 8h12v16q-6 14 -12 0Z", TABLE) for end in (-width * 0.34, width * 0.34)]
    return place([brackets, soft(box(0, 6, width, 13, 6), TABLE)], x, y)


def utensils(x, y):
    """A rail with a ladle, a whisk and a turner."""
    ladle = soft([box(0, 34, 9, 68, 4), "M-20 64H20C20 94 -20 94 -20 64Z"], pale(PINK, 0.3))
    wires = join(line(f"M0 40C{-s} 66 {-s} 94 0 94C{s} 94 {s} 66 0 40", "#b4c6d8", 2.5) for s in (8, 21))
    whisk = wires + soft(box(0, 21, 11, 42, 5), pale(BLUE, 0.3))
    turner = soft([box(0, 28, 9, 56, 4), polygon([(-13, 52), (13, 52), (18, 92), (-18, 92)], 6)], pale(YELLOW, 0.3))
    turner += line("M-7 63V83M0 63V83M7 63V83", PAINT, 3)
    hung = [place(tool, 54 * i, 4) for i, tool in enumerate((ladle, whisk, turner), -1)]
    return place([soft(box(0, 0, 180, 10, 5), TABLE), hung], x, y)


def bunting(left, right, y, sag=46):
    colours, count = (PINK, YELLOW, MINT, BLUE, PURPLE, ORANGE), int((right - left) / 58)
    flag = polygon([(-21, 0), (21, 0), (0, 46)], 4)

    def hung(index):
        share = (index + 0.5) / count
        cloth = soft(flag, pale(colours[index % 6], 0.3), fill(ellipse(0, 15, 5), WHITE, 0.8))
        tilt = 229 * sag * (1 - 2 * share) / (right - left)
        return place(cloth, left + (right - left) * share, y + 4 * sag * share * (1 - share), tilt)

    return join(map(hung, range(count))) + line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", WHITE, 4)


def gingham(outline, colour, width=30, turn=0, opacity=0.3):
    """Checks that cover the outline; clip them by passing them to `shape` or `clipped`."""
    return stripes(outline, colour, width, turn, opacity) + stripes(outline, colour, width, turn + 90, opacity)


def sunburst(colour, rays=16, reach=1000, opacity=1):
    step = 360 / rays
    beams = [polygon([(0, 0), polar(reach, i * step), polar(reach, (i + 0.5) * step)]) for i in range(rays)]
    return fill(beams, colour, opacity)
