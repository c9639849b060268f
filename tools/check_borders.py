#!/usr/bin/env python3
"""Fails when an include in engine/ or Classes/ points the wrong way.

engine <- depends <- components, food order model and dialog <- make_utils <- roads <- GameApp.
The one way back up is the return to the home screen, which one file may include.
The game uses the standard library, the engine and JNI, and none of the engine's own libraries.
"""

import os
import re
import sys
from pathlib import Path

# The first pattern that matches a path gives its height. A file includes nothing higher than itself.
HEIGHTS = (
    (r"engine/", 0),
    (r"Classes/depends/", 1),
    (r"Classes/component/|Classes/scene/[^/]+$", 2),
    (r"Classes/scene/make_utils/", 3),
    (r"Classes/scene/", 4),
    (r"Classes/", 5),
    (r"", 6),
)
HOME = "Classes/scene/home/"
ENGINE_LIBRARIES = re.compile(r"SDL|GL/|GLES|EGL/|KHR/|glm/|nlohmann/|pugi")
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)')


def height(path):
    return next(level for pattern, level in HEIGHTS if re.match(pattern, path))


def includes(root):
    """Yields (source, line number, name, file) for every include; the file is None unless it is one of ours."""
    for source in sorted(path for folder in ("engine", "Classes") for path in (root / folder).rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            if match := INCLUDE.match(line):
                candidates = (folder / match[1] for folder in (source.parent, root / "Classes", root))
                found = next((os.path.relpath(path, root) for path in candidates if path.is_file()), None)
                yield os.path.relpath(source, root), number, match[1], found


def complaints(root):
    way_home = None
    for source, number, name, found in includes(root):
        where = f"{source}:{number}: error: {name}"
        in_game = source.startswith("Classes/")
        if not found:
            if in_game and ENGINE_LIBRARIES.match(name):
                yield f"{where} is for the engine alone"
        elif height(found) <= height(source):
            continue
        elif not (in_game and found.startswith(HOME)):
            yield f"{where} lies above this file"
        elif (way_home := way_home or source) != source:
            yield f"{where}: the one way back to the home screen is {way_home}"


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent
    found = list(complaints(root.resolve()))
    for complaint in found:
        print(complaint, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
