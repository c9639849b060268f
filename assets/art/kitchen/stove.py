"""The table stove with its switch and its ring of flames."""

import math

from art.vocabulary import *

IRON = "#6b6f8c"
BURNER = (6, -58)
SWITCH = (7, 136)


def burner():
    tray = ellipse(0, 6, 182, 92)
    hob = gradient(tray, shade(STEEL, 0.1), light(STEEL)) + edge(tray, shade(STEEL, 0.3), 3)
    ring = ellipse(0, 6, 128, 62)
    holes = [ellipse(*polar(77, angle, 0, 9, 0.5), 3, 4) for angle in range(100, 261, 16)]
    crown = shape(ellipse(0, 12, 84, 43), CRUST, fill(holes, dark(CRUST))) + shape(
        ellipse(0, -2, 76, 36), IRON, gloss("M-52 -10Q-34 -26 -4 -27", 5, 0.4)
    )
    profile = ((104, -8), (150, -6), (168, 8))
    arms = [
        shape(ribbon([polar(radius, angle, 0, rise, 0.5) for radius, rise in profile], 14), IRON)
        for angle in range(30, 360, 60)
    ]
    return join(hob, line(ring, dark(IRON), 13), line(ring, IRON, 7), crown, arms)


def vent(colour):
    return join(line(f"M{x} -15V15", dark(colour), 7, 0.5) for x in (-16, 0, 16))


def stove(colour):
    top = polygon([(-204, -172), (216, -172), (246, 84), (-234, 84)], 46)
    body = "M-226 30H238L241 150Q240 188 200 188H-188Q-228 188 -229 150Z"
    feet = [shape(box(x, 188, 62, 24, 11), IRON) for x in (-160, 172)]
    plate = shape(box(*SWITCH, 190, 84, 40), CREAM, rim=2.5, rim_colour=shade(colour, 0.25), depth=0.4)
    lamps = place(flame(30, 0), SWITCH[0] + 66, 151) + fill(ellipse(SWITCH[0] - 66, 136, 7), shade(STEEL, 0.15))
    trim = [place(vent(colour), x, 136) for x in (-128, 142)]
    trim += [fill(heart(x, 137, 14), WHITE, 0.9) for x in (-188, 200)]
    shine = gloss("M-208 10L-194 -120Q-190 -152 -160 -156", 8, 0.8)
    return join(
        shadow(6, 184, 228, 13),
        feet,
        shape(body, colour, plate, lamps, trim),
        shape(top, pale(colour, 0.62), shine, rim_colour=dark(colour)),
        place(burner(), *BURNER),
    )


def switch(colour):
    sign = line("M-10 -11A16 16 0 1 0 10 -11M0 -19V-1", WHITE, 6)
    face = shape(ellipse(0, 0, 33), colour, fill("M-25 -10C-20 -33 20 -33 25 -10C12 -19 -12 -19 -25 -10Z", WHITE, 0.35))
    return shape(ellipse(0, 0, 41), WHITE, rim=2.5, rim_colour=shade(STEEL, 0.25), depth=0.3) + face + sign


def flame(height, lean):
    """A tongue of fire that stands on the origin."""

    def tongue(share):
        w, h = height * 0.36 * share, height * share
        return (
            f"M0 0C{-w * 1.3} 0 {-w * 1.25} {-h * 0.42} {-w * 0.35 + lean * 0.4} {-h * 0.66}"
            f"Q{lean * share} {-h * 0.8} {lean * share} {-h}"
            f"C{w * 0.7 + lean} {-h * 0.72} {w * 1.9} 0 0 0Z"
        )

    outer = gradient(tongue(1), "#ff5a36", ORANGE) + edge(tongue(1), "#e2452b", 2)
    return outer + gradient(tongue(0.7), YELLOW, "#ffe680") + fill(tongue(0.36), "#fffbe0")


def fire(frame):
    def tongue(index):
        beat = math.tau * frame / 3 + index * 2.4
        x, y = polar(140, 180 + index * 17, 0, -42, 0.5)
        return place(flame(56 + 11 * math.sin(beat), 6 * math.cos(beat)), x, y, -index * 5)

    back_to_front = sorted(range(-4, 5), key=abs, reverse=True)
    return glow(0, 0, 185, 56, YELLOW, 0.4 + 0.06 * frame) + join(map(tongue, back_to_front))


def files():
    yield picture("res/Sandwich/2/butter/stove.png", 500, 420, stove(MINT))
    yield picture("res/frechfries/3/stove.png", 500, 420, stove(BLUE))
    yield picture("res/frechfries/3/btn_off.png", 110, 100, switch(RED))
    yield picture("res/frechfries/3/btn_on.png", 110, 100, glow(0, 0, 54, 50, "#c8ff8a"), switch(GREEN))
    for frame in range(3):
        yield picture(f"res/Sandwich/2/butter/fire{frame + 1}.png", 380, 170, fire(frame))
