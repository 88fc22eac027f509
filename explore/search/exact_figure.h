#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "explore/objective.h"
#include "survey/histogram.h"

namespace habcalc {

// What a search makes as large as it can: a figure of the survey that can only rise when any
// planet's value rises (the weights staying as they are), held as an exact whole number so that
// every comparison and tie comes out the same everywhere.
enum class ExactFigureKind {
    kHabitableShare,         // the weight of the planets of value 1 or more
    kHabitableWholePercent,  // that weight in whole percent of the grid, rounded down
    kAverage,                // the sum of value x weight over the grid
    kShareAtLeast,           // the weight of the planets of value `parameter` (1..100) or more
    kDecileAverage,          // the sum of value x weight in decile `parameter` (0..9), lowest first
};

struct ExactFigure {
    ExactFigureKind kind;
    std::int32_t parameter;
};

// The objective's number for a survey's histogram: larger is better.
std::int64_t exactScore(const ExactFigure& objective, const HabHistogram& histogram);

// Whether the objective's number comes from a sum over the planets of a worth of each planet's
// value (every kind but the deciles): the sum of planetWorth over a design's planets, weighted,
// which numberOfSum then turns into the objective's number.
bool addsUpOverPlanets(const ExactFigure& objective);

// The worth of one planet of `value` (0..100) for an objective that adds up over the planets.
std::int64_t planetWorth(const ExactFigure& objective, std::size_t value);

// The objective's number from the sum of its planets' worths; it never falls as the sum rises.
std::int64_t numberOfSum(const ExactFigure& objective, std::int64_t sum);

// The exact figure of an objective whose best the search can prove: one that raises a figure that
// can only rise when a planet's value rises (the habitable share and weight and its whole
// percent, the average, the share of value 100 and every tenth). None for every other objective.
std::optional<ExactFigure> provableFigure(const Objective& objective);

}  // namespace habcalc
