"""Things of the sky and the garden for sticks, stickers and labels."""

from art.motifs.faces import INK, face, smile
from art.vocabulary import *


def happy_star():
    return shape(star(0, 4, 52, waist=0.56), YELLOW, gloss("M-10 -15L-2 -31", 4.5)) + face(0, 4, 0.9)


def happy_heart():
    outline = "M0 43C-26 28 -46 10 -45 -13C-44 -40 -10 -44 0 -20C10 -44 44 -40 45 -13C46 10 26 28 0 43Z"
    return shape(outline, "#ff5c7c", gloss("M-35 -12Q-34 -25 -22 -27", 5)) + face(0, 2)


def flower():
    petal = "M0 -8C-26 -22 -20 -48 0 -46C20 -48 26 -22 0 -8Z"
    petals = (place(shape(petal, PINK, gloss("M0 -26V-37", 4), rim=3), turn=60 * i) for i in range(6))
    return join(petals) + shape(ellipse(0, 0, 20), YELLOW, rim=3) + face(0, -1, 0.66)


def rainbow():
    def bow(radius):
        return f"M{-radius} 22V8A{radius} {radius} 0 0 1 {radius} 8V22Z"

    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    bands = join(fill(bow(44 - 6.5 * i), colour) for i, colour in enumerate(colours))
    cloud = shape(scalloped(24, 25, 24, 17, 7, 0.2), CHINA, rim=3, rim_colour=shade(BLUE, 0.22))
    return bands + edge(bow(44), dark(RED)) + gloss("M-35 -13Q-28 -26 -15 -30", 3.5) + both_sides(cloud)


def sun():
    rays = shape(star(0, 0, 50, 11, 0.66, 0.08), ORANGE, rim=3)
    return rays + shape(ellipse(0, 0, 29), YELLOW, gloss("M-20 -10Q-16 -19 -7 -21", 4), rim=3) + face(0, 1)


def moon():
    outline = "M8 -45C-24 -44 -44 -22 -42 6C-38 50 26 58 44 16C10 32 -18 -10 8 -45Z"
    sleep = line("M-27 4q6 6 12 0", INK, 2.4) + fill(ellipse(-25, 17, 6, 4), PINK, 0.8) + smile(-7, 24)
    twinkle = shape(star(23, -11, 21), PURPLE, rim=3)
    return twinkle + shape(outline, "#ffe27a", gloss("M-31 -12Q-26 -27 -13 -33", 4)) + sleep
