"""The chopping knife and board that the sandwich, the fries and the juice share."""

from art.vocabulary import *

KNIFE_EDGE_DROP = 50  # How far below the picture's middle the edge lies where it meets the food.


def knife_handle(outline, colour, rivets, shine):
    studs = (shape(ellipse(x, y, 6), CREAM, rim=2, rim_colour=dark(colour)) for x, y in rivets)
    return shape(outline, colour, gloss(shine, 6, 0.55)) + join(studs)


def chopping_knife():
    """A broad round-nosed blade pointing away to the upper left."""
    blade = "M44 -52L-138 -58C-176 -59 -196 -44 -190 -20C-178 32 -110 62 -30 64L32 64Q44 64 44 52Z"
    bevel = "M-196 -44C-176 14 -110 44 -30 46L50 46V80H-200Z"
    glints = fill(["M-84 -62H-56L-104 60H-132Z", "M-44 -62H-34L-82 60H-92Z"], WHITE, 0.5)
    steel = shape(blade, STEEL, glints, fill(bevel, CHINA), line(bevel, shade(STEEL), 2), gloss("M-150 -45L20 -40", 5))
    grip = "M48 -54C90 -60 140 -60 172 -54C200 -48 202 8 176 12C160 14 154 2 140 2C110 2 90 8 48 4Z"
    handle = knife_handle(grip, RED, [(92, -25), (128, -26), (164, -24)], "M72 -45C104 -49 140 -49 168 -44")
    collar = shape(box(48, -25, 22, 70, 9), YELLOW, gloss("M44 -50V-22", 4))
    return place(steel + handle + collar, 2, 8, turn=17)


def chopping_board():
    top = "M-222 -152H196Q236 -152 243 -114L250 -70H272Q300 -68 302 -30Q304 14 280 16H264L276 88Q282 126 236 126"
    top += "H-260Q-304 126 -298 88L-266 -114Q-260 -152 -222 -152Z"
    groove = polygon([(-244, -132), (220, -132), (252, 104), (-278, 104)], 30)
    maple = "#fbdca6"
    marks = line("M-150 40l46 -30M-128 52l40 -24M120 -70l44 20M96 66l52 -8", shade(maple, 0.16), 2, 0.5)
    face = grain(top, maple, 22, 0.5, seed=4), line(groove, shade(maple, 0.13), 7), marks
    hole = shape(ellipse(272, -27, 13, 17), shade(CRUST, 0.08), rim=3, rim_colour=dark(WOOD))
    return (
        blurred(place(fill(top, SHADOW, 0.28), 0, 32, scale=0.985), 4)
        + place(shape(top, CRUST, rim_colour=dark(WOOD), depth=0), 0, 22)
        + shape(top, maple, face, gloss("M-252 -110Q-248 -141 -218 -142H-120", 4), rim_colour=dark(WOOD), depth=0.6)
        + hole
    )


def files():
    yield picture("res/frechfries/2/knife.png", 400, 300, chopping_knife())
    yield picture("res/Sandwich/4/chopping_board.png", 620, 340, chopping_board())
