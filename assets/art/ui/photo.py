"""The frame around the photo of the meal, and its buttons."""

from art.motifs import nature
from art.ui.buttons import button_picture, cross
from art.vocabulary import *


def envelope(colour):
    flap = polygon([(-20, -12), (0, 2), (20, -12), (20, -6), (0, 8), (-20, -6)], 1)
    return without(flap, fill(box(0, 0, 52, 38, 7), colour))


def download(colour):
    arrow = polygon([(-7, -25), (7, -25), (7, -8), (18, -8), (0, 12), (-18, -8), (-7, -8)], 3)
    return fill(arrow, colour) + line("M-21 10V21H21V10", colour, 7)


def frame():
    opening, board = box(0, 0, 452, 302, 20), box(0, 0, 528, 376, 34)
    lace = [ellipse(x, y, 13) for x in range(-220, 221, 22) for y in (-151, 151)]
    lace += [ellipse(x, y, 13) for x in (-226, 226) for y in range(-132, 133, 22)]
    wood = shape(board, PINK, polka_dots(board, WHITE, 3.5, 24, 0.6), gloss("M-252 -110V-60M-170 -177H-70", 5))
    drop = blurred(fill(box(2, 5, 528, 372, 34), SHADOW, 0.35), 3)
    ornaments = place(nature.sun(), -230, -152, -10, 0.92) + place(nature.flower(), -238, 158, 12, 0.76)
    ornaments += place(nature.happy_heart(), 238, 160, 14, 0.72)
    return without(opening, drop + wood + fill(lace, WHITE)) + line(opening, shade(PINK), 3) + ornaments


def files():
    yield picture("ui/photo/bg.png", 560, 400, frame())
    yield button_picture("ui/photo/emil_btn.png", BLUE, envelope)
    yield button_picture("ui/photo/download_btn.png", GREEN, download)
    yield button_picture("ui/photo/close_btn.png", RED, cross)
