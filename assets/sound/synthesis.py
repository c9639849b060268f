"""A small synthesiser. Times are in seconds, pitches in hertz; sounds mix with + and scale with *."""

from itertools import zip_longest
from math import exp, pi, sin, sqrt, tan

RATE = 44100
FILTER_RING = 0.02  # how long a filter goes on sounding after its input has ended


def count(seconds):
    return round(seconds * RATE)


def curve(value):
    """Wherever a function of time is accepted, a number stands for a constant one."""
    return value if callable(value) else lambda _: value


def glide(start, end, seconds):
    return lambda time: start * (end / start) ** min(time / seconds, 1)


def pitch(name):
    """Of a white key, such as "C5"."""
    return 440 * 2 ** (("C D EF G A B".index(name[0]) - 9) / 12 + int(name[1]) - 4)


class Sound:
    def __init__(self, samples=()):
        self.samples = list(samples)

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0.0))

    def __mul__(self, gain):
        return Sound(sample * gain for sample in self.samples)

    @property
    def seconds(self):
        return len(self.samples) / RATE

    def after(self, seconds):
        return Sound([0.0] * count(seconds) + self.samples)

    def shaped(self, gain_at):
        return Sound(sample * gain_at(index / RATE) for index, sample in enumerate(self.samples))

    def faded(self, rise, fall):
        end = self.seconds
        return self.shaped(lambda time: min(1, time / rise, (end - time) / fall) ** 2)

    def struck(self, attack=0.001):
        """Starts at once and dies away over its length."""
        end = self.seconds
        return self.shaped(lambda time: min(1, time / attack) * exp(-4.5 * time / end) * (1 - time / end))

    def swelled(self):
        end = self.seconds
        return self.shaped(lambda time: sin(pi * time / end) ** 2)

    def band(self, centre, sharpness=1.0):
        return Sound(band for _, band in self._filter(curve(centre), sharpness))

    def muffled(self, cutoff):
        return Sound(low for low, _ in self._filter(curve(cutoff), sqrt(0.5)))

    def folded(self, seconds):
        """Lays whatever outlasts `seconds` over the start, so that the end leads into it."""
        loop = [0.0] * count(seconds)
        for index, sample in enumerate(self.samples):
            loop[index % len(loop)] += sample
        return Sound(loop)

    def _filter(self, frequency_at, sharpness):
        """A state-variable filter, which stays stable while swept. Yields (low pass, band pass)."""
        band_state = low_state = 0.0
        for index, sample in enumerate(self.samples + [0.0] * count(FILTER_RING)):
            gain = tan(pi * frequency_at(index / RATE) / RATE)
            band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / sharpness))
            low = low_state + gain * band
            band_state, low_state = 2 * band - band_state, 2 * low - low_state
            yield low, band / sharpness


def mix(timed_sounds):
    """Mixes (start, sound) pairs."""
    samples = []
    for start, sound in timed_sounds:
        first = count(start)
        samples += [0.0] * (first + len(sound.samples) - len(samples))
        for index, sample in enumerate(sound.samples, first):
            samples[index] += sample
    return Sound(samples)


def scatter(random, number, seconds, make):
    """`number` results of `make()` at random moments, most of them quiet and a few loud."""
    return mix((random.uniform(0, seconds), make() * random.uniform(0.3, 1) ** 2) for _ in range(number))


def tone(seconds, frequency, harmonics=(1,)):
    frequency_at, phase, samples = curve(frequency), 0.0, []
    for index in range(count(seconds)):
        samples.append(sum(strength * sin(number * phase) for number, strength in enumerate(harmonics, 1)))
        phase += 2 * pi * frequency_at(index / RATE) / RATE
    return Sound(samples)


def hiss(random, seconds, centre, sharpness=1.0):
    """A band of noise, about as strong as a tone however narrow it is."""
    noise = Sound(random.uniform(-1, 1) for _ in range(count(seconds)))
    noise = noise.band(centre, sharpness).band(centre, sharpness / 2)
    return noise * (0.4 / sqrt(sum(sample * sample for sample in noise.samples) / len(noise.samples)))
