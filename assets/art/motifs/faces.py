"""The friendly face that the motifs share. Every motif is drawn within 50 points of the origin."""

from art.vocabulary import *

INK = "#4a2a26"


def eye(x, y, radius=4.5):
    pupil = fill(ellipse(x, y, radius * 0.88, radius), INK)
    return pupil + fill(ellipse(x - radius * 0.28, y - radius * 0.36, radius * 0.38), WHITE)


def cheeks(y, apart, radius=6):
    return join(fill(ellipse(side * apart, y, radius, radius * 0.66), "#ff7d95", 0.65) for side in (-1, 1))


def smile(x, y, width=5):
    return line(f"M{x - width} {y}q{width} {width * 1.2} {width * 2} 0", INK, 2.4)


def muzzle(y, nose_colour):
    lips = line(f"M-7 {y + 5}q4 5 7 -1q3 6 7 1", INK, 2.2)
    return lips + fill(polygon([(-5.5, y - 3), (5.5, y - 3), (0, y + 4)], 3), nose_colour)


def face(x=0, y=0, scale=1):
    return place(cheeks(7, 18) + eye(-11, -1) + eye(11, -1) + smile(0, 6), x, y, scale=scale)
