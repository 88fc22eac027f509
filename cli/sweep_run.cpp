#include "cli/sweep_run.h"

#include <numeric>

#include "cli/exit_status.h"
#include "cli/report_files.h"
#include "render/design_order.h"
#include "render/sweep_chart.h"

namespace habcalc {
namespace {

std::vector<std::size_t> recordOrder(std::span<const SurveyedDesign> designs,
                                     const Figure* sortFigure) {
    if (sortFigure != nullptr) {
        return bestFirst(designs, *sortFigure);
    }
    std::vector<std::size_t> order(designs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

}  // namespace

int runSweep(const RunPlan& plan, const SurveyedDesign* baseline, std::ostream& out,
             std::ostream& err) {
    reportLoadProblems(err, plan.design.source, plan.design.loaded);
    const Design& design = plan.design.loaded.design;
    const std::vector<SurveyedDesign> designs = surveySweep(design, *plan.sweep);
    RecordSequence records{plan.recordFormat.value_or(RecordFormat::kCsv), baseline};
    beginRecords(out, records);
    for (const std::size_t i : recordOrder(designs, plan.sortFigure)) {
        writeRecord(out, records, designs[i]);
    }
    endRecords(out, records);
    if (!plan.pictures.chartFile) {
        return kSuccess;
    }
    const std::filesystem::path& chart = *plan.pictures.chartFile;
    const bool written =
        writeFileOrReportFailure(nullptr, err, chart, chart.string(), [&](std::ostream& file) {
            writeSweepChart(file, design, *plan.sweep, designs, chartFigures(),
                            {plan.pictures.chartYMaxPercent});
        });
    return written ? kSuccess : kDoneInPart;
}

}  // namespace habcalc
