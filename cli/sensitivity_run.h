#pragma once

#include <ostream>

#include "cli/run_plan.h"
#include "explore/task_runner.h"

namespace habcalc {

// The --sensitivity run (the design's load problems said before it): surveys the design and each of
// its changes (surveySensitivity, its surveys run by `runner`), and writes to `out` the readable
// table, or with a record format one record per changed design (the batch's columns, then what
// changed, the step and the change in the plan's figure). Then the pictures of the design that the
// plan asks for. No report files, no pause. Returns the exit status: done in part when a picture
// could not be written.
int runSensitivity(const RunPlan& plan, const TaskRunner& runner, std::ostream& out,
                   std::ostream& err);

}  // namespace habcalc
