"""A slice of each bread, the halves that hide the knife while it cuts, and the finished triangle."""

from art.sandwich.breads import BANANA, BREADS
from art.vocabulary import *

SIZE = 420, 350
THICKNESS = 44

FACE = (
    "M0 -152C70 -152 150 -152 178 -126C202 -102 194 -70 170 -58C178 -10 190 36 196 68Q200 92 172 93"
    "Q0 100 -172 93Q-200 92 -196 68C-190 36 -178 -10 -170 -58C-194 -70 -202 -102 -178 -126C-150 -152 -70 -152 0 -152Z"
)
CRUMB = (
    "M0 -141C66 -141 142 -141 167 -119C186 -100 180 -76 154 -65C162 -14 174 32 181 64Q184 81 164 82"
    "Q0 88 -164 82Q-184 81 -181 64C-174 32 -162 -14 -154 -65C-180 -76 -186 -100 -167 -119C-142 -141 -66 -141 0 -141Z"
)

# The scene lays a half this far off the top slice, and cuts along these lines of that slice.
HALF_OFFSET = 6, -7
FIRST_CUT = (-30, -10), 55
SECOND_CUT = (7, -21), -55

PIECE_THICKNESS = 56
PIECE_FACE = "M-197 45C-150 -30 -84 -104 -26 -150Q0 -170 26 -150C84 -104 150 -30 197 45Z"
PIECE_CRUMB = "M-180 47C-138 -20 -76 -94 -19 -139Q0 -153 19 -139C76 -94 138 -20 180 47Z"
SAUCE_STENCIL_SQUEEZE = 0.8


def lowered(outline, drop):
    return polygon([(x, y + drop) for x, y in trace(outline)[0]])


def crumb_face(bread, outline, share=1, seed=0):
    toasted = blurred(line(outline, bread.crust, 12, 0.3), 5)
    left, top, right, bottom = bounds(outline)
    warmth = glow((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, ORANGE, 0.17)
    return shape(outline, bread.crumb, warmth, bread.inside(outline, share, seed), toasted, rim=0, depth=0.3)


def whole_slice(bread):
    wall = [lowered(FACE, drop) for drop in range(0, THICKNESS + 1, 3)]
    front = box(0, 118, 370, 26)
    baked = gradient(box(0, 122, 420, 64), light(bread.crust, 0.04), bread.crust, shade(bread.crust))
    topping = bread.outside(front, 8 if bread is BANANA else 20)
    side = shape(wall, shade(bread.crust, 0.05), baked, topping, rim=2.2, rim_colour=dark(bread.crust))
    top = shape(FACE, light(bread.crust, 0.07), rim=3, rim_colour=shade(bread.crust, 0.2), depth=0.3)
    shine = gloss("M-178 110Q-140 113 -96 114M-78 114H-66", 6, 0.35)
    return side + top + crumb_face(bread, CRUMB) + shine + gloss("M-164 -106C-150 -126 -112 -131 -80 -132", 5, 0.55)


def cut_line(cut):
    (x, y), turn = cut
    return polar(300, turn, x, y), polar(-300, turn, x, y)


def score(cut, width):
    """See-through, so that it suits every bread."""
    slit = polygon(list(cut_line(cut)))
    return clipped(FACE, place(line(slit, WHITE, width, 0.55), 0, width) + line(slit, dark(CRUST), width, 0.8))


def finished_first_cut():
    """It runs on down the crust where it meets the slice's near edge."""
    return score(FIRST_CUT, 3.5) + line(f"M-177 94v{THICKNESS - 2}", dark(CRUST), 3.5, 0.8)


def near_half(bread, cut, earlier_cut=""):
    far, near = cut_line(cut)
    half = polygon([far, near, (near[0], 400), (far[0], 400)])
    scores = score(cut, 3) + earlier_cut
    return place(masked(fill(half, WHITE), whole_slice(bread) + scores), -HALF_OFFSET[0], -HALF_OFFSET[1])


def triangle(bread):
    """Its cut side faces the player."""
    bottom = 45 + PIECE_THICKNESS
    wall = f"M-196 42H196Q201 70 196 {bottom - 10}Q194 {bottom} 180 {bottom}Q0 {bottom + 5} -180 {bottom}"
    wall += f"Q-194 {bottom} -196 {bottom - 10}Q-201 70 -196 42Z"
    cut_side = f"M-180 46H180Q186 70 180 {bottom + 6}H-180Q-186 70 -180 46Z"
    soft = fill(cut_side, mix(bread.crumb, bread.crust, 0.2))
    soft += gradient(cut_side, (bread.crust, 0), (bread.crust, 0), (bread.crust, 0.4))
    soft += clipped(cut_side, bread.inside(box(0, 74, 340, 30), 0.3, seed=5))
    return (
        shape([PIECE_FACE, wall], bread.crust, soft, rim=RIM, depth=0.3)
        + crumb_face(bread, PIECE_CRUMB, 0.55, seed=3)
        + line("M-176 46H176", light(bread.crumb, 0.1), 4)
        + gloss("M-118 -22C-92 -56 -66 -84 -40 -107", 5, 0.55)
    )


def sauce_stencil():
    """The triangle's top, and the runs of sauce down its cut side."""
    runs = [(-150, 10), (-118, 20), (-84, 8), (-48, 13), (-18, 6), (10, 26), (40, 7), (78, 16), (112, 7), (144, 18)]
    ooze = curve([(-172, 30), (-168, 48), *((x, 46 + length) for x, length in runs), (168, 48), (172, 30)])
    return place(fill([PIECE_CRUMB, ooze], WHITE), scale=(1 / SAUCE_STENCIL_SQUEEZE, 1))


def files():
    folder, first_cut = "res/Sandwich/bread", finished_first_cut()
    for bread in BREADS:
        under = blurred(fill(lowered(FACE, THICKNESS + 14), SHADOW, 0.3), 4)
        yield picture(f"{folder}/whole/{bread.name}1.png", *SIZE, under, whole_slice(bread))
        yield picture(f"{folder}/partCover/{bread.name}2.png", *SIZE, near_half(bread, FIRST_CUT))
        yield picture(f"{folder}/partCover/{bread.name}3.png", *SIZE, near_half(bread, SECOND_CUT, first_cut))
        yield picture(f"{folder}/piece/{bread.name}2.png", *SIZE, triangle(bread))
    yield picture(f"{folder}/first_cut.png", *SIZE, first_cut)
    yield picture(f"{folder}/sandwich_shadow.png", round(SIZE[0] / SAUCE_STENCIL_SQUEEZE), SIZE[1], sauce_stencil())
