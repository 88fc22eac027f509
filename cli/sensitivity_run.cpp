/*
 * Surveys a design and its changes, then writes one answer to `out` and the pictures after it. The
 * costs' warnings come first, on `err`. A single Sensitivity feeds the table or records, the step
 * chart and the maps, so they show the same surveys.
 */
#include "cli/sensitivity_run.h"

#include "cli/exit_status.h"
#include "cli/report_files.h"
#include "render/cost_messages.h"
#include "render/sensitivity_chart.h"
#include "render/sensitivity_table.h"

namespace habcalc {
namespace {

void writeChangedRecords(std::ostream& out, RecordFormat format, const Sensitivity& sensitivity) {
    RecordSequence records{format, nullptr, 0, sensitivityColumns(sensitivity)};
    beginRecords(out, records);
    for (const auto* entries : {&sensitivity.entries, &sensitivity.fairEntries}) {
        for (const SensitivityEntry& entry : *entries) {
            // Entries with another outcome give no record, so there can be fewer records than
            // entries.
            if (entry.result.outcome == ChangeOutcome::kChanged) {
                writeRecord(out, records, entry.changed, std::nullopt,
                            sensitivityFields(sensitivity, entry));
            }
        }
    }
    endRecords(out, records);
}

}  // namespace

int runSensitivity(const RunPlan& plan, const TaskRunner& runner, std::ostream& out,
                   std::ostream& err) {
    for (const CostWarning& warning : plan.costs.warnings) {
        err << costWarningMessage(plan.costs.name, warning) << std::endl;
    }
    // The default costs in the plan are not passed on: without a costs file the model is null.
    const Sensitivity sensitivity =
        surveySensitivity(surveyDesign(plan.design.loaded.design), plan.sensitivityObjective,
                          runner, plan.costs.given ? &plan.costs.model : nullptr);
    if (plan.recordFormat) {
        writeChangedRecords(out, *plan.recordFormat, sensitivity);
    } else {
        out << sensitivityTable(sensitivity) << std::flush;
    }
    // The chart is the steps', not the distribution's; the maps are the design's.
    bool written = true;
    if (plan.pictures.chartFile) {
        const std::filesystem::path& chart = *plan.pictures.chartFile;
        written = writeFileOrReportFailure(
            nullptr, err, chart, chart.string(),
            [&](std::ostream& file) { writeSensitivityChart(file, sensitivity); });
    }
    PictureRequest maps = plan.pictures;
    // The chart's path has had its file above; left in, it would be handed to writePictureFiles as
    // well.
    maps.chartFile.reset();
    // Called on the left of &&, so the maps are tried even after the chart has failed.
    written = writePictureFiles(nullptr, err, maps, sensitivity.design, nullptr) && written;
    return written ? kSuccess : kDoneInPart;
}

}  // namespace habcalc
