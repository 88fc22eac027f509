/*
 * Reduces a survey's histogram to the one whole number a search compares designs by. For figures
 * that add up over planets, exactScore weights the worth of each value, sums them and passes the
 * total through numberOfSum; a decile is read from the decile table instead. provableFigure
 * decides which objectives can be held this way at all.
 */
#include "explore/search/exact_figure.h"

#include "summary/survey_summary.h"
#include "survey/grid.h"

namespace habcalc {

bool addsUpOverPlanets(const ExactFigure& objective) {
    return objective.kind != ExactFigureKind::kDecileAverage;
}

std::int64_t planetWorth(const ExactFigure& objective, std::size_t value) {
    switch (objective.kind) {
        case ExactFigureKind::kHabitableShare:
        case ExactFigureKind::kHabitableWholePercent:
            return value >= 1 ? 1 : 0;
        case ExactFigureKind::kAverage:
            return static_cast<std::int64_t>(value);
        case ExactFigureKind::kShareAtLeast:
            return static_cast<std::int64_t>(value) >= objective.parameter ? 1 : 0;
        case ExactFigureKind::kDecileAverage:
            break;
    }
    // Reached for a decile: which decile a planet falls in depends on the other planets, so its
    // value alone has no worth.
    return 0;
}

std::int64_t exactScore(const ExactFigure& objective, const HabHistogram& histogram) {
    if (!addsUpOverPlanets(objective)) {
        // The parameter is used directly as an index here, so it must lie in 0..9.
        return decileTable(histogram).sums[static_cast<std::size_t>(objective.parameter)];
    }
    std::int64_t sum = 0;
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        sum += planetWorth(objective, value) * histogram[value];
    }
    return numberOfSum(objective, sum);
}

std::int64_t numberOfSum(const ExactFigure& objective, std::int64_t sum) {
    // The division drops the remainder, so it must be applied once to the complete sum: rounding
    // partial sums could lose whole percents.
    return objective.kind == ExactFigureKind::kHabitableWholePercent ? sum / kPercentWeight : sum;
}

std::optional<ExactFigure> provableFigure(const Objective& objective) {
    if (objective.direction != Direction::kRaise) {
        return std::nullopt;
    }
    switch (objective.figure) {
        case SummaryFigure::kHabitableShare:
        // Both share one kind, since over a fixed grid the share rises exactly as the weight does.
        case SummaryFigure::kHabitableWeight:
            return ExactFigure{ExactFigureKind::kHabitableShare, 0};
        case SummaryFigure::kHabitableWholePercent:
            return ExactFigure{ExactFigureKind::kHabitableWholePercent, 0};
        case SummaryFigure::kAverage:
            return ExactFigure{ExactFigureKind::kAverage, 0};
        case SummaryFigure::kPurrfectShare:
            return ExactFigure{ExactFigureKind::kShareAtLeast, kScaleMax};
        case SummaryFigure::kTenth1:
        case SummaryFigure::kTenth2:
        case SummaryFigure::kTenth3:
        case SummaryFigure::kTenth4:
        case SummaryFigure::kTenth5:
        case SummaryFigure::kTenth6:
        case SummaryFigure::kTenth7:
        case SummaryFigure::kTenth8:
        case SummaryFigure::kTenth9:
        case SummaryFigure::kTenth10:
            // Relies on the ten enumerators being consecutive: kTenth3 gives parameter 2.
            return ExactFigure{ExactFigureKind::kDecileAverage,
                               static_cast<std::int32_t>(objective.figure) -
                                   static_cast<std::int32_t>(SummaryFigure::kTenth1)};
        default:
            return std::nullopt;  // the average over habitable planets, the other bands
    }
}

}  // namespace habcalc
