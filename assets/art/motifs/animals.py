"""Little animals for sticks, stickers and labels."""

from art.motifs.faces import INK, cheeks, eye, muzzle, smile
from art.vocabulary import *

FUR = "#fffaf4"


def cat():
    head = "M0 -27C6 -27 10 -26 14 -25C20 -34 28 -41 35 -42C41 -33 41 -20 38 -10C52 18 34 40 0 40"
    head += "C-34 40 -52 18 -38 -10C-41 -20 -41 -33 -35 -42C-28 -41 -20 -34 -14 -25C-10 -26 -6 -27 0 -27Z"
    ears = both_sides(fill(polygon([(21, -21), (33, -35), (34, -14)], 3), PINK))
    marks = line("M0 -27V-13M-10 -26L-8 -16M10 -26L8 -16", shade(ORANGE, 0.16), 4.5)
    whiskers = both_sides(line("M31 12L48 9M31 20L46 24", dark(ORANGE), 2))
    fur = shape(head, "#ffab4d", ears, marks, fill(ellipse(0, 26, 21, 16), CREAM))
    return fur + cheeks(18, 25) + both_sides(eye(17, 5, 6)) + muzzle(15, RED) + whiskers


def panda():
    coat = "#565070"
    ears = both_sides(shape(blob(31, -27, 15, 15, 6, 0.05), coat))
    head = symmetric([(0, -33), (28, -24), (44, 6), (35, 32), (0, 41)])
    patch = place(fill(ellipse(0, 0, 10.5, 14), coat), 18, 3, -28) + fill(ellipse(17, 1, 6), WHITE)
    fur = shape(head, FUR, both_sides(patch), rim_colour=dark(coat), depth=0.5)
    return ears + fur + eye(-17, 1) + eye(17, 1) + cheeks(22, 28) + muzzle(17, INK)


def bunny():
    coat = "#ffeef3"
    ear = "M5 -2C-2 -24 4 -47 17 -47C32 -46 30 -20 22 2Z"
    head = symmetric([(0, -10), (24, -4), (38, 22), (27, 42), (0, 47)])
    lining = both_sides(fill("M12 -10C8 -24 11 -39 17 -39C24 -38 22 -22 18 -9Z", PINK))
    ears = both_sides(shape(ear, coat, rim_colour=dark(PINK), depth=0.3)) + lining
    teeth = shape(box(0, 35, 8, 8, 2), WHITE, rim=1.5, rim_colour=INK, depth=0)
    fur = shape(head, coat, rim_colour=dark(PINK), depth=0.5)
    return ears + fur + cheeks(29, 24) + eye(-15, 18, 5) + eye(15, 18, 5) + teeth + muzzle(25, RED)


def frog():
    head = "M-7 -19C-3 -20 3 -20 7 -19C8 -44 44 -42 39 -10C58 16 38 38 0 38"
    head += "C-38 38 -58 16 -39 -10C-44 -42 -8 -44 -7 -19Z"
    mouth = "M-21 9Q0 16 21 9C18 31 -18 31 -21 9Z"
    eyes = both_sides(fill(ellipse(23, -19, 10.5), WHITE)) + eye(-22, -18, 6.5) + eye(22, -18, 6.5)
    grin = shape(mouth, "#b8303c", fill(ellipse(0, 26, 12, 8), PINK), rim=2.4)
    return shape(head, GREEN) + eyes + cheeks(9, 33, 7) + grin + both_sides(fill(ellipse(4, 1, 1.6), dark(GREEN)))


def duck():
    body = "M-10 -4C-24 -20 -12 -42 10 -42C32 -42 38 -16 26 -4C46 14 34 42 -2 42C-36 42 -48 16 -45 -8"
    body += "C-34 2 -22 2 -10 -4Z"
    beak = shape("M26 -24C34 -22 42 -25 47 -24C49 -12 36 -8 24 -12Z", ORANGE, rim=3)
    wing = shape("M10 14C2 4 -10 14 -26 12C-24 34 14 38 10 14Z", shade(YELLOW, 0.05), rim=2.5)
    blush = fill(ellipse(7, -13, 6, 4), PINK, 0.8)
    return shape(body, YELLOW, gloss("M-6 -26Q-2 -35 7 -36", 4)) + beak + wing + eye(16, -24, 5) + blush


def fish():
    body = "M46 2C38 -32 -12 -38 -28 2C-12 38 38 34 46 2Z"
    fins = ["M-22 2C-28 -14 -38 -22 -47 -21C-48 -8 -44 -2 -42 2C-46 8 -48 16 -46 25C-36 24 -28 16 -22 2Z"]
    fins += ["M-10 -20C-10 -40 12 -44 24 -22Z", "M-4 24C-6 42 12 42 18 24Z"]
    bands = line("M10 -30Q0 2 10 32M-14 -24Q-20 2 -14 26", WHITE, 8, 0.9)
    scales = shape(body, BLUE, bands, gloss("M20 -19Q28 -17 33 -12", 3.5))
    features = eye(27, -3, 5.5) + line("M30 12q6 4 11 -2", INK, 2.4)
    return join(shape(fin, ORANGE, rim=3) for fin in fins) + scales + features


def butterfly():
    upper = shape("M3 0C6 -30 34 -46 45 -32C53 -18 38 6 3 6Z", PURPLE, fill(ellipse(30, -19, 8.5), YELLOW))
    lower = shape("M3 4C26 -2 44 12 38 30C30 48 6 36 3 4Z", PINK, fill(ellipse(24, 22, 6.5), WHITE))
    feeler = line("M2 -22Q4 -36 12 -40", INK, 2.4) + fill(ellipse(12, -40, 3.4), INK)
    body = shape(ribbon([(0, -10), (0, 10), (0, 30)], [13, 14, 8]), YELLOW, rim=3)
    head = shape(ellipse(0, -16, 11), YELLOW, rim=3) + eye(-4, -17, 2.2) + eye(4, -17, 2.2) + smile(0, -13, 2.5)
    return both_sides(lower + upper + fill(ellipse(17, -6, 3.5), WHITE) + feeler) + body + head


def ladybird():
    coat = "#54445c"
    limbs = both_sides(line("M34 0L45 -5M36 16L47 18M30 31L39 39M7 -34Q9 -44 17 -45", coat, 3.5))
    spots = both_sides(fill([ellipse(17, 3, 7), ellipse(27, 20, 5.5), ellipse(12, 29, 6)], coat))
    wings = symmetric([(0, -14), (14, -19), (33, -6), (38, 16), (26, 38), (0, 45)])
    shell = shape(wings, RED, spots, line("M0 -14V46", dark(RED), 3), gloss("M-30 6Q-28 -6 -19 -11", 4))
    eyes = both_sides(fill(ellipse(9, -26, 6), WHITE)) + eye(-9, -26, 3.6) + eye(9, -26, 3.6)
    return limbs + shape(ellipse(0, -20, 23, 18), coat) + eyes + shell
