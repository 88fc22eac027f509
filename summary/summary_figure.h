#pragma once

#include <cstddef>
#include <cstdint>

#include "summary/survey_summary.h"

namespace habcalc {

// The figures of a survey's summary as numbers: each one's value taken from the summary, and
// which way is better for a habitat. What weighs designs against each other (explore/) needs no
// more; the labels, words, units and decimals that show a figure are render/figures.cpp's, one
// row for each of these.

// Every figure, in the order of the figures' table: the habitable share, the averages and the
// habitable weight, the bands (kBands' order), the deciles.
enum class SummaryFigure : std::uint8_t {
    kHabitableShare,
    kAverage,
    kHabitableWeight,
    kHabitableWholePercent,  // the habitable weight in whole percent, divided in integers
    kAverageHabitable,
    kMarginalShare,
    kUsefulShare,
    kFineShare,
    kGoodShare,
    kPurrfectShare,
    kTenth1,
    kTenth2,
    kTenth3,
    kTenth4,
    kTenth5,
    kTenth6,
    kTenth7,
    kTenth8,
    kTenth9,
    kTenth10,
};
inline constexpr std::size_t kSummaryFigureCount =
    static_cast<std::size_t>(SummaryFigure::kTenth10) + 1;

// Which way a figure is better for a habitat, so a change can be told good or bad: more
// habitable planets and higher values are better, fewer planets in the lowest band is better,
// and for the middle bands neither way is clearly better (planets may come from above or below).
enum class Better { kHigher, kLower, kNeither };

// The figure's value in `summary`: NaN for an average over no weight.
double figureValue(SummaryFigure figure, const SurveySummary& summary);

Better betterWay(SummaryFigure figure);

}  // namespace habcalc
