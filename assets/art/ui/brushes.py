"""The white stamps that bite, spread and draw."""

from art.vocabulary import *


def files():
    yield picture("ui/eat1.png", 130, 130, fill(scalloped(0, 0, 64, 64, 10, 0.14), WHITE))
    yield picture("res/solid_brush.png", 90, 90, fill(ellipse(0, 0, 44), WHITE))
    # Bold, because a drawing ends up at as little as a sixth of its size.
    yield picture("res/hole_stencilsamllpen.png", 22, 22, fill(ellipse(0, 0, 10.5), WHITE))
