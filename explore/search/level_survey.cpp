/*
 * Computes a design's histogram from level weights instead of visiting planets one by one.
 * levelPairs first combines Grav and Temp into a partial factor and sum of squares, then
 * valueWithRad finishes each pair with a Rad level, so the work for the first two dimensions is
 * done once per pair. Rounded-up levels have a separate table of values, indexed by the three
 * scores.
 */
#include "explore/search/level_survey.h"

#include <algorithm>

#include "survey/grid.h"

namespace habcalc {
namespace {

constexpr std::int32_t kScores = kScaleMax + 1;

std::vector<std::uint8_t> makeRoundedLevelValues() {
    // The best level of each score, none where no level has it.
    std::vector<OutcomeLevel> bestOfScore(kScores, kOutsideLevel);
    const std::vector<LevelEffect>& effects = outcomeLevels();
    for (std::size_t level = 1; level < effects.size(); ++level) {
        bestOfScore[static_cast<std::size_t>(effects[level].score)] =
            static_cast<OutcomeLevel>(level);  // levels of one score rise to its best
    }
    // One byte for each triple of scores, 101 x 101 x 101 = 1030301 in all, with Rad's score
    // varying fastest so that one pair's values lie side by side.
    std::vector<std::uint8_t> values(static_cast<std::size_t>(kScores * kScores * kScores), 0);
    for (std::size_t g = 0; g < bestOfScore.size(); ++g) {
        for (std::size_t t = 0; t < bestOfScore.size(); ++t) {
            for (std::size_t r = 0; r < bestOfScore.size(); ++r) {
                const std::int16_t value =
                    valueOfLevels(bestOfScore[g], bestOfScore[t], bestOfScore[r]);
                // Negative values are stored as 0, because the entries are unsigned.
                values[(g * bestOfScore.size() + t) * bestOfScore.size() + r] =
                    static_cast<std::uint8_t>(std::max<std::int16_t>(value, 0));
            }
        }
    }
    return values;
}

}  // namespace

const std::vector<std::uint8_t>& roundedLevelValues() {
    // Built on the first call and kept for the rest of the program, so returned references stay
    // valid.
    static const std::vector<std::uint8_t> kValues = makeRoundedLevelValues();
    return kValues;
}

std::vector<LevelPair> levelPairs(const LevelWeights& grav, const LevelWeights& temp) {
    const std::vector<LevelEffect>& effects = outcomeLevels();
    std::vector<LevelPair> pairs;
    pairs.reserve(grav.size() * temp.size());
    for (const LevelWeight& g : grav) {
        if (g.level == kOutsideLevel) {
            continue;
        }
        const LevelEffect& gEffect = effects[g.level];
        // The factor steps are chained, Grav then Temp and finally Rad in valueWithRad, each
        // starting from what the one before left.
        const std::int32_t afterGrav =
            gEffect.reduces ? applyFactorStep(kFullFactor, gEffect.step) : kFullFactor;
        for (const LevelWeight& t : temp) {
            if (t.level == kOutsideLevel) {
                continue;
            }
            const LevelEffect& tEffect = effects[t.level];
            const std::int32_t factor =
                tEffect.reduces ? applyFactorStep(afterGrav, tEffect.step) : afterGrav;
            // The row leaves room for Rad's score to be added: Grav score 40 and Temp score 70
            // give (40 x 101 + 70) x 101 = 415110.
            pairs.push_back({factor, gEffect.square + tEffect.square, g.weight * t.weight,
                             (gEffect.score * kScores + tEffect.score) * kScores});
        }
    }
    return pairs;
}

std::size_t valueWithRad(const LevelPair& pair, OutcomeLevel rad) {
    const LevelEffect& effect = outcomeLevels()[rad];
    const std::int32_t factor =
        effect.reduces ? applyFactorStep(pair.factor, effect.step) : pair.factor;
    return habitableValueInDomain(factor, pair.squares + effect.square);
}

HabHistogram levelSurvey(const LevelWeights& grav, const LevelWeights& temp,
                         const LevelWeights& rad) {
    HabHistogram histogram{};
    for (const LevelPair& pair : levelPairs(grav, temp)) {
        for (const LevelWeight& r : rad) {
            if (r.level != kOutsideLevel) {
                histogram[valueWithRad(pair, r.level)] += pair.weight * r.weight;
            }
        }
    }
    // Planets outside in at least one dimension were skipped above and count as value 0. Their
    // weight is the whole survey less the product of the inside weights; it is added because
    // inside planets may have value 0 too.
    histogram[0] += kSurveyWeight - insideWeight(grav) * insideWeight(temp) * insideWeight(rad);
    return histogram;
}

}  // namespace habcalc
