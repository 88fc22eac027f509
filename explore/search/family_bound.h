#pragma once

#include <array>
#include <cstdint>

#include "explore/search/rad_score_table.h"
#include "explore/search/search_space.h"

namespace habcalc {

// Bounds families of designs (a family of Grav options, one of Temp options, any Rad option) for
// one objective: one survey of the families' envelopes against each Rad option that no other
// affordable one beats (exact for a family of one option each, rounded up otherwise). Bounding
// the same envelopes again with fewer Rad options reuses what the scorer worked out for them.
class FamilyBounder {
  public:
    explicit FamilyBounder(const ExactFigure& objective) : scorer_(objective) {}

    // The most the objective's number can be for a design that `reach` allows.
    std::int64_t boundOf(const SearchSpace& space, const FamilyReach& reach);

    // The scorer, to score designs one by one with (the next bound starts it over).
    RadScoreTable& scorer() {
        started_ = {};
        return scorer_;
    }

  private:
    RadScoreTable scorer_;
    std::array<const LevelWeights*, 2> started_{};  // the envelopes the scorer is on
};

}  // namespace habcalc
