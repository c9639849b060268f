"""A potato: muddy, clean, in slices and cut into sticks."""

from art.fries.sticks import RAW, heap
from art.vocabulary import *

SIZE = (177, 136)
PIECES_SIZE = (270, 190)
PILE_SIZE = (190, 210)
SKIN = "#dfa45a"
MUD = "#77502f"
OUTLINE = curve([(-82, 12), (-73, -20), (-46, -38), (-14, -44), (14, -56), (48, -56), (74, -34), (83, 0), (70, 34),
                 (40, 50), (4, 49), (-32, 57), (-66, 45)])
CUTS = (-64, -38, 0, 40)


def potato():
    def eye(x, y, turn):
        dimple = line("M-7 -1Q0 5 7 -1", dark(SKIN), 2.6, 0.75) + fill(ellipse(0, -3, 2.6, 1.8), dark(SKIN), 0.6)
        return place(glow(0, 0, 13, 10, CRUST, 0.5) + dimple, x, y, turn)

    eyes = [eye(*spot) for spot in ((-44, 20, 20), (-6, 30, -8), (30, -18, -24), (-12, -14, 6), (66, 12, -40))]
    bumps = glow(-42, -8, 38, 24, CREAM, 0.35) + glow(34, -28, 40, 22, CREAM, 0.4) + glow(20, 44, 70, 20, BROWN, 0.2)
    freckles = speckles(OUTLINE, BROWN, 46, 1.8, 0.4, 3) + speckles(OUTLINE, CREAM, 20, 1.8, 0.5, 8)
    shine = gloss("M-66 -8Q-58 -24 -36 -29") + gloss("M12 -43Q26 -48 40 -46", 5)
    return shape(OUTLINE, SKIN, bumps, freckles, eyes, shine)


def muddy_potato():
    """Exactly the clean potato's silhouette, because the mud is laid over it and fades."""
    caked = "M-90 6C-66 -4 -62 24 -40 22C-22 20 -22 38 -2 34C20 28 26 44 42 30C56 16 70 24 90 4V70H-90Z"
    splash = "M6 -60C2 -40 20 -42 22 -30C22 -12 38 -12 39 -28C42 -36 50 -32 52 -20C56 -6 68 -10 68 -24L90 -30V-60Z"
    smears = [blurred(fill(blob(*spot, 9, 0.25), MUD, 0.5), 4) for spot in ((-40, -24, 30, 14), (14, 8, 34, 13))]
    mud = [fill(patch, MUD, 0.88) + speckles(patch, "#a57c50", 22, 2.4) for patch in (caked, splash)]
    grit = speckles(OUTLINE, MUD, 46, 2.2, 0.8, 5)
    return potato() + clipped(OUTLINE, [fill(OUTLINE, "#96703f", 0.2), smears, grit, mud]) + edge(OUTLINE, dark(SKIN))


def flesh(outline):
    left, top, right, bottom = bounds(outline)
    heart_of_it = glow((left + right) / 2, (top + bottom) / 2, (right - left) / 3, (bottom - top) / 3, "#f5dc8c", 0.7)
    moisture = speckles(outline, WHITE, 9, 2, 0.8)
    return shape(outline, RAW, heart_of_it, moisture, line(outline, SKIN, 7), rim=2.5, rim_colour=dark(SKIN), depth=0.3)


def cut_face(x):
    heights = [y for y in range(-68, 68) if contains(OUTLINE, x, y)]
    return ellipse(x, (heights[0] + heights[-1]) / 2, len(heights) / 8, len(heights) / 2)


def slice_of_potato(index):
    """Counted from the left. Each slice hides the cut face of the next until that one slides away."""
    left, right = (-100, *CUTS, 100)[index : index + 2]
    skin = clipped(box((left + right) / 2, 0, right - left + 1, 140), potato())
    if index < len(CUTS):
        end = cut_face(right)
        rounded_end = clipped(end, potato()) + line(end, dark(SKIN), 3, 0.7)
        skin += clipped(box(right + 20, 0, 40, 140), rounded_end)
    return skin + (flesh(cut_face(left)) if index else "")


def laid_out_slices(count):
    slices = []
    for index, size in enumerate((0.86, 0.98, 1.04, 1, 0.9)[:count]):
        face = blob(0, 0, 46 * size, 60 * size, 8, 0.04, index)
        thick = place(shape(face, SKIN, rim=3), -9, 5) + flesh(face) + gloss("M12 -38Q26 -30 30 -12", 4, 0.8)
        slices.append(place(thick, index * 39 - 74, 6 - index * 2, 14))
    return shadow(count * 19 - 96, 58, count * 19 + 14, 12, 0.22), slices


def stick_pile(stage):
    """Lies low on its canvas: the scene sets it down well above the middle of the plate."""
    return place(heap(16, 30, 28, RAW, 96, 21, seed=2)[: stage * 4], y=48)


def files():
    yield from with_close_up("res/frechfries/1/potato1.png", *SIZE, potato())
    yield picture("res/frechfries/1/potato2.png", *SIZE, muddy_potato())
    for index in range(5):
        yield picture(f"res/frechfries/2/cut_1/potato{index + 1}.png", *SIZE, slice_of_potato(index))
        yield picture(f"res/frechfries/2/cut_1/piece_{index}.png", *PIECES_SIZE, laid_out_slices(index + 1))
    for cuts in range(1, 5):
        yield picture(f"res/frechfries/2/cut_2/cut2_{cuts}.png", *PIECES_SIZE, laid_out_slices(5 - cuts))
    for cuts in range(1, 4):
        yield picture(f"res/frechfries/2/cut_2/potato{cuts}.png", *PILE_SIZE, stick_pile(cuts))
    yield from with_close_up("res/frechfries/2/cut_2/potato4.png", *PILE_SIZE, stick_pile(4))
