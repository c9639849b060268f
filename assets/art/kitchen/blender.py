"""The blender: a glass jar in layers, its lid, and the base with the crank.

The jar is drawn around its own axis, which lies `AXIS` right of the middle of its canvas.
"""

from art.vocabulary import *

FOLDER = "res/Sandwich/2/pesto"
SIZE = (340, 300)
AXIS = 34
TINT = "#bfe6f7"
BODY = PINK

MOUTH = "M-114 -116C-114 -152 70 -152 104 -131Q118 -134 129 -131Q124 -118 112 -110C92 -79 -114 -80 -114 -116Z"
JAR = "M-114 -116C-112 -40 -100 50 -91 108C-86 140 86 140 91 108C100 50 108 -40 112 -92Q118 -116 129 -131L0 -120Z"
# Slim, because the jar is tipped over the bottle just under the top of the screen.
HANDLE = (
    "M-108 -78C-140 -86 -169 -70 -169 -22C-169 36 -138 78 -92 86L-96 60C-128 52 -146 22 -146 -20"
    "C-146 -50 -130 -58 -104 -53Z"
)


def blades():
    wing = shape("M0 0C14 -14 40 -24 56 -22C48 -6 24 6 0 6Z", STEEL, rim=2.4)
    return join(wing, place(wing, flip=True), shape(box(0, 0, 18, 26, 8), shade(STEEL), rim=2.4))


def jar_back():
    floor = fill(ellipse(0, 108, 88, 22), shade(TINT, 0.06), 0.8)
    return join(
        shape(HANDLE, BODY, gloss("M-160 -22Q-160 -60 -136 -69", 5)),
        gradient(JAR, pale(TINT, 0.3), pale(TINT, 0.9), pale(TINT, 0.85), TINT, across=True, opacity=0.94),
        fill(MOUTH, pale(TINT, 0.25)),
        edge(MOUTH, shade(TINT, 0.36)),
        clipped(JAR, floor),
        place(blades(), 0, 106),
    )


def jar_front():
    marks = [
        line(f"M{44 - i * 3} {26 * i - 44}q{18 - i % 2 * 7} -1 {36 - i % 2 * 14} -6", shade(TINT, 0.2), 3.5, 0.7)
        for i in range(5)
    ]
    shine = gloss("M-92 -66Q-87 0 -79 52", 11, 0.6) + gloss("M-76 74L-74 86", 10, 0.6)
    collar = "M-94 104C-80 134 80 134 94 104L94 122C84 154 -84 154 -94 122Z"
    near_lip = "M-114 -116C-114 -80 92 -79 112 -110Q124 -118 129 -131"
    return join(
        without(MOUTH, glass(JAR, TINT, marks, shine, opacity=0.06, rim=0) + edge(JAR, shade(TINT, 0.36))),
        line(near_lip, shade(TINT, 0.36), 9),
        line(near_lip, pale(TINT, 0.8), 4),
        shape(collar, CREAM, rim_colour=dark(BODY), depth=0.4),
    )


def lid():
    skirt = "M-117 8V16C-116 56 116 56 117 16V8Z"
    cap = "M-30 -26V-2C-28 12 28 12 30 -2V-26Z"
    return join(
        shape(skirt, shade(BODY, 0.06)),
        shape(ellipse(0, 8, 120, 31), BODY, gloss("M-98 4Q-84 -8 -52 -13", 6)),
        fill(ellipse(5, 6, 42, 13), dark(BODY), 0.18),
        shape(cap, CREAM, rim_colour=dark(BODY)),
        shape(ellipse(0, -26, 33, 12), light(CREAM), rim_colour=dark(BODY)),
    )


def dial():
    colours = (YELLOW, ORANGE, RED, PURPLE, BLUE, GREEN)
    lamps = [shape(ellipse(*polar(55, 30 * i), 6), colours[i % 6], rim=0) for i in range(12)]
    way = line("M16 -31A35 35 0 1 1 -32 14", shade(CREAM, 0.2), 5)
    way += fill(polygon([(-43, 19), (-37, -3), (-21, 12)], 2), shade(CREAM, 0.2))
    return shape(ellipse(0, 0, 70), CREAM, lamps, way, rim_colour=dark(BODY), depth=0.5)


def base():
    body = "M-92 -104C-112 -60 -128 10 -130 70Q-130 102 -96 103H96Q130 102 130 70C128 10 112 -60 92 -104Z"
    skirt = fill("M-140 74Q0 104 140 74V120H-140Z", CREAM) + line("M-140 74Q0 104 140 74", dark(BODY), 2.5)
    hearts = [fill(heart(x, 48, 11), WHITE, 0.85) for x in (-96, 96)]
    return join(
        shadow(0, 101, 126, 7),
        [shape(box(x, 104, 46, 20, 9), shade(BODY, 0.2)) for x in (-84, 84)],
        shape(body, BODY, skirt, hearts, gloss("M-88 -62Q-102 -26 -108 14", 9)),
        shape(ellipse(2, -100, 98, 17), shade(BODY, 0.08)),
        place(dial(), 0, 8),
    )


def crank():
    """It turns about the origin."""
    return join(
        shape("M-13 0L-9 -66H9L13 0Z", STEEL, gloss("M-4 -20V-44", 3.5)),
        shape(ellipse(0, 0, 19), STEEL, fill(ellipse(0, 0, 7), shade(STEEL, 0.2))),
        shape(ellipse(0, -72, 27), BLUE, gloss("M-16 -76Q-14 -88 -2 -90", 6, 0.8)),
    )


def jar_picture(name, *drawings):
    """A picture on the jar's canvas, drawn around the jar's axis."""
    return picture(f"{FOLDER}/{name}.png", *SIZE, place(drawings, AXIS))


def files():
    yield jar_picture("blender_cup0", jar_back())
    yield jar_picture("blender_cup1", jar_front())
    yield jar_picture("blender_mask", fill([JAR, MOUTH], WHITE))
    yield picture(f"{FOLDER}/blender1_0.png", 270, 120, place(lid(), 5, -3))
    yield picture(f"{FOLDER}/blender2_1.png", 280, 240, base())
    yield picture(f"{FOLDER}/blender1_1.png", 130, 130, place(crank(), *from_corner(130, 130, 65, 130 * 0.17)))
