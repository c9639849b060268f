"""How things sound when they are struck, broken or wet: the parts that the effects are made of."""

from sound.synthesis import glide, hiss, mix, pitch, scatter, tone

# The modes of a ringing body: (pitch, strength, length), each relative to the lowest mode's.
WOOD = ((1, 1, 1), (1.72, 0.6, 0.7), (2.9, 0.45, 0.5), (4.6, 0.3, 0.3))
CHINA = ((1, 1, 1), (2.32, 0.6, 0.7), (4.25, 0.3, 0.4))
MARIMBA = ((1, 1, 1), (4, 0.35, 0.3), (9.2, 0.08, 0.1))
CHIME = ((1, 1, 1), (1.004, 0.3, 0.9), (2, 0.2, 0.6), (2.76, 0.22, 0.35), (5.4, 0.07, 0.15))

HIGHEST_MODE = 15000


def ring(body, frequency, seconds):
    modes = [mode for mode in body if frequency * mode[0] < HIGHEST_MODE]
    return mix((0, tone(seconds * length, frequency * ratio).struck() * strength) for ratio, strength, length in modes)


def phrase(body, notes, step, seconds):
    return mix((index * step, ring(body, pitch(note), seconds)) for index, note in enumerate(notes.split()))


def tick(random, centre, seconds=0.004):
    return hiss(random, seconds, centre).struck(0.0002)


def crackle(random, number, seconds, lowest, highest):
    return scatter(random, number, seconds, lambda: tick(random, random.uniform(lowest, highest), 0.002))


def thud(frequency, seconds):
    return tone(seconds, glide(frequency, frequency * 0.55, seconds), (1, 0.4, 0.15)).struck(0.002)


def bubble(frequency, seconds=0.06):
    """A bubble's pitch rises as it nears the surface."""
    return tone(seconds, glide(frequency, frequency * 2.2, seconds)).struck(0.002)


def bubbles(random, number, seconds, lowest, highest):
    def one():
        frequency = lowest * (highest / lowest) ** random.random()
        return bubble(frequency, 0.015 + 35 / frequency) * (lowest / frequency) ** 0.5

    return scatter(random, number, seconds, one)


def squelch(random, seconds, start, end):
    """Something thick and wet being pushed: a moving resonance full of tiny bursting pockets."""
    paste = hiss(random, seconds, glide(start, end, seconds), 3) * 0.5
    pockets = bubbles(random, round(seconds * 70), seconds * 0.8, 500, 2400) * 0.8
    return (paste + pockets + crackle(random, round(seconds * 90), seconds, 1000, 2600) * 0.4).muffled(4500).swelled()


def whoosh(random, seconds, start, end):
    return hiss(random, seconds, glide(start, end, seconds), 1.6).swelled()


def glitter(random, number, seconds):
    notes = "C7 D7 E7 G7 A7 C8".split()
    return scatter(random, number, seconds, lambda: ring(CHIME, pitch(random.choice(notes)), 0.25)).faded(0.05, seconds)
