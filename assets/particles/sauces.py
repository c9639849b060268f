"""What falls from spoons, shakers and bowls while a sauce is made."""

from art.sauces.ingredients import basil_leaf
from art.vocabulary import *
from particles.description import particles


def falling_flour():
    yield picture("particle/flour.png", 32, 32, glow(0, 0, 16, 16, WHITE), fill(ellipse(0, 0, 7), WHITE))
    yield particles(
        "particle/flour.plist",
        picture="particle/flour.png",
        duration=0.8,
        rate=130,
        life=(0.42, 0.08),
        x=(16, 9),
        y=(10, 4),
        angle=(-100, 14),
        speed=(70, 30),
        gravityY=-420,
        startSize=(13, 5),
        endSize=(24, 8),
        colors=["#ffffff", "#fffaf0"],
    )


def falling_salt_and_pepper():
    yield picture("particle/salt.png", 16, 16, shape(box(0, 0, 11, 11, 3), WHITE, rim=2.2, rim_colour="#6f98bd"))
    yield picture("particle/ci.png", 16, 16, fill(blob(0, 0, 6.5, 5.5, 6, 0.2), "#54392c"))
    yield particles(
        "particle/saltParticle.plist",
        picture="particle/salt.png",
        duration=0.85,
        rate=90,
        life=(0.72, 0.05),
        x=(-24, 12),
        y=(32, 4),
        angle=(-106, 14),
        speed=(110, 30),
        gravityY=-520,
        startSize=(9.5, 2.5),
        rotation=(0, 180),
        fadeOut=0.15,
    )


def falling_basil():
    yield picture("particle/leaf.png", 76, 76, basil_leaf())
    yield particles(
        "particle/pieceFall.plist",
        picture="particle/leaf.png",
        duration=0.95,
        rate=22,
        life=(0.7, 0.05),
        x=(84, 14),
        y=(128, 6),
        angle=(-135, 22),
        speed=(115, 30),
        gravityY=-600,
        startSize=(40, 7),
        rotation=(0, 180),
        spin=(0, 260),
        fadeIn=0.08,
        fadeOut=0.15,
    )


def files():
    yield from falling_flour()
    yield from falling_salt_and_pepper()
    yield from falling_basil()
