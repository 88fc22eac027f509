#include "explore/design_change.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace habcalc {
namespace {

constexpr InputNumbers kNarrow{40, 60, 45, 55, 40, 60, 0, 0, 0};

std::string shown(const InputNumbers& numbers) {
    std::string text;
    for (const std::int16_t number : numbers) {
        text += std::to_string(number) + ' ';
    }
    return text;
}

DesignChange step(std::size_t number, std::int16_t by) {
    return {ChangeKind::kStep, number, by};
}

// Each change as the table names it, what it makes of the numbers, and how.
TEST(ApplyChange, MovesOneNumberWithinItsScaleAndSaysWhatCameOfIt) {
    using enum ChangeOutcome;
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
        EXPECT_EQ(shown(changed.numbers), shown(row.expected)) << row.what;
        EXPECT_EQ(changed.partial, row.partial) << row.what;
    }
}

TEST(SensitivityChanges, StepEachNumberThenMakeImmuneThenSwitchTerraforming) {
    const std::vector<DesignChange> changes = sensitivityChanges();
    ASSERT_EQ(changes.size(), kInputNumberCount * kSensitivitySteps.size() + 2 * kDimensionCount);
    std::set<std::tuple<ChangeKind, std::size_t, std::int16_t>> distinct;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const DesignChange& change = changes[i];
        distinct.insert({change.kind, change.number, change.step});
        if (i < kInputNumberCount * kSensitivitySteps.size()) {
            EXPECT_EQ(change.kind, ChangeKind::kStep);
            EXPECT_EQ(change.number, i / kSensitivitySteps.size());
            EXPECT_EQ(change.step, kSensitivitySteps[i % kSensitivitySteps.size()]);
        } else if (i < kInputNumberCount * kSensitivitySteps.size() + kDimensionCount) {
            EXPECT_EQ(change.kind, ChangeKind::kImmune);
            EXPECT_TRUE(isBound(change.number));
        } else {
            EXPECT_EQ(change.kind, ChangeKind::kTerraformSwitch);
            EXPECT_FALSE(isBound(change.number));
        }
    }
    EXPECT_EQ(distinct.size(), changes.size()) << "a change tried twice";
}

TEST(Narrows, WhenEveryRangeLiesWithinTheOldAndNoAmountRises) {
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
    EXPECT_TRUE(narrows({-1, -1, 45, 55, 40, 60, 0, 0, 0}, {20, 80, 45, 55, 40, 60, 0, 0, 0}))
        << "a range where the dimension was immune";
    EXPECT_FALSE(narrows({40, 60, 45, 55, 40, 60, -1, 0, 0}, {40, 60, 45, 55, 40, 60, 0, 0, 0}))
        << "terraforming switched on";
}

}  // namespace
}  // namespace habcalc
