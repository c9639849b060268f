"""The recipe of a spoken line."""

from dataclasses import dataclass
from tempfile import NamedTemporaryFile

from pipeline.recipes import run
from sound.mastering import at_level, code_of, through_sox, write_one_shot

LEVEL = -16.5

# She speaks slowly and is played back fast: that lifts her pitch by two semitones without a pitch shifter's warble.
LIFT = 1.12
PACE = 0.93
SPEAKER = f"""(begin (voice_cmu_us_slt_arctic_hts)
                     (set! hts_engine_params (cons '("-r" {PACE / LIFT:.3f}) hts_engine_params)))"""

CLARITY = ("gain", -6, "speed", LIFT, "highpass", 110, "equalizer", 3200, "1q", 4)
TRIM_BOTH_ENDS = ("silence", 1, 0.005, "-56d", "reverse") * 2


@dataclass(frozen=True)
class Voice:
    path: str
    words: str

    def fingerprint(self):
        return code_of("voice.py") + self.words.encode()

    def write(self, destination):
        with NamedTemporaryFile(suffix=".wav") as recording:
            run("text2wave", "-eval", SPEAKER, "-o", recording.name, stdin=self.words.encode())
            speech = through_sox(recording.name, *CLARITY, *TRIM_BOTH_ENDS)
        write_one_shot(destination, at_level(speech, LEVEL))
