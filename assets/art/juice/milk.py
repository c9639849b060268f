"""The milk jug with its cow, and the stream that it pours."""

from art.motifs.faces import INK, cheeks, eye
from art.vocabulary import *

MILK = "#fffdf6"
PATCH = "#6b5560"
STREAM_FRAMES = 3


def cow():
    head = "M0 -34C30 -34 36 -10 34 10H-34C-36 -10 -30 -34 0 -34Z"
    ear = shape("M28 -18Q48 -32 54 -14Q44 0 30 -6Z", PATCH, fill(ellipse(42, -14, 7, 4), PINK), rim=2.5)
    horn = shape("M12 -30Q22 -36 22 -48Q34 -38 25 -24Z", YELLOW, rim=2.5)
    nose = shape(box(0, 20, 76, 38, 19), "#ffb9cb", both_sides(fill(ellipse(14, 15, 3.5, 5), "#d9628a")), rim=2.5)
    face = shape(head, MILK, fill(blob(24, -24, 22, 20, seed=2), "#c9a28a"), rim=2.5, rim_colour=PATCH)
    eyes = eye(-15, -11, 5) + eye(15, -11, 5) + cheeks(-2, 26, 5)
    return both_sides(ear + horn) + face + eyes + nose + line("M-9 27Q0 34 9 27", INK, 2.4)


def jug():
    body = (
        "M-70 -104Q-44 -88 -44 -56C-46 -24 -76 6 -74 66Q-72 116 -10 116"
        "Q54 116 56 66C58 6 30 -24 30 -56Q30 -80 38 -96Z"
    )
    handle = shape(ribbon([(30, -66), (62, -70), (79, -36), (72, 10), (50, 40)], 17), BLUE)
    bands = fill("M-90 88Q-10 116 70 88V130H-90ZM-60 -66Q-8 -48 50 -66V-48Q-8 -30 -60 -48Z", BLUE)
    spots = fill([blob(-76, 8, 20, 24, seed=1), blob(54, 74, 17, 15, seed=4), blob(34, -20, 15, 13, seed=3)], PATCH)
    mouth = "M-72 -106C-56 -112 -44 -116 -8 -116C26 -116 42 -108 42 -98C42 -86 18 -80 -8 -80C-40 -80 -52 -94 -72 -106Z"
    milk = fill("M-56 -102Q-30 -108 -6 -107Q30 -106 32 -97Q26 -86 -8 -86Q-36 -86 -56 -102Z", MILK)
    china = shape(body, "#f4faff", spots, bands, gloss("M-60 52Q-60 72 -52 84", 6, 0.9), rim_colour=dark(BLUE))
    return handle + china + shape(mouth, BLUE, milk) + place(cow(), -9, 34, scale=0.95)


def stream(frame):
    """Leaves the spout of the tilted jug, which lies just above the origin, and ends in the blender."""
    sway = (0, 2.5, -2)[frame]
    course = [(12, -14), (-5, -2), (-15, 36), (-19 + sway, 100), (-20 - sway, 160), (-20, 214)]
    outline = ribbon(course, [10, 19, 21 + sway, 18 - sway, 17 + sway, 19])
    ripples = line(f"M-18 {34 + 24 * frame}v26M-20 {112 + 24 * frame}v22", "#e6dccb", 3)
    flow = shape(outline, MILK, ripples, rim=2.5, rim_colour="#a9bccf")
    splash = [ellipse(*polar(26 + 6 * frame, turn, -20, 218), 6 - frame) for turn in (-80, -42, 42, 80)]
    return flow + join(shape(drop, MILK, rim=1.5, rim_colour="#a9bccf") for drop in splash)


def files():
    yield picture("res/juice/2Blend/milk.png", 184, 244, jug())
    for frame in range(STREAM_FRAMES):
        yield picture(f"res/juice/2Blend/milk{frame}.png", 140, 470, stream(frame))
