#pragma once

#include <ostream>

#include "cli/run_plan.h"
#include "explore/task_runner.h"

namespace habcalc {

// The --sweep run (the design's load problems said before it): surveys the design once per value of
// the plan's sweep (surveySweep), and writes one record per value to `out` in the plan's record
// format (CSV when none), with the baseline's figures and the differences when `baseline` is not
// null, best first by the plan's sort figure when it has one. With a chart file, the sweep's line
// chart of the charted figures (writeSweepChart) instead of the bar chart. No report files, no
// pause. Returns the exit status: done in part when the chart could not be written.
int runSweep(const RunPlan& plan, const SurveyedDesign* baseline, const TaskRunner& runner,
             std::ostream& out, std::ostream& err);

}  // namespace habcalc
