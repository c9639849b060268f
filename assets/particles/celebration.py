"""Stars, confetti and sparkles that reward the child."""

from art.vocabulary import *
from particles.description import particles


def glossy_star(radius, colour):
    outline = star(0, 0, radius, waist=0.56, rounding=0.2)
    shine = place(gloss("M-16 -6L-7 -9L-2 -19", 4, 0.9), scale=radius / 32)
    body = shape(outline, colour, shine, rim=radius / 16, rim_colour=shade(colour, 0.16), depth=radius / 70)
    return line(outline, WHITE, radius / 5 + 2) + body


def gold_star(radius):
    return glow(0, 0, radius * 1.5, radius * 1.5, "#fffbd0", 0.8) + glossy_star(radius, YELLOW)


def handful_of_confetti():
    """Its pieces lie far apart, so that in a crowd each seems to fly alone."""
    curl = "M-22 -10C-10 -18 -2 -6 -10 0C-18 4 -12 -14 2 0C8 8 6 14 18 14"
    scraps = (
        (glossy_star(17, BLUE), 20, 74),
        (line(heart(0, 0, 15), WHITE, 6) + shape(heart(0, 0, 15), PINK, rim=0), 140, 76),
        (glossy_star(13, light(GREEN)), 255, 80),
        (line(curl, WHITE, 9) + line(curl, PURPLE, 5), 310, 72),
        (fill(box(0, 0, 18, 10, 3), RED), 75, 86),
        (fill(box(0, 0, 15, 9, 3), MINT), 215, 88),
        (sparkle(0, 0, 14), 185, 60),
        (sparkle(0, 0, 10), 95, 54),
    )
    return gold_star(31) + join(place(scrap, *polar(distance, angle), angle) for scrap, angle, distance in scraps)


def twinkle():
    return glow(0, 0, 22, 22, WHITE, 0.6) + sparkle(0, 0, 31) + place(sparkle(0, 0, 15), turn=45)


def confetti_burst():
    yield picture("particle/confetti.png", 200, 200, handful_of_confetti())
    yield particles(
        "particle/wirteParticle.plist",
        picture="particle/confetti.png",
        duration=0.3,
        burst=18,
        rate=20,
        life=(1.6, 0.3),
        x=(0, 40),
        y=(0, 30),
        angle=(90, 180),
        speed=(960, 260),
        drag=2.3,
        gravityY=-160,
        startSize=(130, 40),
        endSize=(120, 30),
        rotation=(0, 180),
        spin=(0, 170),
        fadeIn=0.05,
    )


def star_burst():
    yield picture("particle/star.png", 80, 80, gold_star(25), sparkle(28, -26, 10))
    yield particles(
        "particle/decorateParticle.plist",
        picture="particle/star.png",
        duration=0.2,
        burst=12,
        rate=30,
        life=(0.85, 0.2),
        x=(0, 24),
        y=(0, 24),
        angle=(90, 180),
        speed=(640, 140),
        drag=3.2,
        gravityY=-160,
        startSize=(66, 22),
        endSize=(26, 8),
        rotation=(0, 180),
        spin=(0, 300),
    )


def twinkling():
    yield picture("moregames/twinkle.png", 64, 64, twinkle())
    yield particles(
        "moregames/particle_texture_et_demo_v1.0.plist",
        picture="moregames/twinkle.png",
        duration=1,
        rate=24,
        life=(0.7, 0.2),
        x=(0, 26),
        y=(0, 26),
        angle=(90, 180),
        speed=(55, 25),
        startSize=(24, 8),
        endSize=6,
        spin=(0, 120),
        colors=["#ffffff", "#fff2a0", "#ffd6ea"],
        fadeIn=0.15,
    )


def files():
    yield from confetti_burst()
    yield from star_burst()
    yield from twinkling()
