"""Turns outlines into drawings. `shape` is the recipe that gives the game its look."""

from html import escape

from .arrange import as_list, blurred, clipped, define, faded, join
from .colour import SHADOW, WHITE, dark, light, shade
from .outlines import ellipse
from .tracing import bounds

RIM = 3.5


def shape(outline, colour, *texture, rim=RIM, rim_colour=None, depth=None):
    """A solid thing lit from the upper left: shade, lit colour, texture and a dark rim.

    The texture is clipped to the outline. A list of outlines melts into one silhouette.
    `depth` is the share of the full shading; by default small things get less.
    """
    parts = as_list(outline)
    left, top, right, bottom = bounds("".join(parts))
    if depth is None:
        depth = min(1, max(0.2, min(right - left, bottom - top) / 75))
    ends = (left + (right - left) * 0.2, top), (left + (right - left) * 0.7, bottom)
    definition, lit = _linear([light(colour), colour], *ends)
    face = f'<g transform="translate({-6 * depth:.2f} {-9 * depth:.2f})">{fill(parts, lit)}</g>'
    body = definition + fill(parts, shade(colour)) + clipped(parts, [face, texture])
    rim_colour = rim_colour or dark(colour)
    if len(parts) > 1:
        return join(edge(part, rim_colour, rim * 2) for part in parts) + body
    return body + edge(parts[0], rim_colour, rim)


def glass(outline, tint, *texture, opacity=0.3, rim=RIM):
    """A see-through thing: a tinted veil over whatever was drawn before it."""
    veil = faded(shape(outline, tint, rim=0), opacity)
    return veil + clipped(outline, texture) + edge(outline, shade(tint, 0.3), rim)


def fill(outline, colour, opacity=1):
    """Flat colour without a rim: for backgrounds, patterns and small details."""
    paths = "".join(f'<path d="{part}"/>' for part in as_list(outline))
    return f'<g fill="{colour}" opacity="{opacity:.3g}">{paths}</g>'


def gradient(outline, *colours, across=False, opacity=1):
    """Colours from top to bottom, or from left to right. A colour may be a pair with its opacity."""
    left, top, right, bottom = bounds("".join(as_list(outline)))
    definition, link = _linear(colours, (left, top), (right, top) if across else (left, bottom))
    return definition + fill(outline, link, opacity)


def glow(x, y, rx, ry, colour, opacity=1):
    """A patch of colour that fades out towards its edge: a cheek, a halo, a browned crust."""
    definition, link = define("radialGradient", "", _stops([(colour, 1), (colour, 0.6), (colour, 0)]))
    return definition + fill(ellipse(x, y, rx, ry), link, opacity)


def line(outline, colour, width=3, opacity=1, dashes=None):
    dashing = f' stroke-dasharray="{dashes}"' if dashes else ""
    return f'<path stroke-width="{width:.2f}" stroke-opacity="{opacity:.3g}"{dashing} {_stroke(outline, colour)}/>'


def edge(outline, colour, width=RIM):
    """A line that is a thing's rim, and so keeps its weight in a `miniature`."""
    return f'<path class="rim" stroke-width="{width:.2f}" {_stroke(outline, colour)}/>' if width else ""


def gloss(outline, width=6, opacity=0.65):
    return line(outline, WHITE, width, opacity)


def shadow(x, y, rx, ry=None, opacity=0.28):
    """The soft warm shadow of something that stands on the table. It reaches 12 beyond its radii."""
    return blurred(fill(ellipse(x, y, rx, ry or rx / 6), SHADOW, opacity), 5)


def lettering(words, x, y, size, colour, rim=0, rim_colour=None):
    """Words centred on x, standing on y."""
    stroke = f'stroke="{rim_colour or dark(colour)}" stroke-width="{rim * 2}" stroke-linejoin="round"'
    font = f'font-family="Quicksand" font-weight="bold" font-size="{size}" text-anchor="middle"'
    layers = [stroke, ""] if rim else [""]
    return join(f'<text x="{x}" y="{y}" {font} fill="{colour}" {layer}>{escape(words)}</text>' for layer in layers)


def _stroke(outline, colour):
    return f'd="{outline}" fill="none" stroke="{colour}" stroke-linecap="round" stroke-linejoin="round"'


def _linear(colours, start, end):
    ends = f'x1="{start[0]:.1f}" y1="{start[1]:.1f}" x2="{end[0]:.1f}" y2="{end[1]:.1f}"'
    return define("linearGradient", f'gradientUnits="userSpaceOnUse" {ends}', _stops(colours))


def _stops(colours):
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    return "".join(
        f'<stop offset="{index / (len(pairs) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for index, (colour, opacity) in enumerate(pairs)
    )
