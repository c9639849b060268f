"""The shavings that fall from an ice crusher."""

from art.snow_cone.ice import ICE_RIM, SNOW
from art.vocabulary import *
from particles.description import particles


def files():
    chip = polygon([(-10, 3), (-3, -10), (10, -5), (7, 9)], 3)
    yield picture("particle/ice_chip.png", 24, 24, shape(chip, SNOW, rim=1.8, rim_colour=ICE_RIM))
    yield particles(
        "particle/makeice.plist",
        picture="particle/ice_chip.png",
        rate=90,
        life=(0.48, 0.05),
        x=(-3, 14),
        y=(-34, 7),
        angle=(-90, 24),
        speed=(90, 30),
        gravityY=-720,
        startSize=(14, 5),
        rotation=(0, 180),
        spin=(0, 300),
        fadeIn=0.05,
        fadeOut=0.15,
    )
