"""The deep pan, the colander, the fries on their way through both, and the bar that times them."""

import random

from art.fries.sticks import BURNT, GOLDEN, RAW, heap, stick
from art.vocabulary import *

PAN_SIZE = (560, 320)
COLANDER_SIZE = (360, 220)
PAN_X = -12
PAN_OPENING = ellipse(0, -52, 196, 86)
OIL = "#fddc6c"
OIL_SURFACE = ellipse(0, -26, 190, 80)
BASKET_OPENING = ellipse(-62, -6, 100, 44)
STAGES = ((RAW, YELLOW), (GOLDEN, GREEN), (BURNT, RED))


def pan():
    body = "M-210 -50C-212 40 -196 86 -150 112C-90 144 90 144 150 112C196 86 212 40 210 -50Z"
    handle = shape(
        ribbon([(196, -36), (236, -44), (252, -20), (238, 8), (196, 18)], 20), CREAM, gloss("M214 -44L236 -47", 4)
    )
    daisy = fill(scalloped(0, 0, 21, 19, 6, 0.45), WHITE) + fill(ellipse(0, 0, 6.5), YELLOW)
    daisies = [place(daisy, x, 90 - x * x / 620, scale=(1 - abs(x) / 520, 1)) for x in range(-160, 161, 64)]
    wall = gradient(PAN_OPENING, "#e3bf94", "#fff6e2", "#f0d6b0", across=True)
    return [
        both_sides(handle),
        shape(body, RED, daisies, gloss("M-194 12Q-190 50 -176 70", 7, 0.5)),
        shape(ellipse(0, -52, 213, 99), CHINA, rim_colour=dark(RED), depth=0.4),
        wall + clipped(PAN_OPENING, fill(ellipse(0, 20, 170, 70), "#ecd0a4")) + edge(PAN_OPENING, dark(RED), 3),
    ]


def in_pan(*drawings):
    return place(clipped(PAN_OPENING, drawings), PAN_X)


def oil():
    sheen = gloss("M-150 -52Q-110 -88 -40 -92", 6, 0.55) + gloss("M70 14Q110 8 134 -6", 4, 0.4)
    light_on_it = glow(-20, -36, 160, 58, "#fff3b0", 0.8)
    return shape(OIL_SURFACE, OIL, light_on_it, sheen, rim=3, rim_colour="#d58a1f", depth=0)


def frying_sticks(colour):
    chance = random.Random(4)
    spots = sorted(scatter(ellipse(0, -38, 128, 44), 19, 29, seed=6), key=lambda spot: spot[1])
    return [place(stick(104, 22, colour, i), x, y, 90 + chance.uniform(-36, 36)) for i, (x, y) in enumerate(spots)]


def sizzle(frame):
    bubble = shape(ellipse(0, 0, 9, 7.5), "#fff1b4", fill(ellipse(-3, -3, 2.6), WHITE), rim=1.6, rim_colour="#dc9a2a")
    return strewn(ellipse(0, -34, 180, 64), bubble, 64, 17, seed=frame, turn=0, sizes=(0.45, 1.3))


def smoke():
    def plume(x, height, size, way):
        tail = ribbon([(x, 44), (x + way * 12, 18), (x - way * 8, -10), (x, 40 - height)], [5, 13, 22, 30])
        cloud = scalloped(x, 26 - height, size, size * 0.68, 7, 0.2)
        curl = line(f"M{x - 16} {32 - height}q0 -18 17 -16q15 4 7 16q-6 5 -10 -1", WHITE, 4, 0.8)
        return shape([tail, cloud], "#b9b2c2", curl, rim=1.6, rim_colour="#6f6879")

    return [plume(-104, 84, 44, 1), plume(104, 90, 46, -1), plume(0, 112, 54, 1)]


def colander():
    bowl = "M-170 -4C-168 64 -120 98 -62 98C-4 98 44 64 46 -4Z"
    holes = [
        ellipse(*polar(radius, turn, -62, 4, 0.86), 4.5) for radius in (64, 80, 96) for turn in range(108, 260, 12)
    ]
    inside = gradient(BASKET_OPENING, shade(STEEL, 0.22), STEEL)
    return [
        shape(ribbon([(30, -18), (70, -40), (100, -54)], 16), STEEL),
        shape(ribbon([(88, -49), (122, -66), (156, -82)], [26, 31, 35]), BLUE, gloss("M90 -56L134 -79", 5),
              fill(ellipse(156, -82, 6), dark(BLUE))),
        shape(bowl, STEEL, fill(holes, dark(STEEL), 0.65), gloss("M-158 30Q-148 58 -128 72", 6, 0.8)),
        shape(ellipse(-62, -6, 112, 54), BLUE, gloss("M-160 -22Q-140 -48 -96 -53", 3), depth=0.3),
        inside + clipped(BASKET_OPENING, polka_dots(BASKET_OPENING, dark(STEEL), 3.6, 19, 0.55)),
        edge(BASKET_OPENING, dark(BLUE), 2.5),
    ]


def near_side(vessel, opening, level):
    """What of a vessel lies in front of its contents."""
    return without(opening, clipped(box(0, level + 200, 600, 400), vessel))


def served(batches):
    spots = ((-62, 4), (66, 4), (0, -22))
    return [place(heap(15, 46, 30, GOLDEN, 104, 21, seed), x, y) for seed, (x, y) in enumerate(spots[:batches])]


def bar(filled):
    track = box(0, 0, 482, 24, 12)
    zones = [
        shape(box(160 * (index - 1), 0, 162, 40), colour if filled else pale(colour, 0.5), rim=0)
        for index, (_, colour) in enumerate(STAGES)
    ]
    inside = clipped(track, [zones, line("M-80 -14V14M80 -14V14", WHITE, 3), gloss("M-228 -5H228", 4, 0.45)])
    return inside if filled else shape(box(0, 0, 495, 35, 17), WHITE, rim=3, rim_colour=BROWN, depth=0.2) + inside


def stage_badge(colour, ring):
    sticks = [place(stick(42, 12, colour, x), x, abs(x) / 4, x * 1.5) for x in (-12, 12, 0)]
    return shape(ellipse(0, 0, 32), ring, rim=2.5) + fill(ellipse(0, 0, 27), WHITE) + join(sticks)


def files():
    folder = "res/frechfries/3"
    yield picture(f"{folder}/pan_0.png", *PAN_SIZE, place(pan(), PAN_X))
    yield picture(f"{folder}/pan_1.png", *PAN_SIZE, place(near_side(pan(), PAN_OPENING, -52), PAN_X))
    yield picture(f"{folder}/pan_oil.png", *PAN_SIZE, in_pan(oil()))
    for frame in range(2):
        yield picture(f"{folder}/bubbles{frame}.png", *PAN_SIZE, in_pan(sizzle(frame)))
    for index, (colour, zone) in enumerate(STAGES):
        yield picture(f"{folder}/potato{index + 1}.png", *PAN_SIZE, in_pan(frying_sticks(colour)))
        yield picture(f"{folder}/friedpotatoes{index}.png", 440, 240, served(index + 1))
        yield picture(f"ui/fry_progress/potato{index + 1}.png", 70, 70, stage_badge(colour, zone))
    yield picture(f"{folder}/colander.png", *COLANDER_SIZE, colander())
    yield picture(f"{folder}/colander_2.png", *COLANDER_SIZE, near_side(colander(), BASKET_OPENING, 4))
    yield picture(f"{folder}/colanderpotato.png", *COLANDER_SIZE, place(heap(24, 56, 28, GOLDEN, 88, 19, 5), -62, -4))
    yield picture(f"{folder}/colander_potato.png", 124, 104, place(heap(13, 9, 27, RAW, 86, 20, 1), y=5))
    yield picture("res/frechfries/2/smoke.png", 320, 340, smoke())
    yield picture("ui/fry_progress/progress_d.png", 500, 40, bar(filled=False))
    yield picture("ui/fry_progress/progress_u.png", 500, 40, bar(filled=True))
