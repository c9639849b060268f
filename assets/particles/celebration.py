"""Stars and sparkles that reward the child. Their pictures are white and grey, to be tinted."""

from art.vocabulary import *
from particles.description import particles

PARTY_COLOURS = ["#ffe14a", "#ffe14a", "#ff8fc0", "#ff6a5c", "#ffab3d", "#8be85c", "#5fd0ff", "#c596ff"]
RIM_GREY = "#b4b4b4"


def plump_star(radius):
    outline = star(0, 0, radius, waist=0.56, rounding=0.2)
    facets = [polygon([(0, 0), polar(radius, angle), polar(radius * 0.6, angle + 36)]) for angle in range(0, 360, 72)]
    return fill(outline, WHITE) + clipped(outline, fill(facets, "#e6e6e6")) + line(outline, RIM_GREY, radius / 11)


def star_with_confetti():
    curl = "M-56 30C-44 22 -36 34 -44 40C-52 44 -46 26 -32 40C-26 48 -28 54 -18 56"
    scraps = [(box(0, 0, 17, 10, 2), 48, -42, 35), (ellipse(0, 0, 5.5), -46, -44, 0), (heart(0, 0, 9), 46, 46, -20)]
    return join(
        plump_star(33),
        line(curl, WHITE, 5),
        [place(fill(outline, WHITE) + line(outline, "#d8d8d8", 1.5), x, y, turn) for outline, x, y, turn in scraps],
    )


def twinkle():
    return glow(0, 0, 22, 22, WHITE, 0.6) + sparkle(0, 0, 31) + place(sparkle(0, 0, 15), turn=45)


def files():
    yield picture("particle/confetti.png", 128, 128, star_with_confetti())
    yield particles(
        "particle/wirteParticle.plist",
        picture="particle/confetti.png",
        duration=0.45,
        burst=46,
        rate=80,
        life=(1.6, 0.3),
        x=(0, 40),
        y=(0, 30),
        angle=(90, 180),
        speed=(820, 440),
        drag=2.3,
        gravityY=-300,
        startSize=(86, 42),
        endSize=(70, 30),
        rotation=(0, 180),
        spin=(0, 240),
        colors=PARTY_COLOURS,
        fadeIn=0.05,
    )

    yield picture("particle/star.png", 64, 64, glow(0, 0, 32, 32, WHITE, 0.5), plump_star(25))
    yield particles(
        "particle/decorateParticle.plist",
        picture="particle/star.png",
        duration=0.2,
        burst=20,
        rate=60,
        life=(0.85, 0.2),
        x=(0, 24),
        y=(0, 24),
        angle=(90, 180),
        speed=(520, 200),
        drag=3.2,
        gravityY=-160,
        startSize=(48, 16),
        endSize=(16, 6),
        rotation=(0, 180),
        spin=(0, 300),
        colors=PARTY_COLOURS,
    )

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
