/*
 * Checks which objectives provableFigure can turn into an exact figure, and that it gives nothing
 * for the others. A table pairs each summary figure with the expected kind and parameter, and a
 * last check turns the direction round.
 */
#include "explore/search/exact_figure.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

TEST(ExactFigure, ProvesTheFiguresThatOnlyRiseWithPlanetValues) {
    // The parameter of a tenth counts from zero, so kTenth1 carries 0 and kTenth10 carries 9.
    const struct {
        SummaryFigure figure;
        std::optional<ExactFigure> provable;
    } cases[] = {
        {SummaryFigure::kHabitableShare, ExactFigure{ExactFigureKind::kHabitableShare, 0}},
        {SummaryFigure::kHabitableWholePercent,
         ExactFigure{ExactFigureKind::kHabitableWholePercent, 0}},
        {SummaryFigure::kAverage, ExactFigure{ExactFigureKind::kAverage, 0}},
        {SummaryFigure::kPurrfectShare, ExactFigure{ExactFigureKind::kShareAtLeast, 100}},
        {SummaryFigure::kTenth1, ExactFigure{ExactFigureKind::kDecileAverage, 0}},
        {SummaryFigure::kTenth10, ExactFigure{ExactFigureKind::kDecileAverage, 9}},
        {SummaryFigure::kAverageHabitable, std::nullopt},
        {SummaryFigure::kGoodShare, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ExactFigure> provable = provableFigure(raising(c.figure));
        // Stops the test on a mismatch, since the checks below dereference c.provable whenever
        // `provable` holds a value.
        ASSERT_EQ(provable.has_value(), c.provable.has_value());
        if (provable) {
            EXPECT_EQ(provable->kind, c.provable->kind);
            EXPECT_EQ(provable->parameter, c.provable->parameter);
        }
    }
    // The average is provable when raised, so here the direction alone rules it out.
    EXPECT_FALSE(provableFigure({SummaryFigure::kAverage, Direction::kLower}));
}

}  // namespace
}  // namespace habcalc
