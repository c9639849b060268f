"""The big button that invites the child to eat, and its two speech bubbles."""

from art.girl.figure import bones
from art.ui.hints import bent_arrow, pointing_hand
from art.vocabulary import *
from rigs import girl
from rigs.skeleton import still


def hungry_girl():
    """Her laughing face, brought to the middle of the button."""
    return place(still(bones(), girl.movement(girl.happy), 0.02), -2, 246, scale=0.47)


def eat_button():
    fork = "M-13 -46V-22Q-13 -10 -5 -7L-6 44Q0 52 6 44L5 -7Q13 -10 13 -22V-46H8V-26H3V-46H-3V-26H-8V-46Z"
    spoon = "M0 -48C19 -48 20 -14 5 -7L6 44Q0 52 -6 44L-5 -7C-20 -14 -19 -48 0 -48Z"
    return [
        fill(ellipse(2, 6, 92), SHADOW, 0.25),
        fill(ellipse(0, 0, 92), WHITE),
        shape(ellipse(0, 0, 82), MINT, hungry_girl()),
        rimmed(place(shape(fork, BLUE, rim=2.5), -76, 46, -16), 4),
        rimmed(place(shape(spoon, PINK, gloss("M-6 -36V-26", 3), rim=2.5), 76, 46, 16), 4),
    ]


def bubble(flip):
    outline = "M-48 -50H48C92 -50 92 36 48 36H-30Q-46 54 -68 56Q-56 46 -56 35C-92 26 -90 -50 -48 -50Z"
    return place(shape(outline, "#fffdf6", rim_colour=shade(PINK, 0.2), depth=0.4), flip=flip)


def files():
    again = shape(bent_arrow(22, 35, 305, width=11), GREEN, rim=1.6)
    yield picture("ui/tap/eat_btn.png", 220, 220, eat_button())
    tap = [lettering("Eat!", -20, 6, 38, RED), miniature(pointing_hand(), 0.5, 37, -38)]
    yield picture("ui/tap/tapeat.png", 300, 210, place([bubble(False), tap], 60, -42))
    more = [place(again, 0, -16, scale=0.85), lettering("Again!", 0, 28, 26, RED)]
    yield picture("ui/tap/eatagain.png", 300, 340, place([bubble(True), more], 56, -108))
