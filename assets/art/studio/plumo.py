"""The studio's mascot, a plum that is also a bird, and the letters of its name."""

from art.vocabulary import *

PLUM = "#9660d8"
INK = "#3d1d5c"


def body():
    outline = "M0 -128C60 -172 170 -130 176 0C180 104 96 160 0 160C-96 160 -180 104 -176 0C-170 -130 -60 -172 0 -128Z"
    feathers = line("M-44 104q14 16 28 0M16 104q14 16 28 0M-14 128q14 16 28 0", PLUM, 5, 0.45)
    belly = fill(ellipse(0, 150, 112, 84), "#f0dcff") + feathers
    marks = [belly, line("M0 -128Q-12 -104 -6 -80", dark(PLUM), 5, 0.6), gloss("M-142 -30Q-134 -96 -74 -116", 14, 0.55)]
    cheeks = [glow(x, 36, 40, 28, "#ff8fc0") for x in (-112, 112)]
    return shape(outline, PLUM, marks, cheeks, rim=7, rim_colour=INK, depth=2)


def eyes():
    wide = fill(ellipse(0, 0, 33, 39), WHITE) + edge(ellipse(0, 0, 33, 39), INK, 5) + fill(ellipse(0, 3, 24, 29), INK)
    wide += fill([ellipse(-9, -10, 10), ellipse(10, 15, 5)], WHITE)
    shut, glad = line("M-28 4Q0 28 28 4", INK, 10), line("M-28 12Q0 -26 28 12", INK, 10)
    pairs = {"shut": (shut, shut), "open": (wide, wide), "wink": (wide, glad)}
    return {name: place(left, -68, -22) + place(right, 68, -22) for name, (left, right) in pairs.items()}


def beaks():
    upper = shape("M-30 20Q0 -4 30 20Q16 44 0 48Q-16 44 -30 20Z", YELLOW, gloss("M-14 19L-3 14", 5), rim=5)
    lower = shape("M-24 28C-24 88 24 88 24 28Z", YELLOW, fill(ellipse(0, 46, 14, 17), "#c23a56"), rim=5)
    return {"shut": upper, "open": lower + upper}


def plume():
    outline = "M0 0C-38 -34 -30 -92 8 -122C40 -84 36 -34 0 0Z"
    leaf = shape(outline, GREEN, line("M0 -8Q0 -50 7 -92", pale(GREEN), 5), rim=6)
    return [place(leaf, 0, -122, turn, size) for turn, size in ((-48, 0.72), (52, 0.8), (4, 1))]


def wing():
    outline = (
        "M150 0C190 -26 240 -34 268 -52C276 -26 266 -8 250 2Q260 4 266 10"
        "C256 32 240 38 224 38Q228 46 228 54C196 74 160 66 150 50Z"
    )
    return shape(outline, shade(PLUM, 0.04), rim=7, rim_colour=INK)


def feet():
    foot = shape([ribbon([(0, -14), (toe, 22)], 18) for toe in (-24, 0, 24)], YELLOW, rim=4.5)
    return [place(foot, x, 160) for x in (-54, 54)]


def letter(character):
    return lettering(character, 4, 10, 220, "#c95400", 7, "#c95400") + lettering(character, 0, 0, 220, WHITE, 7, WHITE)
