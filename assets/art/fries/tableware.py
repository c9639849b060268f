"""The plates, the chopping board and the cloth."""

from art.kitchen.vessels import dish
from art.vocabulary import *

BOARD = "#8fdcbf"  # Not wood, on which a potato would hardly show.


def plate(rx, ry, colour):
    return [shadow(2, 8, rx - 10, ry - 6), dish(rx, ry, colour)]


def board():
    outline = (
        "M-258 -164H216Q254 -164 258 -126L262 -62Q264 -48 278 -46Q304 -42 304 -12Q304 20 282 22Q268 24 269 40"
        "L273 100Q275 140 234 140H-264Q-306 140 -304 100L-296 -126Q-294 -164 -258 -164Z"
    )
    groove = polygon([(-276, -146), (238, -146), (252, 120), (-284, 120)], 28)
    nicks = strewn(box(-14, -10, 440, 200), gloss("M-14 0H14", 2, 0.4), 14, 60, turn=70)
    sprig = line("M-30 0H26", WHITE, 3) + join(
        place(fill("M0 0Q4 -14 22 -16Q20 0 0 0Z", WHITE), x, scale=(1, side)) for x in (-20, -2, 16) for side in (-1, 1)
    )
    face = [
        fill(groove, WHITE, 0.16) + line(groove, shade(BOARD, 0.16), 5) + nicks,
        faded([place(sprig, -234, 88, -24), place(sprig, 194, -114, 156)], 0.6),
        gloss("M-284 -110Q-284 -152 -240 -154", 5),
    ]
    side = place(shape(outline, shade(BOARD, 0.16), rim_colour=dark(BOARD)), y=15)
    slab = side + shape(outline, BOARD, face, depth=0.5)
    hole = ellipse(281, -12, 11, 14)
    ground = blurred(place(fill(outline, SHADOW, 0.28), 0, 22, scale=0.99), 3)
    return ground, without(hole, slab), edge(hole, dark(BOARD))


def cloth():
    outline = "M-150 -88Q0 -98 152 -90Q170 0 182 78Q90 94 0 86Q-90 80 -182 88Q-160 0 -150 -88Z"
    checks = [stripes(outline, PINK, 24, turn, 0.45) for turn in (0, 90)]
    stitches = place(line(outline, WHITE, 3, dashes="8 8"), scale=(0.93, 0.87))
    hem = mix(PINK, dark(PINK), 0.7)
    under = place(shape(outline, PINK, rim=3, rim_colour=hem), 2, 8, 1.5)
    return under + shape(outline, "#fff8f6", checks, stitches, rim=3, rim_colour=hem, depth=0.3)


def files():
    yield from with_close_up("res/frechfries/1/plate.png", 300, 170, plate(138, 72, BLUE))
    yield picture("res/frechfries/2/board.png", 620, 340, board())
    yield picture("res/frechfries/3/plate.png", 440, 240, plate(214, 106, MINT))
    yield picture("res/frechfries/3/cloth.png", 380, 210, cloth())
