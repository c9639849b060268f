"""Brings a sound to its level and writes it as MP3."""

from array import array
from math import log10, sqrt, tanh
from pathlib import Path

from pipeline.recipes import run
from sound.synthesis import RATE, Sound, count

SOX_PCM = ("-t", "raw", "-e", "floating-point", "-b", 32, "-c", 1, "-r", RATE)
KNEE, CEILING = 0.5, 0.75  # peaks are rounded off between these; the encoder overshoots a little
CLOSING_SILENCE = 0.06
LOOP_CONTEXT = 2304  # two MP3 frames


def code_of(*files):
    """For fingerprints: the given files of this folder and the code that every sound passes through."""
    folder = Path(__file__).parent
    return b"".join((folder / name).read_bytes() for name in ("synthesis.py", "mastering.py", *files))


def through_sox(wav_file, *effects):
    """Reads a recording as a mono sound at our rate."""
    return Sound(array("f", run("sox", "-R", wav_file, *SOX_PCM, "-", *effects)))


def decibels(amplitude):
    return 20 * log10(max(amplitude, 1e-6))


def loudness(samples):
    """The RMS level in dBFS of the twentieths of a second in which there is something to hear."""
    size = count(0.05)
    powers = [sum(s * s for s in samples[start : start + size]) / size for start in range(0, len(samples), size)]
    threshold = max(powers) / 30
    heard = [power for power in powers if power >= threshold]
    return decibels(sqrt(sum(heard) / len(heard)))


def at_level(sound, level):
    louder = sound * 10 ** ((level - loudness(sound.samples)) / 20)
    return Sound(sample if abs(sample) < KNEE else _rounded_off(sample) for sample in louder.samples)


def write_one_shot(destination, sound):
    _encode(destination, sound.faded(0.0005, 0.02).samples + [0.0] * count(CLOSING_SILENCE))


def write_loop(destination, sound):
    """An encoder smears the edges of a file, so it is given the loop's own end before the start and its start after
    the end. The header then tells the decoder to drop both, along with the encoder's delay and padding."""
    samples = sound.samples
    _encode(destination, samples[-LOOP_CONTEXT:] + samples + samples[: LOOP_CONTEXT // 2])
    destination.write_bytes(_trimmed(destination.read_bytes(), LOOP_CONTEXT, LOOP_CONTEXT // 2))


def _rounded_off(sample):
    size = KNEE + (CEILING - KNEE) * tanh((abs(sample) - KNEE) / (CEILING - KNEE))
    return size if sample > 0 else -size


def _encode(destination, samples):
    pcm = array("h", (round(sample * 32767) for sample in samples)).tobytes()
    run("lame", "--quiet", "--noreplaygain", "-r", "-s", RATE / 1000, "-m", "m", "-V", 2, "-", destination, stdin=pcm)


def _trimmed(mp3, start, end):
    """The first frame's LAME tag holds the samples to drop at each end, 12 bits each, and closes with a checksum."""
    data = bytearray(mp3)
    tag = data.index(b"LAME")
    counts, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    delay, padding = divmod(int.from_bytes(data[counts], "big"), 4096)
    data[counts] = ((delay + start) * 4096 + padding + end).to_bytes(3, "big")
    data[checksum] = _crc16(data[: checksum.start]).to_bytes(2, "big")
    return data


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
