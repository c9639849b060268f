"""The test menu's close button, and the frame and handles of a selected sticker."""

from art.ui.buttons import button_picture, cross
from art.vocabulary import *


def stretch(colour):
    heads = [polygon([(side * 31, 0), (side * 11, -17), (side * 11, 17)], 3) for side in (-1, 1)]
    return place(fill([box(0, 0, 30, 12), *heads], colour), turn=45)


def selection_frame():
    outline = box(0, 0, 190, 190, 20)
    return line(outline, dark(BLUE), 9) + line(outline, WHITE, 6) + line(outline, BLUE, 3.5, dashes="9 10.1")


def files():
    yield button_picture("CloseNormal.png", RED, cross)
    yield button_picture("CloseSelected.png", shade(RED, 0.18), cross)
    yield picture("ui/frame.png", 200, 200, selection_frame())
    yield picture("ui/btn_scale.png", 62, 64, round_button(BLUE, stretch, 28))
    yield picture("ui/btn_delete.png", 62, 64, round_button(RED, cross, 28))
