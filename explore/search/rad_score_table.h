#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "explore/search/exact_figure.h"
#include "explore/search/level_survey.h"
#include "explore/task_runner.h"

namespace habcalc {

// Scores Rad options against some Grav and Temp level pairs for an objective: what the planets of
// the pairs add for one unit of Rad weight at each level is worked out the first time the level
// is asked for, so scoring many options costs little more than scoring their levels once.
class RadScoreTable {
  public:
    explicit RadScoreTable(const ExactFigure& objective);

    // Starts over with other pairs; `rounded`: their levels are each the best of its score
    // (roundedUp), as are those of every Rad level asked for, so values are looked up by score.
    void start(std::vector<LevelPair> pairs, bool rounded = false);

    // The objective's number for the design of the pairs and a Rad option of these weights.
    std::int64_t score(const LevelWeights& rad);

  private:
    // What the planets of the pairs weigh, for one unit of Rad weight at one level, at value v or
    // more (atLeast[v]), and those weights added up over the values v..100 (fromOn[v]; 0 past
    // 100).
    struct ValueTail {
        std::array<std::int64_t, kHistogramSize> atLeast;
        std::array<std::int64_t, kHistogramSize + 1> fromOn;
    };

    bool known(OutcomeLevel level);
    template <typename Each>
    void eachValue(OutcomeLevel level, const Each& each) const;
    std::int64_t worthAt(OutcomeLevel level);
    const ValueTail& tailAt(OutcomeLevel level);
    template <typename TailAt, typename FromOn>
    std::int64_t decileSum(const TailAt& tailAt, const FromOn& fromOn) const;

    ExactFigure objective_;
    std::array<std::int64_t, kHistogramSize> planetWorth_{};
    std::vector<LevelPair> pairs_;
    bool rounded_ = false;
    // A level's worth or tail is known for the pairs when its stamp is the pairs' own.
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
    std::vector<std::int64_t> worth_;
    std::vector<ValueTail> tails_;
};

// Calls each(scorer, i) for every i in 0..count-1 with `runner`: the indices cut into as many
// stretches as there are scorers, each stretch a task with a scorer of its own, so that they can
// run at once; what each call writes must be its own.
template <typename Scorer, typename Each>
void scoreInPieces(const TaskRunner& runner, std::vector<Scorer>& scorers, std::size_t count,
                   const Each& each) {
    const std::size_t pieces = std::min(scorers.size(), count);
    runTasks(runner, pieces, [&](std::size_t piece) {
        for (std::size_t i = piece * count / pieces; i < (piece + 1) * count / pieces; ++i) {
            each(scorers[piece], i);
        }
    });
}

}  // namespace habcalc
