/*
 * Ranks designs by sorting their positions, not the designs: each design's score is worked out
 * once, and the scores {2, 5, 5} give the order {1, 2, 0}.
 */
#include "explore/design_order.h"

#include <algorithm>
#include <numeric>

namespace habcalc {

std::vector<std::size_t> bestFirst(std::span<const SurveyedDesign> designs,
                                   const Objective& objective) {
    std::vector<double> scores;
    scores.reserve(designs.size());
    for (const SurveyedDesign& design : designs) {
        scores.push_back(objectiveScore(objective, design.summary));
    }
    return bestFirst(scores);
}

std::vector<std::size_t> bestFirst(std::span<const double> scores) {
    std::vector<std::size_t> order(scores.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability keeps positions with equal scores, or with scores that are not numbers, in
    // ascending order.
    std::stable_sort(order.begin(), order.end(), [&scores](std::size_t a, std::size_t b) {
        return ranksBefore(scores[a], scores[b]);
    });
    return order;
}

}  // namespace habcalc
