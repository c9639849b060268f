"""The dry sounds of cooking and eating."""

from math import pi, sin

from sound.effect import Effect
from sound.materials import CHINA, WOOD, bubbles, crackle, ring, squelch, thud, tick
from sound.synthesis import glide, hiss, mix, scatter, tone


def chopping(random):
    def chop():
        slicing = hiss(random, 0.06, glide(4200, 2200, 0.06)) * 0.3 + crackle(random, 14, 0.06, 1500, 5000) * 0.6
        board = ring(WOOD, random.uniform(310, 360), 0.13) + thud(170, 0.09) * 0.6 + tick(random, 2400)
        return slicing.swelled() + board.after(0.06)

    return mix((beat * 0.3, chop() * random.uniform(0.8, 1)) for beat in range(4)).folded(1.2)


def bite(random):
    def crunch(seconds, brightness):
        crumbs = crackle(random, round(seconds * 500), seconds, brightness / 4, brightness)
        return (crumbs + hiss(random, seconds, brightness / 4, 0.7) * 0.25).faded(0.004, seconds * 0.7)

    teeth = tick(random, 2200, 0.01) + crunch(0.17, 5200) + thud(190, 0.1) * 0.5
    return teeth + (crunch(0.13, 3000) + thud(160, 0.08) * 0.4).after(0.22) * 0.55


def sizzle(random):
    fat = hiss(random, 3, 5200, 0.7).shaped(lambda time: 0.13 + 0.025 * sin(2 * pi * time) * sin(10 * pi * time / 3))
    flame = hiss(random, 3, 190, 0.6) * 0.1
    spits = crackle(random, 420, 3, 2000, 7500) * 0.9 + bubbles(random, 70, 3, 1100, 3200) * 0.22
    return (fat + flame + spits).folded(3)


def blender(random):
    """Every pitch and wobble makes a whole number of turns in the loop's two seconds."""

    def labouring(frequency):
        return lambda time: frequency * (1 + 0.025 * sin(2 * pi * time) + 0.01 * sin(7 * pi * time))

    motor = tone(2, labouring(140), (0.6, 1, 0.7, 0.55, 0.3, 0.4, 0.2, 0.2, 0.12, 0.1)) * 0.3
    whine = tone(2, labouring(1680), (1, 0.3)) * 0.07
    blades = hiss(random, 2, 1500, 0.6).shaped(lambda time: 0.3 + 0.2 * sin(2 * pi * 70 * time))
    lumps = scatter(random, 36, 2, lambda: ring(WOOD, random.uniform(500, 1100), 0.03)) * 0.4
    return (motor + whine + blades + lumps + bubbles(random, 50, 2, 250, 800) * 0.5).folded(2)


def sprinkle(random):
    def shake():
        return (crackle(random, 130, 0.16, 3500, 8000) + hiss(random, 0.16, 5500) * 0.3).faded(0.035, 0.13)

    return mix((index * 0.18, shake() * strength) for index, strength in enumerate((1, 0.8, 0.55)))


def tumble(random):
    """Nuts and cloves dropping into a jar."""
    pieces = scatter(random, 18, 0.6, lambda: ring(WOOD, random.uniform(600, 1300), 0.05))
    jar = scatter(random, 4, 0.5, lambda: ring(CHINA, 1480, 0.2)) * 0.4
    return thud(260, 0.08) * 0.6 + pieces + jar + crackle(random, 70, 0.6, 2000, 5000).swelled() * 0.4


def butter_drop(random):
    plop = thud(330, 0.13) + squelch(random, 0.1, 1500, 600) * 0.7
    return plop + ring(CHINA, 620, 0.25).after(0.01) * 0.12 + crackle(random, 40, 0.3, 3000, 7000).swelled() * 0.15


def files():
    yield Effect("sound/sound1/cut.mp3", chopping, -24, loops=True)
    yield Effect("sound/sound1/eat.mp3", bite, -23)
    yield Effect("sound/sound1/fire.mp3", sizzle, -30, loops=True)
    yield Effect("sound/sound1/blender.mp3", blender, -25, loops=True)
    yield Effect("sound/sound1/add sugar.mp3", sprinkle, -27)
    yield Effect("sound/sound1/add.mp3", tumble, -25)
    yield Effect("sound/sound1/butter_add.mp3", butter_drop, -22)
