"""The girl's movements. Those that a scene may stop at the end of a loop begin and end at rest."""

from art.girl.figure import bones
from rigs.posing import ON_HIP, REST, arm, arms, beats, blink, held, legs, scaled, shows, with_follow_through
from rigs.skeleton import skeleton


def breath():
    return 3.6, {
        "hips": {"y": beats(3.6, 0, -3, 0, -3)},
        "chest": {"scaleY": beats(3.6, 1, 1.02, 1, 1.02), "rotation": beats(3.6, 0, 1, 0, -1)},
        "head": {"rotation": [(0, 0), (0.9, 3.5), (1.5, 3.5), (2.5, -3), (3, -3), (3.6, 0)]},
        "eyes": shows((0, "open"), *blink(1.3), *blink(3.1)),
        "mouth": shows((0, "grin"), (1.35, "smile"), (3.15, "grin")),
        **arms(beats(3.6, REST, (19, -76, -4), REST, (19, -76, -4))),
    }


def look():
    """She leans back from the board on the left and points into it."""
    drawn, pointing = (84, 44, 4), (98, 20, 2)
    points = [(0.1, REST), (0.55, pointing), (0.8, drawn), (1.02, pointing), (1.25, drawn), (1.5, pointing)]
    return 2.2, {
        "hips": {"x": held(0, 2.2, 20, 0.4)},
        "chest": {"rotation": held(0, 2.2, 3, 0.4)},
        "head": {"rotation": held(0.05, 2.1, 5, 0.45)},
        "face": {"x": held(0, 1.9, -10, 0.3)},
        "fringe": {"x": held(0, 1.9, -3, 0.3)},
        "brows": {"y": held(0.2, 1.5, 2)},
        "eyes": shows((0, "open"), (0.1, "left"), *blink(1.6)),
        "mouth": shows((0, "grin"), (0.25, "smile"), (0.55, "keen"), (1.3, "grin")),
        **arm("left", points + [(1.65, pointing), (2.15, REST)], [(0, "relaxed"), (0.3, "point"), (1.9, "relaxed")]),
        **arm("right", [(0, REST), (0.45, ON_HIP), (1.75, ON_HIP), (2.2, REST)]),
    }


def jump():
    kick = [(0.16, 0), (0.42, 16), (0.68, 0)]
    return 0.95, {
        "hips": {
            "y": [(0, 0), (0.15, -20, "out"), (0.42, 62, "in"), (0.68, -16), (0.95, 0)],
            "scaleY": [(0, 1), (0.15, 0.94), (0.28, 1.04), (0.55, 1), (0.7, 0.95), (0.95, 1)],
        },
        "head": {"rotation": [(0.15, 0), (0.45, 5), (0.85, 0)]},
        "eyes": shows((0, "open"), (0.12, "happy"), (0.82, "open")),
        "mouth": shows((0, "smile"), (0.18, "laugh"), (0.8, "grin")),
        **legs({"rotation": kick}, {"rotation": scaled(kick, -1)}),
        **arms(
            [(0, REST), (0.12, (12, -30, 0)), (0.38, (104, 26, 8)), (0.56, (96, 30, 14)), (0.95, REST)],
            [(0, "relaxed"), (0.2, "open"), (0.8, "relaxed")],
        ),
    }


def good():
    """A thumb up and a wink."""
    raised, lowered = (42, 104, 24), (36, 88, 30)
    return 1.5, {
        "hips": {"y": [(0, 0), (0.15, -8), (0.4, 8), (0.62, -4), (0.85, 6), (1.1, -2), (1.5, 0)]},
        "chest": {"rotation": held(0.1, 1.45, -2, 0.3)},
        "head": {"rotation": held(0.1, 1.45, -7, 0.3)},
        "brows": {"y": held(0.2, 1.3, 3)},
        "eyes": shows((0, "open"), (0.35, "wink"), (1.15, "open")),
        "mouth": shows((0, "grin"), (0.3, "laugh"), (1.2, "grin")),
        **arm(
            "right",
            [(0.05, REST), (0.4, raised), (0.62, lowered), (0.85, raised), (1.1, raised), (1.5, REST)],
            [(0, "relaxed"), (0.22, "thumb"), (1.3, "relaxed")],
        ),
        **arm("left", [(0, REST), (0.35, ON_HIP), (1.15, ON_HIP), (1.5, REST)]),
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
        **arm("left", beats(duration, (14, -elbow - 16, -8), (20 + reach, -elbow, 8)), [(0, hand)]),
        **arm("right", beats(duration, (10 + reach, elbow, 10), (12, elbow - 34, -8)), [(0, hand)]),
    }


def walk():
    return stride(0.8, 15, 7, 1, 22, "relaxed")


def run():
    duration, tracks = stride(0.5, 28, 18, 5, 84, "fist")
    return duration, tracks | {"mouth": shows((0, "laugh"))}


def happy():
    """She claps and sways."""
    apart, together = (24, -168, -34), (10, -140, -38)
    return 1.1, {
        "hips": {"y": beats(1.1, 0, 12, 0, 12), "rotation": beats(1.1, -2, 2)},
        "head": {"rotation": beats(1.1, -5, 5)},
        "eyes": shows((0, "happy")),
        "mouth": shows((0, "laugh"), (0.4, "grin"), (0.55, "laugh"), (0.95, "grin")),
        **arms(beats(1.1, apart, together, apart, together)),
    }


def disappointment():
    return 2.4, {
        "hips": {"y": beats(2.4, -4, 1, -10, -8)},
        "head": {"y": beats(2.4, -5, -2, -10, -8), "rotation": beats(2.4, -5, -2, -8, -7)},
        "face": {"y": [(0, -5)]},
        "eyes": shows((0, "sad"), (1, "shut"), (1.5, "sad")),
        "brows": shows((0, "sad")),
        "mouth": shows((0, "frown"), (0.9, "sigh"), (1.4, "frown")),
        **arms(beats(2.4, (8, -16, -6), (13, -22, -6), (5, -10, -4), (6, -12, -4))),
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
        **arms(beats(1, ON_HIP, (62, -106, 34), ON_HIP, (62, -106, 34)), [(0, "fist")]),
    }


def eat():
    at_mouth, lowered = (14, -170, -4), (20, -128, -10)
    chews = [(0.62 + 0.14 * index, "smile" if index % 2 else "chew") for index in range(5)]
    rubs = [(0.85 + 0.16 * index, (18, -76, 0) if index % 2 else (28, -102, -8)) for index in range(4)]
    return 1.7, {
        "hips": {"y": [(0, 0), (0.45, -5), (0.8, 2), (1.05, -3), (1.3, 3), (1.7, 0)]},
        "head": {"rotation": [(0, 0), (0.45, 4), (0.85, -4), (1.25, 4), (1.7, 0)], "y": held(0.2, 0.9, -9)},
        "face": {"y": [(0.55, 0), (0.69, -3), (0.83, 1), (0.97, -3), (1.11, 1), (1.25, -2), (1.4, 0)]},
        "eyes": shows((0, "open"), (0.52, "happy"), (1.55, "open")),
        "mouth": shows((0, "grin"), (0.2, "bite"), *chews, (1.32, "yum"), (1.62, "grin")),
        **arm(
            "right",
            [(0, REST), (0.42, at_mouth), (0.6, at_mouth), (0.95, lowered), (1.25, lowered), (1.7, REST)],
            [(0, "relaxed"), (0.1, "snack"), (0.6, "fist"), (1.5, "relaxed")],
        ),
        **arm("left", [(0.6, REST), *rubs, (1.7, REST)]),
    }


def say_hi():
    return 0.8, {
        "hips": {"y": beats(0.8, 0, 4)},
        "chest": {"rotation": beats(0.8, -2, -3)},
        "head": {"rotation": beats(0.8, -7, -4)},
        "brows": {"y": [(0, 3)]},
        "mouth": shows((0, "laugh"), (0.5, "grin")),
        **arm("right", beats(0.8, *[(84, 26, -10), (88, 54, 14)] * 2), [(0, "open")]),
        **arm("left", [(0, ON_HIP)]),
    }


def movement(describe):
    return with_follow_through(describe.__name__, *describe())


def files():
    described = breath, look, jump, good, walk, happy, disappointment, anger, eat, say_hi, run
    yield from skeleton("girl", bones(), [movement(each) for each in described])
