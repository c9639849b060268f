"""The two ice crushers: an electric penguin and a polar bear with a crank."""

from art.motifs.faces import cheeks, eye, muzzle
from art.snow_cone.ice import FOLDER, ICE, ICE_RIM, drift, snowflake
from art.vocabulary import *

FEATHERS = "#5a8fe0"
FUR = "#fdfbff"
FUR_RIM = "#6f7fb5"
PENGUIN_AXIS = -7


def tub_outline(top, bottom):
    return polygon([(-92, top), (92, top), (80, bottom), (-80, bottom)], 18)


def tub_front(top, bottom, colour):
    shine = gloss(f"M-72 {top + 28}L-66 {bottom - 34}", 7, 0.85)
    flake = place(snowflake(colour), 48, bottom - 32, 10, 0.62)
    lip = shape(box(0, top, 196, 17, 8), colour, gloss(f"M-82 {top - 2}H-40", 3))
    return glass(tub_outline(top, bottom), ICE, shine, flake, opacity=0.22) + lip


def chute(y):
    """Its mouth is at that height."""
    funnel = polygon([(-44, y - 36), (44, y - 36), (24, y), (-24, y)], 7)
    return shape(funnel, STEEL, gloss(f"M-22 {y - 20}L-16 {y - 9}", 4))


def growing_heap(floor):
    return [drift(0, floor, 150, height, seed) for seed, height in enumerate((52, 98, 146))]


def penguin():
    body = symmetric([(0, -218), (76, -214), (112, -166), (120, -70), (140, 50), (142, 160), (112, 212), (0, 218)])
    brow = [(0, -176), (0, -176), (42, -200), (88, -172)]
    bib = symmetric([*brow, (96, -80), (116, 50), (118, 160), (96, 204), (0, 208)])
    flipper = shape("M112 -70C150 -50 176 10 172 66C150 62 124 20 112 -20Z", FEATHERS)
    beak = shape("M-17 -163Q0 -175 17 -163Q8 -146 0 -145Q-8 -146 -17 -163Z", ORANGE, rim=2.6)
    return join(
        shadow(0, 218, 140, 8),
        both_sides(flipper),
        shape(body, FEATHERS, shape(bib, FUR, rim=0), gloss("M-104 -150Q-102 -178 -88 -196", 6)),
        shape(ellipse(0, -213, 74, 11), shade(FEATHERS, 0.28), rim=2.6),
        eye(-42, -172, 11) + eye(42, -172, 11),
        cheeks(-150, 66, 13),
        beak,
    )


def penguin_works():
    """The window on the cubes, the recess for the tub, and the feet."""
    window, recess = box(0, -73, 160, 68, 28), box(0, 92, 206, 224, 44)
    foot = shape("M40 214C44 192 112 188 124 214Q126 230 106 227Q84 236 68 228Q40 234 40 214Z", ORANGE)
    return join(
        gradient(window, shade(BLUE, 0.14), light(BLUE)) + edge(window, dark(FEATHERS)),
        gloss("M-66 -70Q-66 -90 -50 -94", 4),
        gradient(recess, shade(BLUE, 0.12), pale(BLUE, 0.45)) + edge(recess, dark(FEATHERS)),
        shape(box(0, -6, 60, 28, 4), shade(STEEL)) + chute(40),
        both_sides(foot),
    )


def bobble_hat():
    """Its brim is level with the origin."""
    crown = "M-76 -4C-70 -62 70 -62 76 -4Z"
    brim = box(0, 0, 172, 26, 13)
    return join(
        shape(scalloped(0, -55, 18, 17, 8), WHITE, rim=2.8, rim_colour=dark(RED)),
        shape(crown, RED, [place(snowflake(), x, -26, 0, 0.4) for x in (-36, 0, 36)]),
        shape(brim, CREAM, stripes(brim, shade(CREAM), 5), rim_colour=dark(RED)),
    )


def switch(colour, symbol):
    key = shape(box(0, 0, 70, 41, 20), colour, gloss("M-25 -4Q-23 -12 -14 -13", 3.5), symbol)
    return fill(box(0, 0, 78, 48, 24), WHITE) + key


def bear():
    """An arch, open where the tub stands, below a head that is open at the top."""
    head = "M-112 -194A112 24 0 0 0 112 -194C146 -140 140 -58 70 -54H-70C-140 -58 -146 -140 -112 -194Z"
    arm = "M84 -84C142 -84 152 40 150 190H104C106 90 104 10 78 -50Z"
    ear = shape(ellipse(128, -166, 27), FUR, fill(ellipse(132, -168, 14), light(PINK)), rim_colour=FUR_RIM)
    paw = shape(ellipse(128, 190, 36, 25), FUR, line("M118 198V214M138 198V214", FUR_RIM, 2.5), rim_colour=FUR_RIM)
    snout = fill(ellipse(0, -106, 36, 26), ICE, 0.6) + place(muzzle(0, "#4a3a56"), 0, -116, 0, 2)
    scarf = "M-104 -78Q0 -52 104 -78Q116 -64 102 -52Q0 -28 -102 -52Q-116 -64 -104 -78Z"
    return join(
        shadow(0, 232, 156, 8),
        shape(box(0, 214, 336, 44, 20), PURPLE, gloss("M-70 222H10", 5, 0.4)),
        both_sides(shape(arm, FUR, rim_colour=FUR_RIM) + paw + ear),
        chute(-16),
        shape(head, FUR, eye(-54, -134, 11), eye(54, -134, 11), cheeks(-108, 84, 15), snout, rim_colour=FUR_RIM),
        shape(scarf, RED, stripes(scarf, WHITE, 13, 18, 0.85)),
    )


def hopper():
    mouth = ellipse(0, -194, 112, 24)
    return gradient(mouth, shade(STEEL, 0.2), STEEL) + edge(mouth, FUR_RIM)


def dome():
    """Its hinge is at (-129, 0)."""
    bell = "M-118 0C-116 -92 116 -92 118 0C110 24 -110 24 -118 0Z"
    seal = "M-124 -4C-104 20 104 20 124 -4"
    return join(
        shape(ellipse(0, -78, 17, 13), PURPLE),
        glass(bell, ICE, gloss("M-90 -18Q-76 -48 -38 -56", 7, 0.9), opacity=0.35),
        line(seal, dark(PURPLE), 13) + line(seal, PURPLE, 7),
        shape(ellipse(-129, 0, 11), STEEL, fill(ellipse(-129, 0, 4), dark(STEEL)), rim=2.6),
    )


def crank():
    """Its axle comes in from the left at the origin."""
    rod = "M8 0H44Q58 0 58 14V88Q58 102 72 102H84"
    grip = shape("M78 92C100 76 132 78 132 102C132 126 100 128 78 112Z", RED, gloss("M98 92Q108 87 118 91", 4))
    return line(rod, dark(STEEL), 17) + line(rod, STEEL, 11) + shape(box(12, 0, 20, 26, 7), PURPLE, rim=2.6) + grip


def penguin_files():
    layers = {"up": penguin(), "down": penguin_works(), "box_up": tub_front(78, 198, PINK)}
    layers |= {f"ice{i}": heap for i, heap in enumerate(growing_heap(190))}
    for name, drawing in layers.items():
        yield picture(f"{FOLDER}/ice_crusher2_{name}.png", 370, 480, place(drawing, PENGUIN_AXIS))
    yield picture(f"{FOLDER}/ice_crusher2_door.png", 176, 152, bobble_hat())
    start, stop = polygon([(-8, -13), (13, 0), (-8, 13)], 4), box(0, 0, 20, 20, 5)
    for name, colour, symbol in (("on", GREEN, start), ("off", RED, stop)):
        yield picture(f"{FOLDER}/ice_crusher2_{name}.png", 84, 64, switch(colour, fill(symbol, WHITE)))


def bear_files():
    tub_back = gradient(tub_outline(66, 192), pale(BLUE, 0.45), light(BLUE)) + edge(tub_outline(66, 192), ICE_RIM)
    layers = [bear(), hopper(), tub_back, tub_front(66, 192, YELLOW), *growing_heap(184)]
    for number, drawing in enumerate(layers, 2):
        yield picture(f"{FOLDER}/ice_crusher1_{number}.png", 360, 510, drawing)
    yield picture(f"{FOLDER}/ice_crusher1_0.png", 138, 150, place(crank(), *from_corner(138, 150, 0, 135)))
    yield picture(f"{FOLDER}/ice_crusher1_1.png", 300, 136, place(dome(), *from_corner(300, 136, 150, 23)))


def files():
    yield from penguin_files()
    yield from bear_files()
