/*
 * Pins down how a design's nine numbers may be changed and which changes are worth trying.
 * applyChange turns numbers and one change into new numbers with an outcome, sensitivityChanges
 * and fairChanges produce lists of such changes, and narrows compares the numbers before and
 * after. All of them share one reading of the numbers: a pair of bounds may be written in either
 * order, a bound above 100 counts as 100, and a negative number means immune or terraforming off.
 */
#include "explore/design_change.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace habcalc {
namespace {

// Numbers 0 to 5 are the bounds in pairs, here 40..60, 45..55 and 40..60, and 6 to 8 are the
// terraforming amounts. An amount of 0 still has terraforming on; only a negative one is off,
// which is why a row can step it.
constexpr InputNumbers kNarrow{40, 60, 45, 55, 40, 60, 0, 0, 0};

// Joins the numbers into one string, so a failed comparison prints both designs whole.
std::string shown(const InputNumbers& numbers) {
    std::string text;
    for (const std::int16_t number : numbers) {
        text += std::to_string(number) + ' ';
    }
    return text;
}

// A change of one number only; the second amount that a kRange change carries is left at its
// default.
DesignChange step(std::size_t number, std::int16_t by) {
    return {ChangeKind::kStep, number, by};
}

// Each change as the table names it, what it makes of the numbers, and how.
TEST(ApplyChange, MovesOneNumberWithinItsScaleAndSaysWhatCameOfIt) {
    using enum ChangeOutcome;
    // partial tells that the step could not be made in full: 3 stepped by -5 stops at 0, and a
    // step that cannot move at all is partial too. A bound is brought down to 100 before it is
    // stepped, so 150 by -1 gives 99, not 149. An impossible change leaves the numbers as they
    // were and is not partial.
    const struct {
        const char* what;
        InputNumbers numbers;
        DesignChange change;
        ChangeOutcome outcome;
        InputNumbers expected;
        bool partial;
    } rows[] = {
        {"a lower bound down",
         kNarrow,
         step(0, -5),
         kChanged,
         {35, 60, 45, 55, 40, 60, 0, 0, 0},
         false},
        {"an upper bound up",
         kNarrow,
         step(5, 1),
         kChanged,
         {40, 60, 45, 55, 40, 61, 0, 0, 0},
         false},
        {"bounds in either order",
         {60, 40, 45, 55, 40, 60, 0, 0, 0},
         step(0, 5),
         kChanged,
         {65, 40, 45, 55, 40, 60, 0, 0, 0},
         false},
        {"stopped at 0",
         {3, 60, 45, 55, 40, 60, 0, 0, 0},
         step(0, -5),
         kChanged,
         {0, 60, 45, 55, 40, 60, 0, 0, 0},
         true},
        {"stopped at 100",
         {40, 98, 45, 55, 40, 60, 0, 0, 0},
         step(1, 5),
         kChanged,
         {40, 100, 45, 55, 40, 60, 0, 0, 0},
         true},
        {"at the end of the scale",
         {0, 100, 45, 55, 40, 60, 0, 0, 0},
         step(1, 1),
         kUnchanged,
         {0, 100, 45, 55, 40, 60, 0, 0, 0},
         true},
        {"a bound above 100 counts as 100",
         {40, 150, 45, 55, 40, 60, 0, 0, 0},
         step(1, -1),
         kChanged,
         {40, 99, 45, 55, 40, 60, 0, 0, 0},
         false},
        {"nowhere above a bound above 100",
         {40, 150, 45, 55, 40, 60, 0, 0, 0},
         step(1, 1),
         kUnchanged,
         {40, 100, 45, 55, 40, 60, 0, 0, 0},
         true},
        {"a bound of an immune dimension",
         {40, 60, -1, 55, 40, 60, 0, 0, 0},
         step(3, 1),
         kImpossible,
         {40, 60, -1, 55, 40, 60, 0, 0, 0},
         false},
        {"an amount up", kNarrow, step(8, 5), kChanged, {40, 60, 45, 55, 40, 60, 0, 0, 5}, false},
        {"an amount of 0 down", kNarrow, step(6, -1), kUnchanged, kNarrow, true},
        {"an amount stopped at 0",
         {40, 60, 45, 55, 40, 60, 3, 0, 0},
         step(6, -5),
         kChanged,
         kNarrow,
         true},
        {"an amount at the 16-bit limit",
         {40, 60, 45, 55, 40, 60, 32767, 0, 0},
         step(6, 1),
         kUnchanged,
         {40, 60, 45, 55, 40, 60, 32767, 0, 0},
         true},
        {"an amount whose terraforming is off",
         {40, 60, 45, 55, 40, 60, 0, -1, 0},
         step(7, 1),
         kImpossible,
         {40, 60, 45, 55, 40, 60, 0, -1, 0},
         false},
        {"a dimension made immune",
         kNarrow,
         {ChangeKind::kImmune, 2, 0},
         kChanged,
         {40, 60, -1, -1, 40, 60, 0, 0, 0},
         false},
        {"an immune dimension made immune",
         {40, 60, -5, 55, 40, 60, 0, 0, 0},
         {ChangeKind::kImmune, 2, 0},
         kUnchanged,
         {40, 60, -1, -1, 40, 60, 0, 0, 0},
         false},
        {"terraforming switched off",
         kNarrow,
         {ChangeKind::kTerraformSwitch, 7, 0},
         kChanged,
         {40, 60, 45, 55, 40, 60, 0, -1, 0},
         false},
        {"terraforming switched on",
         {40, 60, 45, 55, 40, 60, 0, -7, 0},
         {ChangeKind::kTerraformSwitch, 7, 0},
         kChanged,
         kNarrow,
         false},
    };
    for (const auto& row : rows) {
        const ChangedNumbers changed = applyChange(row.numbers, row.change);
        EXPECT_EQ(changed.outcome, row.outcome) << row.what;
        // Compared for unchanged rows as well, since those can still be rewritten: 150 stepped up
        // becomes 100, and an immune pair of -5 and 55 becomes -1 and -1, both with the outcome
        // kUnchanged.
        EXPECT_EQ(shown(changed.numbers), shown(row.expected)) << row.what;
        EXPECT_EQ(changed.partial, row.partial) << row.what;
    }
}

// Checks the order as well as the content, so a caller may work out from a change's position which
// number and step it stands for.
TEST(SensitivityChanges, StepEachNumberThenMakeImmuneThenSwitchTerraforming) {
    const std::vector<DesignChange> changes = sensitivityChanges();
    // Every number gets every step, and each dimension adds one change to immunity and one switch
    // of terraforming. Fatal, so that the position checks below run on a list of the expected
    // length.
    ASSERT_EQ(changes.size(), kInputNumberCount * kSensitivitySteps.size() + 2 * kDimensionCount);
    // Equal changes collapse here, so a repeat leaves the set smaller than the list.
    std::set<std::tuple<ChangeKind, std::size_t, std::int16_t>> distinct;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const DesignChange& change = changes[i];
        distinct.insert({change.kind, change.number, change.step});
        if (i < kInputNumberCount * kSensitivitySteps.size()) {
            EXPECT_EQ(change.kind, ChangeKind::kStep);
            // The number changes slowest: its steps stand together, so the quotient gives the
            // number and the remainder the step.
            EXPECT_EQ(change.number, i / kSensitivitySteps.size());
            EXPECT_EQ(change.step, kSensitivitySteps[i % kSensitivitySteps.size()]);
        } else if (i < kInputNumberCount * kSensitivitySteps.size() + kDimensionCount) {
            EXPECT_EQ(change.kind, ChangeKind::kImmune);
            // Immunity is set through a bound of the dimension, while the terraforming switch
            // below names an amount.
            EXPECT_TRUE(isBound(change.number));
        } else {
            EXPECT_EQ(change.kind, ChangeKind::kTerraformSwitch);
            EXPECT_FALSE(isBound(change.number));
        }
    }
    EXPECT_EQ(distinct.size(), changes.size()) << "a change tried twice";
}

TEST(Narrows, WhenEveryRangeLiesWithinTheOldAndNoAmountRises) {
    // Every row is compared with kNarrow as the old design. The pair 59 and 40 counts as 40..59,
    // which lies within 40..60. The pair 41 and 61 is just as wide as the old range but passes its
    // upper end, so width alone does not decide.
    const struct {
        const char* what;
        InputNumbers after;
        bool narrows;
    } rows[] = {
        {"a lower bound up", {41, 60, 45, 55, 40, 60, 0, 0, 0}, true},
        {"an upper bound down, written first", {59, 40, 45, 55, 40, 60, 0, 0, 0}, true},
        {"a lower bound down", {39, 60, 45, 55, 40, 60, 0, 0, 0}, false},
        {"the range moved", {41, 61, 45, 55, 40, 60, 0, 0, 0}, false},
        {"made immune", {-1, -1, 45, 55, 40, 60, 0, 0, 0}, false},
        {"terraforming switched off", {40, 60, 45, 55, 40, 60, -1, 0, 0}, true},
        {"an amount up", {40, 60, 45, 55, 40, 60, 1, 0, 0}, false},
        {"unchanged", kNarrow, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(narrows(kNarrow, row.after), row.narrows) << row.what;
    }
    // Immunity counts as wider than a range, so giving it up narrows the design, while the row
    // above that gains it does not.
    EXPECT_TRUE(narrows({-1, -1, 45, 55, 40, 60, 0, 0, 0}, {20, 80, 45, 55, 40, 60, 0, 0, 0}))
        << "a range where the dimension was immune";
    // Off ranks below an amount of 0, so going from -1 to 0 is a rise.
    EXPECT_FALSE(narrows({40, 60, 45, 55, 40, 60, -1, 0, 0}, {40, 60, 45, 55, 40, 60, 0, 0, 0}))
        << "terraforming switched on";
}

// The steps of two a terraformed dimension's bounds get: the way a step of one of the bound
// would not change the half-width, outward for an even width and inward for an odd one, by the
// bounds as they count (a pair written high first, a bound above 100); none where terraforming is
// off or the dimension immune. Every range that is not immune is moved on both sides.
TEST(FairChanges, AddStepsOfTwoWhereTheWidthsParityHidesAStepOfOne) {
    // The half-width is the width halved and rounded down. For 35..65 it is 15, and a lower bound
    // of 34 gives a width of 31 and still 15, so -2 is tried, which gives 16. For 35..66 the width
    // is 31, and a step inward to 30 keeps 15, so the steps of two go inward to reach 14. In the
    // pair 65 and 35 number 2 is the upper bound, so its outward step is +2.
    const struct {
        const char* what;
        InputNumbers numbers;
        std::vector<std::pair<std::size_t, std::int16_t>> stepsOfTwo;
        std::size_t rangesMoved;
    } rows[] = {
        {"an even Temp width", {20, 80, 35, 65, 15, 85, -1, 5, -1}, {{2, -2}, {3, 2}}, 3},
        {"an odd Temp width", {20, 80, 35, 66, 15, 85, -1, 5, -1}, {{2, 2}, {3, -2}}, 3},
        {"a pair written high first", {20, 80, 65, 35, 15, 85, -1, 0, -1}, {{2, 2}, {3, -2}}, 3},
        {"a bound above 100", {20, 181, 35, 65, 15, 85, 0, -1, -1}, {{0, -2}, {1, 2}}, 3},
        {"terraforming off", {20, 80, 35, 65, 15, 85, -1, -1, -1}, {}, 3},
        {"an immune dimension", {20, 80, -1, -1, 15, 85, -1, 5, -1}, {}, 2},
    };
    for (const auto& row : rows) {
        // Kept in the order returned, because the comparison below depends on it: a lower-numbered
        // bound comes first.
        std::vector<std::pair<std::size_t, std::int16_t>> stepsOfTwo;
        std::size_t rangesMoved = 0;
        for (const DesignChange& change : fairChanges(row.numbers)) {
            if (change.kind == ChangeKind::kStep) {
                stepsOfTwo.emplace_back(change.number, change.step);
            } else {
                EXPECT_EQ(change.kind, ChangeKind::kRange) << row.what;
                ++rangesMoved;
            }
        }
        EXPECT_EQ(stepsOfTwo, row.stepsOfTwo) << row.what;
        // A range that is not immune gets each of kRangeMoves once, whether or not its dimension
        // is terraformed.
        EXPECT_EQ(rangesMoved, row.rangesMoved * kRangeMoves.size()) << row.what;
    }
}

// A range moved on both sides: each bound as it counts, a pair written high first included, and
// a range too narrow to narrow left as it is.
TEST(ApplyChange, MovesARangeOnBothSides) {
    using enum ChangeOutcome;
    // The two amounts go to the lower and the upper end as they count, not to the first and second
    // number: 60 and 40 moved by -1 and 1 become 61 and 39. Narrowing 50..51 from both sides would
    // make the ends cross, so it is refused whole instead of being moved in part.
    const struct {
        const char* what;
        InputNumbers numbers;
        DesignChange change;
        ChangeOutcome outcome;
        InputNumbers expected;
    } rows[] = {
        {"widened",
         kNarrow,
         {ChangeKind::kRange, 0, -1, 1},
         kChanged,
         {39, 61, 45, 55, 40, 60, 0, 0, 0}},
        {"shifted up",
         kNarrow,
         {ChangeKind::kRange, 2, 1, 1},
         kChanged,
         {40, 60, 46, 56, 40, 60, 0, 0, 0}},
        {"a pair written high first, widened",
         {60, 40, 45, 55, 40, 60, 0, 0, 0},
         {ChangeKind::kRange, 0, -1, 1},
         kChanged,
         {61, 39, 45, 55, 40, 60, 0, 0, 0}},
        {"a range of width 1, narrowed",
         {50, 51, 45, 55, 40, 60, 0, 0, 0},
         {ChangeKind::kRange, 0, 1, -1},
         kUnchanged,
         {50, 51, 45, 55, 40, 60, 0, 0, 0}},
        {"an immune dimension",
         {-1, -1, 45, 55, 40, 60, 0, 0, 0},
         {ChangeKind::kRange, 0, -1, 1},
         kImpossible,
         {-1, -1, 45, 55, 40, 60, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        const ChangedNumbers result = applyChange(row.numbers, row.change);
        EXPECT_EQ(result.outcome, row.outcome) << row.what;
        EXPECT_EQ(result.numbers, row.expected) << row.what;
    }
}

}  // namespace
}  // namespace habcalc
