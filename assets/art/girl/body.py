"""The girl's clothes and legs. She stands on the origin; a leg hangs straight down from its joint."""

from art.girl.face import SKIN_SHADE, skin
from art.vocabulary import *

APRON = "#ff9dbb"


def _frill(points, colour=WHITE, radius=10):
    return shape([ellipse(x, y, radius) for x, y in points], colour, rim=1.3, rim_colour=dark(APRON), depth=0.25)


def bodice():
    neck = skin("M-19 -456H19V-424C40 -400 -40 -400 -19 -424Z", fill(ellipse(0, -440, 34, 15), SKIN_SHADE))
    dress = "M-22 -426Q0 -408 22 -426L52 -416C64 -400 56 -350 52 -312H-52C-56 -350 -64 -400 -52 -416Z"
    collar = shape(
        "M0 -410Q14 -414 21 -429L38 -422C42 -398 12 -388 0 -410Z", "#fffdf6", rim=2.6, rim_colour=dark(YELLOW)
    )
    strap = shape(ribbon([(43, -416), (37, -394), (31, -372)], 11), APRON, rim=2.6)
    bib = "M-38 -382Q0 -376 38 -382L44 -314H-44Z"
    button = shape(ellipse(29, -370, 5.5), WHITE, rim=2, rim_colour=dark(APRON))
    return [
        neck,
        shape(dress, YELLOW),
        both_sides(strap + collar),
        shape(bib, APRON, polka_dots(bib, radius=3.4, spacing=23, opacity=0.7), depth=0.5),
        both_sides(button),
        shape(heart(0, -351, 18), RED, gloss("M-10 -356q2 -5 6 -3", 2.6), rim=2.8),
    ]


def skirt():
    cloth = (
        "M-52 -324H52C82 -290 112 -232 122 -184Q108 -166 82 -170Q62 -154 36 -162Q0 -148 -36 -162"
        "Q-62 -154 -82 -170Q-108 -166 -122 -184C-112 -232 -82 -290 -52 -324Z"
    )
    pleats = both_sides(line("M70 -270Q92 -224 98 -180", shade(YELLOW, 0.16), 2.6))
    apron = "M-46 -320H46C62 -292 76 -254 76 -226C66 -186 -66 -186 -76 -226C-76 -254 -62 -292 -46 -320Z"
    hem = [(62, -284), (69, -266), (74, -248), (76, -229), (66, -212), (49, -203), (30, -197), (10, -195)]
    pocket = "M-27 -270H27C30 -222 -30 -222 -27 -270Z"
    return [
        shape(cloth, YELLOW, pleats),
        _frill(hem + [(-x, y) for x, y in hem], radius=11),
        shape(apron, APRON, polka_dots(apron, radius=4, spacing=27, opacity=0.75), depth=0.7),
        shape(pocket, MINT, line("M-22 -262H22", WHITE, 2.2, dashes="4 5"), rim=2.8),
        shape(box(0, -319, 114, 17, 7), "#fffdf6", rim=2.8, rim_colour=dark(APRON)),
    ]


def leg():
    limb = "M-22 0H22C22 60 17 100 16 172H-14C-18 110 -22 60 -22 0Z"
    sock = "M-19 112Q0 118 20 112L16 178H-15Z"
    shoe = "M-17 170Q0 184 17 168C32 176 42 190 36 200Q6 208 -19 201C-24 192 -22 178 -17 170Z"
    return [
        skin(limb, glow(0, 74, 14, 12, PINK, 0.35)),
        shape(sock, CHINA, line("M-20 126Q0 132 20 126", PINK, 5), rim=3, rim_colour="#8a93bd"),
        shape(shoe, RED, gloss("M14 183Q24 185 28 192", 3.5), line("M-20 200Q6 206 38 198", CREAM, 5)),
    ]
