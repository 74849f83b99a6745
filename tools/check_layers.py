#!/usr/bin/env python3
"""Holds every include between the game's folders to the table in game/LAYERS.

Prints each offending include as FILE:LINE: and exits 1; a table that lets a folder look
down at one below it only, and that lists every folder of game/, is checked first.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "game"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}


def read_table(path):
    allowed = {}
    problems = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, colon, below = line.partition(":")
        folder = folder.strip()
        if not colon or not folder:
            problems.append(f"{path}:{number}: not \"folder: folders it may include\"")
            continue
        for other in below.split():
            if other not in allowed:
                problems.append(f"{path}:{number}: {folder} may include {other}, "
                                f"which is not on a line above it")
        allowed[folder] = set(below.split())
    return allowed, problems


def main():
    table = GAME / "LAYERS"
    allowed, problems = read_table(table)
    folders = sorted(p.name for p in GAME.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in allowed:
            problems.append(f"{table}: the folder game/{folder} has no line")
    for folder in folders:
        may = allowed.get(folder, set()) | {folder, "engine"}
        for path in sorted((GAME / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) not in may:
                    problems.append(f"{path.relative_to(ROOT)}:{number}: {folder} may not "
                                    f"include \"{line.split(chr(34))[1]}\" (game/LAYERS)")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
