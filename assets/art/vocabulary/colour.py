"""The palette, and the light, shade and outline that belong to a colour."""

import colorsys

RED = "#f0483e"
ORANGE = "#ff9a2e"
YELLOW = "#ffd23f"
GREEN = "#6cc24a"
MINT = "#7fdcc3"
BLUE = "#58b9f0"
PURPLE = "#a77be0"
PINK = "#ff8fb1"
CREAM = "#fff3d6"
WOOD = "#eebb7a"
CRUST = "#d98a3d"
BROWN = "#7a4528"

WHITE = "#ffffff"
CHINA = "#f2f8ff"
WATER = "#7fd0f7"
STEEL = "#c9d6e2"
SHADOW = "#7a3b1d"

_PURPLE_HUE = 280


def light(colour, amount=0.09):
    return _adjusted(colour, -5, lambda lightness: lightness + amount, 1)


def shade(colour, amount=0.10):
    return _adjusted(colour, 6.5, lambda lightness: lightness - amount, 0.95)


def dark(colour):
    """The colour of an outline or a drawn detail: deep, but never black."""
    return _adjusted(colour, 11, lambda lightness: max(0.14, min(0.36, lightness / 2)), 0.7)


def mix(first, second, share=0.5):
    """`share` is the part that `second` contributes."""
    return _hex(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def pale(colour, share=0.5):
    return mix(colour, WHITE, share)


def _adjusted(colour, towards_purple, new_lightness, saturation_factor):
    hue, lightness, saturation = colorsys.rgb_to_hls(*_channels(colour))
    way = 1 if (_PURPLE_HUE - hue * 360) % 360 < 200 else -1
    hue = (hue + way * towards_purple / 360) % 1
    return _hex(colorsys.hls_to_rgb(hue, min(1, max(0, new_lightness(lightness))), saturation * saturation_factor))


def _channels(colour):
    return [int(colour[start : start + 2], 16) / 255 for start in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)
