#include <cstddef>

#include "model/planet_value.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

// Values of one dimension that contribute alike to a planet's value.
struct ScoreClass {
    std::int32_t weight;
    std::int32_t square;
    bool reduces;
    FactorStep step;
};

// The classes of one dimension's in-range values, and their total weight.
struct DimensionClasses {
    std::array<ScoreClass, kGridSize> classes{};
    std::size_t count = 0;
    std::int32_t insideWeight = 0;

    const ScoreClass* begin() const { return classes.data(); }
    const ScoreClass* end() const { return classes.data() + count; }
};

bool scoresAlike(const ScoreClass& scoreClass, const DimensionOutcome& outcome) {
    return scoreClass.square == outcome.square && scoreClass.reduces == outcome.reduces &&
           (!outcome.reduces || scoreClass.step.remaining == outcome.step.remaining);
}

void addToClasses(DimensionClasses& classes, const DimensionOutcome& outcome, std::int32_t weight) {
    classes.insideWeight += weight;
    for (std::size_t i = 0; i < classes.count; ++i) {
        if (scoresAlike(classes.classes[i], outcome)) {
            classes.classes[i].weight += weight;
            return;
        }
    }
    classes.classes[classes.count++] = {weight, outcome.square, outcome.reduces, outcome.step};
}

DimensionClasses classify(const HabitatProfile& profile, std::size_t dimension) {
    DimensionClasses classes;
    for (std::int16_t value = kGridFirst; value <= kGridLast; ++value) {
        const DimensionOutcome outcome =
            dimensionOutcome(profile.ranges[dimension], value, value, profile.terraform[dimension]);
        if (outcome.penalty == 0) {
            addToClasses(classes, outcome, gridWeight(dimension, value));
        }
    }
    return classes;
}

std::int32_t reduced(std::int32_t factor, const ScoreClass& scoreClass) {
    return scoreClass.reduces ? applyFactorStep(factor, scoreClass.step) : factor;
}

}  // namespace

HabHistogram surveyHistogram(const HabitatProfile& profile) {
    const DimensionClasses grav = classify(profile, kGrav);
    const DimensionClasses temp = classify(profile, kTemp);
    const DimensionClasses rad = classify(profile, kRad);
    HabHistogram histogram{};
    for (const ScoreClass& g : grav) {
        const std::int32_t factorAfterGrav = reduced(kFullFactor, g);
        for (const ScoreClass& t : temp) {
            const std::int32_t factorAfterTemp = reduced(factorAfterGrav, t);
            const std::int32_t squaresSoFar = g.square + t.square;
            const std::int32_t weightSoFar = g.weight * t.weight;
            for (const ScoreClass& r : rad) {
                const std::int16_t value =
                    habitableValue(reduced(factorAfterTemp, r), squaresSoFar + r.square);
                histogram[bucketOf(value)] += weightSoFar * r.weight;
            }
        }
    }
    histogram[0] += kSurveyWeight - grav.insideWeight * temp.insideWeight * rad.insideWeight;
    return histogram;
}

}  // namespace habcalc
