/*
 * Runs the two cost searches: the best design within one budget, and the frontier over a range of
 * budgets. Both say the cost warnings first, then let searchWithProgress prepare the space,
 * advance the search to its end and hand back the answer with the cheapest cost. An answer without
 * designs ends the run with kUsageError before anything reaches `out` or a file. Otherwise the
 * records or text go to `out` first and the files after them, so a file that fails leaves the
 * answer already given and only turns the status into kDoneInPart.
 */
#include "cli/search_run.h"

#include "cli/exit_status.h"
#include "cli/picture_files.h"
#include "cli/report_files.h"
#include "cli/status_line.h"
#include "explore/costs/nothing_for_sale.h"
#include "explore/search/search.h"
#include "render/cost_messages.h"
#include "render/design_text.h"
#include "render/frontier_chart.h"
#include "render/search_text.h"
#include "render/terminal_text.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

constexpr std::string_view kBestName = "best";
constexpr std::string_view kClosestName = "closest";
constexpr std::string_view kFrontierName = "frontier";

void reportCostWarnings(const PlannedCosts& costs, std::ostream& err) {
    for (const CostWarning& warning : costs.warnings) {
        err << costWarningMessage(costs.name, warning) << std::endl;
    }
}

// How many families a search bounds between two updates of the progress line: a few a second.
constexpr std::uint64_t kFamiliesPerUpdate = 2000;

// The search run to its end, its progress on the line, then its answer.
SearchAnswer searchWithProgress(const RunPlan& plan, const SearchAsk& ask, std::string_view name,
                                const TaskRunner& runner, std::ostream& err,
                                std::optional<Cost>& cheapest) {
    // Lives until the answer has been built, then takes its line away, so the caller's messages
    // and output start on an empty line.
    StatusLine progress(err);
    progress.show("habcalc: preparing the designs of the costs");
    const SearchSpace space = prepareSearchSpace(plan.costs.model, runner);
    // Taken here because the space ends with this function, while the caller needs the figure for
    // its refusal.
    cheapest = cheapestDesignCost(space);
    DesignSearch search(space, ask, runner);
    // The status is shown before each step, so the line has text even while the first families are
    // bounded; advance returns true once the search is over.
    do {
        progress.show(joined({"habcalc: ", searchStatusText(search.status())}));
    } while (!search.advance(kFamiliesPerUpdate));
    return search.answer(std::string(name));
}

void writeFoundRecords(std::ostream& out, RecordFormat format, const SearchAnswer& found) {
    // The columns added here are filled by foundDesignFields below, so the two must agree in
    // number and order. The null means no baseline figures.
    RecordSequence records{format, nullptr, 0, foundDesignColumns()};
    beginRecords(out, records);
    for (const CostedDesign& design : found.designs) {
        writeRecord(out, records, design.design, std::nullopt,
                    foundDesignFields(design, found.proved));
    }
    endRecords(out, records);
}

bool writeDesignFile(const RunPlan& plan, const CostedDesign& best, std::ostream& err) {
    if (!plan.designFile) {
        return true;
    }
    const std::filesystem::path& path = *plan.designFile;
    return writeFileOrReportFailure(
        nullptr, err, path, terminalText(path.string()),
        [&](std::ostream& file) { file << profileFileText(best.design.design.numbers); });
}

// `surveyed` is the caller's and is filled here, because runSearch passes the same survey to the
// pictures later; it stays empty when there is no design to compare with.
std::optional<CurrentDesign> currentDesignOf(const RunPlan& plan,
                                             std::optional<SurveyedDesign>& surveyed) {
    if (!plan.comparesWithDesign) {
        return std::nullopt;
    }
    surveyed = surveyDesign(plan.design.loaded.design);
    const HabitatProfile profile = profileFromNumbers(surveyed->design.numbers);
    return CurrentDesign{*surveyed, designCost(plan.costs.model, profile)};
}

}  // namespace

int runSearch(const RunPlan& plan, const TaskRunner& runner, std::ostream& out, std::ostream& err) {
    reportCostWarnings(plan.costs, err);
    std::optional<Cost> cheapest;
    SearchAnswer found = searchWithProgress(plan, bestAsk(plan.bestObjective, plan.budget),
                                            kBestName, runner, err, cheapest);
    if (found.designs.empty()) {
        err << "habcalc: "
            << noDesignWithin(plan.budget, cheapest, plan.costs.model,
                              whyNothingForSale(plan.costs.model))
            << std::endl;
        return kUsageError;
    }
    // Starts at 1 so that the first keeps its name: three designs end up as best, closest,
    // closest. Done before any output, since the records and the text are written from these
    // designs.
    for (std::size_t i = 1; i < found.designs.size(); ++i) {
        found.designs[i].design.design.name = kClosestName;
    }
    const CostedDesign& best = found.designs.front();
    std::optional<SurveyedDesign> surveyed;
    const std::optional<CurrentDesign> current = currentDesignOf(plan, surveyed);
    if (plan.recordFormat) {
        writeFoundRecords(out, *plan.recordFormat, found);
    } else {
        out << searchResultText({plan.bestObjective, plan.budget, plan.costs.name}, found,
                                current ? &*current : nullptr)
            << std::flush;
    }
    // Kept in two variables rather than joined in one expression, so that a design file that fails
    // does not stop the pictures from being written.
    const bool designWritten = writeDesignFile(plan, best, err);
    const bool picturesWritten = writePictureFiles(nullptr, err, plan.pictures, best.design,
                                                   surveyed ? &*surveyed : nullptr);
    return designWritten && picturesWritten ? kSuccess : kDoneInPart;
}

int runFrontier(const RunPlan& plan, const TaskRunner& runner, std::ostream& out,
                std::ostream& err) {
    reportCostWarnings(plan.costs, err);
    std::optional<Cost> cheapest;
    const SearchAnswer found = searchWithProgress(
        plan, frontierAsk(plan.bestObjective, plan.frontier.lowest, plan.frontier.highest),
        kFrontierName, runner, err, cheapest);
    const std::vector<CostedDesign>* designs = &found.designs;
    if (designs->empty()) {
        // Names the highest budget: with a range of 100 to 500, finding nothing within 500 means
        // finding nothing within 100 either.
        err << "habcalc: "
            << noDesignWithin(plan.frontier.highest, cheapest, plan.costs.model,
                              whyNothingForSale(plan.costs.model))
            << std::endl;
        return kUsageError;
    }
    const SearchQuestion question{plan.bestObjective, plan.frontier.highest, plan.costs.name};
    if (plan.recordFormat) {
        RecordSequence records{*plan.recordFormat, nullptr, 0, foundDesignColumns()};
        beginRecords(out, records);
        for (const CostedDesign& design : *designs) {
            writeRecord(out, records, design.design, std::nullopt, foundDesignFields(design, true));
        }
        endRecords(out, records);
    } else {
        out << frontierTable(question, plan.frontier.lowest, plan.frontier.highest, found)
            << std::flush;
    }
    if (!plan.pictures.chartFile) {
        return kSuccess;
    }
    const std::filesystem::path& chart = *plan.pictures.chartFile;
    const bool written = writeFileOrReportFailure(
        nullptr, err, chart, terminalText(chart.string()), [&](std::ostream& file) {
            writeFrontierChart(file, question, plan.frontier.lowest, plan.frontier.highest,
                               *designs, {plan.pictures.chartYMaxPercent});
        });
    return written ? kSuccess : kDoneInPart;
}

}  // namespace habcalc
