"""The picture stickers, drawn within 50 points of the origin like the motifs that they join."""

from art.motifs import animals, nature, toys
from art.motifs.faces import INK, cheeks, eye, face, muzzle, smile
from art.vocabulary import *


def unicorn():
    head = "M-28 46C-30 20 -30 -26 2 -26C22 -26 26 -10 42 0C56 12 44 32 26 27Q16 25 12 22Q10 36 14 46Q-8 52 -28 46Z"
    locks = (
        ("M-22 14C-48 14 -38 36 -50 44C-30 52 -16 36 -22 14Z", BLUE),
        ("M-16 -12C-44 -16 -38 10 -50 18C-30 28 -14 12 -16 -12Z", PURPLE),
        ("M2 -28C-26 -42 -34 -16 -46 -10C-28 2 -10 -8 2 -28Z", PINK),
    )
    twist = line("M12 -33L24 -28M18 -42L27 -38", ORANGE, 2)
    horn = shape(polygon([(6, -24), (28, -54), (21, -17)], 3), YELLOW, twist, rim=2.5)
    lining = fill(ellipse(-9, -30, 3, 7), PINK)
    ear = shape("M-14 -18Q-20 -36 -12 -44Q2 -36 0 -22Z", WHITE, lining, rim=2.5, rim_colour=dark(PURPLE))
    hide = shape(head, "#fdf8ff", fill(ellipse(44, 16, 17, 22), "#ffcfdf"), rim=3, rim_colour=dark(PURPLE))
    features = eye(12, -2, 5.5) + cheeks(11, 0) + fill(ellipse(39, 9, 2), INK) + smile(33, 18, 4)
    return horn + hide + join(shape(lock, colour, rim=2.5) for lock, colour in locks) + ear + features


def dinosaur():
    body = (
        "M22 -44C52 -46 58 -10 30 -8C34 8 32 22 26 30V46H10V36H0V46H-16V34"
        "C-34 32 -48 20 -52 2C-38 12 -22 10 -10 -2C0 -12 -6 -42 22 -44Z"
    )
    ridge = (-32, 9, -4), (-16, 2, -36), (-4, -14, -72), (2, -33, -56), (16, -42, -16)
    spikes = [place(shape(polygon([(-8, 4), (0, -13), (8, 4)], 3), ORANGE, rim=2.5), *spot) for spot in ridge]
    belly = fill(ellipse(26, 16, 13, 19), "#e6f5a8")
    marks = belly, fill([ellipse(-12, 18, 4), ellipse(-2, 8, 3), ellipse(-24, 22, 2.5)], shade(GREEN))
    features = eye(22, -29, 5) + place(cheeks(0, 0, 5), 17, -19) + smile(35, -20, 6) + fill(ellipse(42, -30, 1.5), INK)
    return join(spikes) + shape(body, "#7fd05a", marks, rim=3) + features + line("M10 8Q14 18 22 14", dark(GREEN), 2.5)


def whale():
    body = (
        "M-12 -20C18 -20 18 10 32 8Q38 6 36 -4Q22 -8 24 -22Q36 -22 41 -14"
        "Q46 -22 56 -18Q56 -6 47 -3C48 30 22 44 -12 44C-62 44 -64 -20 -12 -20Z"
    )
    belly = fill("M-56 22Q-10 40 40 22V50H-56Z", "#e3f6ff"), gloss("M-40 0Q-34 -10 -22 -12", 4)
    spout = place(both_sides(shape("M0 0C0 -24 18 -30 21 -18C22 -8 8 -16 0 0Z", "#b5ecff", rim=2.2)), -14, -22)
    fin = shape("M2 24Q16 22 18 40Q4 40 2 24Z", shade(BLUE), rim=2.5)
    return spout + shape(body, BLUE, belly, rim=3) + fin + face(-20, 12, 1.1)


def puppy():
    head = symmetric([(0, -38), (28, -30), (38, 4), (30, 32), (0, 41)])
    ears = both_sides(shape("M22 -34C44 -44 58 -10 52 12C46 26 32 16 32 0Q32 -20 22 -34Z", "#a8683c", rim=3))
    marks = fill(ellipse(17, -6, 14, 16), CRUST), fill(ellipse(0, 22, 22, 17), WHITE)
    tongue = shape("M-6 22H6V30C6 38 -6 38 -6 30Z", PINK, rim=2)
    features = eye(-16, -4, 5.5) + eye(16, -4, 5.5) + cheeks(13, 26) + tongue + place(muzzle(0, INK), 0, 13, scale=1.4)
    return shape(head, "#ffe2b8", marks, rim=3) + ears + features


def owl():
    body = "M-32 -46Q-22 -36 0 -38Q22 -36 32 -46Q38 -34 35 -20C50 20 32 44 0 44C-32 44 -50 20 -35 -20Q-38 -34 -32 -46Z"
    feathers = line("M-15 18q5 7 10 0q5 7 10 0q5 7 10 0M-10 28q5 7 10 0q5 7 10 0", shade(PURPLE), 2)
    foot = shape(ellipse(13, 44, 8, 4.5), ORANGE, rim=2.2)
    limbs = shape("M36 -4C54 4 52 26 42 34C30 26 28 8 36 -4Z", PINK, rim=2.5) + foot
    whites = both_sides(shape(ellipse(15, -14, 15), "#fffaf4", rim=2, rim_colour=dark(PURPLE)))
    eyes = whites + eye(-14, -14, 8) + eye(14, -14, 8)
    beak = shape(polygon([(-6, -4), (6, -4), (0, 9)], 2), ORANGE, rim=2)
    return shape(body, PURPLE, fill(ellipse(0, 26, 24, 22), CREAM), feathers, rim=3) + both_sides(limbs) + eyes + beak


PICTURES = [
    unicorn,
    dinosaur,
    toys.rocket,
    puppy,
    nature.rainbow,
    whale,
    animals.butterfly,
    toys.car,
    owl,
    animals.panda,
]
