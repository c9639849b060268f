"""The die-cut stickers and their icons: first the frames, then the pictures."""

from art.stickers.frames import FRAMES
from art.stickers.pictures import PICTURES
from art.vocabulary import *


def pencil():
    """Marks the icon of a frame as something to draw on."""
    wood = shape(polygon([(-5, 8), (5, 8), (0, 20)], 1), CREAM, fill(ellipse(0, 20, 5), RED), rim=1.4)
    barrel = shape(box(0, -5, 10, 27, 2), RED, gloss("M-2 -14V4", 1.6), rim=1.4)
    return line("M-26 8q6 -20 11 -6t9 0t10 8", BLUE, 3) + place(wood + barrel, 18, -3, 48)


def files():
    frames = [(frame(), pencil(), 0.82) for frame in FRAMES]
    pictures = [(place(motif(), scale=0.82), "", 1) for motif in PICTURES]
    for number, (drawing, hint, icon_scale) in enumerate(frames + pictures, 1):
        sticker = rimmed(drawing, 3)
        sticker = place(faded(silhouette(sticker, SHADOW), 0.25), 0.6, 1.2) + sticker
        yield from with_close_up(f"res/dec/Stickers/{number}.png", 145, 132, sticker)
        yield picture(f"res/dec/icon/Stickers/{number}.png", 104, 104, place(sticker + hint, scale=icon_scale))
        if not hint:
            # The fries' own extra stickers, none of which is a frame.
            yield picture(f"res/dec/Sticker/{number - len(frames)}.png", 145, 132, sticker)
