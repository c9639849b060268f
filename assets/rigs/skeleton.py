"""Writes skeletons and their pictures; docs/formats.md describes the file.

A figure is drawn whole, in the coordinates of a drawing (y down), and its bones say where it bends.
Keys are as the file has them (y up).
"""

import json
from dataclasses import dataclass, field

from art.vocabulary import join, picture, place
from pipeline.recipes import text


@dataclass(frozen=True)
class Bone:
    """`looks` maps names to drawings, of which the first shows at rest.

    `frame` is their left, top, right and bottom.
    """

    name: str
    parent: str = None
    joint: tuple = (0, 0)
    z: int = 0
    frame: tuple = None
    looks: dict = field(default_factory=dict)
    rotation: float = 0


@dataclass(frozen=True)
class Movement:
    """`tracks` maps a bone's name to its keys by property. Picture keys name a look, or None."""

    name: str
    duration: float
    tracks: dict
    loop: bool = True
    blend: float = 0.15


def skeleton(name, bones, movements):
    """Yields the skeleton's file and pictures, all in the folder of that name."""
    by_name = {bone.name: bone for bone in bones}
    document = {
        "name": name,
        "bones": [_bone_entry(name, bone, by_name) for bone in bones],
        "movements": [_movement_entry(movement, by_name) for movement in movements],
    }
    yield text(f"{name}/{name}.ExportJson", json.dumps(document, separators=(",", ":")))
    for bone in bones:
        for look, drawing in bone.looks.items():
            left, top, right, bottom = bone.frame
            centred = place(drawing, -(left + right) / 2, -(top + bottom) / 2)
            yield picture(_picture_path(name, bone, look), right - left, bottom - top, centred)


def value_at(keys, time):
    """The value that smoothly eased keys give at that time."""
    for (start, first, *_), (end, second, *_) in zip(keys, keys[1:]):
        if start <= time < end:
            share = (time - start) / (end - start)
            return first + (second - first) * share * share * (3 - 2 * share)
    return keys[0 if time < keys[0][0] else -1][1]


def still(bones, movement, time):
    """A drawing of the figure at one moment of a movement."""
    by_name = {bone.name: bone for bone in bones}

    def moved(bone, drawing):
        track = movement.tracks.get(bone.name, {})
        x, y, turn = (value_at(track.get(key, [(0, 0)]), time) for key in ("x", "y", "rotation"))
        scale = tuple(value_at(track.get(key, [(0, 1)]), time) for key in ("scaleX", "scaleY"))
        joint_x, joint_y = bone.joint
        drawing = place(place(drawing, -joint_x, -joint_y), joint_x + x, joint_y - y, bone.rotation + turn, scale)
        return moved(by_name[bone.parent], drawing) if bone.parent else drawing

    def shown(bone):
        keys = movement.tracks.get(bone.name, {}).get("picture", [])
        names = [next(iter(bone.looks))] + [look for start, look in keys if start <= time]
        return bone.looks.get(names[-1], "")

    return join(moved(bone, shown(bone)) for bone in sorted(bones, key=lambda bone: bone.z) if bone.looks)


def _picture_path(folder, bone, look):
    return f"{folder}/{bone.name}_{look}.png" if len(bone.looks) > 1 else f"{folder}/{bone.name}.png"


def _bone_entry(folder, bone, by_name):
    x, y = bone.joint
    parent_x, parent_y = by_name[bone.parent].joint if bone.parent else (0, 0)
    entry = {"name": bone.name, "x": x - parent_x, "y": parent_y - y, "z": bone.z, "rotation": bone.rotation}
    if bone.parent:
        entry["parent"] = bone.parent
    if bone.looks:
        left, top, right, bottom = bone.frame
        anchor = [round((x - left) / (right - left), 5), round((bottom - y) / (bottom - top), 5)]
        entry["pictures"] = [{"file": _picture_path(folder, bone, look), "anchor": anchor} for look in bone.looks]
    return entry


def _movement_entry(movement, by_name):
    def key(looks, kind, time, value, *easing):
        if kind == "picture":
            value = -1 if value is None else looks.index(value)
        return [round(time, 3), round(value, 3), *easing]

    def track(looks, properties):
        return {kind: [key(looks, kind, *each) for each in keys] for kind, keys in properties.items()}

    tracks = {name: track(list(by_name[name].looks), properties) for name, properties in movement.tracks.items()}
    return {**vars(movement), "tracks": tracks}
