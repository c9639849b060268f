"""What hangs above a waiting customer: a speech box with her wish and her mood, or a row of hearts.

The box, its filling, the wishes and the moods share one canvas.
"""

from art.juice import bottles
from art.juice.flavours import FLAVOURS
from art.motifs.faces import INK, cheeks, eye
from art.snow_cone import cone
from art.snow_cone.syrups import SYRUPS
from art.vocabulary import *

FOLDER = "ui/ui_png/choose1"
HEART_FOLDER = "ui/res/food"
SCALE = 0.75  # any larger, and the box would reach past the top of the screen from where it hangs
SIZE = (188, 142)
SPEECH_BOX = (
    "M-70 -86H70C104 -86 118 -66 118 -36V12C118 44 102 62 70 62H76Q84 80 102 88Q62 90 40 62H-70"
    "C-104 62 -118 44 -118 12V-36C-118 -66 -104 -86 -70 -86Z"
)


def doughnut():
    ring, hole = ellipse(0, 2, 54, 48), ellipse(0, -4, 15, 12)
    icing = blob(0, -4, 47, 38, 14, 0.09, 2)
    sprinkles = [
        strewn(icing, line("M-3 0H3", colour, 3.5), 6, 16, seed) for seed, colour in enumerate((WHITE, YELLOW, BLUE))
    ]
    glaze = shape(icing, PINK, sprinkles, gloss("M-34 -10Q-30 -26 -14 -31", 4), rim=2.4)
    return without(hole, shape(ring, WOOD) + glaze) + edge(hole, dark(PINK), 3)


def snow_cone():
    thirds = [clipped(cone.third(i), cone.soaked(colour)) for i, colour in enumerate(SYRUPS.values())]
    return miniature([cone.CUP.back(), place(thirds, y=-230), cone.cup_front()], 0.235, 0, 23)


def cotton_candy():
    stick = polygon([(-9, 10), (9, 10), (2, 64), (-2, 64)], 2)
    wisps = line("M-30 -22Q-6 -8 24 -34M-24 2Q6 10 32 -12M-20 -42Q-8 -36 6 -48", WHITE, 3.5, 0.7)
    floss = shape(scalloped(0, -18, 48, 46, 9), light(PINK), glow(22, 4, 34, 28, PURPLE, 0.5), wisps, rim=3)
    return shape(stick, CREAM, stripes(stick, BLUE, 6, 55), rim=2.4) + floss


def drink():
    return miniature(bottles.filled(flavour=FLAVOURS[3]), 0.31, 0, 8)


def moods():
    """From delighted to cross."""
    eyes = eye(-13, -6, 5.5) + eye(13, -6, 5.5)
    laugh = shape("M-14 6H14C12 26 -12 26 -14 6Z", "#c93a4e", fill(ellipse(0, 21, 8, 6), PINK), rim=2.2)
    features = [
        (YELLOW, both_sides(line("M7 -5Q13 -15 19 -5", INK, 3.2)) + laugh),
        (YELLOW, eyes + line("M-9 12Q0 19 9 12", INK, 3)),
        (ORANGE, eyes + both_sides(line("M7 -19L20 -14", INK, 2.8)) + line("M-9 17Q0 10 9 17", INK, 3)),
        (light(RED), eyes + both_sides(line("M5 -12L21 -20", INK, 3.6)) + line("M-12 19Q0 5 12 19", INK, 3.6)),
    ]
    head, shine = blob(0, 0, 38, 37, 8, 0.02), gloss("M-28 -14Q-24 -25 -14 -29", 3.5)
    return [shape(head, colour, cheeks(7, 25), look, shine) for colour, look in features]


def on_box_canvas(name, drawing):
    return picture(f"{FOLDER}/{name}.png", *SIZE, place(drawing, scale=SCALE))


def files():
    yield on_box_canvas("box_bg1", shape(SPEECH_BOX, "#fffaf0", rim_colour=dark(PINK), depth=0.6))
    filling = gradient(SPEECH_BOX, pale(RED, 0.4), pale(YELLOW, 0.45)) + edge(SPEECH_BOX, dark(PINK))
    yield on_box_canvas("box_bg1_1", filling)
    for name, wish in {"dount": doughnut, "snow_cone": snow_cone, "cotton_candy": cotton_candy, "drink": drink}.items():
        yield on_box_canvas(name, place(wish(), -48, -12))
    for number, mood in enumerate(moods(), 1):
        yield on_box_canvas(f"expression_{number}", place(mood, 62, -12))

    yield picture(f"{HEART_FOLDER}/heart_bg.png", 200, 28, shape(box(0, 0, 195, 23, 12), CREAM, rim_colour=dark(PINK)))
    bar = gradient(box(0, 0, 186, 14, 7), PINK, shade(PINK)) + gloss("M-84 -3H84", 2.5)
    yield picture(f"{HEART_FOLDER}/heart_bg_1.png", 186, 14, bar)
    shine = gloss("M-16 -10Q-15 -17 -9 -17", 3.5)
    yield picture(f"{HEART_FOLDER}/heart.png", 56, 56, shape(heart(0, -5, 26), RED, shine))
