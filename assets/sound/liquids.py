"""The wet sounds: pouring, stirring, spreading, washing and drinking."""

from math import pi, sin

from sound.effect import Effect
from sound.materials import CHINA, bubble, bubbles, crackle, ring, squelch, thud
from sound.synthesis import glide, hiss, mix


def pouring(random):
    """Played once for a bottle and looped for the tap, so it falls silent for only an instant, just before a glug."""
    seconds = 1.12
    glugs = mix((index * 0.16, bubble(random.uniform(260, 380), 0.13)) for index in range(7))
    stream = bubbles(random, 230, seconds, 550, 3200) * 0.55 + hiss(random, seconds, 2600, 0.6) * 0.1
    return (glugs + stream).folded(seconds).faded(0.004, 0.035)


def stirring(random):
    def turn():
        scrape = hiss(random, 0.3, 2300, 5).swelled() * 0.08 + ring(CHINA, 1150, 0.16) * 0.12
        slop = squelch(random, 0.5, 350, 900) + bubble(random.uniform(190, 250), 0.12).after(0.2) * 0.5
        return slop + scrape.after(0.33) + squelch(random, 0.36, 800, 400).after(0.32) * 0.6

    return mix((index * 0.6, turn()) for index in range(3)).folded(1.8)


def spreading(random):
    def stroke(start, end):
        return squelch(random, 0.52, start, end) + hiss(random, 0.5, 3000).swelled() * 0.12

    strokes = ((600, 1500), (1300, 550), (700, 1700), (1400, 600))
    return mix((index * 0.4, stroke(*sweep)) for index, sweep in enumerate(strokes)).folded(1.6)


def scrubbing(random):
    def rub(start, end):
        skin = hiss(random, 0.28, glide(start, end, 0.28), 1.5).shaped(lambda time: 0.6 + 0.3 * sin(2 * pi * 55 * time))
        return (skin + crackle(random, 30, 0.28, 2000, 5000) * 0.5).swelled()

    rubs = mix((index * 0.25, rub(*sweep)) for index, sweep in enumerate(((1300, 2500), (2100, 1100)) * 3))
    return (rubs + bubbles(random, 80, 1.5, 450, 2200) * 0.5).folded(1.5)


def drinking(random):
    def mouthful():
        straw = hiss(random, 0.42, glide(1100, 2100, 0.42), 6).shaped(lambda time: 0.3 + 0.2 * sin(2 * pi * 31 * time))
        sip = (straw + bubbles(random, 34, 0.38, 700, 2000) * 0.6).swelled()
        gulp = thud(300, 0.08) * 0.7 + bubble(random.uniform(210, 250), 0.17).after(0.07)
        return sip + gulp.after(0.44)

    return mix((index * 0.72, mouthful()) for index in range(2)).folded(1.44)


def piping(random):
    """Icing squeezed from a bag, through a different nozzle for each file."""
    nozzle = random.uniform(450, 1300)
    squeezes = mix((index * 0.3, squelch(random, 0.55, nozzle, nozzle * 1.5)) for index in range(4))
    return (squeezes + crackle(random, 50, 1.2, nozzle, nozzle * 3) * 0.5).folded(1.2)


def files():
    yield Effect("sound/sound1/add water.mp3", pouring, -25, loops=True, plays_once_too=True)
    yield Effect("sound/sound1/stir the batter.mp3", stirring, -25, loops=True)
    yield Effect("sound/sound1/Squish_SpoonInFood1.mp3", spreading, -26, loops=True)
    yield Effect("sound/sound1/wash potatoess.mp3", scrubbing, -25, loops=True)
    yield Effect("sound/sound1/drink.mp3", drinking, -24, loops=True)
    for number in (1, 2, 3):
        yield Effect(f"sound/other/icing_0{number}.mp3", piping, -26, loops=True)
