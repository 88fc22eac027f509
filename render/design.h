#pragma once

#include <string>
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

// The nine numbers in the form of the design options: "Grav 15:85, Temp -1:-1, Rad 10:90,
// Terra 5,0,0". Allocates the text.
std::string describeNumbers(const InputNumbers& numbers);

// The name and the numbers, "wide (Grav 10:90, ...)", or the numbers alone for a design without
// a name: how records, one-line summaries and messages name a design. Allocates the text.
std::string describeDesign(const Design& design);

// The caption of the chart and the map: the nine numbers as an input file holds them, after the
// name when there is one: "wide: Grav 15 85, Temp -1 -1, Rad 10 90, Terra 5 0 0". Not escaped.
// Allocates.
std::string designCaption(const Design& design);

}  // namespace habcalc
