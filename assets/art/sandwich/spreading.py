"""The plate, the sauces as they lie on the bread, and the knives that spread and halve."""

from art.kitchen.chopping_tools import knife_handle
from art.sauces.bowl import SAUCE_COLOURS
from art.vocabulary import *

# Two sauces are tinted so that a child can follow them on the breads of their own colour.
COLOURS = SAUCE_COLOURS | {"mayo": "#fffae8", "butter": "#ffea78"}

# The specks in each sauce, as (colour, how many, size).
SPECKS = {
    "butter": (),
    "ketchup": ((shade(RED, 0.18), 26, 3),),
    "mayo": (("#e9c877", 22, 2.2),),
    "pesto": (("#3f7f33", 80, 4), ("#f7efb4", 34, 3)),
}

SPREAD = curve(
    [(-70, -96), (-10, -92), (54, -99), (122, -92), (150, -66), (138, -30), (150, 10), (165, 60), (154, 102)]
    + [(100, 106), (52, 116), (0, 107), (-52, 116), (-104, 106), (-156, 102), (-168, 58), (-152, 12), (-143, -30)]
    + [(-155, -66), (-128, -92)]
)


def sauce(name, outline, *texture, share=1):
    colour, specks = COLOURS[name], SPECKS[name]
    bits = (speckles(outline, tint, int(count * share), size, 0.85, count) for tint, count, size in specks)
    return shape(outline, colour, texture, bits, rim=3, rim_colour=shade(mix(colour, CRUST, 0.4), 0.24))


def spread(name):
    colour = COLOURS[name]
    sweeps = [
        [(-112, -44), (-50, -64), (30, -52), (104, -62)],
        [(-104, 4), (-30, -14), (46, 2), (116, -12)],
        [(-128, 56), (-60, 40), (10, 58), (70, 44), (128, 54)],
    ]
    ridges = [ribbon(points, [2, *[13] * (len(points) - 2), 2]) for points in sweeps]
    marks = place(fill(ridges, shade(colour, 0.09), 0.8), 2, 7) + fill(ridges, light(colour, 0.1))
    shine = gloss("M-134 -62Q-124 -80 -92 -81M-72 -81H-62M-70 37Q-52 34 -36 40M58 44Q70 39 86 41", 5)
    return sauce(name, SPREAD, marks) + shine


def plate():
    def dish(inset, drop=0):
        half = [(0, -222), (150, -212), (232, -160), (260, -20), (250, 98), (170, 148), (0, 156)]
        return symmetric([(x * (1 - inset / 260), -33 + (y + 33) * (1 - inset / 205) + drop) for x, y in half])

    well = dish(38)
    border = line(dish(19), WHITE, 9, dashes="0.1 30")
    hollow = fill(well, shade(CHINA, 0.07)) + clipped(well, place(fill(well, CHINA), 5, 11))
    return (
        blurred(fill(dish(4, 24), SHADOW, 0.28), 5)
        + shape(dish(3, 15), shade(BLUE), rim_colour=dark(BLUE))
        + shape(dish(0), light(BLUE), border, rim_colour=dark(BLUE), depth=0.6)
        + hollow
        + line(well, shade(BLUE), 2.5)
    )


def spreading_knife(name=None):
    blade = "M-14 -24H14C16 10 34 40 34 110C34 160 20 184 0 184C-22 184 -30 160 -28 110C-27 60 -16 20 -14 -24Z"
    glints = fill(["M-40 60L40 20V42L-40 82Z", "M-40 92L40 52V60L-40 100Z"], WHITE, 0.55)
    grip = symmetric([(0, -185), (19, -176), (24, -140), (19, -80), (18, -30), (0, -26)])
    handle = knife_handle(grip, PINK, [(2, -144), (2, -106), (2, -68)], "M-12 -164Q-15 -140 -11 -104")
    knife = shape(blade, STEEL, glints) + handle + shape(box(0, -26, 44, 18, 8), YELLOW)
    if not name:
        return knife
    dollop = curve([(-32, 104), (-14, 94), (4, 103), (26, 94), (40, 114), (39, 152), (22, 181), (-8, 186), (-34, 160)])
    swirl = line("M16 118C28 140 14 166 -8 164", shade(COLOURS[name]), 4)
    return knife + sauce(name, dollop, swirl, gloss("M-20 118Q-24 134 -18 148", 5), share=0.16)


def bread_knife():
    """Drawn far off the middle, where both of the scene's turns bring its edge down on the cut."""
    teeth = "".join("q-7 10 0 20" for _ in range(10))
    blade = f"M96 -84H176Q186 -84 186 -74{teeth}C184 170 156 214 116 226Q96 230 96 206Z"
    bevel = fill("M168 -90V126C166 166 140 204 96 214V240H200V-90Z", CHINA)
    glints = fill(["M90 10L190 -30V-4L90 36Z", "M90 48L190 8V18L90 58Z"], WHITE, 0.55)
    grip = "M96 -88C92 -130 90 -160 96 -186C102 -208 156 -208 158 -186C158 -172 146 -168 146 -150L148 -88Z"
    handle = knife_handle(grip, BLUE, [(122, -178), (121, -148), (122, -118)], "M105 -182Q101 -150 104 -114")
    steel = shape(blade, STEEL, bevel, glints, gloss("M108 -56V150", 4))
    return place(steel + handle + shape(box(122, -88, 64, 20, 8), YELLOW), turn=-15)


def files():
    yield picture("res/Sandwich/3/plate1.png", 600, 500, plate())
    yield picture("res/Sandwich/3/knife1.png", 90, 380, spreading_knife())
    yield picture("res/Sandwich/4/knife.png", 440, 480, bread_knife())
    for name in COLOURS:
        yield picture(f"res/Sandwich/3/bread_{name}.png", 366, 242, spread(name))
        yield picture(f"res/Sandwich/3/knife_{name}.png", 90, 380, spreading_knife(name))
