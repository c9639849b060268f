"""The background music: tune.abc, played on sampled instruments and closed into a loop."""

from dataclasses import dataclass
from pathlib import Path
from tempfile import TemporaryDirectory

from pipeline.recipes import run
from sound.mastering import at_level, code_of, through_sox, write_loop
from sound.synthesis import RATE

INSTRUMENTS = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
LEVEL = -19


@dataclass(frozen=True)
class Music:
    path: str
    score: str
    seconds: float

    def fingerprint(self):
        return code_of("music.py", self.score)

    def write(self, destination):
        if not INSTRUMENTS.exists():
            raise RuntimeError(f"{INSTRUMENTS} is missing (Debian package fluidr3mono-gm-soundfont)")
        with TemporaryDirectory() as folder:
            midi, recording = Path(folder, "tune.mid"), Path(folder, "tune.wav")
            run("abc2midi", Path(__file__).with_name(self.score), "-o", midi)
            settings = ("-o", "synth.dynamic-sample-loading=1", "--chorus=0", "--gain=0.5", f"--sample-rate={RATE}")
            run("fluidsynth", "-niq", *settings, "-O", "float", "-F", recording, INSTRUMENTS, midi)
            performance = through_sox(recording, "highpass", 50)
        write_loop(destination, at_level(performance.folded(self.seconds), LEVEL))


def files():
    yield Music("sound/sound1/bgmusic.mp3", "tune.abc", seconds=64)  # 32 bars of two seconds
