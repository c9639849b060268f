"""The twenty fruits that can go into the lunch box. They get eaten, so none casts a shadow."""

from art.fruit import insides
from art.fruit.whole import FRUITS, LEAF_GREEN, in_rows, leaf
from art.vocabulary import *

CANVAS = 180, 150


def whole(name, x, y, scale, turn=0):
    return miniature(FRUITS[name].whole(), scale, x, y, turn)


def cut(name, x, y, scale, turn=0):
    return miniature(FRUITS[name].slice(), scale, x, y, turn)


def with_slice(name, scale=0.6):
    return whole(name, -22, 2, scale, -8) + cut(name, 41, 28, 0.38)


def heap(name, scale, *spots):
    return join(whole(name, x, y, scale, turn) for x, y, turn in spots)


def strawberries():
    return heap("strawberry", 0.6, (32, -2, -16), (-32, 7, 14))


def blueberries():
    fruit = FRUITS["blueberry"]
    spots = ((2, -32, 20), (-28, 2, -10), (34, 0, 60), (-54, 40, -30), (54, 40, 30), (0, 42, 10))
    leaves = leaf(-18, -24, -54, 0.8) + leaf(22, -24, 50, 0.75)
    return leaves + join(miniature(fruit.skin + fruit.crown, 0.34, *spot) for spot in spots)


def raspberries():
    return heap("raspberry", 0.45, (0, -18, 4), (-44, 22, -24), (44, 24, 24))


def bananas():
    hanging = whole("banana", 68, 40, 0.51)
    return join(place(hanging, -62, -38, turn) for turn in (-22, 0, 22))


def pineapple():
    return whole("pineapple", -34, 3, 0.43, 80) + cut("pineapple", 44, -8, 0.34) + cut("pineapple", 32, 28, 0.4)


def papaya():
    fruit = FRUITS["papaya"]
    hollow = "M-70 0C-40 -22 96 -62 98 2C96 62 -40 22 -70 0Z"
    seeds = strewn(hollow, insides.papaya_seed(), 70, 12, sizes=(1, 1.15), turn=0)
    pulp = place(fill(fruit.outline, "#ffb23c") + glow(20, 0, 150, 82, "#ff7433"), scale=(0.95, 0.92))
    half = shape(fruit.outline, fruit.colour, pulp, fill(hollow, "#e2551f"), seeds, gloss("M-60 -36Q-20 -52 20 -58", 7))
    return whole("papaya", 2, -24, 0.52, -8) + miniature(half, 0.57, 0, 22, 6)


def watermelon():
    wedge = "M0 -68L82 34Q0 104 -82 34Z"
    spots = ((0, -24), (-19, 2), (19, 2), (-40, 24), (0, 26), (40, 24))
    seeds = [place(insides.pip("#4a2a26"), x, y, -x / 2, 0.55) for x, y in spots]
    pulp = gradient("M0 -90L90 8Q0 96 -90 8Z", "#ff4d5e", "#ff4d5e", "#ff7d84")
    texture = fill("M0 -90L92 16Q0 104 -92 16Z", "#eef9cf"), pulp, seeds, gloss("M-12 -40L-34 -12", 5)
    return shape(wedge, "#3fae4a", texture, rim_colour="#7c2a35")


def grapes():
    grape = shape(ellipse(0, 0, 19, 20), "#9b62d9", gloss("M-10 -2Q-9 -9 -3 -11", 4.5), rim=2.8, depth=0.5)
    bunch = [place(grape, step * 30, y) for step, y in in_rows((62, 1), (38, 2), (12, 3), (-16, 4), (-40, 3))]
    stalk = shape(ribbon([(0, -50), (1, -72), (10, -86)], 8), "#96603a", rim=2.5)
    return place(stalk + leaf(0, -60, -84, 0.75) + join(bunch), 4, 4, -58)


def cherries():
    outline = "M0 -28C20 -44 42 -26 41 0C40 26 20 38 0 38C-20 38 -40 26 -41 0C-42 -26 -20 -44 0 -28Z"
    cherry = shape(outline, "#e0263f", gloss("M-28 2Q-30 -14 -18 -21", 7), line("M-9 -19Q0 -13 9 -19", dark(RED), 2.5))
    courses = ([(-42, 10), (-26, -32), (4, -62)], [(42, 14), (28, -28), (4, -62)])
    stalks = shape([ribbon(course, 5) for course in courses], LEAF_GREEN, rim=2.2)
    leaves = leaf(4, -58, 104, 0.85) + leaf(2, -58, -104, 0.65)
    return place(cherry, -43, 28, 6) + place(cherry, 43, 32, -6) + stalks + leaves


def kiwi():
    skin = "M-84 -4C-90 -56 -20 -82 22 -56C62 -30 40 24 -12 38C-50 48 -80 32 -84 -4Z"
    fruit = shape(skin, "#b5834a", speckles(skin, "#7d5430", 70, 2.2, 0.6), gloss("M-68 -16Q-62 -42 -38 -52", 6, 0.4))
    return fruit + miniature(insides.slice_of(insides.kiwi(), "#a8763e"), 0.52, 26, 14)


def mango():
    outline = "M-28 -58C18 -72 44 -30 30 14C20 48 -24 70 -58 62C-74 56 -66 40 -74 20C-88 -14 -66 -48 -28 -58Z"
    ripening = glow(-20, -50, 70, 62, "#f5443f"), glow(-56, 58, 46, 36, "#9cc63c")
    fruit = shape(outline, "#ffb62e", ripening, gloss("M-62 -8Q-60 -30 -42 -42"))
    cube = shape(box(0, 0, 24, 24, 6), "#ffc62e", gloss("M-6 -6H1", 3), rim=2.2, rim_colour="#cf7a14")
    cubes = [place(cube, step * 23, y + step**2 * 3, step * 14) for step, y in in_rows((-20, 3), (-2, 4), (16, 3))]
    cheek = shape("M-50 4C-50 -20 50 -20 50 4C46 50 -46 50 -50 4Z", "#f5683c") + join(cubes)
    return fruit + leaf(-12, -54, 100, 0.9) + place(cheek, 34, 30, -8)


def dragon_fruit():
    pink = "#f5428f"
    flame = shape("M-12 6Q-12 -14 2 -28Q4 -12 12 6", pink, glow(2, -26, 18, 20, "#a5dc4a"), rim=2.5)
    body = ellipse(0, 0, 44, 52)
    outer = [place(flame, *polar(42, turn, squash=1.1), turn * 0.5) for turn in (-105, 105, -65, 65, -28, 28, 0)]
    inner = [place(flame, x, y, x, 0.85) for x, y in ((0, -16), (-22, 8), (20, 8), (-4, 32))]
    face = insides.flesh(pink, "#fffafc", speckles(insides.disc(80), "#3a2a35", 70, 4.2), peel=15)
    fruit = place([outer, shape(body, pink), inner], -24, 7, -12)
    return fruit + miniature(insides.slice_of(face, pink), 0.43, 36, 23)


def melon():
    def wedge():
        outline = "M-80 -22Q-44 -12 -30 0Q0 14 30 0Q44 -12 80 -22C74 66 -74 66 -80 -22Z"
        layers = (("#d9efa0", 0.91), ("#ffa64d", 0.8))
        pulp = [place(fill("M-80 -60H80V-22C74 66 -74 66 -80 -22Z", colour), scale=size) for colour, size in layers]
        return shape(outline, "#7fbf5a", pulp, glow(0, 0, 46, 20, "#ff8429"), gloss("M-50 0Q-40 16 -22 22", 4))

    ball = ellipse(8, -10, 62, 59)
    net = pattern(ball, line(blob(0, 0, 9, 9, 6, 0.3), "#f4f7cf", 1.6, 0.8), 17)
    ribs = line("M8 -69C-44 -50 -44 30 8 49C60 30 60 -50 8 -69V49", "#6fa84a", 3)
    return shape(ball, "#b5d47a", net, ribs) + place(wedge(), -2, 26, -6)


def star_fruit():
    outline = star(0, 0, 50, 5, 0.52, 0.2)
    seeds = around(place(insides.pip("#b9772b"), scale=0.36), 5, 12)
    pulp = fill(star(0, 0, 41, 5, 0.5, 0.2), "#fff3a0"), seeds
    veins = around(line("M0 0V-11", "#f2cf45", 2), 5, 21)
    one = place(shape(outline, "#b9c92f"), 4, 6) + shape(outline, "#ffd92e", pulp, veins, rim=3)
    return place(one, 2, -23, 8) + place(one, -40, 19, -14) + place(one, 38, 19, 20)


def pomegranate():
    red = "#e23a4e"
    body = "M-12 -48L-18 -66L-7 -60L0 -71L7 -60L18 -66L12 -48C70 -38 72 56 0 56C-72 56 -70 -38 -12 -48Z"
    seed = shape(ellipse(0, 0, 12, 14), "#e0204b", fill(ellipse(-4, -5, 3.5), WHITE, 0.8), rim=1.4)
    chamber = [place(seed, x, y) for x, y in ((-22, -64), (0, -69), (22, -64), (-12, -46), (12, -46), (0, -26))]
    face = insides.flesh(red, "#fff0d2", around(chamber, 5), peel=10)
    fruit = shape(body, red, glow(-16, -14, 36, 34, "#ff9a62", 0.6), gloss("M-40 4Q-40 -18 -24 -30"))
    return place(fruit, -28, 4, -10) + miniature(insides.slice_of(face, red), 0.45, 34, 21)


def side_fruits():
    return [
        with_slice("apple"),
        strawberries(),
        bananas(),
        grapes(),
        watermelon(),
        with_slice("orange"),
        cherries(),
        kiwi(),
        blueberries(),
        pineapple(),
        with_slice("peach"),
        with_slice("pear"),
        raspberries(),
        mango(),
        dragon_fruit(),
        melon(),
        star_fruit(),
        pomegranate(),
        papaya(),
        whole("lemon", -6, -10, 0.58, -6) + cut("lemon", 41, 28, 0.38),
    ]


def in_its_compartment(drawing):
    """Small and low enough to clear the lunch boxes' dividers and the dip behind it."""
    return miniature(drawing, 0.8, 4, 8)


def files():
    for number, drawing in enumerate(side_fruits(), 1):
        yield picture(f"res/dec/decoration_fruit/fruit{number}.png", *CANVAS, in_its_compartment(drawing))
        yield picture(f"res/dec/icon/icon_fruit/icon_fruit{number}.png", 104, 104, miniature(drawing, 0.54))
