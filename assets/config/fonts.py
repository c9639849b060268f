"""The dialogs' typeface, copied from the build machine to the two paths that the game asks for."""

from pipeline.recipes import copy, run

FAMILY = "Comic Neue"
STYLE = "Bold"
PATHS = ("ui/fonts/AxureHandwriting.otf", "fonts/Marker Felt.ttf")


def installed_font():
    """fc-match always answers with some font, so the answer has to be checked."""
    answer = run("fc-match", "--format=%{family[0]}\n%{style[0]}\n%{file}", f"{FAMILY}:style={STYLE}")
    family, style, file = answer.decode().splitlines()
    if (family, style) != (FAMILY, STYLE):
        raise RuntimeError(f"{FAMILY} {STYLE} is not installed (Debian package fonts-comic-neue)")
    return file


def files():
    font = installed_font()
    for path in PATHS:
        yield copy(path, font)
