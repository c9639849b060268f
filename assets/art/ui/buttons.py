"""The round buttons that lead from screen to screen."""

from art.vocabulary import *


def house(colour):
    walls = [(0, -25), (27, 0), (18, 0), (18, 21), (6, 21), (6, 7), (-6, 7), (-6, 21), (-18, 21), (-18, 0), (-27, 0)]
    return fill(polygon(walls, 3), colour)


def arrow(colour):
    return fill(polygon([(-21, -9), (1, -9), (1, -24), (27, 0), (1, 24), (1, 9), (-21, 9)], 4), colour)


def arrow_back(colour):
    return place(arrow(colour), flip=True)


def camera(colour):
    body = fill([box(0, 3, 50, 34, 8), polygon([(-13, -10), (-8, -21), (8, -21), (13, -10)], 3)], colour)
    return without(ellipse(0, 3, 12), body) + fill(ellipse(0, 3, 7), colour)


def tick(colour):
    return line("M-17 1L-5 14L18 -13", colour, 11)


def cross(colour):
    return line("M-14 -14L14 14M14 -14L-14 14", colour, 11)


BUTTONS = {
    "ui/tap/home_btn.png": (ORANGE, house),
    "ui/tap/next_btn.png": (GREEN, arrow),
    "ui/tap/back_btn.png": (BLUE, arrow_back),
    "ui/tap/photo_btn.png": (PINK, camera),
}


def button_picture(path, colour, symbol):
    return picture(path, 96, 100, round_button(colour, symbol))


def files():
    for path, (colour, symbol) in BUTTONS.items():
        yield button_picture(path, colour, symbol)
