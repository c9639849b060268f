"""The panel that asks a question: a little blackboard, with its yes and no buttons."""

from art.ui.buttons import cross, tick
from art.vocabulary import *

SLATE = "#2f6f6a"


def blackboard():
    frame, slate = box(0, 0, 340, 344, 38), box(0, 0, 318, 320, 28)
    chalk = line(box(0, 88, 286, 116, 22), WHITE, 2, 0.25, dashes="2 9")
    doodles = [
        line(outline, colour, 2.5, 0.8)
        for outline, colour in ((star(-128, -137, 10), YELLOW), (heart(128, -137, 9), PINK))
    ]
    dust = glow(-40, -60, 170, 110, WHITE, 0.06)
    return [
        shape(frame, WOOD, grain(frame, WOOD, 30), gloss("M-163 -110V-134Q-162 -164 -132 -166H-90", 3), depth=0.4),
        gradient(slate, light(SLATE, 0.03), shade(SLATE, 0.05)),
        clipped(slate, [dust, chalk, doodles]),
        edge(slate, dark(WOOD), 3),
    ]


def files():
    yield picture("ui/popup/tips_bg.png", 346, 350, blackboard())
    for name, colour, symbol in (("ok", GREEN, tick), ("no", RED, cross)):
        yield picture(f"ui/popup/{name}_btn.png", 100, 90, place(round_button(colour, symbol, 42), y=-2))
