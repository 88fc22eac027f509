#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "explore/costs/cost_model.h"
#include "explore/search/dimension_options.h"
#include "explore/task_runner.h"

namespace habcalc {

// Everything a search over the designs of one cost model prepares once, whatever the budget and
// the objective: each dimension's options (see dimensionOptions), Grav's and Temp's grouped into
// families of alike options, and Rad's ready to be chosen from by cost.

// A family of Grav or Temp options: the members `order[first]` .. `order[first + count - 1]` of
// its tree. For every count k of its cheapest members it holds their envelope: at every level,
// the most weight any of them puts at or above it. Every member with k cheapest members or fewer
// in reach gives outcomes no higher than the envelope's, so a survey of envelopes bounds every
// design of the families' members.
struct OptionFamily {
    std::uint32_t first;
    std::uint32_t count;
    std::uint32_t tiedFirst;                     // the member first in tiedBefore order
    std::array<std::int32_t, 2> children;        // -1 for a family of one option
    std::vector<Cost> costs;                     // of the members, cheapest first
    std::vector<LevelWeights> envelopes;         // envelopes[k]: of the k + 1 cheapest members
    std::vector<LevelWeights> roundedEnvelopes;  // the same, levels rounded up (roundedUp)
};

// Families split in two again and again until each holds one option, so that a family's
// members are alike: of near cost and near weight inside the range.
struct OptionTree {
    std::vector<std::uint32_t> order;    // option indices; each family a stretch of it
    std::vector<OptionFamily> families;  // families[0]: every option
};

// Rad's options, cheapest first (as dimensionOptions gives them), and for every count k of the
// cheapest the ones among them that no other of them beats (outcomesAtLeast): whatever Grav and
// Temp are, the best of the k cheapest for any monotone figure is as good as the best of these.
struct RadChoices {
    std::vector<Cost> costs;                           // of each option, as they are ordered
    std::vector<std::vector<std::uint32_t>> unbeaten;  // unbeaten[k]: among the k + 1 cheapest
    std::vector<LevelWeights> rounded;                 // each option's weights, rounded up
    // The options that no cheaper option beats, cheapest first: with any Grav and Temp settings,
    // an option that scores more than every cheaper one is one of these.
    std::vector<std::uint32_t> risers;
};

struct SearchSpace {
    std::array<std::vector<DimensionOption>, kDimensionCount> options;
    std::array<OptionTree, 2> trees;  // Grav, Temp
    RadChoices rad;
    std::uint64_t designCount;  // every design the model sells and allows, as nine numbers write it
};

// What the designs of one family of Grav options, one of Temp options and any Rad option can
// reach within a budget: the envelopes of the Grav and Temp options that leave enough for the
// cheapest of the others (exact for a family of one option each, rounded up otherwise), and how
// many of the cheapest Rad options are within reach. `cheapest` is the family's cheapest design.
struct FamilyReach {
    const LevelWeights* grav;
    const LevelWeights* temp;
    std::size_t radCount;
    Cost cheapest;
    bool single;  // one Grav and one Temp option
};

// None when no design of the family is within the budget.
std::optional<FamilyReach> familyReach(const SearchSpace& space, std::uint32_t grav,
                                       std::uint32_t temp, Cost budget);

// A family of designs as a pair of a Grav family and a Temp family (indices into the trees).
using FamilyPair = std::array<std::uint32_t, 2>;

// Whether each of the pair's families holds one option.
bool isSingle(const SearchSpace& space, const FamilyPair& pair);

// The pair's two halves: the larger of its families split in two.
std::array<FamilyPair, 2> halvesOf(const SearchSpace& space, const FamilyPair& pair);

// How many of `costs` (ascending) are at most `limit`.
std::size_t countWithin(const std::vector<Cost>& costs, Cost limit);

// The space of every design the model sells and allows, each dimension prepared as a task of
// `runner`.
SearchSpace prepareSearchSpace(const CostModel& model, const TaskRunner& runner = inTurn());

// The space of the designs made of the given options of each dimension (optionsAmong), of
// `designCount` designs in all.
SearchSpace searchSpaceOf(std::array<std::vector<DimensionOption>, kDimensionCount> options,
                          std::uint64_t designCount, const TaskRunner& runner = inTurn());

}  // namespace habcalc
