#pragma once

#include <ostream>

#include "cli/run_plan.h"
#include "explore/task_runner.h"

namespace habcalc {

// The search for the best design within the plan's budget: the costs file's warnings on `err`,
// the answer on `out` (readable, or as records), the design written to the plan's design file
// and its pictures when asked for. No design within the budget is refused (on `err`, nothing
// written). Returns the exit status.
int runSearch(const RunPlan& plan, const TaskRunner& runner, std::ostream& out, std::ostream& err);

// The frontier over the plan's budgets: a table or records on `out`, and the chart when asked.
int runFrontier(const RunPlan& plan, const TaskRunner& runner, std::ostream& out,
                std::ostream& err);

}  // namespace habcalc
