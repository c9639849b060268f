"""What each fruit looks like where it is cut: round faces of radius 100, and the slices made of them."""

from art.vocabulary import *

PIP = "M0 -15C7 -6 9 2 7 7C4 13 -4 13 -7 7C-9 2 -7 -6 0 -15Z"


def disc(radius):
    return ellipse(0, 0, radius)


def flesh(skin, colour, *texture, peel=7):
    wet = gloss("M-70 -34Q-60 -58 -38 -69", 7, 0.55)
    inside = fill(disc(100 - peel), colour) + clipped(disc(100 - peel), texture)
    return fill(disc(100), skin) + inside + wet + edge(disc(100), dark(skin))


def pip(colour=BROWN):
    return fill(PIP, colour) + gloss("M-2 -3L-3 4", 2.5, 0.5)


def citrus(skin, pulp, segments):
    half = 180 / segments
    arc = [polar(81, half * step) for step in (-0.9, -0.3, 0.3, 0.9)]
    wedge = polygon([(0, -10), *arc], 9)
    sacs = line("M-7 -68L-5 -54M8 -64L6 -50M0 -44V-32", pale(pulp, 0.6), 3.5)
    segment = gradient(wedge, shade(pulp, 0.04), light(pulp, 0.12)) + sacs
    return flesh(skin, "#fff8dc", around(segment, segments), peel=10)


def orange():
    return citrus(ORANGE, "#ffa126", 10)


def lemon():
    return citrus("#ffd21f", "#ffe14d", 8)


def cored(skin, colour, core):
    heart_of_it = glow(0, 0, 72, 72, core, 0.7) + line(scalloped(0, 0, 50, 50, 5, 0.25), shade(core), 2.5, 0.7)
    return flesh(skin, colour, heart_of_it, around(place(pip(), turn=180), 5, 24, 36))


def apple():
    return cored(RED, "#fff7d8", "#f7e096")


def pear():
    return cored("#b4d446", "#fdfbe0", "#e9eca4")


def peach():
    furrows = line("M-10 -24Q-18 -8 -11 4M4 -28Q-3 -12 4 0T1 26M15 -12Q20 4 13 16M-13 14L-8 23", "#7d3a20", 3)
    stone = shape("M0 -42C36 -28 36 26 0 40C-36 26 -36 -28 0 -42Z", "#b96336", furrows)
    rays = around(line("M0 0V-16", "#f2703f", 3.5, 0.6), 18, 42)
    return flesh("#ff8468", "#ffcb5c", glow(0, 0, 66, 72, "#ff7d45"), rays, stone)


def strawberry():
    vein = fill("M-5 0Q-2 -34 0 -58Q2 -34 5 0Z", "#ffe9e4", 0.9)
    middle = glow(0, 0, 104, 104, "#ffe0d8") + around(vein, 12, 26) + fill(blob(0, 0, 25, 28), "#fff1ea")
    return flesh("#f0333f", "#ff9490", middle)


def blueberry():
    seeds = around(place(pip("#8c5a52"), scale=0.45), 10, 38)
    heart_of_it = glow(0, 0, 98, 98, "#f1efc4") + fill(star(0, 0, 30, 5, 0.45), "#b48ad2", 0.7)
    return flesh("#5560cf", "#ad8bdb", heart_of_it, seeds, peel=10)


def raspberry():
    bead = shape(ellipse(0, 0, 22, 24), "#ff9fb8", fill(ellipse(0, 3, 4, 7), "#ffe3b8"), rim=2.5, rim_colour="#c9245a")
    hollow = fill(scalloped(0, 0, 50, 50, 10), "#ffe0e6") + glow(3, 4, 38, 38, "#b81f50", 0.8)
    return flesh("#e83368", "#f04a79", around(bead, 10, 70), hollow, peel=4)


def pineapple():
    fibres = around(line("M0 0V-40", "#f5bb24", 3, 0.7), 20, 42) + around(line("M0 0V-24", "#fff6bd", 3.5), 20, 50, 9)
    core = fill(disc(29), "#fff3b0") + line(disc(29), "#f5c63a", 3)
    return flesh("#d9952b", "#ffec85", fibres, core, around(fill(disc(6), "#d9952b"), 14, 92), peel=8)


def papaya_seed():
    return fill(disc(7.5), "#463038") + fill(ellipse(-2, -2.5, 2.3), WHITE, 0.7)


def papaya():
    seed = papaya_seed()
    seeds = around(seed, 11, 32) + around(seed, 6, 16, 15) + seed
    hollow = fill(scalloped(0, 0, 52, 52, 5, 0.2), "#e2551f")
    return flesh("#8fbf3c", "#ffb23c", glow(0, 0, 112, 112, "#ff7433"), hollow, seeds)


def banana():
    seeds = around(place(pip("#a9793f"), turn=180, scale=0.42), 6, 24)
    middle = glow(0, 0, 62, 62, "#f5d987") + around(line("M0 0V-48", "#ecce7d", 5), 3)
    return flesh(YELLOW, "#fff6cf", middle, seeds, peel=13)


def kiwi():
    rays = around(line("M0 0V-46", "#d9f29a", 3.5, 0.8), 20, 32)
    seed = place(pip("#33301f"), scale=0.4)
    core = fill(blob(0, 0, 24, 28), "#fbfbd8")
    return flesh("#a8763e", "#74c531", glow(0, 0, 80, 80, "#c8ec72"), rays, around(seed, 20, 44, 9), core)


def slice_of(face, skin, thickness=14):
    """A round slice seen nearly face on, with its peel showing at the lower right."""
    return shape(ellipse(thickness, thickness * 0.6, 100), shade(skin, 0.05)) + face
