#pragma once

#include "rules/draw_tables.h"

#include <random>

namespace rules {

/// A uniform number in [0, 1) with 53 bits of precision from two outputs of the generator, the
/// first as the low part, as the standard library's discrete distribution takes it.
double uniformFromTwoOutputs(std::mt19937& generator);

/// The character (1-88) a uniform u in [0, 1) picks from the row: the first one with a
/// non-zero weight whose cumulative share of the row is at least u.
int pickCharacter(const DrawRow& row, double u);

/// One weighted draw from the row.
int drawCharacter(const DrawRow& row, std::mt19937& generator);

}  // namespace rules
