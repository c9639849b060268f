"""Every lunch box open, closed and as a raised lid, in each paint, with the icons to choose them by."""

from art.lunchbox.models import MODELS
from art.lunchbox.moulding import MIDDLE, resized, wells
from art.vocabulary import *

SIZE = (560, 420)
WALL_HEIGHT = 42
PAINTS = (CREAM, RED, ORANGE, YELLOW, GREEN, MINT, BLUE, "#5f78e0", PURPLE, PINK)


def wall(outline, colour, top, bottom):
    """The side of the box between those depths below its top."""
    drops = [*range(top, bottom, 3), bottom]
    rim = [place(edge(outline, dark(colour), 7), y=drop) for drop in drops]
    lighting = (colour, shade(colour, 0.05), shade(colour, 0.09), shade(colour, 0.17))
    return rim, [place(gradient(outline, *lighting, across=True), y=drop) for drop in drops]


def clasp(y, colour):
    return shape(
        box(0, y, 76, 34, 12),
        pale(colour, 0.7),
        fill(heart(0, y, 11), shade(colour, 0.12)),
        rim=3,
        rim_colour=dark(colour),
    )


def ground_shadow(model):
    return blurred(fill(resized(model.outline, 0.99, 1, WALL_HEIGHT + 8), SHADOW, 0.28), 4)


def opening(model):
    return resized(model.outline, 0.945, 0.905)


def shell(model, colour):
    stitches = place(line(model.outline, WHITE, 5, 0.7, dashes="0.1 18"), y=WALL_HEIGHT * 0.55)
    top = shape(model.outline, colour, depth=0.35) + edge(opening(model), dark(colour), 6)
    return [wall(model.outline, colour, 0, WALL_HEIGHT), stitches, clasp(141, colour), top]


def tray(model, layout, colour):
    def well(outline):
        floor = place(
            [fill(outline, pale(colour, 0.5)), clipped(outline, polka_dots(outline, WHITE, 4, 32, 0.5))], 3, 28
        )
        sides = fill(outline, pale(shade(colour), 0.2))
        return sides + clipped(outline, floor) + edge(outline, shade(colour, 0.22), 2.5)

    return [fill(opening(model), pale(colour, 0.84)), map(well, wells(resized(model.outline, 0.915, 0.855), *layout))]


def open_box(model, layout, colour):
    lining = model.lining if colour == CREAM else colour
    return join(model.fittings(colour), shell(model, colour), tray(model, layout, lining))


def near_wall(model, colour):
    return without(opening(model), clipped(box(0, 130, 560, 200), shell(model, colour)))


def lid_face(model, colour, panel_colour):
    panel = resized(model.outline, 0.925, 0.875)
    dots = polka_dots(panel, WHITE, 5, 44, 0.35)
    shine = clipped(box(-150, -150, 190, 150), gloss(resized(model.outline, 0.962, 0.938), 6, 0.6))
    inset = shape(panel, panel_colour, dots, model.motif(), rim=2.5, rim_colour=shade(colour, 0.2), depth=-0.4)
    return shape(model.outline, colour, shine, depth=0.5) + inset


def closed_box(model, colour):
    body = wall(resized(model.outline, 0.975, 1), shade(colour, 0.03), 15, WALL_HEIGHT)
    return [
        model.fittings(colour),
        body,
        wall(model.outline, colour, 0, 15),
        clasp(138, colour),
        lid_face(model, colour, colour),
    ]


def raised_lid(model, colour):
    """Leans back from hinges that disappear behind the open box."""
    lid = [model.fittings(colour), wall(model.outline, colour, -9, 0), lid_face(model, colour, pale(colour, 0.45))]
    hinges = [shape(box(x, 118, 56, 56, 12), shade(colour)) for x in (-96, 96)]
    return hinges, place(lid, y=16 - MIDDLE * 0.45, scale=(0.84, 0.74))


def shape_icon(model, layout):
    """With broad dividers and plain wells, so that the layout can be told at a glance."""
    compartments = wells(resized(model.outline, 0.9, 0.84), *layout, wall=36)
    case = [model.fittings(CREAM), wall(model.outline, pale(model.lining, 0.45), 0, WALL_HEIGHT)]
    top = shape(model.outline, CREAM, rim_colour=dark(model.lining))
    drawing = case, top, [shape(well, model.lining, rim=2, depth=-2) for well in compartments]
    return place(miniature(drawing, 0.364), y=5, scale=(0.5, 0.62))


def paint_pot(colour):
    pot = "M-33 -18L-28 36Q0 50 28 36L33 -18Z"
    paint = (
        "M-36 -20C-36 -38 36 -38 36 -20V2C36 12 24 12 24 2C24 -4 14 -4 14 4V18C14 30 0 30 0 18V6C0 -2 -12 -2 -12 6"
        "C-12 16 -25 15 -25 4C-25 -4 -36 0 -36 -10Z"
    )
    brush = shape(ribbon([(10, -24), (32, -44)], [11, 9]), WOOD, rim=2.5)
    return [
        shape(pot, CHINA, line("M-32 27Q0 42 32 27", colour, 8), rim=3),
        shape(
            paint,
            colour,
            line(ellipse(0, -20, 27, 8), shade(colour, 0.14), 2.5),
            gloss("M-29 -11q6 4 14 5", 3.5),
            rim=3,
        ),
        brush,
    ]


def closed_number(model_number, paint_number):
    """The closed pictures of the first two models have no number 7."""
    return paint_number + 1 if model_number <= 2 and paint_number > 6 else paint_number


def model_files(number, model):
    stem = f"res/dec/lunchbox/box{number}/box{number}"
    for paint, colour in enumerate(PAINTS, 1):
        for variant, layout in enumerate(model.layouts, 1):
            yield picture(f"{stem}_{paint}_{variant}.png", *SIZE, ground_shadow(model), open_box(model, layout, colour))
        yield picture(f"{stem}_{paint}.png", *SIZE, near_wall(model, colour))
        yield picture(f"{stem}_{paint}_open.png", 560, 300, raised_lid(model, colour))
        # The painted lids are laid over the plain one, which already casts the shadow.
        ground = ground_shadow(model) if colour == CREAM else ""
        yield picture(f"{stem}_{closed_number(number, paint)}_close.png", *SIZE, ground, closed_box(model, colour))
    for shape_number, layout in enumerate(model.layouts, number * 3 - 2):
        yield picture(f"res/dec/icon/lunchbox/{shape_number}.png", 104, 104, shape_icon(model, layout))


def files():
    for number, model in enumerate(MODELS, 1):
        yield from model_files(number, model)
    for paint, colour in enumerate(PAINTS, 1):
        yield picture(f"res/dec/icon/color/{paint}.png", 104, 104, paint_pot(colour))
