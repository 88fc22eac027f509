/*
 * Checks which objectives have an exact figure, then what searchObjective answers for three that
 * have none. Both it and searchBest work on one space made from one cost model, within the same
 * budget. Their designs are surveyed again and scored by the same objective, which makes the two
 * comparable.
 */
#include "explore/search/local_search.h"

#include <gtest/gtest.h>

#include "survey/survey.h"

namespace habcalc {
namespace {

// Costs are counted in hundredths of a point, so this is 120 points.
constexpr Cost kBudget = 120 * kHundredthsPerPoint;

// Surveys the profile anew instead of reading the design's own score, because searchBest scores
// its designs by the figure it was asked for. Larger is better here even for a lowered figure such
// as the marginal share.
double figureOf(const Objective& objective, const FoundDesign& design) {
    return objectiveScore(objective, summarize(surveyHistogram(design.profile)));
}

TEST(ExactFigure, ProvesTheFiguresThatOnlyRiseWithPlanetValues) {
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
        // Both must be set or both empty before the kinds and parameters can be compared.
        ASSERT_EQ(provable.has_value(), c.provable.has_value());
        if (provable) {
            EXPECT_EQ(provable->kind, c.provable->kind);
            EXPECT_EQ(provable->parameter, c.provable->parameter);
        }
    }
    EXPECT_FALSE(provableFigure({SummaryFigure::kAverage, Direction::kLower}));
}

// A figure that is not proved is searched locally from the proved best designs for the habitable
// share and the average: within the budget, and never worse than either.
TEST(ExactFigure, SaysAnAnswerItCannotProveIsTheBestFound) {
    CostModel model = defaultCostModel();
    // Six amounts for each dimension, -1 to 4, keep the space small. The limits must be set before
    // prepareSearchSpace is given the model.
    for (std::size_t amount = kFirstAmount; amount < kInputNumberCount; ++amount) {
        model.limits[amount] = {-1, 4};
    }
    const SearchSpace space = prepareSearchSpace(model);
    for (const Objective objective :
         {raising(SummaryFigure::kAverageHabitable), improving(SummaryFigure::kMarginalShare),
          raising(SummaryFigure::kGoodShare)}) {
        const ObjectiveSearchResult found = searchObjective(space, objective, kBudget);
        ASSERT_TRUE(found.best);
        EXPECT_FALSE(found.proved);
        EXPECT_LE(found.best->cost, kBudget);
        // Works the cost out again from the model, so a wrongly reported cost fails even when it
        // lies within the budget.
        EXPECT_EQ(designCost(model, found.best->profile), found.best->cost);
        for (const ExactFigureKind start :
             {ExactFigureKind::kHabitableShare, ExactFigureKind::kAverage}) {
            const SearchResult proved = searchBest(space, {start, 0}, kBudget);
            // Equality is allowed, since a starting design may already be the best one found.
            EXPECT_GE(figureOf(objective, *found.best), figureOf(objective, *proved.best));
        }
    }
}

}  // namespace
}  // namespace habcalc
