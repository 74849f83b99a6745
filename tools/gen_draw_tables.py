#!/usr/bin/env python3
"""Writes the character draw weights, game/rules/draw_tables.inc.

    tools/gen_draw_tables.py > game/rules/draw_tables.inc

45 rows: seed (normal, cool, special) x grow pattern (1-3) x LEVEL band (5), each row 88 whole
weights from 0 to 96 summing to 1024. Two rows are fixed content and are copied verbatim; the
other 43 are balanced around them as game/rules/draw_tables.md describes. The output depends on
nothing but this file (fixed random seed), so running it again gives the same rows.
"""

import math
import random

CHARACTERS = 88
TOTAL = 1024
CAP = 96
SEEDS = ["Normal", "Cool", "Special"]
BANDS = ["LEVEL <= 5", "LEVEL 6-11", "LEVEL 12-22", "LEVEL 23-30", "LEVEL >= 31"]
PATTERNS = 3

FIXED_NORMAL_1_LOW = [
    57, 0, 20, 0, 0, 20, 39, 0, 10, 0, 0, 0, 10, 0, 59, 0, 0, 0, 59, 0, 20, 0, 59, 0, 10, 0,
    30, 0, 2, 0, 10, 2, 20, 30, 30, 10, 0, 0, 0, 0, 10, 20, 0, 2, 0, 2, 10, 0, 59, 59, 2, 0, 0,
    20, 0, 20, 39, 0, 10, 0, 0, 0, 0, 0, 0, 39, 0, 4, 2, 0, 59, 0, 10, 20, 0, 4, 0, 59, 10, 0,
    2, 0, 59, 2, 4, 0, 0, 0]
FIXED_SPECIAL_3_HIGH = [
    0, 22, 0, 22, 0, 22, 0, 14, 14, 0, 0, 14, 2, 14, 0, 10, 24, 14, 4, 10, 14, 10, 0, 43, 14,
    26, 28, 28, 2, 26, 0, 20, 2, 32, 2, 14, 2, 28, 0, 55, 6, 4, 14, 10, 0, 0, 47, 0, 36, 20, 2,
    34, 4, 10, 0, 24, 2, 10, 0, 0, 10, 4, 2, 2, 0, 0, 30, 10, 10, 0, 0, 30, 10, 30, 0, 10, 0,
    0, 0, 10, 30, 0, 39, 2, 14, 4, 8, 14]
# (seed, pattern, band), all 0-based.
FIXED = {(0, 0, 0): FIXED_NORMAL_1_LOW, (2, 2, 4): FIXED_SPECIAL_3_HIGH}

# Characters a seed never gives, whatever the pattern and band.
NEVER = [{8, 24, 28, 52, 67, 72}, {52}, set()]

# Share of the row's weight on the rare kind (every fourth character), per seed and band.
RARE_SHARE = [
    [0.050, 0.070, 0.090, 0.110, 0.130],
    [0.120, 0.150, 0.180, 0.210, 0.240],
    [0.260, 0.290, 0.320, 0.345, 0.370],
]
# Rise of the weighted mean character row (1-22) over the pattern's normal, lowest-band row.
ROW_RISE = [
    [0.00, 0.25, 0.50, 0.75, 1.00],
    [0.30, 0.55, 0.80, 1.05, 1.30],
    [0.60, 0.85, 1.10, 1.35, 1.60],
]
# Chance that a character is in a row: higher for dearer seeds and higher bands, lower for the
# rare kind and for later rows.
PRESENCE_BASE = [0.55, 0.68, 0.80]
PRESENCE_PER_BAND = 0.07
PRESENCE_RARE = 0.12
PRESENCE_LATE_ROW = 0.12


def is_rare(n):
    return n % 4 == 0


def row_of(n):
    return (n + 3) // 4


def rare_share(weights):
    return sum(w for n, w in enumerate(weights, 1) if is_rare(n)) / sum(weights)


def mean_row(weights):
    return sum(w * row_of(n) for n, w in enumerate(weights, 1)) / sum(weights)


def present_sets(rng):
    """For each (seed, pattern, band) the set of characters with a non-zero weight.

    A character present in one band stays present in the higher bands of the same seed and
    pattern; the fixed rows decide their own sets."""
    sets = {}
    for seed in range(3):
        for pattern in range(PATTERNS):
            luck = {n: rng.random() for n in range(1, CHARACTERS + 1)}
            for band in range(5):
                chance = {
                    n: PRESENCE_BASE[seed] + PRESENCE_PER_BAND * band
                    - PRESENCE_RARE * is_rare(n) - PRESENCE_LATE_ROW * (row_of(n) - 1) / 21
                    for n in luck}
                drawn = {n for n in luck if luck[n] < chance[n]} - NEVER[seed]
                if seed == 0 and pattern == 0:
                    fixed = {n for n, w in enumerate(FIXED_NORMAL_1_LOW, 1) if w}
                    drawn = fixed if band == 0 else drawn | fixed
                if seed == 2 and pattern == 2:
                    fixed = {n for n, w in enumerate(FIXED_SPECIAL_3_HIGH, 1) if w}
                    drawn = fixed if band == 4 else drawn & fixed
                sets[seed, pattern, band] = drawn
    cover_every_allowed_character(sets, rng)
    return sets


def cover_every_allowed_character(sets, rng):
    """A character a seed may give must come from some row of that seed: the missing ones join
    the top band of a pattern whose top row is not fixed."""
    for seed in range(3):
        reached = set().union(*(sets[seed, p, b] for p in range(PATTERNS) for b in range(5)))
        open_patterns = [p for p in range(PATTERNS) if (seed, p, 4) not in FIXED]
        for n in sorted(set(range(1, CHARACTERS + 1)) - NEVER[seed] - reached):
            sets[seed, rng.choice(open_patterns), 4].add(n)


def base_shapes(rng):
    """Per pattern, a base weight for each character, shared by the three seeds, so that an
    installation keeps its favourites. Pattern 1 starts from the fixed normal row, pattern 3
    from the fixed special row; the rest are drawn from the values those rows use."""
    palette = [w for w in FIXED_NORMAL_1_LOW + FIXED_SPECIAL_3_HIGH if w]
    shapes = []
    for pattern in range(PATTERNS):
        shape = {n: float(rng.choice(palette)) for n in range(1, CHARACTERS + 1)}
        fixed = {0: FIXED_NORMAL_1_LOW, 2: FIXED_SPECIAL_3_HIGH}.get(pattern)
        if fixed:
            shape.update({n: float(w) for n, w in enumerate(fixed, 1) if w})
        shapes.append(shape)
    return shapes


def clamp_to_total(raw):
    """Scales raw weights to sum TOTAL with every weight kept within 1..CAP; real values."""
    lo, hi = 0.0, TOTAL / min(raw.values())
    for _ in range(40):
        k = (lo + hi) / 2
        if sum(min(CAP, max(1.0, k * r)) for r in raw.values()) < TOTAL:
            lo = k
        else:
            hi = k
    return {n: min(CAP, max(1.0, hi * r)) for n, r in raw.items()}


def to_whole_row(real):
    """Whole weights summing to TOTAL: floor, then the largest remainders get one more."""
    whole = {n: int(math.floor(v)) for n, v in real.items()}
    spare = TOTAL - sum(whole.values())
    for n in sorted(real, key=lambda n: (whole[n] - real[n], n))[:spare]:
        whole[n] += 1
    row = [whole.get(n, 0) for n in range(1, CHARACTERS + 1)]
    assert sum(row) == TOTAL and max(row) <= CAP
    return row


def tilted(shape, present, rare_tilt, row_tilt):
    return {n: shape[n] * math.exp(rare_tilt * is_rare(n) + row_tilt * (row_of(n) - 11.5) / 21)
            for n in present}


def stats_of(weights_by_character):
    weights = [weights_by_character.get(n, 0.0) for n in range(1, CHARACTERS + 1)]
    return rare_share(weights), mean_row(weights)


def bisect(f, target, lo=-12.0, hi=12.0):
    for _ in range(30):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if f(mid) < target else (lo, mid)
    return (lo + hi) / 2


def balanced_row(shape, present, rare_target, row_target):
    """Tilts the shape toward the rare kind and toward later rows until the row's rare share
    and mean row, once scaled into bounds, meet their targets."""
    def bounded(rare_tilt, row_tilt):
        return clamp_to_total(tilted(shape, present, rare_tilt, row_tilt))

    rare_tilt, row_tilt = 0.0, 0.0
    for _ in range(6):
        rare_tilt = bisect(lambda a: stats_of(bounded(a, row_tilt))[0], rare_target)
        row_tilt = bisect(lambda c: stats_of(bounded(rare_tilt, c))[1], row_target)
    return to_whole_row(bounded(rare_tilt, row_tilt))


def row_bases():
    """Mean row of each pattern's normal, lowest-band row: patterns 1 and 3 follow from the
    fixed rows, pattern 2 lies between."""
    first = mean_row(FIXED_NORMAL_1_LOW) - ROW_RISE[0][0]
    third = mean_row(FIXED_SPECIAL_3_HIGH) - ROW_RISE[2][4]
    return [first, (first + third) / 2, third]


def all_rows():
    rng = random.Random(20240611)
    sets = present_sets(rng)
    shapes = base_shapes(rng)
    bases = row_bases()
    rows = {}
    for seed in range(3):
        for pattern in range(PATTERNS):
            for band in range(5):
                key = (seed, pattern, band)
                rows[key] = FIXED.get(key) or balanced_row(
                    shapes[pattern], sets[key], RARE_SHARE[seed][band],
                    bases[pattern] + ROW_RISE[seed][band])
    check_zero_patterns(rows)
    check_progression(rows)
    return rows


def check_zero_patterns(rows):
    for seed in range(3):
        never = {n for n in range(1, CHARACTERS + 1)
                 if all(rows[seed, p, b][n - 1] == 0 for p in range(PATTERNS) for b in range(5))}
        assert never == NEVER[seed], (seed, never)


def check_progression(rows):
    for pattern in range(PATTERNS):
        for seed in range(3):
            for band in range(4):
                low, high = rows[seed, pattern, band], rows[seed, pattern, band + 1]
                assert rare_share(low) < rare_share(high), (seed, pattern, band)
                assert mean_row(low) < mean_row(high), (seed, pattern, band)
        for band in range(5):
            for seed in range(2):
                low, high = rows[seed, pattern, band], rows[seed + 1, pattern, band]
                assert rare_share(low) < rare_share(high), (seed, pattern, band)
                assert mean_row(low) < mean_row(high), (seed, pattern, band)


def format_row(row):
    lines = []
    for first in range(0, CHARACTERS, 16):
        quads = [", ".join(f"{w:2d}" for w in row[q:q + 4])
                 for q in range(first, min(first + 16, CHARACTERS), 4)]
        lines.append(f"     /* {first + 1:2d} */ " + ",  ".join(quads) + ",")
    return "\n".join(lines)


def main():
    rows = all_rows()
    print("// Character draw weights, one row of 88 per seed, grow pattern and LEVEL band, in")
    print("// that order; character 1 first, four characters (one row of the book) a group.")
    print("// Written by tools/gen_draw_tables.py; draw_tables.md tells how they were balanced.")
    print("// clang-format off")
    for seed in range(3):
        for pattern in range(PATTERNS):
            for band in range(5):
                row = rows[seed, pattern, band]
                print(f"    // {SEEDS[seed]} seed, grow pattern {pattern + 1}, {BANDS[band]}:"
                      f" rare {rare_share(row):.1%}, mean row {mean_row(row):.2f}")
                print("    {{")
                print(format_row(row))
                print("    }},")
    print("// clang-format on")


if __name__ == "__main__":
    main()
