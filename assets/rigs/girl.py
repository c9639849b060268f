"""The girl's movements. Those that a scene may stop at the end of a loop begin and end at rest."""

from art.girl.figure import SIDES, bones
from rigs.skeleton import Movement, skeleton, value_at

HAIR_STEP = 0.06


def beats(duration, *values):
    """Keys spread evenly over a loop, which returns to the first value."""
    return [(duration * index / len(values), value) for index, value in enumerate(values + values[:1])]


def held(start, end, value, ease=0.25):
    return [(start, 0), (start + ease, value), (end - ease, value), (end, 0)]


def scaled(keys, factor):
    return [(time, value * factor) for time, value in keys]


def blink(time, look="open"):
    return [(time, "half"), (time + 0.04, "shut"), (time + 0.11, "half"), (time + 0.15, look)]


def shows(*keys):
    return {"picture": list(keys)}


def arm(side, shoulder, elbow, hand=(), wrist=((0, 0),)):
    """The tracks of one arm. Angles count outwards and up."""
    way = -SIDES[side]
    return {
        f"arm_{side}": {"rotation": scaled(shoulder, way)},
        f"forearm_{side}": {"rotation": scaled(elbow, way)},
        f"hand_{side}": {"rotation": scaled(wrist, way), "picture": list(hand) or [(0, "relaxed")]},
    }


def arms(*keys):
    return arm("left", *keys) | arm("right", *keys)


def legs(left, right):
    return {"leg_left": left, "leg_right": right}


def with_follow_through(name, duration, tracks):
    """The movement, with hair and skirt that trail behind the body and overshoot when it stops."""

    def trail(sources, time, lag):
        keys = [tracks[bone][kind] for bone, kind in sources if kind in tracks.get(bone, {})]
        now, before, earlier = (sum(value_at(each, (time - lag * i) % duration) for each in keys) for i in range(3))
        return (before - now) - 0.45 * (earlier - before)

    def swing(lag, by_tilt, by_drop, rest=0):
        tilts = [(bone, "rotation") for bone in ("hips", "chest", "head")]
        steps = round(duration / HAIR_STEP)
        times = [duration * step / steps for step in range(steps + 1)]
        drops = [max(-22, min(34, trail([("hips", "y")], time, lag))) for time in times]
        return [(t, rest + by_tilt * trail(tilts, t, lag) + by_drop * drop, "linear") for t, drop in zip(times, drops)]

    loose = {
        "cowlick": {"rotation": swing(0.1, 2.5, -0.8)},
        "skirt": {"rotation": swing(0.1, 0.25, 0), "scaleX": swing(0.1, 0, 0.004, rest=1)},
    }
    for side, way in SIDES.items():
        loose[f"pigtail_{side}"] = {"rotation": swing(0.14, 1.5, -0.75 * way)}
        loose[f"ringlet_{side}"] = {"rotation": swing(0.22, 1.4, -0.5 * way)}
        loose[f"bow_{side}"] = {"rotation": swing(0.08, 1, -0.4 * way)}
    return Movement(name, duration, loose | tracks)


def breath():
    return 3.6, {
        "hips": {"y": beats(3.6, 0, -3, 0, -3)},
        "chest": {"scaleY": beats(3.6, 1, 1.02, 1, 1.02), "rotation": beats(3.6, 0, 1, 0, -1)},
        "head": {"rotation": [(0, 0), (0.9, 3.5), (1.5, 3.5), (2.5, -3), (3, -3), (3.6, 0)]},
        "eyes": shows((0, "open"), *blink(1.3), *blink(3.1)),
        "mouth": shows((0, "grin"), (1.35, "smile"), (3.15, "grin")),
        **arms(beats(3.6, 0, 4, 0, 4), beats(3.6, 0, 5, 0, 5)),
    }


def look():
    """She turns to the board on the left and points at it."""
    return 2.2, {
        "chest": {"rotation": held(0, 2.2, -3, 0.4)},
        "head": {"rotation": held(0.05, 2.1, -6, 0.4)},
        "face": {"x": held(0, 1.9, -10, 0.3)},
        "fringe": {"x": held(0, 1.9, -3, 0.3)},
        "brows": {"y": held(0.2, 1.5, 4)},
        "eyes": shows((0, "open"), (0.1, "left"), *blink(1.6)),
        "mouth": shows((0, "grin"), (0.3, "oh"), (0.9, "smile"), (1.2, "laugh"), (1.7, "grin")),
        **arm(
            "left",
            held(0.1, 2.1, 70, 0.35),
            [(0.1, 0), (0.5, 42), (0.75, 22), (1, 42), (1.25, 22), (1.6, 36), (2.15, 0)],
            [(0, "relaxed"), (0.25, "point"), (1.9, "relaxed")],
        ),
        **arm("right", held(0, 2.2, 18, 0.4), held(0, 2.2, -92, 0.4), [(0, "relaxed"), (0.2, "fist"), (2, "relaxed")]),
    }


def jump():
    kick = [(0.16, 0), (0.42, 16), (0.68, 0)]
    return 0.95, {
        "hips": {
            "y": [(0, 0), (0.15, -20, "out"), (0.42, 70, "in"), (0.68, -16), (0.95, 0)],
            "scaleY": [(0, 1), (0.15, 0.94), (0.28, 1.04), (0.55, 1), (0.7, 0.95), (0.95, 1)],
        },
        "head": {"rotation": [(0.15, 0), (0.45, 5), (0.85, 0)]},
        "eyes": shows((0, "open"), (0.12, "happy"), (0.82, "open")),
        "mouth": shows((0, "smile"), (0.18, "laugh"), (0.8, "grin")),
        **legs({"rotation": kick}, {"rotation": scaled(kick, -1)}),
        **arms(
            [(0, 0), (0.13, -8), (0.36, 92), (0.56, 86), (0.95, 0)],
            [(0.13, 0), (0.4, 30), (0.6, 36), (0.95, 0)],
            [(0, "relaxed"), (0.2, "open"), (0.8, "relaxed")],
        ),
    }


def good():
    """Two thumbs up and a wink."""
    return 1.5, {
        "hips": {"y": [(0, 0), (0.15, -8), (0.4, 8), (0.62, -4), (0.85, 6), (1.1, -2), (1.5, 0)]},
        "chest": {"rotation": held(0.1, 1.45, 3, 0.3)},
        "head": {"rotation": held(0.1, 1.45, 7, 0.3)},
        "brows": {"y": held(0.2, 1.3, 3)},
        "eyes": shows((0, "open"), (0.35, "wink"), (1.15, "open")),
        "mouth": shows((0, "grin"), (0.3, "laugh"), (1.2, "grin")),
        **arms(
            held(0, 1.5, 26, 0.3),
            [(0, 0), (0.35, 112), (0.6, 94), (0.85, 112), (1.15, 102), (1.5, 0)],
            [(0, "relaxed"), (0.18, "thumb"), (1.34, "relaxed")],
            held(0, 1.5, 16, 0.3),
        ),
    }


def stride(duration, reach, bounce, lean, elbow, hand):
    """Two steps towards the right."""
    swing = beats(duration, 1, -1)
    lifts = beats(duration, 0, 14, 0, 0), beats(duration, 0, 0, 0, 14)
    return duration, {
        "hips": {"y": beats(duration, -4, bounce, -4, bounce), "rotation": beats(duration, lean - 1, lean + 1)},
        "head": {"rotation": beats(duration, 2.5, -2.5)},
        "face": {"x": [(0, 9)]},
        "fringe": {"x": [(0, 3)]},
        "eyes": shows((0, "right")),
        "leg_left": {"rotation": scaled(swing, reach), "y": lifts[0], "scaleX": [(0, -1)]},
        "leg_right": {"rotation": scaled(swing, -reach), "y": lifts[1]},
        **arm("left", beats(duration, -6, reach), beats(duration, -elbow - 14, -elbow), [(0, hand)]),
        **arm("right", beats(duration, reach, -6), beats(duration, elbow + 14, elbow), [(0, hand)]),
    }


def walk():
    return stride(0.8, 15, 7, 1, 8, "relaxed")


def run():
    duration, tracks = stride(0.5, 28, 18, 5, 70, "fist")
    return duration, tracks | {"mouth": shows((0, "laugh"))}


def happy():
    """She claps and sways."""
    return 1.1, {
        "hips": {"y": beats(1.1, 0, 12, 0, 12), "rotation": beats(1.1, -2, 2)},
        "head": {"rotation": beats(1.1, -5, 5)},
        "eyes": shows((0, "happy")),
        "mouth": shows((0, "laugh"), (0.4, "grin"), (0.55, "laugh"), (0.95, "grin")),
        **arms(beats(1.1, -18, 2, -18, 2), beats(1.1, -138, -166, -138, -166), [(0, "relaxed"), (0.1, "open")]),
    }


def disappointment():
    return 2.4, {
        "hips": {"y": beats(2.4, -4, 1, -10, -8)},
        "head": {"y": beats(2.4, -5, -2, -10, -8), "rotation": beats(2.4, -5, -2, -8, -7)},
        "face": {"y": [(0, -5)]},
        "eyes": shows((0, "sad"), (1, "shut"), (1.5, "sad")),
        "brows": shows((0, "sad")),
        "mouth": shows((0, "frown"), (0.9, "oh"), (1.4, "frown")),
        **arms(beats(2.4, -12, -8, -15, -14), [(0, -34)]),
    }


def anger():
    """Fists on her hips, she stamps and shakes her head."""
    return 1.0, {
        "hips": {"y": beats(1, 0, 7, -6, 0, 7, -6)},
        "head": {"rotation": beats(1, -3, 3, -3, 3)},
        "face": {"x": beats(1, -6, 6, -6, 6)},
        "eyes": shows((0, "cross")),
        "brows": shows((0, "cross")),
        "mouth": shows((0, "frown"), (0.3, "pout"), (0.8, "frown")),
        "leg_right": {"y": beats(1, 0, 28, 6, 0, 28, 6)},
        **arms(beats(1, 20, 25, 20, 25), [(0, -96)], [(0, "fist")]),
    }


def eat():
    chews = [(0.62 + 0.14 * index, "smile" if index % 2 else "chew") for index in range(5)]
    return 1.7, {
        "hips": {"y": [(0, 0), (0.45, -5), (0.8, 2), (1.05, -3), (1.3, 3), (1.7, 0)]},
        "head": {"rotation": [(0, 0), (0.45, 4), (0.85, -4), (1.25, 4), (1.7, 0)]},
        "face": {"y": [(0.55, 0), (0.69, -3), (0.83, 1), (0.97, -3), (1.11, 1), (1.25, -2), (1.4, 0)]},
        "eyes": shows((0, "open"), (0.52, "happy"), (1.55, "open")),
        "mouth": shows((0, "grin"), (0.2, "bite"), *chews, (1.32, "yum"), (1.62, "grin")),
        **arm(
            "right",
            [(0, 0), (0.42, -8), (0.6, -8), (0.9, -2), (1.3, -2), (1.7, 0)],
            [(0, 0), (0.42, -176), (0.6, -176), (0.9, -140), (1.3, -140), (1.7, 0)],
            [(0, "relaxed"), (0.1, "snack"), (0.6, "fist"), (1.5, "relaxed")],
        ),
        **arm("left", held(0.5, 1.7, 10), held(0.5, 1.7, -100, 0.35)),
    }


def say_hi():
    return 0.8, {
        "hips": {"y": beats(0.8, 0, 4)},
        "chest": {"rotation": beats(0.8, -2, -3)},
        "head": {"rotation": beats(0.8, -7, -4)},
        "brows": {"y": [(0, 3)]},
        "mouth": shows((0, "laugh"), (0.5, "grin")),
        **arm("right", [(0, 66)], beats(0.8, 38, 72, 38, 72), [(0, "open")], beats(0.8, -8, 10, -8, 10)),
        **arm("left", [(0, 20)], [(0, -96)], [(0, "fist")]),
    }


def movement(describe):
    return with_follow_through(describe.__name__, *describe())


def files():
    described = breath, look, jump, good, walk, happy, disappointment, anger, eat, say_hi, run
    yield from skeleton("girl", bones(), [movement(each) for each in described])
