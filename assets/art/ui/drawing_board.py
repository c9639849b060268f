"""The panel for drawing on a sticker: the board, the tray of pencils and three buttons."""

from art.motifs.nature import happy_heart, happy_star, rainbow
from art.ui.buttons import button_picture, cross, tick
from art.vocabulary import *

PAPER = (394, 221)
PENCIL_SIZE = (100, 105)
PENCIL_TIP = from_corner(*PENCIL_SIZE, 18, 10.5)
PENCIL_COLOURS = ("#3562f5", "#b43cf0", "#f5382f", "#8a2a24", "#3fdb3a", "#ffe92b")


def board():
    frame = (
        "M-196 -150C-110 -160 110 -160 196 -150Q246 -146 249 -96C254 -30 254 40 249 104Q246 152 196 156"
        "C110 163 -110 163 -196 156Q-246 152 -249 104C-254 40 -254 -30 -249 -96Q-246 -146 -196 -150Z"
    )
    recess = box(0, 0, PAPER[0] + 22, PAPER[1] + 22, 22)
    dots = polka_dots(frame, radius=4, spacing=30, opacity=0.45)
    beads = [
        shape(ellipse(x, 138, 8), colour, fill(ellipse(x - 2.5, 135.5, 2.4), WHITE, 0.8), rim=2)
        for x, colour in zip(range(-90, 91, 30), (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK))
    ]
    return join(
        blurred(place(fill(frame, SHADOW, 0.3), 2, 4), 2),
        shape(frame, MINT, dots, gloss("M-236 -30Q-238 -80 -232 -108", 7)),
        shape(recess, CREAM, rim=3, rim_colour=dark(MINT), depth=0.3),
        fill(box(0, 0, PAPER[0] + 4, PAPER[1] + 4, 9), WHITE),
        line(box(0, 0, PAPER[0] + 4, PAPER[1] + 4, 9), shade(CREAM, 0.14), 2),
        beads,
        miniature(rainbow(), 0.62, 4, -142),
        miniature(happy_star(), 0.56, -224, 128, -14),
        miniature(happy_heart(), 0.36, 229, -40, 12),
    )


def pencil_tray():
    tray, lining = box(0, -1, 552, 122, 34), box(0, -1, 522, 106, 12)
    return join(
        fill(box(2, 3, 552, 122, 34), SHADOW, 0.25),
        shape(tray, WOOD, depth=0.4),
        gradient(lining, shade(CREAM, 0.05), light(CREAM), light(CREAM)),
        edge(lining, shade(WOOD, 0.18), 2.5),
    )


def pencil(colour):
    """Upright, with its tip on the origin."""
    barrel = "M-16 -34V-94H16V-34Q11 -26 5.5 -34Q0 -25 -5.5 -34Q-11 -26 -16 -34Z"
    cone = polygon([(-16, -36), (16, -36), (0, 2)], 3)
    facets = fill(box(-11, -62, 11, 80), WHITE, 0.3) + fill(box(11, -62, 11, 80), dark(colour), 0.18)
    return join(
        shape(cone, pale(WOOD, 0.4), fill(ellipse(0, 0, 16), colour), rim=2.6, rim_colour=dark(colour)),
        shape(box(0, -98, 31, 26, 11), light(colour, 0.12), rim=2.6, rim_colour=dark(colour)),
        shape(barrel, colour, facets, fill(star(0, -60, 9), WHITE, 0.9), rim=2.6, depth=0.1),
        shape(box(0, -91, 35, 11, 4), CREAM, rim=2.4, rim_colour=dark(colour)),
    )


def bin_symbol(colour):
    slots = [box(x, 8, 4, 18, 2) for x in (-6, 6)]
    body = without(slots, fill(polygon([(-17, -7), (17, -7), (13, 24), (-13, 24)], 5), colour))
    return body + line("M-18 -14H18", colour, 7) + line("M-6 -16V-22H6V-16", colour, 4)


def files():
    yield picture("ui/draw/bg.png", 522, 341, board())
    yield picture("ui/draw/penci_bg.png", 560, 130, pencil_tray())
    for number, colour in enumerate(PENCIL_COLOURS, 1):
        yield picture(f"ui/draw/pencil{number}.png", *PENCIL_SIZE, place(pencil(colour), *PENCIL_TIP, 40))
    for name, colour, symbol in (("OK", GREEN, tick), ("delete", ORANGE, bin_symbol), ("close", RED, cross)):
        yield button_picture(f"ui/draw/{name}_btn.png", colour, symbol)
