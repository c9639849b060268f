"""The girl's face and its expressions, around the middle of her head."""

from art.vocabulary import *

SKIN = "#ffe0c6"
SKIN_SHADE = "#fbc5a6"
SKIN_RIM = "#c47f58"
LASH = "#47231a"
LIP = "#a8403c"
BLUSH = "#ff8f94"

FACE = (
    "M-110 -20C-112 -136 112 -136 110 -20C110 4 116 24 113 44C108 86 56 108 0 108"
    "C-56 108 -108 86 -113 44C-116 24 -110 4 -110 -20Z"
)
_EYE = "M-25 8C-28 -14 -14 -29 2 -29C19 -29 29 -14 27 6C26 21 16 28 1 28C-13 28 -23 22 -25 8Z"


def skin(outline, *texture):
    lit = place(fill(outline, SKIN), -4, -6)
    return fill(outline, SKIN_SHADE) + clipped(outline, [lit, texture]) + edge(outline, SKIN_RIM)


def face(*shadows):
    ear = skin("M104 10C126 -6 140 14 133 34C129 48 118 54 104 50Z", line("M117 20Q128 18 122 35", SKIN_RIM, 2.4, 0.6))
    return both_sides(ear) + skin(FACE, glow(-20, 20, 90, 70, "#fff0e0", 0.7), shadows)


def nose_and_cheeks():
    freckles = fill([ellipse(x, y, 1.5) for x, y in ((64, 55), (73, 59), (80, 53))], "#e08a68", 0.8)
    cheek = glow(73, 57, 30, 20, BLUSH, 0.72) + freckles
    return both_sides(cheek) + glow(0, 43, 11, 8, BLUSH, 0.4) + line("M-5 46Q0 51 5 46", SKIN_RIM, 3)


def _open_eye(side, gaze, lid):
    x = gaze - 2 * side
    iris = ellipse(x, 1, 20.5, 25)
    ball = [
        gradient(_EYE, "#dfe0f2", WHITE, WHITE, WHITE),
        gradient(iris, "#3f1d12", "#7c4020", "#dc9645"),
        edge(iris, LASH, 2),
        fill(ellipse(x, -1, 11, 14), "#2e140e"),
        line(f"M{x - 10} 17Q{x} 23 {x + 10} 17", "#ffd58a", 3, 0.8),
        fill([ellipse(x - 8, -11, 7.5, 8), ellipse(x + 9, 9, 3.6)], WHITE),
    ]
    eyeball = clipped(_EYE, place(ball, -1, flip=side < 0))
    if lid:
        inner, outer = lid
        cut = f"M-27 {inner}Q0 {(inner + outer) / 2 - 7} 29 {outer}"
        eyeball = without(cut + "V-50H-27Z", eyeball + edge(_EYE, LASH, 1.6))
        return eyeball + line(cut, LASH, 5.5) + line(f"M28 {outer}q6 0 10 -6", LASH, 3.6)
    lash = "M-27 6C-31 -18 -15 -33 2 -33C18 -33 29 -22 31 -6L28 4C26 -16 16 -26 2 -26C-13 -26 -25 -15 -27 6Z"
    flicks = "M27 -11Q35 -11 39 -18M21 -22Q29 -24 32 -31M12 -28Q18 -32 19 -37"
    return eyeball + line(_EYE, SKIN_RIM, 1.4, 0.7) + fill(lash, LASH) + line(lash, LASH, 1.4) + line(flicks, LASH, 3.4)


def _pair(right, left=None):
    return place(right, 51, 14) + place(left or right, -51, 14, flip=True)


def _open_eyes(gaze=0, lid=None):
    return _pair(_open_eye(1, gaze, lid), _open_eye(-1, gaze, lid))


def eyes():
    shut = line("M-24 8Q2 28 27 6", LASH, 5.5) + line("M26 7l9 2M19 13l6 7M9 17l3 8", LASH, 3.2)
    happy = line("M-23 12C-16 -14 18 -14 26 10", LASH, 6) + line("M24 4l11 -3M18 -3l8 -8", LASH, 3.4)
    return {
        "open": _open_eyes(),
        "left": _open_eyes(-6),
        "right": _open_eyes(6),
        "shut": _pair(shut),
        "happy": _pair(happy),
        "wink": _pair(happy, _open_eye(-1, 0, None)),
        "sad": _open_eyes(lid=(-20, -6)),
        "cross": _open_eyes(lid=(-4, -19)),
    }


def brows():
    def pair(inner, middle, outer):
        return _pair(fill(ribbon([(-14, inner), (3, middle), (20, outer)], [4, 5.5, 3]), "#8a4c2a"))

    return {"calm": pair(-49, -52, -45), "sad": pair(-52, -44, -38), "cross": pair(-28, -38, -46)}


def _open_mouth(outline, teeth=True):
    _, top, right, bottom = bounds(outline)
    tongue = fill(ellipse(0, bottom, right * 0.68, (bottom - top) * 0.44), "#ff8490")
    row = fill(box(0, top + 2, right * 1.5, 16, 6), WHITE) if teeth else ""
    return fill(outline, "#9c2f3c") + clipped(outline, [tongue, row]) + edge(outline, LIP, 3)


def mouths():
    lower_lip = line("M-6 84Q0 86 6 84", BLUSH, 3, 0.7)
    return {
        "grin": _open_mouth("M-23 63Q0 68 23 63C25 76 13 89 0 89C-13 89 -25 76 -23 63Z"),
        "smile": line("M-22 66Q0 87 22 66", LIP, 3.8) + both_sides(line("M19 63Q24 64 25 68", LIP, 2.4)) + lower_lip,
        "laugh": _open_mouth("M-29 59Q0 65 29 59C32 80 16 96 0 96C-16 96 -32 80 -29 59Z"),
        "sigh": _open_mouth(ellipse(0, 77, 9, 7), teeth=False),
        "keen": _open_mouth("M-17 66Q0 72 18 63C19 76 10 85 1 85C-9 85 -17 77 -17 66Z", teeth=False),
        "bite": _open_mouth("M-21 66C-18 56 18 56 21 66C26 104 -26 104 -21 66Z"),
        "chew": line("M-15 72Q-7 79 0 74Q7 79 15 72", LIP, 3.8) + both_sides(line("M24 63Q16 72 24 82", SKIN_RIM, 2.6)),
        "yum": shape("M2 75C4 92 22 88 18 70Z", "#ff8490", rim=2.4, rim_colour=LIP)
        + line("M-21 67Q0 85 22 66", LIP, 3.8),
        "frown": line("M-16 80Q0 65 16 80", LIP, 3.8) + lower_lip,
        "pout": _open_mouth("M-18 82C-14 64 14 64 18 82Q0 78 -18 82Z"),
    }
