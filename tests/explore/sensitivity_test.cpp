#include "explore/sensitivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "shuffled_runner.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

SurveyedDesign surveyed(const InputNumbers& numbers) {
    return surveyDesign({"a design", numbers});
}

// Designs as a player draws them: bounds anywhere on the scale (some immune), amounts from off
// to a few units, and now and then a range at the end of the scale.
InputNumbers drawnDesign(std::mt19937& engine) {
    const auto below = [&engine](std::uint32_t limit) {
        return static_cast<std::int16_t>(engine() % limit);
    };
    InputNumbers numbers{};
    for (std::size_t i = 0; i < kFirstAmount; ++i) {
        numbers[i] = below(10) == 0 ? std::int16_t{-1} : below(101);
    }
    for (std::size_t i = kFirstAmount; i < kInputNumberCount; ++i) {
        numbers[i] = static_cast<std::int16_t>(below(9) - 2);
    }
    return numbers;
}

// The designs of the property tests: drawn ones, and one immune and one without terraforming
// for certain.
std::vector<InputNumbers> propertyDesigns(int drawn) {
    std::vector<InputNumbers> designs{
        {-1, -1, 20, 80, 10, 90, 3, 3, 3},
        {25, 76, 40, 60, 0, 100, -1, -1, -1},
    };
    std::mt19937 engine(20261217);
    for (int i = 0; i < drawn; ++i) {
        designs.push_back(drawnDesign(engine));
    }
    return designs;
}

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::string shown(const InputNumbers& numbers) {
    std::string text;
    for (const std::int16_t number : numbers) {
        text += std::to_string(number) + ' ';
    }
    return text;
}

std::string shown(const InputNumbers& numbers, const DesignChange& change) {
    return shown(numbers) + "changed by kind " + std::to_string(static_cast<int>(change.kind)) +
           " of number " + std::to_string(change.number) + " by " + std::to_string(change.step);
}

void expectSameSummary(const SurveySummary& actual, const SurveySummary& expected,
                       const std::string& what) {
    for (std::size_t f = 0; f < kSummaryFigureCount; ++f) {
        const auto figure = static_cast<SummaryFigure>(f);
        EXPECT_TRUE(same(figureValue(figure, actual), figureValue(figure, expected)))
            << "figure " << f << ", " << what;
    }
}

// Every changed design is the design with its change alone, surveyed as a design of its own:
// the survey and the summary of its numbers, as a run of it gives them; and its change in the
// objective's figure is its value less the design's.
TEST(SurveySensitivity, SurveysEachChangedDesignAsADesignOfItsOwn) {
    for (const InputNumbers& numbers : propertyDesigns(20)) {
        const Objective objective = improving(static_cast<SummaryFigure>(
            (numbers[0] + numbers[3] + 101) % static_cast<int>(kSummaryFigureCount)));
        const Sensitivity sensitivity = surveySensitivity(surveyed(numbers), objective);
        ASSERT_EQ(sensitivity.entries.size(), sensitivityChanges().size());
        ASSERT_EQ(sensitivity.fairEntries.size(), fairChanges(numbers).size());
        std::vector<SensitivityEntry> entries = sensitivity.entries;
        entries.insert(entries.end(), sensitivity.fairEntries.begin(),
                       sensitivity.fairEntries.end());
        for (const SensitivityEntry& entry : entries) {
            const std::string what = shown(numbers, entry.change);
            EXPECT_EQ(entry.result.numbers, applyChange(numbers, entry.change).numbers) << what;
            if (entry.result.outcome != ChangeOutcome::kChanged) {
                EXPECT_FALSE(entry.figureChange) << what;
                continue;
            }
            const HabHistogram histogram =
                surveyHistogram(profileFromNumbers(entry.result.numbers));
            EXPECT_EQ(entry.changed.histogram, histogram) << what;
            expectSameSummary(entry.changed.summary, summarize(histogram), what);
            EXPECT_EQ(entry.changed.design.name, "a design") << what;
            ASSERT_TRUE(entry.figureChange) << what;
            EXPECT_TRUE(same(*entry.figureChange,
                             objectiveValue(objective, entry.changed.summary) -
                                 objectiveValue(objective, sensitivity.design.summary)))
                << what;
        }
    }
}

// One change alone is the entry the whole sensitivity gives for it.
TEST(SurveyChange, IsTheSensitivitysEntryForThatChange) {
    const SurveyedDesign design = surveyed({20, 80, 35, 65, 15, 85, 2, -1, 0});
    const Objective objective = raising(SummaryFigure::kAverageHabitable);
    const Sensitivity sensitivity = surveySensitivity(design, objective);
    for (const SensitivityEntry& whole : sensitivity.entries) {
        const SensitivityEntry alone = surveyChange(design, whole.change, objective);
        const std::string what = shown(design.design.numbers, whole.change);
        EXPECT_EQ(alone.result.outcome, whole.result.outcome) << what;
        EXPECT_EQ(alone.result.numbers, whole.result.numbers) << what;
        EXPECT_EQ(alone.changed.histogram, whole.changed.histogram) << what;
        EXPECT_TRUE(alone.figureChange == whole.figureChange ||
                    (alone.figureChange && std::isnan(*alone.figureChange) &&
                     std::isnan(*whole.figureChange)))
            << what;
    }
}

// The dimensions are surveyed as tasks of the runner: the same sensitivity whatever runs them.
TEST(SurveySensitivity, IsTheSameWhateverRunsItsSurveys) {
    for (const InputNumbers& numbers : propertyDesigns(3)) {
        const Objective objective = raising(SummaryFigure::kAverage);
        const Sensitivity inOrder = surveySensitivity(surveyed(numbers), objective);
        const Sensitivity shuffled =
            surveySensitivity(surveyed(numbers), objective, shuffledRunner(3));
        ASSERT_EQ(shuffled.entries.size(), inOrder.entries.size());
        for (std::size_t i = 0; i < inOrder.entries.size(); ++i) {
            EXPECT_EQ(shuffled.entries[i].changed.histogram, inOrder.entries[i].changed.histogram)
                << shown(numbers, inOrder.entries[i].change);
        }
        ASSERT_EQ(shuffled.fairEntries.size(), inOrder.fairEntries.size());
        for (std::size_t i = 0; i < inOrder.fairEntries.size(); ++i) {
            EXPECT_EQ(shuffled.fairEntries[i].changed.histogram,
                      inOrder.fairEntries[i].changed.histogram)
                << shown(numbers, inOrder.fairEntries[i].change);
        }
        EXPECT_EQ(shuffled.worthMost, inOrder.worthMost) << shown(numbers);
        EXPECT_EQ(shuffled.costsLeast, inOrder.costsLeast) << shown(numbers);
        EXPECT_EQ(shuffled.mostWorth, inOrder.mostWorth) << shown(numbers);
        EXPECT_EQ(shuffled.leastCost, inOrder.leastCost) << shown(numbers);
    }
}

// The entry of a change among the sensitivity's, or null.
const SensitivityEntry* entryFor(const Sensitivity& sensitivity, const DesignChange& change) {
    for (std::size_t i = 0; i < sensitivity.entries.size() + sensitivity.fairEntries.size(); ++i) {
        const SensitivityEntry& entry = keyEntry(sensitivity, i);
        if (entry.change.kind == change.kind && entry.change.number == change.number &&
            entry.change.step == change.step && entry.change.upperStep == change.upperStep) {
            return &entry;
        }
    }
    return nullptr;
}

// With Temp terraformed its half-width is taken below its centre, (low + high) / 2 rounded down:
// of narrow-temp's even width 30 the lower bound moved down by one only moves the range, and the
// upper moved up by one changes nothing, while a step of two of either, or both moved by one,
// widens it. The lists never show a change that does nothing as worth something, nor a gain as
// a cost.
TEST(FairSteps, ShowWhatWideningIsWorthWhereTheWidthsParityHidesAStepOfOne) {
    const Sensitivity sensitivity = surveySensitivity(surveyed({20, 80, 35, 65, 15, 85, -1, 5, -1}),
                                                      raising(SummaryFigure::kHabitableShare));
    const auto changeOf = [&sensitivity](const DesignChange& change) {
        const SensitivityEntry* entry = entryFor(sensitivity, change);
        EXPECT_TRUE(entry != nullptr && entry->figureChange);
        return entry != nullptr && entry->figureChange ? *entry->figureChange : std::nan("");
    };
    EXPECT_EQ(changeOf({ChangeKind::kStep, 2, -1}), 0.0);  // 34:65, centre 49, half-width 15
    EXPECT_EQ(changeOf({ChangeKind::kStep, 3, 1}), 0.0);   // 35:66, centre 50, half-width 15
    const double widened = changeOf({ChangeKind::kRange, 2, -1, 1});
    EXPECT_GT(widened, 0.5);
    EXPECT_EQ(changeOf({ChangeKind::kStep, 2, -2}), widened);  // 33:65, centre 49, half-width 16
    EXPECT_EQ(changeOf({ChangeKind::kStep, 3, 2}), widened);   // 35:67, centre 51, half-width 16
    // Only the step of two the parity hides: inward a step of one already narrows.
    EXPECT_EQ(entryFor(sensitivity, {ChangeKind::kStep, 2, 2}), nullptr);
    EXPECT_EQ(entryFor(sensitivity, {ChangeKind::kStep, 3, -2}), nullptr);
    // Grav and Rad are not terraformed: no steps of two.
    EXPECT_EQ(entryFor(sensitivity, {ChangeKind::kStep, 0, -2}), nullptr);

    ASSERT_EQ(sensitivity.mostWorth.size(), kKeyChangeCount);
    for (const std::size_t position : sensitivity.mostWorth) {
        EXPECT_GT(*keyEntry(sensitivity, position).figureChange, 0.0) << position;
    }
    ASSERT_EQ(sensitivity.leastCost.size(), kKeyChangeCount);
    double previous = 0;
    for (const std::size_t position : sensitivity.leastCost) {
        const SensitivityEntry& entry = keyEntry(sensitivity, position);
        EXPECT_LT(*entry.figureChange, 0.0) << position;
        EXPECT_LE(*entry.figureChange, previous) << position;
        EXPECT_TRUE(narrows(sensitivity.design.design.numbers, entry.result.numbers)) << position;
        previous = *entry.figureChange;
    }
}

// The widest design: nothing widens, and narrowing Rad costs nothing at all, so no change is
// worth anything and none is listed as a cost, though some narrow.
TEST(FairSteps, ListNoCostWhereNoNarrowingChangeLoses) {
    const Sensitivity sensitivity = surveySensitivity(
        surveyed({0, 100, 0, 100, 0, 100, -1, -1, -1}), raising(SummaryFigure::kHabitableShare));
    EXPECT_TRUE(sensitivity.mostWorth.empty());
    EXPECT_TRUE(sensitivity.anyNarrows);
    for (const std::size_t position : sensitivity.leastCost) {
        EXPECT_LT(*keyEntry(sensitivity, position).figureChange, 0.0);
    }
}

// With costs each change carries the change in the design's cost.
TEST(FairSteps, CarryTheirChangeInCostWithCosts) {
    const CostModel costs = defaultCostModel();
    const InputNumbers numbers{20, 80, 35, 65, 15, 85, -1, -1, -1};
    const Sensitivity sensitivity = surveySensitivity(
        surveyed(numbers), raising(SummaryFigure::kHabitableShare), inTurn(), &costs);
    const Cost before = *designCost(costs, profileFromNumbers(numbers));
    for (std::size_t i = 0; i < sensitivity.entries.size() + sensitivity.fairEntries.size(); ++i) {
        const SensitivityEntry& entry = keyEntry(sensitivity, i);
        if (entry.result.outcome != ChangeOutcome::kChanged) {
            EXPECT_FALSE(entry.costChange) << i;
            continue;
        }
        const std::optional<Cost> after =
            designCost(costs, profileFromNumbers(entry.result.numbers));
        ASSERT_TRUE(entry.costChange && after) << i;
        EXPECT_EQ(*entry.costChange, *after - before) << i;
    }
    const Sensitivity without =
        surveySensitivity(surveyed(numbers), raising(SummaryFigure::kHabitableShare));
    EXPECT_FALSE(without.withCosts);
    EXPECT_FALSE(without.fairEntries.front().costChange);
}

// The same against the reference survey, which scores every planet one by one.
TEST(SlowSurveySensitivity, ChangedDesignsHaveTheHistogramsOfTheOneByOneSurvey) {
    for (const InputNumbers& numbers : propertyDesigns(2)) {
        const Sensitivity sensitivity =
            surveySensitivity(surveyed(numbers), raising(SummaryFigure::kHabitableShare));
        for (const SensitivityEntry& entry : sensitivity.entries) {
            if (entry.result.outcome == ChangeOutcome::kChanged) {
                ASSERT_EQ(entry.changed.histogram,
                          surveyOneByOne(profileFromNumbers(entry.result.numbers)))
                    << shown(entry.result.numbers);
            }
        }
    }
}

// "number 2 by -1": a key step, or "none".
std::string keyStep(const Sensitivity& sensitivity, const std::optional<std::size_t>& position) {
    if (!position) {
        return "none";
    }
    const DesignChange& change = sensitivity.entries[*position].change;
    return "number " + std::to_string(change.number) + " by " + std::to_string(change.step);
}

TEST(KeySteps, NameTheBestGainAndTheCheapestNarrowingOfOneStep) {
    const struct {
        const char* what;
        InputNumbers numbers;
        Objective objective;
        const char* worthMost;
        const char* costsLeast;
    } rows[] = {
        // Temp is the narrow range, terraforming is off: a step of Temp (its lower bound) gains
        // most, and of the wide ranges Rad's (its lower bound) narrows at the smallest cost.
        {"a narrow Temp range",
         {20, 80, 35, 65, 15, 85, -1, -1, -1},
         raising(SummaryFigure::kHabitableShare),
         "number 2 by -1",
         "number 4 by 1"},
        // Every planet is habitable and no range can widen; Rad's bound narrows at no cost at
        // all, where the others lose a sliver.
        {"the widest design",
         {0, 100, 0, 100, 0, 100, -1, -1, -1},
         raising(SummaryFigure::kHabitableShare),
         "none",
         "number 4 by 1"},
        // A range of width 0 cannot narrow, and amounts that are off have no steps.
        {"ranges of width 0",
         {50, 50, 50, 50, 50, 50, -1, -1, -1},
         raising(SummaryFigure::kAverage),
         "number 0 by -1",
         "none"},
        // Lowering the share of marginal planets: narrowing the narrow Temp range further sheds
        // them fastest, so that step gains most; every narrowing step gains here, and a gain is
        // no cost, so none costs least.
        {"fewer marginal planets",
         {20, 80, 35, 65, 15, 85, -1, -1, -1},
         improving(SummaryFigure::kMarginalShare),
         "number 2 by 1",
         "none"},
    };
    for (const auto& row : rows) {
        const Sensitivity sensitivity = surveySensitivity(surveyed(row.numbers), row.objective);
        EXPECT_EQ(keyStep(sensitivity, sensitivity.worthMost), row.worthMost) << row.what;
        EXPECT_EQ(keyStep(sensitivity, sensitivity.costsLeast), row.costsLeast) << row.what;
    }
}

}  // namespace
}  // namespace habcalc
