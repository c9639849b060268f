#!/usr/bin/env python3
"""Builds the application package from the sources in this folder.

Every module under art/, sound/, rigs/, particles/ and config/ that defines `files()` yields
the package files it stands for. Only files whose recipe has changed are made again.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline.package import build_package


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=Path(__file__).parent.parent / "build/release/package")
    parser.add_argument("modules", nargs="*", help="build only these modules or folders, e.g. art.ui sound")
    arguments = parser.parse_args()
    problems = build_package(arguments.out, arguments.modules)
    for problem in problems:
        print(f"package: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
