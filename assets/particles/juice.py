"""Fruit that tumbles into the blender, and juice that runs from the jug into the bottle."""

from particles.description import particles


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
    # The scene mirrors the stream. The drag makes it bend down into the bottle's neck.
    yield particles(
        "particle/pourJuiceRight.plist",
        picture="particle/lz/drop_peach_lemon.png",
        rate=360,
        life=0.5,
        x=10,
        y=(10, 5),
        angle=180,
        speed=690,
        drag=14,
        gravityY=-10000,
        startSize=30,
        endSize=22,
        fadeOut=0.25,
    )
