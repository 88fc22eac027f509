#include "explore/search/level_survey.h"

#include <algorithm>

#include "survey/grid.h"

namespace habcalc {

std::vector<LevelPair> levelPairs(const LevelWeights& grav, const LevelWeights& temp) {
    const std::vector<LevelEffect>& effects = outcomeLevels();
    std::vector<LevelPair> pairs;
    pairs.reserve(grav.size() * temp.size());
    for (const LevelWeight& g : grav) {
        if (g.level == kOutsideLevel) {
            continue;
        }
        const LevelEffect& gEffect = effects[g.level];
        const std::int32_t afterGrav =
            gEffect.reduces ? applyFactorStep(kFullFactor, gEffect.step) : kFullFactor;
        for (const LevelWeight& t : temp) {
            if (t.level == kOutsideLevel) {
                continue;
            }
            const LevelEffect& tEffect = effects[t.level];
            const std::int32_t factor =
                tEffect.reduces ? applyFactorStep(afterGrav, tEffect.step) : afterGrav;
            pairs.push_back({factor, gEffect.square + tEffect.square, g.weight * t.weight});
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
    histogram[0] += kSurveyWeight - insideWeight(grav) * insideWeight(temp) * insideWeight(rad);
    return histogram;
}

}  // namespace habcalc
