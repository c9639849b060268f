#!/usr/bin/env python3
"""Measures the sounds of a built package, decoded by SDL2_mixer as the game decodes them.

Voices lie within 3 dB of each other and above effects and music, nothing peaks over -1 dBFS,
loops join without a click or a gap, and one-shots end in silence.
"""

import argparse
import ctypes
import os
import sys
from array import array
from dataclasses import dataclass
from itertools import groupby
from pathlib import Path

sys.dont_write_bytecode = True

from sound import interface, kitchen, liquids, music, script
from sound.mastering import decibels, loudness
from sound.synthesis import RATE, count

MUSIC_VOLUME = 0.3  # as the game plays it
VOICE_SPREAD = 3  # dB
VOICE_LEAD = 3  # dB over the loudest effect or music
HIGHEST_PEAK = -1  # dBFS
AUDIBLE = -40  # dBFS
SILENCE = -50  # dBFS
LONGEST_GAP = 0.012  # seconds; an encoder's delay that was left in is 0.025


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("buffer", ctypes.c_void_p), ("length", ctypes.c_uint32)]


class Decoder:
    SIGNED_16_BITS = 0x8010

    def __init__(self):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self.mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.mixer.SDL_GetError.restype = ctypes.c_char_p
        self.mixer.SDL_RWFromFile.restype = ctypes.c_void_p
        self.mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
        if self.mixer.Mix_OpenAudioDevice(RATE, self.SIGNED_16_BITS, 1, 1024, None, 0) != 0:
            raise OSError(self.mixer.SDL_GetError().decode())

    def samples(self, file):
        stream = self.mixer.SDL_RWFromFile(bytes(file), b"rb")
        chunk = stream and self.mixer.Mix_LoadWAV_RW(ctypes.c_void_p(stream), 1)
        if not chunk:
            raise OSError(self.mixer.SDL_GetError().decode())
        pcm = array("h", ctypes.string_at(chunk.contents.buffer, chunk.contents.length))
        self.mixer.Mix_FreeChunk(chunk)
        return [sample / 32768 for sample in pcm]


@dataclass(frozen=True)
class Use:
    """How the game plays a file."""

    path: str
    kind: str
    loops: bool = False
    plays_once: bool = True
    volume: float = 1


def uses():
    for voice in script.files():
        yield Use(voice.path, "voices")
    for effect in (*interface.files(), *kitchen.files(), *liquids.files()):
        yield Use(effect.path, "effects", effect.loops, effect.plays_once_too or not effect.loops)
    for tune in music.files():
        yield Use(tune.path, "music", loops=True, plays_once=False, volume=MUSIC_VOLUME)


def peak(samples):
    return decibels(max(map(abs, samples)))


def clicks_at_seam(samples):
    """A click is a sharper corner in the wave than any in the ten milliseconds on either side."""
    reach = count(0.01)
    wave = samples[-reach - 1 :] + samples[: reach + 1]
    corners = [abs(a - 2 * b + c) for a, b, c in zip(wave, wave[1:], wave[2:])]
    at_seam, nearby = max(corners[reach - 1 : reach + 1]), max(corners[: reach - 1] + corners[reach + 1 :])
    return at_seam > 1.5 * nearby and decibels(at_seam) > SILENCE


def gap_at_seam(samples):
    """How much longer the silence at the seam is than any rest in the loop's own rhythm."""
    floor = 10 ** (SILENCE / 20)
    runs = [sum(run) for _, run in groupby(abs(sample) < floor for sample in samples)]
    return (runs[0] + runs[-1] - max(runs[1:-1], default=0)) / RATE


def faults_of(use, samples):
    if peak(samples) > HIGHEST_PEAK:
        yield f"peaks at {peak(samples):.1f} dBFS"
    if loudness(samples) < AUDIBLE:
        yield "is too quiet to hear"
    if use.loops and clicks_at_seam(samples):
        yield "clicks where the loop joins"
    if use.loops and (gap := gap_at_seam(samples)) > LONGEST_GAP:
        yield f"leaves a gap of {gap * 1000:.0f} ms where the loop joins"
    if use.plays_once and peak(samples[-count(0.002 if use.loops else 0.02) :]) > SILENCE:
        yield "does not end in silence"


def faults_of_balance(levels):
    voices = levels["voices"]
    quietest, loudest = min(voices.values(), default=0), max(voices.values(), default=0)
    if loudest - quietest > VOICE_SPREAD:
        yield f"{max(voices, key=voices.get)} is {loudest - quietest:.1f} dB louder than {min(voices, key=voices.get)}"
    for path, level in (levels["effects"] | levels["music"]).items():
        if level > quietest - VOICE_LEAD:
            yield f"{path}: at {level:.1f} dBFS it competes with a voice at {quietest:.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("package", nargs="?", type=Path, default=Path(__file__).parent.parent / "build/release/package")
    package = parser.parse_args().package
    decoder, levels, peaks, faults = Decoder(), {"voices": {}, "effects": {}, "music": {}}, [], []
    for use in uses():
        try:
            samples = decoder.samples(package / use.path)
        except OSError as error:
            faults.append(f"{use.path}: {error}")
            continue
        levels[use.kind][use.path] = loudness(samples) + decibels(use.volume)
        peaks.append(peak(samples))
        faults += [f"{use.path}: {fault}" for fault in faults_of(use, samples)]
    faults += faults_of_balance(levels)
    for kind, found in levels.items():
        if found:
            print(f"{kind:8}{len(found):3} files, {min(found.values()):.1f} to {max(found.values()):.1f} dBFS")
    print(f"highest peak {max(peaks, default=SILENCE):.1f} dBFS, {len(faults)} faults")
    for fault in faults:
        print(f"sound: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
