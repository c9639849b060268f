"""What the girl's movements are written with: runs of keys, her limbs' tracks, and the hair that follows her."""

from art.girl.figure import BENDING, ELBOW_AT_REST, SHOULDER_AT_REST, SIDES
from rigs.skeleton import Movement, value_at

HAIR_STEP = 0.06

# An arm's poses: the angles of shoulder, elbow and wrist, counted outwards and up from hanging straight.
REST = SHOULDER_AT_REST, ELBOW_AT_REST, 0
ON_HIP = 56, -98, 34


def beats(duration, *values):
    """Keys spread evenly over a loop, which returns to the first value."""
    return [(duration * index / len(values), value) for index, value in enumerate(values + values[:1])]


def held(start, end, value, ease=0.25):
    return [(start, 0), (start + ease, value), (end - ease, value), (end, 0)]


def scaled(keys, factor):
    return [(time, value * factor) for time, value in keys]


def blink(time):
    return [(time, "shut"), (time + 0.12, "open")]


def shows(*keys):
    return {"picture": list(keys)}


def arm(side, poses, hand=((0, "relaxed"),)):
    """The tracks of one arm, from keys whose values are poses."""

    def turns(joint, share=1):
        return {"rotation": [(time, -SIDES[side] * share * (pose[joint] - REST[joint])) for time, pose in poses]}

    bends = {f"{link}_{side}": turns(1, 1 / len(BENDING)) for link in BENDING}
    return bends | {f"arm_{side}": turns(0), f"hand_{side}": turns(2) | {"picture": list(hand)}}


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
