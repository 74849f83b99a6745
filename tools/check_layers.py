#!/usr/bin/env python3
"""Holds every include between the game's folders to the table in game/LAYERS.

Prints each offending include as FILE:LINE: and exits 1; a table that lets a folder look
down at one below it only, and that lists every folder of game/, is checked first. A loop the
includes cannot show is looked for too: a free function a header declares that only a folder
above the header's defines, so the lower folder calls up at link time.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "game"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}
# A free function's declaration in a header and its definition in a source file, as the house
# writes them: at the start of the line (members are indented), ending in ";" or opening a body.
DECLARATION = re.compile(r"^(?!return\b|using\b|typedef\b|static\b|inline\b|extern\b|friend\b)"
                         r"[A-Za-z_][\w:<>,\s*&]*?[\s*&]([A-Za-z_]\w*)\([^;{]*\)\s*(?:const\s*)?;\s*$")
DEFINITION = re.compile(r"^(?!return\b)[A-Za-z_][\w:<>,\s*&]*?[\s*&](?:\w+::)*([A-Za-z_]\w*)\(")
BODY_OPENS = re.compile(r"\)\s*(?:const\s*)?[{:]")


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


def folder_of(path):
    return path.relative_to(GAME).parts[0]


def calls_up(allowed):
    """Each free function declared in a folder's header but defined only in folders above it."""
    declared = []
    defined = {}
    for path in sorted(GAME.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        lines = path.read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines, 1):
            if path.suffix == ".h":
                match = DECLARATION.match(line)
                if match:
                    declared.append((match.group(1), path, number))
                continue
            match = DEFINITION.match(line)
            signature = " ".join(lines[number - 1:number + 3]).split(";")[0]
            if match and BODY_OPENS.search(signature):
                defined.setdefault(match.group(1), set()).add(folder_of(path))
    problems = []
    for name, path, number in declared:
        folder = folder_of(path)
        above = {other for other in defined.get(name, set()) if folder in allowed.get(other, ())}
        if above and folder not in defined[name]:
            problems.append(f"{path.relative_to(ROOT)}:{number}: {folder} declares {name}, which "
                            f"only {', '.join(sorted(above))} defines (game/LAYERS)")
    return problems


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
    problems += calls_up(allowed)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
