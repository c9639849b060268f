"""Writes particle descriptions; docs/formats.md lists the keys."""

import plistlib

from pipeline.recipes import Data


def particles(path, **keys):
    """A value given as a pair is (value, variance)."""
    description = {}
    for key, value in keys.items():
        if isinstance(value, tuple):
            description[key], description[f"{key}Variance"] = value
        else:
            description[key] = value
    return Data(path, plistlib.dumps(description))
