"""The drawing vocabulary that every picture is made of.

An *outline* is SVG path data. A *drawing* is a piece of SVG; drawings are joined with `+`, later
ones in front, and wherever one is expected a list or generator of them will do. The origin is
the middle of the canvas and y runs down; `from_corner` converts the game's coordinates.
"""

from .arrange import *
from .colour import *
from .outlines import *
from .paint import *
from .tracing import *
from .trimmings import *
