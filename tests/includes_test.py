#!/usr/bin/env python3
"""Includes run one way: the engine knows nothing of the game, and a gameplay folder only those before it."""

import re
import sys
from pathlib import Path

LAYERS = {
    "engine": {"engine"},
    "host": {"engine", "host"},
    "gameplay": {"engine", "gameplay"},
    "app": {"engine", "host", "gameplay", "app"},
}
GAMEPLAY = ["core", "widgets", "game", "entity", "player", "enemy", "level", "props", "menus", "features", "boat"]
EXCEPTIONS = {("pickable.cpp", "enemy")}  # A thrown item hurts enemies.


def objection(source, include):
    """Why `source` may not include `include`, or None. Both are paths from src/."""
    layer, folder = source.parts[:2]
    bracket, header = include[0], Path(include[1:])
    if bracket == "<" and header.parts[0] not in LAYERS:
        is_standard = len(header.parts) == 1 and not header.suffix
        return "gameplay takes only the engine and the standard library" if layer == "gameplay" and not is_standard else None
    if header.parts[0] not in LAYERS or ".." in header.parts:
        return "includes are written from src/"
    if header.parts[0] not in LAYERS[layer]:
        return f"{layer} may not know {header.parts[0]}"
    if layer == header.parts[0] == "gameplay" and (source.name, header.parts[1]) not in EXCEPTIONS:
        if folder not in GAMEPLAY or header.parts[1] not in GAMEPLAY:
            return "one of the two folders has no place in the order"
        if GAMEPLAY.index(header.parts[1]) > GAMEPLAY.index(folder):
            return f"{folder} comes before {header.parts[1]}"
    return None


def main():
    sources = sorted(path for path in Path("src").rglob("*") if path.suffix in (".h", ".cpp"))
    faults = [] if sources else ["there are no sources here"]
    for path in sources:
        for include in re.findall(r'^\s*#\s*include\s*([<"][^>"]+)', path.read_text(), re.MULTILINE):
            if reason := objection(path.relative_to("src"), include):
                faults.append(f"{path}: {include[1:]}: {reason}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
