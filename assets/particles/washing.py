"""Soap bubbles over the sink, and the drops that fall from a rinsed potato."""

from art.vocabulary import *
from particles.description import particles

BUBBLE = "particle/soap_bubble.png"
DROP = "particle/water_drop.png"


def soap_bubble():
    skin = ellipse(0, 0, 29)
    sheen = gloss("M-19 -6Q-16 -18 -4 -20", 5, 0.95) + line("M20 6Q17 18 6 20", PINK, 3, 0.6)
    return fill(skin, WHITE, 0.45) + line(skin, BLUE, 3.5, 0.7) + line(ellipse(0, 0, 26.5), WHITE, 2.5) + sheen


def water_drop():
    outline = "M0 -21C6 -10 13 -2 13 8C13 24 -13 24 -13 8C-13 -2 -6 -10 0 -21Z"
    return shape(outline, pale(BLUE, 0.3), gloss("M-6 2Q-8 8 -5 12", 3, 0.9), rim=2, rim_colour=shade(BLUE))


def files():
    yield picture(BUBBLE, 64, 64, soap_bubble())
    yield picture(DROP, 48, 48, water_drop())
    yield particles(
        "particle/washBubble.plist", picture=BUBBLE, rate=34, life=(1.3, 0.4), x=(0, 220), y=(0, 36),
        angle=(90, 30), speed=(60, 30), gravityY=30, startSize=(20, 10), endSize=(46, 18), fadeIn=0.15, fadeOut=0.2,
    )
    yield particles(
        "particle/rain.plist", picture=DROP, duration=1.0, rate=28, life=(0.5, 0.15), x=(0, 62), y=(-36, 14),
        angle=(270, 12), speed=(70, 30), gravityY=-520, startSize=(22, 6),
    )
