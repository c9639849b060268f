"""Moving, cutting and framing drawings, and putting them on a canvas."""

import hashlib
import re

from pipeline.recipes import Picture

_EVERYWHERE = 'x="-2000" y="-2000" width="4000" height="4000"'


def picture(path, width, height, *drawings):
    """The package file that shows the drawings on a canvas whose middle is their origin."""
    frame = f'width="{width}" height="{height}" viewBox="{-width / 2} {-height / 2} {width} {height}"'
    return Picture(path, f'<svg xmlns="http://www.w3.org/2000/svg" {frame}>{join(drawings)}</svg>')


def with_close_up(path, width, height, *drawings):
    """The picture, and the twin of twice its size that a `CloseUpSprite` draws when it is enlarged."""
    drawing = join(drawings)
    yield picture(path, width, height, drawing)
    yield picture(path.replace(".png", "_large.png"), 2 * width, 2 * height, place(drawing, scale=2))


def from_corner(width, height, x, y):
    """Converts a point as the game counts it (from the lower left corner, y up) for that canvas."""
    return x - width / 2, height / 2 - y


def join(*drawings):
    return "".join(item if isinstance(item, str) else join(*item) for item in drawings if item)


def place(drawing, x=0, y=0, turn=0, scale=1, flip=False):
    """Scales (by one factor or a pair), mirrors, turns clockwise and then moves the drawing."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-across if flip else across:.4f} {down:.4f})"
    return f'<g transform="{transform}">{join(drawing)}</g>'


def both_sides(drawing):
    """The drawing and its mirror image."""
    drawing = join(drawing)
    return drawing + place(drawing, flip=True)


def miniature(drawing, scale, x=0, y=0, turn=0):
    """Like `place`, but outlines shrink far less than the drawing, so that an icon stays crisp."""

    def thickened(match):
        return f'class="rim" stroke-width="{float(match[1]) * scale**-0.7:.2f}"'

    return place(re.sub(r'class="rim" stroke-width="([\d.]+)"', thickened, join(drawing)), x, y, turn, scale)


def faded(drawing, opacity):
    return f'<g opacity="{opacity:.3f}">{join(drawing)}</g>'


def clipped(outline, drawing):
    """The part of the drawing inside the outline, or inside any of a list of outlines."""
    outlines = as_list(outline)
    parts = "".join(f'<path d="{part}"/>' for part in outlines)
    if len(outlines) > 1:  # In a clip path, overlapping outlines that run opposite ways would cancel out.
        return _through_mask(f'<g fill="#fff">{parts}</g>', drawing)
    definition, link = define("clipPath", "", parts)
    return f'{definition}<g clip-path="{link}">{join(drawing)}</g>'


def without(outline, drawing):
    """The part of the drawing outside the outline, or outside all of a list of outlines."""
    holes = "".join(f'<path d="{part}"/>' for part in as_list(outline))
    return _through_mask(f'<rect {_EVERYWHERE} fill="#fff"/>{holes}', drawing)


def masked(stencil, drawing):
    """The part of the drawing that lies on another drawing."""
    return _through_mask(silhouette(stencil), drawing)


def silhouette(drawing, colour="#ffffff"):
    return _filtered(f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="SourceAlpha"/>', drawing)


def blurred(drawing, radius):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', drawing)


def rimmed(drawing, width=5, colour="#ffffff"):
    """The drawing on a border that follows its silhouette, like a die-cut sticker."""
    grow = (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.62:.2f}"/>'
        '<feComponentTransfer result="grown"><feFuncA type="linear" slope="18" intercept="-0.6"/></feComponentTransfer>'
        f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="grown"/>'
    )
    drawing = join(drawing)
    return _filtered(grow, drawing) + drawing


def define(tag, attributes, content):
    """An SVG definition named after its content, and the link to it."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


def as_list(outline):
    return [outline] if isinstance(outline, str) else list(outline)


def _through_mask(content, drawing):
    definition, link = define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', content)
    return f'{definition}<g mask="{link}">{join(drawing)}</g>'


def _filtered(steps, drawing):
    area = 'x="-100%" y="-200%" width="300%" height="500%" color-interpolation-filters="sRGB"'
    definition, link = define("filter", area, steps)
    return f'{definition}<g filter="{link}">{join(drawing)}</g>'
