"""Collision shapes of the map objects and the player, read from the object templates.

The simulator needs the same boxes the game uses: the box colliders of each template in
assets/Prefab/Map/ (offset and size, in the object's units), the walls of the rotating block's
six variants, and the player's box. Where a template is not there yet, the shape falls back to
the values below, so the tools still run on a fresh checkout.
"""

import json
import os

import levelsrc

PREFAB_DIR = os.path.join(levelsrc.REPO, "assets", "Prefab")
SCENE_DIR = os.path.join(levelsrc.REPO, "assets", "Scenes")

# Shapes used when a template cannot be read: one tile-sized box; the block's walls 7/32 thick.
WALL = 7.0 / 32.0
DEFAULT_BOXES = {"RotateBlock": [((0.0, 0.0), (1.0, 1.0)), ((0.0, 0.0), (1.0, 1.0))]}
DEFAULT_PLAYER_SIZE = (0.8, 0.8, 0.8)

_SIDES = {
    "Left": ((-0.5 + WALL / 2, 0.0), (WALL, 1.0)),
    "Right": ((0.5 - WALL / 2, 0.0), (WALL, 1.0)),
    "Top": ((0.0, 0.5 - WALL / 2), (1.0, WALL)),
    "Bottom": ((0.0, -0.5 + WALL / 2), (1.0, WALL)),
}


def _default_variant_walls(type_name):
    sides = [s for s in ("Left", "Top", "Right", "Bottom") if s in type_name]
    return [_SIDES[s] for s in sides]


def _vec(value, n, default):
    if value is None:
        return default
    if isinstance(value, dict):
        keys = "xyz"[:n]
        return tuple(float(value.get(k, d)) for k, d in zip(keys, default))
    vals = [float(v) for v in value]
    while len(vals) < n:
        vals.append(default[len(vals)])
    return tuple(vals[:n])


def _strip_comments(text):
    """Screens and templates may carry // comments outside strings."""
    out = []
    i, n = 0, len(text)
    in_string = False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1:i + 2])
                i += 2
                continue
            if c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def _read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.loads(_strip_comments(f.read()))
    except (OSError, ValueError):
        return None


def _template(resource):
    return _read_json(os.path.join(levelsrc.REPO, "assets", resource + ".json"))


def _expand(node, depth=0):
    """The node with a "prefab" reference resolved: the template's components with the node's
    overrides, and the template's children followed by the node's own."""
    if depth > 8 or "prefab" not in node:
        return node
    base = _template(node["prefab"])
    if base is None:
        return node
    base = _expand(base, depth + 1)
    merged = dict(base)
    components = [dict(c) for c in base.get("components", [])]
    changed = set()
    for comp in node.get("components", []):
        for i, existing in enumerate(components):
            if i not in changed and existing.get("type") == comp.get("type"):
                existing.update(comp)
                changed.add(i)
                break
        else:
            components.append(dict(comp))
    merged["components"] = components
    merged["children"] = list(base.get("children", [])) + list(node.get("children", []))
    for key in ("name", "position", "rotation", "scale", "active"):
        if key in node:
            merged[key] = node[key]
    return merged


def _boxes(node):
    out = []
    for comp in node.get("components", []):
        if comp.get("type") == "BoxCollider2D":
            out.append((_vec(comp.get("offset"), 2, (0.0, 0.0)), _vec(comp.get("size"), 2, (1.0, 1.0))))
    return out


class Shapes:
    """Box colliders by template name (below Prefab/Map/), in the template's order."""

    def __init__(self):
        self._boxes = {}
        self._variants = None
        self.sources = {}  # template -> "template" or "default"
        self.player_size = self._player_size()

    def boxes(self, template):
        if template not in self._boxes:
            node = _template("Prefab/Map/" + template)
            if node is not None:
                self._boxes[template] = _boxes(_expand(node))
                self.sources[template] = "template"
            else:
                self._boxes[template] = DEFAULT_BOXES.get(template, [((0.0, 0.0), (1.0, 1.0))])
                self.sources[template] = "default"
        return self._boxes[template]

    def variant_walls(self):
        """Block type value -> the wall boxes of that variant (local to the block)."""
        if self._variants is None:
            self._variants = {}
            node = _template("Prefab/Map/RotateBlock")
            if node is not None:
                self._collect_variants(_expand(node), (0.0, 0.0))
            if not self._variants:
                for value, name in enumerate(levelsrc.BLOCK_TYPES):
                    self._variants[value] = _default_variant_walls(name)
        return self._variants

    def _collect_variants(self, node, origin):
        for child in node.get("children", []):
            child = _expand(child)
            pos = _vec(child.get("position"), 2, (0.0, 0.0))
            at = (origin[0] + pos[0], origin[1] + pos[1])
            for comp in child.get("components", []):
                if comp.get("type") == "RotatePlatformBase":
                    kind = comp.get("RotatePlatformType", 0)
                    if isinstance(kind, str):
                        kind = levelsrc.BLOCK_TYPES.index(kind)
                    walls = [((at[0] + o[0], at[1] + o[1]), s) for o, s in _boxes(child)]
                    self._variants[int(kind)] = walls
            self._collect_variants(child, at)

    def _player_size(self):
        """The player's box: the BoxCollider beside the MainPlayerController, in the play
        screen or a template it uses."""
        scene = _read_json(os.path.join(SCENE_DIR, "PlayScene.json"))
        found = None
        if scene is not None:
            found = self._find_player(scene.get("objects", []), (1.0, 1.0, 1.0))
        return found or DEFAULT_PLAYER_SIZE

    def _find_player(self, nodes, scale):
        for node in nodes:
            node = _expand(node)
            s = _vec(node.get("scale"), 3, (1.0, 1.0, 1.0))
            s = (scale[0] * s[0], scale[1] * s[1], scale[2] * s[2])
            types = [c.get("type") for c in node.get("components", [])]
            if "MainPlayerController" in types:
                for comp in node.get("components", []):
                    if comp.get("type") == "BoxCollider":
                        size = _vec(comp.get("size"), 3, (1.0, 1.0, 1.0))
                        return (size[0] * s[0], size[1] * s[1], size[2] * s[2])
                return DEFAULT_PLAYER_SIZE
            found = self._find_player(node.get("children", []), s)
            if found:
                return found
        return None
