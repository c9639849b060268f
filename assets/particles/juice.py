"""Fruit that tumbles into the blender, and juice that runs from the jug into the bottle."""

from art.vocabulary import *
from particles.description import particles

DROP = "particle/juice_drop.png"


def files():
    yield particles(
        "particle/fruitFall.plist",
        picture="particle/lz/apple0.png",
        duration=1.5,
        rate=12,
        life=(0.62, 0.05),
        x=(12, 45),
        angle=(-90, 8),
        speed=(110, 30),
        gravityY=-800,
        startSize=(46, 10),
        rotation=(0, 180),
        spin=(0, 240),
        fadeIn=0.1,
        fadeOut=0.15,
    )
    yield picture(DROP, 32, 32, fill(ellipse(0, 0, 13), WHITE))
    # The scene mirrors the stream. The drag makes it bend down into the bottle's neck.
    yield particles(
        "particle/pourJuiceRight.plist",
        picture=DROP,
        rate=220,
        life=(0.8, 0.08),
        x=(0, 1.5),
        angle=180,
        speed=(290, 16),
        drag=7,
        gravityY=-3200,
        startSize=(24, 3),
        endSize=(17, 3),
        colors=["#ffd9a8", "#ffe4bf"],
        fadeOut=0.3,
    )
