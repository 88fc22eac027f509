#include "render/design.h"

#include "survey/survey.h"

namespace habcalc {
namespace {

// The nine numbers by dimension, the bounds of a pair and the amounts joined by the given
// characters: "Grav 15:85, Temp -1:-1, Rad 10:90, Terra 5,0,0" with ':' and ','. Appended piece
// by piece rather than added to literals, which keeps g++ 12 clear of a false -Wrestrict warning
// at -O2.
std::string numbersText(const InputNumbers& numbers, char inPair, char betweenAmounts) {
    std::string text;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += kDimensionNames[i];
        text += ' ';
        text += std::to_string(numbers[kFirstBound + 2 * i]);
        text += inPair;
        text += std::to_string(numbers[kFirstBound + 2 * i + 1]);
        text += ", ";
    }
    text += "Terra ";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        if (i > 0) {
            text += betweenAmounts;
        }
        text += std::to_string(numbers[kFirstAmount + i]);
    }
    return text;
}

}  // namespace

SurveyedDesign surveyDesign(Design design) {
    const HabHistogram histogram = surveyHistogram(profileFromNumbers(design.numbers));
    return {std::move(design), histogram, summarize(histogram)};
}

std::vector<SurveyedDesign> surveyDesigns(const Design& design, Dimension dimension,
                                          std::vector<Design> changed) {
    std::vector<DimensionSetting> settings;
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

std::string describeNumbers(const InputNumbers& numbers) {
    return numbersText(numbers, ':', ',');
}

std::string describeDesign(const Design& design) {
    if (design.name.empty()) {
        return describeNumbers(design.numbers);
    }
    std::string text = design.name;
    text += " (";
    text += describeNumbers(design.numbers);
    text += ')';
    return text;
}

std::string designCaption(const Design& design) {
    std::string caption = design.name;
    if (!caption.empty()) {
        caption += ": ";
    }
    caption += numbersText(design.numbers, ' ', ' ');
    return caption;
}

}  // namespace habcalc
