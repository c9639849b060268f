"""The page that the home screen's privacy button opens."""

from pathlib import Path

from pipeline.recipes import copy


def files():
    yield copy("privacy.html", Path(__file__).with_name("privacy.html"))
