"""The bar of choices in the decoration scenes, its selection marker and its category tabs."""

from art.fries.portion import boxed_fries
from art.fruit.whole import FRUITS
from art.juice.bottles import filled
from art.motifs.nature import happy_heart, happy_star
from art.sauces.icons import sauce_icon
from art.vocabulary import *

FACE = "#fff9ea"
TRIM = PINK
TAB_SIZE = (110, 105)
TAB = "M-55 -47H22Q50 -47 50 -19V17Q50 45 22 45H-55"


def bar():
    """Its left 50 points lie outside the screen."""
    sheet, band = box(-12, 0, 196, 780), box(85.5, 0, 12, 780)
    lace = [ellipse(90, y, 7) for y in range(-384, 385, 16)]
    return join(
        shape(lace, WHITE, rim=0.8, rim_colour=shade(TRIM), depth=0),
        fill(sheet, FACE),
        clipped(sheet, polka_dots(sheet, TRIM, 4, 34, 0.14)),
        fill(band, TRIM),
        line("M85.5 -384V384", WHITE, 2.4, dashes="7 9"),
        line("M79.5 -384V384M91.5 -384V384", shade(TRIM, 0.16), 1.6),
    )


def pocket():
    """Lies over the bar's foot, so that the choices slide into something rather than being cut off."""
    cloth, hem = box(-10, 12, 180, 120), box(-10, -49, 180, 12)
    return join(
        gradient(box(-10, -58, 180, 8), (SHADOW, 0), (SHADOW, 0.16)),
        fill(cloth, pale(TRIM, 0.45)),
        clipped(cloth, polka_dots(cloth, WHITE, 4, 26, 0.7)),
        shape([ellipse(x, -43, 7) for x in range(-88, 73, 16)], WHITE, rim=0.8, rim_colour=shade(TRIM), depth=0),
        fill(hem, TRIM),
        line("M-96 -49H80", WHITE, 2.4, dashes="7 9"),
        line("M-98 -55H79M-98 -43H79", shade(TRIM, 0.16), 1.6),
        place(rimmed(miniature(happy_heart(), 0.55), 3), 16, 8, -8),
    )


def marker():
    plate = box(0, 0, 110, 110, 28)
    return join(
        fill(plate, pale(YELLOW, 0.45)),
        glow(0, 0, 54, 54, WHITE, 0.9),
        line(plate, ORANGE, 5),
        line(box(0, 0, 101, 101, 24), WHITE, 3),
        sparkle(42, -43, 15, ORANGE),
        sparkle(42, -43, 10),
    )


def tab(symbol, selected):
    """The selected tab lies over the bar's trim and opens into the bar; the others are tucked behind it."""
    if not selected:
        face = shape(TAB + "Z", pale(TRIM, 0.3), rim=3, rim_colour=shade(TRIM, 0.2), depth=0.6)
        return place([face, place(rimmed(symbol, 3), 7, -1, 0, 0.84)], -6, 0, 0, (1, 0.94))
    border = line(TAB, shade(TRIM, 0.16), 9) + line(TAB, TRIM, 6)
    return join(
        fill(TAB, FACE),
        clipped(box(1.5, 0, 108, 110), border),
        glow(0, -1, 46, 42, YELLOW, 0.55),
        place(symbol, 0, -1),
    )


def lunch_box():
    body = "M-35 -6H35V18Q35 31 22 31H-22Q-35 31 -35 18Z"
    lid = "M-38 1V-7Q-38 -20 -24 -20H24Q38 -20 38 -7V1Z"
    handle = "M-14 -18V-24Q-14 -30 -8 -30H8Q14 -30 14 -24V-18"
    return join(
        line(handle, dark(YELLOW), 9),
        line(handle, YELLOW, 4.5),
        shape(body, BLUE, polka_dots(body, radius=3, spacing=15), rim=2.6),
        shape(lid, light(BLUE), gloss("M-30 -9Q-28 -14 -18 -14", 3), rim=2.6),
        shape(heart(0, 3, 12), RED, rim=2.2),
    )


def palette():
    board = "M-4 -31C22 -34 38 -18 36 0C34 14 18 6 14 16C12 24 18 32 0 33C-22 33 -37 20 -37 2C-37 -16 -24 -29 -4 -31Z"
    spots = ((-12, 19, RED), (-24, 3, YELLOW), (-16, -14, GREEN), (2, -20, BLUE))
    paints = [shape(blob(x, y, 7.5, 7, 6, 0.12, x), colour, rim=1.4) for x, y, colour in spots]
    brush = join(
        shape(ribbon([(0, -8), (0, 10), (0, 34)], [9, 10, 6]), RED, rim=2.2),
        shape("M-5 -14C-14 -24 -2 -30 1 -40C10 -30 12 -20 5 -14Z", PURPLE, rim=2.2),
        shape(box(0, -10, 12, 9, 2), STEEL, rim=2),
    )
    return shape(board, pale(WOOD, 0.3), rim=2.6) + join(paints) + place(brush, 17, 2, 24)


def symbols():
    return {
        "box": miniature(boxed_fries(), 0.2),
        "sticker": miniature(happy_star(), 0.86, turn=-10),
        "sauce": miniature(sauce_icon("ketchup"), 0.6),
        "bottle": miniature(filled(), 0.19, y=5, turn=10),
        "lunchbox": lunch_box(),
        "fruit": miniature(FRUITS["strawberry"].whole(), 0.36, turn=-10),
        "brush": palette(),
    }


def files():
    yield picture("ui/dec/icon_bg.png", 195, 768, bar())
    yield picture("ui/dec/icon_bg_pocket.png", 195, 124, pocket())
    yield picture("ui/dec/icon_bg_up.png", 118, 118, marker())
    for name, symbol in symbols().items():
        yield picture(f"ui/dec/icon/{name}_btn_u.png", *TAB_SIZE, tab(symbol, selected=True))
        yield picture(f"ui/dec/icon/{name}_btn_d.png", *TAB_SIZE, tab(symbol, selected=False))
