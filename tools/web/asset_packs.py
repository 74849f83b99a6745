#!/usr/bin/env python3
"""Packs the native build's resource folders for the browser: one file a folder, fetched by
the page when the game first needs one of its files (asset_packs.js), so a first visit loads
only what the title screen shows.

Pictures are quantised to a palette (pngquant), the font is cut down to the characters the
game's own texts use, with the full font in a pack of its own for texts that need more, and
every pack is named by its content's hash so that it can be cached for good. The index,
assets.json, lists each pack's files with their places in it (and a picture's width and
height).

usage: asset_packs.py --resources DIR --out DIR --start FOLDER,FOLDER,... --sources DIR...
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

FONT_FOLDER = 'fonts'
# Where the full font waits, beside the cut-down one; the engine looks there for a text the
# cut-down font cannot draw.
FULL_FONT_FOLDER = 'fonts/full'
# Besides the characters of the game's texts: ASCII, Latin-1, kana, CJK punctuation and the
# full-width forms, which outside texts (the news ticker) use most.
ALWAYS_KEPT = 'U+0020-007E,U+00A0-00FF,U+3000-30FF,U+FF01-FF9F'
TEXT_SOURCES = ('.cpp', '.h', '.txt', '.html', '.xml', '.tsv')
# pngquant: fast settings (the pack is remade on every change of the resources) and a
# quality floor below which a picture is kept as it is.
PNGQUANT = ['pngquant', '--speed', '8', '--quality', '65-95', '--skip-if-larger', '--strip']
PNGQUANT_KEPT_AS_IS = (98, 99)  # larger, or below the quality floor


def characters_of_texts(sources):
    chars = set()
    for path in sorted(p for folder in sources for p in folder.rglob('*')):
        if path.is_file() and path.suffix in TEXT_SOURCES:
            chars.update(c for c in path.read_text(errors='ignore') if ord(c) > 127)
    return ''.join(sorted(chars))


def cut_font(font, characters, work):
    text_file = work / 'characters.txt'
    text_file.write_text(characters)
    out = work / 'cut.ttf'
    subprocess.run(['pyftsubset', str(font), '--text-file=' + str(text_file),
                    '--unicodes=' + ALWAYS_KEPT, '--layout-features=*', '--no-hinting',
                    '--output-file=' + str(out)], check=True)
    return out.read_bytes()


def quantised(png):
    result = subprocess.run(PNGQUANT + ['-'], input=png, capture_output=True)
    if result.returncode == 0:
        return result.stdout
    if result.returncode in PNGQUANT_KEPT_AS_IS:
        return png
    raise RuntimeError('pngquant failed: ' + result.stderr.decode(errors='replace'))


def folder_of(relative):
    parts = relative.parts
    return parts[0] if len(parts) > 1 else '.'


def pack_name(folder):
    safe = ''.join(c if c.isalnum() or c in '-_' else '_' for c in folder)
    return 'root' if folder == '.' else safe


def collect_files(resources):
    files = {}
    for path in sorted(resources.rglob('*')):
        relative = path.relative_to(resources)
        if path.is_file() and not relative.name.startswith('.'):
            files[relative.as_posix()] = path
    return files


def packed_contents(resources, sources, work):
    """Path in the page's file system below the resource root -> bytes."""
    files = collect_files(resources)
    contents = {}
    pictures = [name for name in files if name.endswith('.png')]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        for name, data in zip(pictures,
                              pool.map(lambda n: quantised(files[n].read_bytes()), pictures)):
            contents[name] = data
    characters = characters_of_texts(sources)
    for name, path in files.items():
        if name in contents:
            continue
        if name.startswith(FONT_FOLDER + '/') and name.endswith(('.ttf', '.otf')):
            contents[name] = cut_font(path, characters, work)
            contents[FULL_FONT_FOLDER + '/' + pathlib.PurePosixPath(name).name] = path.read_bytes()
        else:
            contents[name] = path.read_bytes()
    return contents


def picture_size(data):
    """[width, height] of a PNG (the page draws a picture of its size while its pack is
    awaited), else []."""
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        return []
    return [int.from_bytes(data[16:20], 'big'), int.from_bytes(data[20:24], 'big')]


def write_packs(contents, start, out):
    folders = {}
    for name in sorted(contents):
        folder = FULL_FONT_FOLDER if name.startswith(FULL_FONT_FOLDER + '/') else folder_of(
            pathlib.PurePosixPath(name))
        folders.setdefault(folder, []).append(name)
    packs = []
    for folder, names in folders.items():
        blob = bytearray()
        listed = []
        for name in names:
            listed.append([name, len(blob), len(contents[name])] + picture_size(contents[name]))
            blob += contents[name]
        digest = hashlib.sha256(blob).hexdigest()[:16]
        file_name = pack_name(folder) + '.' + digest + '.pack'
        (out / file_name).write_bytes(blob)
        packs.append({'url': file_name, 'folder': folder, 'start': folder in start,
                      'bytes': len(blob), 'files': listed})
    return packs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--resources', required=True, type=pathlib.Path)
    parser.add_argument('--sources', required=True, type=pathlib.Path, nargs='+',
                        help='folders whose texts the game shows (code, pages, ticker)')
    parser.add_argument('--out', required=True, type=pathlib.Path)
    parser.add_argument('--start', required=True)
    args = parser.parse_args()
    for tool in ('pngquant', 'pyftsubset'):
        if shutil.which(tool) is None:
            sys.exit('asset_packs: %s is missing (run tools/deps.sh)' % tool)
    start = set(args.start.split(','))
    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    with tempfile.TemporaryDirectory() as work:
        contents = packed_contents(args.resources, args.sources, pathlib.Path(work))
    packs = write_packs(contents, start, args.out)
    missing = start - {pack['folder'] for pack in packs}
    if missing:
        sys.exit('asset_packs: no such start folder: ' + ', '.join(sorted(missing)))
    (args.out / 'assets.json').write_text(json.dumps({'packs': packs}, ensure_ascii=False))
    total = sum(pack['bytes'] for pack in packs)
    first = sum(pack['bytes'] for pack in packs if pack['start'])
    print('asset_packs: %d packs, %.1f MB (%.1f MB at start)' %
          (len(packs), total / 1e6, first / 1e6))


if __name__ == '__main__':
    main()
