/*
 * Turns the command line into a plan, carries out the one mode the plan names and returns the exit
 * status. Help and version are answered first; the other modes first report problems found while
 * loading designs, then hand the plan to their own runner. Results go to standard output and
 * messages to the error stream. The console object spans the whole run, so that a failure to write
 * the output can still change the status at the end.
 */
#include "cli/calculator.h"

#include <algorithm>
#include <iostream>

#include "cli/batch_run.h"
#include "cli/exit_status.h"
#include "cli/input_echo.h"
#include "cli/profile_file.h"
#include "cli/run_plan.h"
#include "cli/search_run.h"
#include "cli/sensitivity_run.h"
#include "cli/survey_run.h"
#include "cli/sweep_run.h"
#include "cli/thread_runner.h"
#include "cli/usage_text.h"
#include "render/planet_report.h"
#include "render/terminal_text.h"
#include "system/console.h"

#ifndef HABCALC_VERSION
#define HABCALC_VERSION "unknown"
#endif

namespace habcalc {
namespace {

// The hint about usage is added only when the command line itself is at fault; the status is the
// same either way.
int refuse(const Refusal& refusal) {
    std::cerr << "habcalc: " << terminalText(refusal.reason) << std::endl;
    if (refusal.usageAtFault) {
        std::cerr << kUsageHint << std::endl;
    }
    return kUsageError;
}

// What a run says first on the error stream about loading its designs: the baseline's problems,
// then the design's, but where the full run's input stage says them among its echo.
void reportPlanProblems(const RunPlan& plan) {
    if (plan.baseline) {
        reportLoadProblems(std::cerr, plan.baseline->source, plan.baseline->loaded);
    }
    const bool searchWithoutDesign =
        (plan.mode == Mode::kSearch || plan.mode == Mode::kFrontier) && !plan.comparesWithDesign;
    // A survey's problems are left to printInputStage, and a batch reports on its lines while
    // reading them.
    if (plan.mode != Mode::kSurvey && plan.mode != Mode::kBatch && !searchWithoutDesign) {
        reportLoadProblems(std::cerr, plan.design.source, plan.design.loaded);
    }
}

// Empty without a baseline. Callers keep the optional in a local and pass a pointer into it, so it
// must outlive the call that uses it.
std::optional<SurveyedDesign> surveyBaseline(const RunPlan& plan) {
    if (!plan.baseline) {
        return std::nullopt;
    }
    return surveyDesign(plan.baseline->loaded.design);
}

// The profile echo belongs to the survey's transcript; the problems are said before.
int explainPlanet(const RunPlan& plan) {
    printPlanetExplanation(std::cout, profileFromNumbers(plan.design.loaded.design.numbers),
                           plan.planet);
    return kSuccess;
}

int surveyBatch(const RunPlan& plan) {
    const std::optional<SurveyedDesign> baseline = surveyBaseline(plan);
    // The stream only borrows this buffer, which must therefore be declared first. The buffer also
    // keeps the read error asked for after the batch.
    DescriptorInput buffer(batchDescriptor(plan.batch));
    std::istream in(&buffer);
    const std::size_t skipped =
        runBatch(in, std::cout, std::cerr, inputName(plan.batch.path),
                 plan.recordFormat.value_or(RecordFormat::kCsv), baseline ? &*baseline : nullptr,
                 plan.sortBy ? &*plan.sortBy : nullptr, plan.jobs, plan.part);
    // Asked only once the batch has ended, so records written before the failed read stand. A read
    // error gives kDoneInPart even when no line was skipped.
    if (buffer.error()) {
        std::cerr << "habcalc: could not read " << inputName(plan.batch.path) << ": "
                  << buffer.error().message() << std::endl;
        return kDoneInPart;
    }
    return skipped == 0 ? kSuccess : kDoneInPart;
}

// The one-record result: no echo, no report files, no pause; problems go to the error stream.
int summarizeDesign(const RunPlan& plan) {
    const std::optional<SurveyedDesign> baseline = surveyBaseline(plan);
    const SurveyedDesign design = surveyDesign(plan.design.loaded.design);
    // The format is dereferenced unchecked, so a plan for this mode must carry one; a batch falls
    // back to CSV instead.
    RecordSequence records{*plan.recordFormat, baseline ? &*baseline : nullptr};
    beginRecords(std::cout, records);
    writeRecord(std::cout, records, design);
    endRecords(std::cout, records);
    // The record is already complete here, so a picture that can't be written alters only the
    // status, not the record.
    const bool written = writePictureFiles(nullptr, std::cerr, plan.pictures, design,
                                           baseline ? &*baseline : nullptr);
    return written ? kSuccess : kDoneInPart;
}

int sweepDesign(const RunPlan& plan) {
    const std::optional<SurveyedDesign> baseline = surveyBaseline(plan);
    // The runner handed out belongs to this object, which has to live until the sweep returns.
    ThreadRunner threads(plan.jobs);
    return runSweep(plan, baseline ? &*baseline : nullptr, threads.runner(), std::cout, std::cerr);
}

int searchDesigns(const RunPlan& plan) {
    ThreadRunner threads(plan.jobs);
    return plan.mode == Mode::kFrontier ? runFrontier(plan, threads.runner(), std::cout, std::cerr)
                                        : runSearch(plan, threads.runner(), std::cout, std::cerr);
}

int weighChanges(const RunPlan& plan) {
    ThreadRunner threads(plan.jobs);
    return runSensitivity(plan, threads.runner(), std::cout, std::cerr);
}

// The run without arguments keeps the console's contract: its failures are console lines and
// its status stays 0. A run with options also fails by its status.
int surveyProfile(const RunPlan& plan, bool withArguments) {
    const std::optional<SurveyedDesign> baseline = surveyBaseline(plan);
    printInputStage(plan.design.source, plan.design.loaded, std::cout, std::cerr);
    const Design& design = plan.design.loaded.design;
    const bool allWritten = runSurvey(
        profileFromNumbers(design.numbers),
        {plan.reportDirectory, plan.pictures, design, baseline ? &*baseline : nullptr, plan.pause});
    // The condition groups as (allWritten || !withArguments). A report that could not be written
    // gives kSuccess without arguments and kDoneInPart with them.
    return allWritten || !withArguments ? kSuccess : kDoneInPart;
}

int run(const RunPlan& plan, bool withArguments) {
    // Help and version return before any loading problem is reported, so their output stands
    // alone.
    if (plan.mode == Mode::kHelp) {
        std::cout << usageText() << std::flush;
        return kSuccess;
    }
    if (plan.mode == Mode::kVersion) {
        std::cout << "habcalc " << HABCALC_VERSION << std::endl;
        return kSuccess;
    }
    reportPlanProblems(plan);
    // With no default label, a compiler that checks enum switches can point out a newly added
    // mode. Only kSurvey reaches the break in practice, since help and version have returned
    // above.
    switch (plan.mode) {
        case Mode::kPlanet:
            return explainPlanet(plan);
        case Mode::kBatch:
            return surveyBatch(plan);
        case Mode::kSummary:
            return summarizeDesign(plan);
        case Mode::kSensitivity:
            return weighChanges(plan);
        case Mode::kSweep:
            return sweepDesign(plan);
        case Mode::kSearch:
        case Mode::kFrontier:
            return searchDesigns(plan);
        case Mode::kHelp:
        case Mode::kVersion:
        case Mode::kSurvey:
            break;
    }
    return surveyProfile(plan, withArguments);
}

// Two steps: the command line becomes a plan (or is refused), then the plan runs.
int parsePlanAndRun(const std::vector<std::string_view>& arguments) {
    // Parsing errors end the run before planning, and a refused plan ends it before anything is
    // surveyed.
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.error.empty()) {
        return refuse({parsed.error});
    }
    const PlannedRun planned = planRun(parsed.commandLine);
    if (planned.refusal) {
        return refuse(*planned.refusal);
    }
    return run(planned.plan, !arguments.empty());
}

}  // namespace

int runCalculator(const std::vector<std::string_view>& arguments) {
    // Created before anything is written and asked about failures only after the run, when all
    // modes have finished their output.
    Console console;
    int status = parsePlanAndRun(arguments);
    if (const std::error_code failure = console.outputFailure()) {
        std::cerr << "habcalc: could not write to standard output: " << failure.message()
                  << std::endl;
        // Takes the larger of the two statuses, so a lost output never lowers one already set:
        // kSuccess (0) gives way to kDoneInPart. This holds with or without arguments. The braces
        // make both operands int, as std::max needs one type.
        status = std::max(status, int{kDoneInPart});
    }
    return status;
}

}  // namespace habcalc
