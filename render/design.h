#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/input_numbers.h"
#include "summary/survey_summary.h"
#include "survey/histogram.h"

namespace habcalc {

// A design: a habitat profile as its nine input numbers, and a name for captions, tables and
// messages (empty when it has none).
struct Design {
    std::string name;
    InputNumbers numbers;
};

// A design with its survey: the weighted histogram of its planet values and the summary of it.
// What every text and picture of one design is made from, on the console and on the page.
struct SurveyedDesign {
    Design design;
    HabHistogram histogram;
    SurveySummary summary;
};

// Surveys the grid against the profile the design's numbers describe (see profileFromNumbers).
SurveyedDesign surveyDesign(Design design);

// The designs of `changed`, each `design` with the numbers of `dimension` alone changed, surveyed
// together by surveyVariants: each as surveyDesign would survey it, in their order, at little
// more than the cost of one survey.
std::vector<SurveyedDesign> surveyDesigns(const Design& design, Dimension dimension,
                                          std::vector<Design> changed);

// The nine numbers in the form of the design options: "Grav 15:85, Temp immune, Rad 10:90,
// Terra 5,0,off", with "immune" for a pair that makes its dimension immune (a negative bound) and
// "off" for a negative amount; other numbers as given. Allocates the text.
std::string describeNumbers(const InputNumbers& numbers);

// The name and the numbers, "wide (Grav 10:90, ...)", or the numbers alone for a design without
// a name: how records, one-line summaries and messages name a design. Allocates the text.
std::string describeDesign(const Design& design);

// The caption of the chart and the map: the nine numbers as an input file holds them, with
// "immune" and "off" as describeNumbers writes them, after the name when there is one:
// "wide: Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 off". Not escaped. Allocates.
std::string designCaption(const Design& design);

// The caption as it fits `width` when drawn at `fontSize` (see estimatedTextWidth) with `suffix`
// after it: a name too long for that is cut short and ends in "\u2026" (an ellipsis), down to the
// ellipsis alone; the numbers are never cut. Unchanged when it fits. Not escaped. Allocates.
std::string captionToFit(const Design& design, std::string_view suffix, double width,
                         double fontSize);

// The profile the design describes, in words, after the name when there is one: "defaults: Grav
// from 30 to 70, Temp immune, Rad from 30 to 100, terraforming Grav 5, Temp off, Rad 0", each
// range ordered and capped as the survey takes it. Allocates.
std::string designInWords(const Design& design);

}  // namespace habcalc
