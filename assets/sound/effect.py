"""The recipe of a synthesised effect."""

import inspect
from dataclasses import dataclass
from random import Random
from typing import Callable

from sound.mastering import at_level, code_of, write_loop, write_one_shot


@dataclass(frozen=True)
class Effect:
    """`synthesise` takes a source of random numbers, seeded by the path, and returns a Sound."""

    path: str
    synthesise: Callable
    level: float
    loops: bool = False
    plays_once_too: bool = False

    def fingerprint(self):
        return code_of("effect.py", "materials.py", inspect.getfile(self.synthesise))

    def write(self, destination):
        write = write_loop if self.loops else write_one_shot
        write(destination, at_level(self.synthesise(Random(self.path)), self.level))
