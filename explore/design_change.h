#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/input_numbers.h"

namespace habcalc {

// The changes of a design that its sensitivity tries, and what each makes of its nine numbers.
// A design here is its nine numbers as given (see explore/design.h), so a changed design is one
// that the design options or an input file can give, and a run of it prints the same figures.

// The values one of the nine numbers can take while it stays what it is: a bound 0..100 (a
// negative bound would make its dimension immune, and one above 100 counts as 100), an amount
// 0..32767 (a negative amount would switch terraforming off).
struct NumberScale {
    std::int16_t lowest;
    std::int16_t highest;
};

NumberScale numberScale(std::size_t number);

// Whether the number is one of the six bounds (otherwise it is one of the three amounts).
constexpr bool isBound(std::size_t number) {
    return number < kFirstAmount;
}

// The dimension a number belongs to: Grav for grav_bound_1, grav_bound_2 and grav_terraform.
constexpr Dimension dimensionOfNumber(std::size_t number) {
    return static_cast<Dimension>(isBound(number) ? (number - kFirstBound) / 2
                                                  : number - kFirstAmount);
}

enum class ChangeKind {
    kStep,             // one number moves by `step`
    kImmune,           // the dimension's two bounds become -1: the dimension is immune
    kTerraformSwitch,  // the dimension's amount: off (-1) when it is on, on (0) when it is off
    kRange,            // both bounds of a dimension move: the lower by `step`, the upper by
                       // `upperStep` (widened, narrowed or shifted)
};

// One change. `number` is the number a step or a switch moves (0..8, kInputNumberNames' order);
// for kImmune and kRange the first bound of the dimension. `step` is used by kStep and kRange,
// `upperStep` by kRange alone.
struct DesignChange {
    ChangeKind kind;
    std::size_t number;
    std::int16_t step;
    std::int16_t upperStep = 0;
};

// The steps each number is tried with, smallest first.
inline constexpr std::array<std::int16_t, 4> kSensitivitySteps{-5, -1, 1, 5};

// Every change the sensitivity tries, in the order of its table: each number's steps (numbers in
// file order, steps as kSensitivitySteps), then each dimension made immune, then each amount
// switched. 42 changes.
std::vector<DesignChange> sensitivityChanges();

// The moves of a whole range by one that the sensitivity tries besides each bound alone: widened
// and narrowed on both sides, shifted down and up; as (lower step, upper step).
inline constexpr std::array<std::array<std::int16_t, 2>, 4> kRangeMoves{{
    {-1, 1},
    {1, -1},
    {-1, -1},
    {1, 1},
}};

// The steps of two a bound is tried with besides kSensitivitySteps where the dimension is
// terraformed: there the half-width is taken below the centre, and the centre is the bounds' sum
// halved and rounded down, so by the width's parity one bound moved by one either only moves the
// range or changes nothing, while a step of two always widens or narrows it by one on each side.
inline constexpr std::array<std::int16_t, 2> kParitySteps{-2, 2};

// The changes tried besides sensitivityChanges(), which depend on the design: each range that is
// not immune moved as kRangeMoves says, then for each bound of a dimension that is terraformed
// and not immune, in file order, the step of two (of kParitySteps) in the way where a step of one
// would not change the half-width: outward for an even width, inward for an odd one.
std::vector<DesignChange> fairChanges(const InputNumbers& numbers);

enum class ChangeOutcome {
    kChanged,     // a design with another profile
    kUnchanged,   // the numbers give the profile they gave: the step is stopped at the end of
                  // the number's scale, the dimension is already immune
    kImpossible,  // the number has no value to step from: a bound of an immune dimension, the
                  // amount of terraforming that is off
};

struct ChangedNumbers {
    ChangeOutcome outcome;
    InputNumbers numbers;  // as `numbers` when the change is impossible
    bool partial;          // a step stopped at the end of the scale, short of its whole length
};

// `change` applied to `numbers`. A step starts from the value the number counts as (a bound
// above 100 from 100) and stops at the end of its scale (numberScale). The outcome compares the
// profiles (profileFromNumbers) before and after.
ChangedNumbers applyChange(const InputNumbers& numbers, const DesignChange& change);

// Whether the change makes the design ask for less: every range of the changed profile lies
// within the old one, and no amount is higher (terraforming switched off counts as lower). Of
// a kChanged change only.
bool narrows(const InputNumbers& before, const InputNumbers& after);

}  // namespace habcalc
