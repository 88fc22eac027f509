#pragma once

#include <string>
#include <vector>

#include "explore/task_runner.h"
#include "model/input_numbers.h"
#include "summary/survey_summary.h"
#include "survey/histogram.h"

namespace habcalc {

// A design: a habitat profile as its nine input numbers, and a name for captions, tables and
// messages (empty when it has none). Its numbers are as given, so a design that the design
// options or an input file can give is surveyed as a run of it surveys it.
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

// Each design surveyed as surveyDesign surveys it, in their order, the surveys run by `runner`.
std::vector<SurveyedDesign> surveyDesigns(std::vector<Design> designs, const TaskRunner& runner);

// The designs of `changed`, each `design` with the numbers of `dimension` alone changed, surveyed
// together by surveyVariants: each as surveyDesign would survey it, in their order, at little
// more than the cost of one survey.
std::vector<SurveyedDesign> surveyChangedDesigns(const Design& design, Dimension dimension,
                                                 std::vector<Design> changed);

}  // namespace habcalc
