#include "explore/search/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "explore/search/exact_figure.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

constexpr Cost points(Cost whole) {
    return whole * kHundredthsPerPoint;
}

// Designs of every amount up to 4, so the searches are quick.
CostModel smallAmounts() {
    CostModel model = defaultCostModel();
    for (std::size_t amount = kFirstAmount; amount < kInputNumberCount; ++amount) {
        model.limits[amount] = {-1, 4};
    }
    return model;
}

std::vector<std::string> described(const std::vector<CostedDesign>& designs) {
    std::vector<std::string> texts;
    for (const CostedDesign& design : designs) {
        std::string text = std::to_string(design.cost) + ":";
        for (const std::int16_t number : design.design.design.numbers) {
            text += ' ' + std::to_string(number);
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> described(const std::vector<FoundDesign>& designs) {
    std::vector<CostedDesign> costed;
    for (const FoundDesign& design : designs) {
        costed.push_back({surveyDesign(designOfFound(design, "")), design.cost});
    }
    return described(costed);
}

// The best design first, then the designs that come closest below it: the staircase of the
// engine up to the budget, dearest first, each surveyed and named.
TEST(DesignSearch, AnswersTheBestDesignWithTheClosestBelowIt) {
    const SearchSpace space = prepareSearchSpace(smallAmounts());
    const Objective objective = raising(SummaryFigure::kTenth8);
    const SearchAnswer answer = searchDesigns(space, bestAsk(objective, points(120)), "best");
    ASSERT_EQ(answer.designs.size(), 1 + kClosestCount);
    EXPECT_TRUE(answer.proved);
    std::vector<FoundDesign> staircase =
        searchStaircase(space, *provableFigure(objective), {points(120), points(120), 6}).designs;
    std::reverse(staircase.begin(), staircase.end());
    EXPECT_EQ(described(answer.designs), described(staircase));
    EXPECT_EQ(answer.designs.front().design.design.name, "best");
    for (const CostedDesign& design : answer.designs) {
        EXPECT_EQ(design.design.histogram,
                  surveyHistogram(profileFromNumbers(design.design.design.numbers)));
    }
}

// When the best within the budget gives the lowest the figure can be, every design within it
// gives the same, and the answer says so: for the best design and the frontier alike, the one
// design answered is the cheapest there is. An answer whose best gives more does not say so.
TEST(DesignSearch, SaysWhenEveryDesignWithinTheBudgetIsAlike) {
    const SearchSpace space = prepareSearchSpace(smallAmounts());
    const Objective objective = raising(SummaryFigure::kTenth5);
    for (const SearchAsk& ask :
         {bestAsk(objective, points(100)), frontierAsk(objective, 0, points(100))}) {
        const SearchAnswer answer = searchDesigns(space, ask, "");
        ASSERT_EQ(answer.designs.size(), 1u);
        EXPECT_TRUE(answer.allAlike);
        EXPECT_EQ(answer.designs.front().cost, cheapestDesignCost(space));
        EXPECT_EQ(objectiveValue(objective, answer.designs.front().design.summary), 0.0);
    }
    for (const SearchAsk& ask : {bestAsk(raising(SummaryFigure::kTenth10), points(100)),
                                 frontierAsk(raising(SummaryFigure::kTenth10), 0, points(100))}) {
        EXPECT_FALSE(searchDesigns(space, ask, "").allAlike);
    }
}

// The page cuts a search into parts for its workers: the best design's search whole, then the
// frontier in ranges whose answers, put together in order, are the whole range's frontier.
TEST(DesignSearch, CutsTheFrontierIntoPartsThatJoinInOrder) {
    const SearchSpace space = prepareSearchSpace(smallAmounts());
    const Objective objective = raising(SummaryFigure::kAverage);
    const std::vector<CostedDesign> whole =
        searchDesigns(space, frontierAsk(objective, points(100), points(130)), "").designs;
    for (const std::size_t workers : {1u, 4u}) {
        const std::vector<SearchAsk> parts =
            searchParts(objective, points(150), points(100), points(130), workers);
        ASSERT_EQ(parts.size(), 1 + workers);
        EXPECT_EQ(parts.front().kind, SearchKind::kBest);
        EXPECT_EQ(parts.front().highest, points(150));
        std::vector<CostedDesign> joined;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const SearchAnswer answer = searchDesigns(space, parts[i], "");
            joined.insert(joined.end(), answer.designs.begin(), answer.designs.end());
        }
        EXPECT_EQ(described(joined), described(whole)) << workers << " workers";
    }
    // A figure with no frontier has only the best design's part.
    EXPECT_EQ(searchParts(raising(SummaryFigure::kAverageHabitable), points(150), 0, points(200), 3)
                  .size(),
              1u);
}

// A figure no bound holds for is climbed to from the proved best designs for the habitable share
// and the average: within the budget, never worse than either, and said to be only the best
// found, with no closest designs.
TEST(DesignSearch, SaysAnAnswerItCannotProveIsTheBestFound) {
    const CostModel model = smallAmounts();
    const SearchSpace space = prepareSearchSpace(model);
    constexpr Cost kBudget = points(120);
    for (const Objective objective :
         {raising(SummaryFigure::kAverageHabitable), improving(SummaryFigure::kMarginalShare),
          raising(SummaryFigure::kGoodShare)}) {
        DesignSearch search(space, bestAsk(objective, kBudget));
        EXPECT_EQ(search.status().stage, SearchStage::kClimbStart);
        while (!search.advance(1)) {
        }
        EXPECT_EQ(search.status().stage, SearchStage::kDone);
        const SearchAnswer answer = search.answer("");
        ASSERT_EQ(answer.designs.size(), 1u);
        EXPECT_FALSE(answer.proved);
        EXPECT_FALSE(answer.provable);
        const CostedDesign& found = answer.designs.front();
        EXPECT_LE(found.cost, kBudget);
        EXPECT_EQ(designCost(model, profileFromNumbers(found.design.design.numbers)), found.cost);
        for (const SummaryFigure start :
             {SummaryFigure::kHabitableShare, SummaryFigure::kAverage}) {
            const SearchAnswer proved = searchDesigns(space, bestAsk(raising(start), kBudget), "");
            EXPECT_GE(objectiveScore(objective, found.design.summary),
                      objectiveScore(objective, proved.designs.front().design.summary));
        }
    }
}

// The stages a front end shows while the best design's search works: the best with the designs
// closest below it, then, where they lie further below than the first pass reached, the closest
// as they are proved, and at last done.
TEST(DesignSearch, SaysWhatItIsDoing) {
    const SearchSpace space = prepareSearchSpace(smallAmounts());
    for (const Cost budget : {points(60), points(120)}) {
        DesignSearch search(space, bestAsk(raising(SummaryFigure::kAverage), budget));
        std::vector<SearchStage> stages{search.status().stage};
        std::size_t closest = 0;
        while (!search.advance(1)) {
            const SearchStatus status = search.status();
            if (status.stage != stages.back()) {
                stages.push_back(status.stage);
            }
            EXPECT_GE(status.closestFound, closest);
            closest = status.closestFound;
        }
        stages.push_back(search.status().stage);
        EXPECT_EQ(stages.front(), SearchStage::kBest);
        EXPECT_EQ(stages.back(), SearchStage::kDone);
        EXPECT_LE(stages.size(), 3u);
    }
}

}  // namespace
}  // namespace habcalc
