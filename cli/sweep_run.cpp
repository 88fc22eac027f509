/*
 * Surveys a design once per value of a sweep, writes a record for each, then draws the chart if
 * asked. Sorting affects the records alone: recordOrder gives indices into the designs, while the
 * chart takes the rows in the order surveySweep returned them. plan.sweep must hold a range before
 * runSweep is called.
 */
#include "cli/sweep_run.h"

#include <numeric>

#include "cli/exit_status.h"
#include "cli/report_files.h"
#include "explore/design_order.h"
#include "render/sweep_chart.h"

namespace habcalc {
namespace {

std::vector<std::size_t> recordOrder(std::span<const SurveyedDesign> designs,
                                     const std::optional<Objective>& sortBy) {
    if (sortBy) {
        return bestFirst(designs, *sortBy);
    }
    // Without a sort figure the indices run 0, 1, 2 for three designs, which keeps the sweep's
    // order.
    std::vector<std::size_t> order(designs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

// Copies the designs out of the rows because recordOrder takes a span of designs lying side by
// side; the rows stay whole for the chart.
std::vector<SurveyedDesign> designsOf(const std::vector<SweepRow>& rows) {
    std::vector<SurveyedDesign> designs;
    for (const SweepRow& row : rows) {
        designs.push_back(row.design);
    }
    return designs;
}

}  // namespace

int runSweep(const RunPlan& plan, const SurveyedDesign* baseline, const TaskRunner& runner,
             std::ostream& out, std::ostream& err) {
    const Design& design = plan.design.loaded.design;
    const std::vector<SweepRow> rows = surveySweep(design, *plan.sweep, runner);
    const std::vector<SurveyedDesign> designs = designsOf(rows);
    RecordSequence records{plan.recordFormat.value_or(RecordFormat::kCsv), baseline};
    beginRecords(out, records);
    for (const std::size_t i : recordOrder(designs, plan.sortBy)) {
        writeRecord(out, records, designs[i]);
    }
    endRecords(out, records);
    if (!plan.pictures.chartFile) {
        return kSuccess;
    }
    const std::filesystem::path& chart = *plan.pictures.chartFile;
    const bool written =
        writeFileOrReportFailure(nullptr, err, chart, chart.string(), [&](std::ostream& file) {
            writeSweepChart(file, design, *plan.sweep, rows, chartFigures(),
                            {plan.pictures.chartYMaxPercent});
        });
    return written ? kSuccess : kDoneInPart;
}

}  // namespace habcalc
