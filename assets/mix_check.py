#!/usr/bin/env python3
"""Checks that a recording of the game holds music, voices and effects, and never clips.

Record with: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mix.raw ./play
"""

import argparse
import math
import sys
from array import array
from operator import mul, sub
from pathlib import Path

sys.dont_write_bytecode = True

from sound.mastering import decibels
from sound.synthesis import RATE
from sound_check import Decoder, uses

BUFFER = 1024  # samples; the mixer starts every sound on a multiple of this
LIKENESS = 0.8  # the correlation from which a sound counts as heard
OPENING = 8 * RATE  # samples of a sound in which its probes lie
PROBES = 3  # one may be drowned by another sound
FULL_SCALE = 32767


def pieces_of(samples):
    """A buffer's worth each, as slopes: low notes of different sounds are too much alike."""
    slopes = list(map(sub, samples[1:], samples))
    return [slopes[start : start + BUFFER : 2] for start in range(0, len(slopes) - BUFFER + 1, BUFFER)]


def size_of(piece):
    return math.hypot(*piece) or 1


def find(sound, mix):
    """The best (correlation, second, volume) of the sound's loudest pieces with any of the mix's (piece, size)."""
    probes = sorted(pieces_of(sound[:OPENING]), key=size_of)[-PROBES:]
    return max(
        (product / size / probe_size, index * BUFFER / RATE, product / probe_size**2)
        for probe, probe_size in zip(probes, map(size_of, probes))
        for index, (piece, size) in enumerate(mix)
        for product in [sum(map(mul, probe, piece))]
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recording", type=Path)
    parser.add_argument("--package", type=Path, default=Path(__file__).parent.parent / "build/release/package")
    parser.add_argument("--only", nargs="+", metavar="PATH", help="look for these sounds alone, which is quicker")
    arguments = parser.parse_args()
    left = array("h", arguments.recording.read_bytes())[::2]
    mix = [(piece, size_of(piece)) for piece in pieces_of([sample / FULL_SCALE for sample in left])]
    decoder, unheard = Decoder(), {"music", "voices", "effects"}
    for use in uses():
        if mix and (not arguments.only or use.path in arguments.only):
            likeness, second, volume = find(decoder.samples(arguments.package / use.path), mix)
            if likeness >= LIKENESS:
                print(f"{second:6.1f} s  correlation {likeness:.2f}  volume {volume:.2f}  {use.kind:8}{use.path}")
                unheard.discard(use.kind)
    peak = max(map(abs, left), default=0)
    clipped = sum(abs(sample) >= FULL_SCALE for sample in left)
    print(f"{len(left) / RATE:.0f} s, peak {decibels(max(peak, 1) / FULL_SCALE):.1f} dBFS, {clipped} samples clipped")
    faults = [f"no {kind}" for kind in sorted(unheard)] + ["it clips"] * bool(clipped)
    for fault in faults:
        print(f"mix: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
