/*
 * Turns designs into surveyed designs: the numbers become a profile, the profile is surveyed into
 * a histogram, and the histogram is summarized. Designs are taken by value and moved into the
 * results, so their names need no second copy.
 */
#include "explore/design.h"

#include "survey/survey.h"

namespace habcalc {

SurveyedDesign surveyDesign(Design design) {
    const HabHistogram histogram = surveyHistogram(profileFromNumbers(design.numbers));
    return {std::move(design), histogram, summarize(histogram)};
}

std::vector<SurveyedDesign> surveyDesigns(std::vector<Design> designs, const TaskRunner& runner) {
    std::vector<SurveyedDesign> surveyed(designs.size());
    // Each task touches just element i of the two vectors, and the results have their full size
    // beforehand, so tasks can run side by side without a lock.
    runTasks(runner, designs.size(),
             [&](std::size_t i) { surveyed[i] = surveyDesign(std::move(designs[i])); });
    return surveyed;
}

std::vector<SurveyedDesign> surveyChangedDesigns(const Design& design, Dimension dimension,
                                                 std::vector<Design> changed) {
    std::vector<DimensionSetting> settings;
    // The settings keep the order of `changed`, which is what lets histograms[i] be paired with
    // changed[i] below.
    for (const Design& each : changed) {
        const HabitatProfile profile = profileFromNumbers(each.numbers);
        settings.push_back({profile.ranges[dimension], profile.terraform[dimension]});
    }
    const std::vector<HabHistogram> histograms =
        surveyVariants(profileFromNumbers(design.numbers), dimension, settings);
    std::vector<SurveyedDesign> designs;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        designs.push_back({std::move(changed[i]), histograms[i], summarize(histograms[i])});
    }
    return designs;
}

}  // namespace habcalc
