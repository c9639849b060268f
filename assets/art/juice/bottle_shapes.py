"""The fifteen bottles. Each stands on y 165 and is widest low down, where the sticker goes."""

from dataclasses import dataclass

from art.motifs.faces import INK
from art.vocabulary import *


@dataclass(frozen=True)
class Bottle:
    """`body` is the glass below the neck, whose opening is `neck` wide at y `mouth`.

    The cap is drawn around the middle of the opening. `behind` is fixed to the back of the glass,
    `pattern` is pressed into it and `front` is stuck on it.
    """

    body: str
    tint: str
    cap: str
    gleam: str
    neck: int = 68
    mouth: int = -190
    behind: str = ""
    pattern: str = ""
    front: str = ""


def pressed(outline):
    """A groove in the glass."""
    return place(line(outline, INK, 3, 0.14), 1, 3) + gloss(outline, 3.5, 0.6)


def screw_cap(colour, width=84, height=38):
    ribs = "".join(f"M{x} {11 - height / 2}V{height / 2 - 8}" for x in range(13 - width // 2, width // 2 - 6, 12))
    shine = gloss(f"M{10 - width / 2} {6 - height / 2}h{width / 3}", 3.5)
    return place(shape(box(0, 0, width, height, 10), colour, line(ribs, shade(colour, 0.18), 3), shine), y=4)


def face(y, apart=38):
    eye = fill(ellipse(apart, y, 9, 11), INK) + glow(apart + 20, y + 24, 20, 14, "#ff6f91", 0.8)
    return both_sides(eye) + fill([ellipse(x - 3, y - 4, 3.5) for x in (-apart, apart)], WHITE)


def smile(y, width=14):
    return line(f"M{-width} {y}Q0 {y + width * 1.2} {width} {y}", INK, 4)


def muzzle(y, nose):
    mouth = line(f"M-16 {y + 14}Q-8 {y + 24} 0 {y + 12}Q8 {y + 24} 16 {y + 14}M0 {y}v12", INK, 3.5)
    return mouth + fill(polygon([(-13, y - 7), (13, y - 7), (0, y + 9)], 6), nose)


def classic():
    body = "M-36 -160C-38 -112 -112 -96 -112 -26V128Q-112 165 -72 165H72Q112 165 112 128V-26C112 -96 38 -112 36 -160Z"
    rings = pressed("M-40 -164Q0 -152 40 -164M-112 128Q0 156 112 128")
    frill = pressed("M-75 -92" + "q15 24 30 4" * 2 + "q15 22 30 0" + "q15 20 30 -4" * 2)
    glints = gloss("M-90 106V112", 11, 0.6) + gloss("M92 -16V30", 5, 0.5) + gloss("M-20 -190V-172", 7, 0.7)
    pattern = rings + frill + glints + sparkle(62, -46, 13) + sparkle(80, -64, 7)
    return Bottle(body, BLUE, screw_cap(GREEN, 90), "M-66 -76Q-90 -54 -90 -22V86", 72, -206, pattern=pattern)


def potion():
    body = (
        "M-32 -90C-84 -74 -124 -20 -124 56C-124 116 -110 156 -76 165"
        "H76C110 156 124 116 124 56C124 -20 84 -74 32 -90Z"
    )
    cork = polygon([(-35, -32), (35, -32), (28, 16), (-28, 16)], 8)
    loop = shape("M0 0C20 -30 54 -30 52 -2C52 24 20 22 0 0Z", PINK, line("M10 -1L30 -4", dark(PINK), 2.5))
    bow = both_sides(shape("M2 2L34 40L18 40L12 52L-4 6Z", PINK) + loop) + shape(ellipse(0, 0, 11, 12), PINK)
    stars = join(sparkle(*spot) for spot in ((66, -24, 15), (92, 14, 9), (-30, -36, 8)))
    cap = shape(cork, "#dda566", speckles(cork, BROWN, 14, 2.4, 0.5))
    return Bottle(body, PURPLE, cap, "M-62 -46Q-104 -12 -102 48", 64, pattern=stars, front=place(bow, y=-116))


def bear():
    body = (
        "M0 -168C64 -168 98 -130 98 -84C98 -58 88 -40 74 -28C108 -4 120 40 118 90C118 140 100 165 62 165H-62"
        "C-100 165 -118 140 -118 90C-120 40 -108 -4 -74 -28C-88 -40 -98 -58 -98 -84C-98 -130 -64 -168 0 -168Z"
    )
    fur = "#d9975a"
    ears = both_sides(shape(ellipse(78, -152, 32), fur, fill(ellipse(80, -154, 17), "#ffd3b0")))
    pads = fill([ellipse(84, 148, 13, 10), *(ellipse(*polar(19, turn, 84, 148), 4.5) for turn in (-45, 0, 45))], CREAM)
    paws = both_sides(shape(ellipse(84, 142, 32, 28), fur, pads) + shape(ribbon([(104, 10), (84, 36)], 38), fur))
    snout = shape(ellipse(0, -70, 33, 27), CREAM, rim=2.5) + muzzle(-79, INK)
    gleam = "M-52 -140Q-72 -128 -78 -108"
    return Bottle(body, fur, screw_cap(RED), gleam, behind=ears, front=face(-104) + snout + paws)


def cushion(colour):
    """A cloud for a narrow bottle to nestle in, which gives its sticker something to lie on."""
    puffs = (
        "M-92 168C-132 168 -134 120 -110 112C-134 96 -128 58 -104 58C-122 26 -96 0 -70 14H70"
        "C96 0 122 26 104 58C128 58 134 96 110 112C134 120 132 168 92 168Z"
    )
    return shape(puffs, pale(colour, 0.7), polka_dots(puffs, WHITE, 4, 26), rim_colour=shade(colour, 0.15))


def sweetheart():
    body = (
        "M0 -70C24 -152 125 -142 125 -44C125 36 70 104 0 160"
        "C-70 104 -125 36 -125 -44C-125 -142 -24 -152 0 -70Z"
    )
    cap = shape(heart(0, -24, 38), RED, gloss("M-22 -32Q-20 -42 -12 -41", 4)) + screw_cap(PINK, 62, 28)
    hearts = fill([heart(74, -74, 19), heart(44, -40, 11), heart(92, -30, 9)], WHITE, 0.75)
    return Bottle(body, PINK, cap, "M-66 -100Q-104 -92 -103 -38", 40, -172, cushion(PINK), hearts)


def jam_jar():
    body = "M-80 -140C-84 -116 -114 -118 -114 -76V132Q-114 165 -78 165H78Q114 165 114 132V-76C114 -118 84 -116 80 -140Z"
    cloth = (
        "M-88 -10Q-88 -22 -70 -22H70Q88 -22 88 -10V8L108 44Q92 58 74 46Q56 64 36 50Q18 66 0 52"
        "Q-18 66 -36 50Q-56 64 -74 46Q-92 58 -108 44L-88 8Z"
    )
    checks = join(stripes(cloth, RED, 13, turn, 0.5) for turn in (0, 90))
    tube = ribbon([(24, -14), (29, -38), (40, -52), (70, -56)], 16)
    straw = shape(tube, WHITE, stripes(tube, BLUE, 8, 40), rim=3, rim_colour=dark(BLUE))
    cap = straw + shape(cloth, "#fff6f0", checks, rim_colour=dark(RED)) + shape(box(0, 10, 184, 10, 5), YELLOW, rim=2.5)
    rings = pressed("M-114 -84Q0 -62 114 -84M-114 132Q0 152 114 132")
    return Bottle(body, MINT, cap, "M-92 -74V80", 160, -160, pattern=rings)


def rocket():
    body = "M-44 -160C-122 -84 -122 70 -92 156H92C122 70 122 -84 44 -160Z"
    fin = shape("M96 4C126 40 132 110 127 170Q110 150 80 146Z", RED, gloss("M118 80Q121 98 120 116", 4))
    nozzle = shape(polygon([(-62, 148), (62, 148), (72, 172), (-72, 172)], 6), YELLOW)
    cone = shape("M-58 20Q-42 -34 0 -62Q42 -34 58 20Q0 34 -58 20Z", RED, gloss("M-34 2Q-26 -22 -10 -38"))
    rivets = fill([ellipse(*polar(36, turn, 0, -62), 2.5) for turn in range(0, 360, 45)], dark(YELLOW))
    pane = shape(ellipse(0, -62, 28), "#a8e2ff", gloss("M-16 -64Q-14 -76 -3 -79", 5))
    porthole = shape(ellipse(0, -62, 44), YELLOW) + rivets + pane
    return Bottle(body, BLUE, cone, "M-66 -84Q-92 -30 -90 50", 84, -164, both_sides(fin) + nozzle, front=porthole)


def twinkle():
    right = [(42, -92), (137, -80), (70, 8), (98, 132)]
    body = polygon([(0, -204), *right, (0, 72), *((-x, y) for x, y in reversed(right))], 24)
    cap = shape(star(0, -24, 34), YELLOW, gloss("M-8 -30L-3 -40", 4)) + screw_cap(PURPLE, 56, 26)
    front = face(-68, 24) + smile(-54, 11)
    return Bottle(body, "#f5b81f", cap, "M-64 -72L-96 -67L-80 -46", 36, -170, cushion(BLUE), front=front)


def pineapple():
    body = symmetric([(0, -142), (64, -126), (108, -56), (120, 40), (104, 124), (62, 162), (0, 165)])
    lattice = "".join(f"M{x - 170} -170l340 340M{x + 170} -170l-340 340" for x in range(-256, 257, 64))
    blade = "M-14 0C-24 -24 -10 -52 0 -70C10 -52 24 -24 14 0Z"
    spike = shape(blade, GREEN, line("M0 0V-46", shade(GREEN), 2.5))
    leaves = [place(spike, turn / 2.5, -2, turn) for turn in (-62, 62, -32, 32, 0)]
    cap = join(leaves) + screw_cap("#3fa34d", 96, 28)
    return Bottle(body, ORANGE, cap, "M-62 -94Q-96 -50 -98 20", 80, -154, pattern=pressed(lattice))


def kitten():
    body = (
        "M0 -156C70 -156 112 -122 112 -78C112 -48 96 -28 72 -16C100 20 110 70 106 118Q102 165 60 165H-60"
        "Q-102 165 -106 118C-110 70 -100 20 -72 -16C-96 -28 -112 -48 -112 -78C-112 -122 -70 -156 0 -156Z"
    )
    fur = "#ffb15c"
    lining = fill(polygon([(64, -142), (96, -176), (98, -120)], 6), PINK)
    ear = shape(polygon([(42, -140), (104, -202), (108, -96)], 14), fur, lining)
    tail = shape(ribbon([(90, 130), (112, 90), (108, 40), (114, 6)], 22), fur)
    whiskers = both_sides(line("M76 -76L120 -86M76 -64L120 -58", INK, 3))
    bell = shape(ellipse(0, -2, 13), YELLOW, line("M0 2V10", dark(YELLOW), 3), rim=3)
    collar = shape(ribbon([(-70, -20), (0, -12), (70, -20)], 14), RED, rim=3) + bell
    front = face(-92, 42) + muzzle(-74, "#f0557f") + whiskers + collar
    gleam = "M-56 -130Q-80 -120 -88 -102"
    return Bottle(body, fur, screw_cap(MINT, 76, 34), gleam, 60, -180, both_sides(ear) + tail, front=front)


def soda():
    body = (
        "M-28 -170C-30 -120 -100 -112 -100 -72C-100 -52 -88 -46 -88 -30C-88 -4 -116 20 -116 110Q-116 165 -78 165"
        "Q-54 165 -44 154Q-30 167 0 167Q30 167 44 154Q54 165 78 165Q116 165 116 110C116 20 88 -4 88 -30"
        "C88 -46 100 -52 100 -72C100 -112 30 -120 28 -170Z"
    )
    crimp = polygon([(-32, -14), (32, -14), *((42 - 7 * i, 10 + i % 2 * 7) for i in range(13))], 3)
    cap = shape(crimp, RED, line("M-24 -2L-28 10M-12 -2L-14 10M0 -2V10M12 -2L14 10M24 -2L28 10", pale(RED), 2.5))
    band = "M-104 -88Q-52 -106 0 -82T104 -82V-54Q52 -30 0 -54T-104 -60Z"
    pattern = fill(band, WHITE, 0.7) + both_sides(pressed("M26 -10C26 40 48 80 44 150"))
    return Bottle(body, GREEN, cap, "M-62 30Q-90 66 -90 110", 56, -206, pattern=pattern)


def sporty():
    body = (
        "M-66 -146Q-104 -140 -104 -100C-104 -76 -84 -70 -84 -48C-84 -26 -106 -20 -106 10V134Q-106 165 -74 165H74"
        "Q106 165 106 134V10C106 -20 84 -26 84 -48C84 -70 104 -76 104 -100Q104 -140 66 -146Z"
    )
    loop = without(ellipse(88, -20, 13), shape(ellipse(88, -20, 26), ORANGE)) + edge(ellipse(88, -20, 13), dark(ORANGE))
    spout = shape(box(0, -46, 30, 30, 9), CHINA) + shape("M-52 -10Q-46 -38 0 -38Q46 -38 52 -10Z", ORANGE)
    grip = shape("M-88 -70Q0 -56 88 -70Q80 -48 88 -26Q0 -12 -88 -26Q-80 -48 -88 -70Z", BLUE)
    bolt = shape(polygon([(12, -78), (-22, -36), (-3, -34), (-12, -4), (24, -48), (4, -50)], 2), YELLOW, rim=3)
    return Bottle(body, BLUE, loop + spout + screw_cap(BLUE, 146), "M-84 14V96", 128, -164, front=grip + bolt)


def sippy_cup():
    body = "M-84 -130C-80 -60 -92 -10 -106 60C-118 130 -96 165 -56 165H56C96 165 118 130 106 60C92 -10 80 -60 84 -130Z"
    handle = shape(ribbon([(78, -104), (106, -100), (117, -62), (110, -20), (88, 4)], 18), YELLOW)
    dome = "M-88 -4C-84 -34 -50 -44 -14 -44Q2 -50 6 -72Q24 -82 42 -72Q42 -44 60 -34Q86 -24 88 -4Z"
    cap = shape(dome, MINT, gloss("M-66 -18Q-54 -30 -30 -33")) + screw_cap(PURPLE, 190, 34)
    marks = gloss("M30 -92H62M44 -70H62M30 -48H64M46 -26H66", 4, 0.8)
    return Bottle(body, MINT, cap, "M-62 -96Q-62 -30 -82 50", 168, -146, both_sides(handle), marks)


def jewel():
    right = [(34, -140), (78, -126), (125, -44), (122, 110), (92, 165)]
    body = polygon(right + [(-x, y) for x, y in reversed(right)], 7)
    facets = both_sides(pressed("M0 -44H125M34 -140L58 -44L0 -128M78 -126L58 -44L122 110M58 -44L46 165"))
    bright = [polygon([(-58, -44), (0, -128), (-34, -140)]), polygon([(58, -44), (125, -44), (122, 110)])]
    glints = fill(bright, WHITE, 0.25)
    gem = polygon([(-24, -56), (24, -56), (42, -34), (0, 6), (-42, -34)], 3)
    cuts = gloss("M-42 -34H42M-12 -56L-18 -34L0 4L18 -34L12 -56", 2.5)
    cap = shape(gem, "#6fd6f5", cuts) + screw_cap(YELLOW, 74, 24)
    return Bottle(body, PURPLE, cap, "M-102 -20L-94 56", 58, -168, pattern=glints + facets + sparkle(84, -72))


def cottage():
    body = polygon([(0, -160), (106, -66), (106, 165), (-106, 165), (-106, -66)], 16)
    roof = polygon([(0, -178), (128, -66), (114, -44), (0, -140), (-114, -44), (-128, -66)], 9)
    panes = line("M-26 -68H26M0 -94V-42", WHITE, 5) + line(ellipse(0, -68, 24), WHITE, 6)
    window = shape(ellipse(0, -68, 28), "#a8e2ff", panes)
    posts = range(-100, 101, 25)
    fence = [polygon([(x - 9, 170), (x - 9, 134), (x, 122), (x + 9, 134), (x + 9, 170)], 3) for x in posts]
    pickets = shape(box(0, 150, 216, 10), CREAM, rim=2.5) + join(shape(post, CREAM, rim=2.5) for post in fence)
    front = shape(roof, RED, polka_dots(roof, radius=4, spacing=22)) + window + pickets
    return Bottle(body, BLUE, screw_cap(YELLOW, 72, 34), "M-84 -28V76", 54, -198, front=front)


def frog():
    body = symmetric([(0, -128), (70, -116), (112, -66), (106, -6), (122, 70), (108, 140), (62, 164), (0, 165)])
    pupil = fill(ellipse(70, -126, 12, 14), INK) + fill(ellipse(66, -131, 4.5), WHITE)
    eye = shape(ellipse(72, -128, 38), GREEN) + shape(ellipse(72, -128, 25), WHITE, rim=0) + pupil
    foot = shape([ribbon([(82, 146), toe], [24, 18]) for toe in ((56, 162), (86, 166), (114, 158))], GREEN, rim=3)
    blush = glow(76, -56, 22, 15, "#ff6f91", 0.8)
    grin = line("M-54 -66Q0 -18 54 -66", INK, 5) + both_sides(blush + fill(ellipse(9, -82, 3), INK))
    crown = polygon([(-34, 18), (-44, -34), (-18, -14), (0, -46), (18, -14), (44, -34), (34, 18)], 4)
    cap = shape(crown, YELLOW, shape(heart(0, 1, 11), RED, rim=2))
    return Bottle(body, GREEN, cap, "M-90 14Q-102 50 -100 88", 54, -174, front=both_sides(eye + foot) + grin)


BOTTLES = [
    make()
    for make in (classic, bear, sweetheart, rocket, jam_jar, kitten, potion, twinkle)
    + (pineapple, sippy_cup, frog, soda, jewel, cottage, sporty)
]
