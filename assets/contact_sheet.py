#!/usr/bin/env python3
"""Lays pictures out on one sheet, each inside the frame of its canvas, with its name and size."""

import argparse
import base64
import re
import struct
import sys
from html import escape
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline.recipes import Picture

MARGIN = 10
CAPTION = 16


def pictures_in(places):
    def natural(path):
        return [int(run) if run.isdigit() else run for run in re.split(r"(\d+)", str(path))]

    for place in places:
        yield from sorted(place.rglob("*.png"), key=natural) if place.is_dir() else [place]


def cell(path, largest):
    """Returns the width, the height and the SVG of one framed picture with its caption."""
    data = path.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    scale = min(1, largest / max(width, height))
    size = f'width="{width * scale:.0f}" height="{height * scale:.0f}"'
    caption = f"{path.stem} {width}×{height}"
    svg = (
        f'<rect {size} fill="#f3d3a0" stroke="#8a6d4a"/>'
        f'<image {size} href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
        f'<text y="{height * scale + 13:.0f}" font-family="Quicksand" font-size="12">{escape(caption)}</text>'
    )
    return max(width * scale, len(caption) * 6.5), height * scale + CAPTION, svg


def sheet(cells, sheet_width):
    x, y, row_height, body = MARGIN, MARGIN, 0, ""
    for width, height, svg in cells:
        if x > MARGIN and x + width > sheet_width:
            x, y, row_height = MARGIN, y + row_height + MARGIN, 0
        body += f'<g transform="translate({x:.0f} {y:.0f})">{svg}</g>'
        x, row_height = x + width + MARGIN, max(row_height, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_width}" height="{y + row_height + MARGIN:.0f}">'
        f'<rect width="100%" height="100%" fill="#fffaf0"/>{body}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("places", nargs="+", type=Path, help="PNG files, or folders of them")
    parser.add_argument("--out", type=Path, default=Path("build/sheet.png"))
    parser.add_argument("--largest", type=int, default=300, help="longer pictures are scaled down to this")
    parser.add_argument("--width", type=int, default=1600)
    arguments = parser.parse_args()
    cells = [cell(path, arguments.largest) for path in pictures_in(arguments.places)]
    arguments.out.parent.mkdir(parents=True, exist_ok=True)
    Picture(str(arguments.out), sheet(cells, arguments.width)).write(arguments.out)
    print(f"{arguments.out}: {len(cells)} pictures")


if __name__ == "__main__":
    main()
