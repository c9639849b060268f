"""The sounds of buttons, pages and rewards. Those with a pitch are in C major, like the music."""

from sound.effect import Effect
from sound.materials import CHIME, MARIMBA, WOOD, bubble, crackle, glitter, phrase, ring, thud, tick, whoosh
from sound.synthesis import glide, hiss, mix, tone


def button(random):
    return bubble(420, 0.09) + tick(random, 2000) * 0.3 + phrase(MARIMBA, "G5", 0, 0.22).after(0.035) * 0.6


def choice(random):
    return bubble(560, 0.06) * 0.7 + tick(random, 2600) * 0.2 + phrase(MARIMBA, "E5 C6", 0.075, 0.35).after(0.02)


def page(random, start, end, notes):
    paper = whoosh(random, 0.24, start, end) + crackle(random, 40, 0.24, 2000, 6000).swelled() * 0.7
    return paper * 0.7 + tick(random, 900, 0.03).after(0.2) + phrase(MARIMBA, notes, 0.09, 0.3).after(0.1) * 0.5


def page_forward(random):
    return page(random, 1100, 3800, "G5 C6")


def page_back(random):
    return page(random, 3800, 1100, "G5 C5")


def shutter(random):
    def click(frequency):
        return tick(random, 3600, 0.012) + ring(WOOD, frequency, 0.04) * 0.6 + tick(random, 2400).after(0.014) * 0.6

    winding = mix((index / 70, tick(random, 1900)) for index in range(18)) + tone(0.27, 350, (0.1, 0.12, 0.08))
    return click(1250) + click(850).after(0.09) + winding.swelled().after(0.2) * 0.45


def flying_in(random):
    """As long as the flight."""
    return whoosh(random, 0.55, 450, 2800) + tone(0.5, glide(520, 1050, 0.5), (1, 0.1)).swelled() * 0.13


def celebration(random):
    """Mostly above the pitch of the praise that is spoken over it."""
    run = phrase(CHIME, "C6 E6 G6 A6 C7 E7", 0.06, 0.8)
    return run + glitter(random, 22, 0.8).after(0.3) * 0.5 + hiss(random, 1, 8000).struck(0.2) * 0.2


def cheer(random):
    call = phrase(MARIMBA, "G4 C5 E5", 0.09, 0.3)
    chord = phrase(MARIMBA, "C5 E5 G5", 0.008, 0.6) * 0.6 + phrase(CHIME, "G6 C7", 0.05, 0.9) * 0.5
    return call + (chord + glitter(random, 14, 0.6) * 0.35).after(0.3)


def zing(random):
    return phrase(CHIME, "G6 A6 C7 D7 E7 G7", 0.028, 0.4) + whoosh(random, 0.25, 3000, 8000) * 0.4


def logo_jingle(random):
    """Over before the logo's two and a half seconds are."""
    hops = phrase(MARIMBA, "C5 E5 G5 E5 A5", 0.17, 0.45) + mix((i * 0.17, bubble(300 + 70 * i) * 0.4) for i in range(5))
    chord = phrase(MARIMBA, "C4 G4 E5 C6", 0.015, 1.1) * 0.6 + phrase(CHIME, "C6 G6 C7", 0.06, 1.1) * 0.4
    ending = chord + thud(180, 0.15) * 0.5 + glitter(random, 18, 0.8) * 0.3
    return whoosh(random, 0.3, 500, 2500) * 0.4 + hops.after(0.2) + ending.after(1.2)


def files():
    yield Effect("sound/sound1/button_general.mp3", button, -23)
    yield Effect("sound/sound1/choose.mp3", choice, -23)
    yield Effect("sound/sound1/next page.mp3", page_forward, -24)
    yield Effect("sound/sound1/previous page.mp3", page_back, -24)
    yield Effect("sound/sound1/button_camera.mp3", shutter, -27)
    yield Effect("sound/sound1/ingredients_fly_in.mp3", flying_in, -28)
    yield Effect("sound/sound1/all star.mp3", celebration, -26)
    yield Effect("sound/sound1/cheer_star.mp3", cheer, -23)
    yield Effect("moregames/magic_zing_short.mp3", zing, -27)
    yield Effect("plumo/loading.mp3", logo_jingle, -22)
