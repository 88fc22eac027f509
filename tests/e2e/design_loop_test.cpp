// The design loop on the built program: designs given as options, one-line and script results,
// named batch designs, baselines, and the chart and the map.
#include <gtest/gtest.h>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kDesignLoopFiles{"designs", "designs/narrow.txt", "designs/wide.txt",
                                                "input.txt"};

void expectWellFormedXml(const fs::path& file) {
    const fs::path xmllint = "/usr/bin/xmllint";
    ASSERT_TRUE(fs::exists(xmllint)) << "xmllint (libxml2-utils) is needed to check the SVG";
    const ProgramRun check = runProgram(xmllint, {"--noout", file.string()}, file.parent_path());
    EXPECT_EQ(check.exitStatus, 0) << file << ": " << check.err;
}

auto wellFormed(std::vector<std::string> files) {
    return [files](const fs::path& work) {
        for (const std::string& file : files) {
            expectWellFormedXml(work / file);
        }
    };
}

// A strict reading: UTF-8, no NaN or Infinity, an array of objects whose keys are the CSV
// header's columns in order.
constexpr const char* kJsonCheck = R"(
import json, sys
def refuse(constant):
    raise ValueError('not JSON: ' + constant)
with open(sys.argv[1], 'rb') as f:
    records = json.loads(f.read().decode('utf-8'), parse_constant=refuse)
assert isinstance(records, list), 'not an array'
assert len(records) == int(sys.argv[3]), 'wrong number of records'
for record in records:
    assert list(record.keys()) == sys.argv[2].split(','), 'keys differ from the CSV columns'
)";

// Runs the program twice on the fixture, with --format json and --format csv added, and reads
// the JSON with Python's own parser against the CSV header.
void expectJsonLikeCsv(const std::string& fixture, std::vector<std::string> arguments,
                       int records) {
    SCOPED_TRACE("JSON of " + fixture);
    const fs::path python = "/usr/bin/python3";
    ASSERT_TRUE(fs::exists(python)) << "python3 is needed to read the JSON";
    const TemporaryDirectory work;
    fs::copy(casesPath() / fixture / "input", work.path(), fs::copy_options::recursive);
    arguments.insert(arguments.end(), {"--format", "csv"});
    const ProgramRun csv = runProgram(programPath(), arguments, work.path());
    arguments.back() = "json";
    const ProgramRun json = runProgram(programPath(), arguments, work.path());
    const std::string header = csv.out.substr(0, csv.out.find('\n'));
    writeFile(work.path() / "records.json", json.out);
    const ProgramRun check = runProgram(
        python, {"-c", kJsonCheck, "records.json", header, std::to_string(records)}, work.path());
    EXPECT_EQ(check.exitStatus, 0) << check.err << json.out;
}

TEST(DesignLoop, ScoresADesignGivenAsOptions) {
    const GoldenRun cases[] = {
        // The options change the design the run reads: input.txt when it is there...
        {.fixture = "design_loop",
         .golden = "design_options",
         .arguments = {"--grav", "80:20", "--rad", "immune", "--terra", "5,0,off", "--no-pause"},
         .writtenFiles = kBothReports},
        // ...the defaults, without a word, when it is not...
        {.fixture = "no_input",
         .golden = "design_options_from_defaults",
         .arguments = {"--grav", "80:20", "--rad", "immune", "--terra", "5,0,off", "--no-pause"},
         .writtenFiles = kBothReports},
        // ...and the defaults whatever is there with --defaults.
        {.fixture = "design_loop",
         .golden = "design_options_from_defaults",
         .arguments = {"--defaults", "--grav", "80:20", "--rad", "immune", "--terra", "5,0,off",
                       "--no-pause"},
         .writtenFiles = kBothReports},
        {.fixture = "design_loop",
         .golden = "design_over_file",
         .arguments = {"-i", "designs/wide.txt", "--temp=150:120", "--no-pause"},
         .writtenFiles = kBothReports},
        // A file named with -i must be readable, design options or not.
        {.fixture = "no_input",
         .golden = "design_without_file",
         .arguments = {"-i", "missing.txt", "--grav", "-1:50", "--no-pause"},
         .checkDisk = leavesOnly({}),
         .exitStatus = 2},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(DesignLoop, PrintsOneLineAndWritesNothingElse) {
    const GoldenRun cases[] = {
        {.fixture = "design_loop",
         .golden = "summary_line",
         .arguments = {"--summary"},
         .checkDisk = leavesOnly(kDesignLoopFiles)},
        {.fixture = "design_loop",
         .golden = "summary_over_file",
         .arguments = {"-i", "designs/narrow.txt", "--terra", "5,5,off", "--summary"},
         .checkDisk = leavesOnly(kDesignLoopFiles)},
        {.fixture = "short_file",
         .golden = "summary_short_file",
         .arguments = {"--summary"},
         .checkDisk = leavesOnly({"input.txt"})},
        {.fixture = "no_input",
         .golden = "summary_without_file",
         .arguments = {"--summary", "--input", "missing.txt"},
         .checkDisk = leavesOnly({}),
         .exitStatus = 2},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(DesignLoop, ComparesWithABaselineFileOrDesign) {
    const GoldenRun cases[] = {
        {.fixture = "design_loop",
         .golden = "summary_baseline_file",
         .arguments = {"-i", "designs/narrow.txt", "--summary", "--baseline", "designs/wide.txt"},
         .checkDisk = leavesOnly(kDesignLoopFiles)},
        {.fixture = "all_outside",
         .golden = "summary_baseline_design",
         .arguments = {"--summary", "--baseline", "--grav 20:80 --terra=off,off,off"},
         .checkDisk = leavesOnly({"input.txt"})},
        {.fixture = "batch_named",
         .golden = "batch_baseline",
         .arguments = {"--batch", "profiles.txt", "--baseline", "--temp immune"},
         .checkDisk = leavesOnly({"profiles.txt"}),
         .exitStatus = 1},
        {.fixture = "batch_named",
         .golden = "batch_summary_lines",
         .arguments = {"--batch", "profiles.txt", "--summary", "--baseline", "--temp immune"},
         .checkDisk = leavesOnly({"profiles.txt"}),
         .exitStatus = 1},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(DesignLoop, WritesRecordsForScriptsWithTheBatchColumns) {
    const GoldenRun cases[] = {
        {.fixture = "design_loop",
         .golden = "format_csv",
         .arguments = {"--format", "csv", "--grav", "20:80"},
         .checkDisk = leavesOnly(kDesignLoopFiles)},
        {.fixture = "all_outside",
         .golden = "format_json",
         .arguments = {"--format=json"},
         .checkDisk = leavesOnly({"input.txt"})},
        {.fixture = "batch_named",
         .golden = "batch_named",
         .arguments = {"--batch", "profiles.txt"},
         .exitStatus = 1},
        {.fixture = "batch_named",
         .golden = "batch_named_json",
         .arguments = {"--batch", "profiles.txt", "--format", "json"},
         .exitStatus = 1},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// Python reads what the program writes: names with quotes, backslashes, tabs, control
// characters and a byte that is not UTF-8, and figures that are not a number.
TEST(DesignLoop, WritesJsonThatAStrictParserReads) {
    expectJsonLikeCsv("batch_named", {"--batch", "profiles.txt"}, 6);
    expectJsonLikeCsv("batch_named", {"--batch", "profiles.txt", "--baseline", "--grav 0:1"}, 6);
    expectJsonLikeCsv("all_outside", {"--baseline", "input.txt"}, 1);
    expectJsonLikeCsv("design_loop", {"--temp", "immune"}, 1);
    // 36 changes of the steps, immunity and switches, 12 of the ranges moved by one on both sides
    // and 6 steps of two of its terraformed bounds.
    expectJsonLikeCsv("design_loop", {"-i", "designs/narrow.txt", "--sensitivity", "average"}, 54);
    expectJsonLikeCsv("design_loop",
                      {"-i", "designs/narrow.txt", "--sweep", "grav_bound_2=60:70:5", "--baseline",
                       "designs/wide.txt"},
                      3);
}

TEST(DesignLoop, DrawsTheChartWithABaselineAndAFixedTop) {
    runGolden({.fixture = "design_loop",
               .golden = "chart_baseline",
               .arguments = {"-i", "designs/narrow.txt", "--summary", "--svg", "chart.svg",
                             "--baseline", "designs/wide.txt", "--y-max", "1.5"},
               .checkDisk = wellFormed({"chart.svg"}),
               .writtenFiles = {{"chart.svg", "chart.svg"}}});
}

TEST(DesignLoop, DrawsTheMapAtTheRadValueAskedFor) {
    const GoldenRun cases[] = {
        {.fixture = "design_loop",
         .golden = "map_narrow",
         .arguments = {"-i", "designs/narrow.txt", "--summary", "--map", "map.svg"},
         .checkDisk = wellFormed({"map.svg"}),
         .writtenFiles = {{"map.svg", "map.svg"}}},
        {.fixture = "design_loop",
         .golden = "map_full_run",
         .arguments = {"--grav", "40:60", "--temp", "45:55", "--map", "map.svg", "--rad", "45",
                       "--svg", "chart.svg", "--no-pause"},
         .checkDisk = wellFormed({"map.svg", "chart.svg"}),
         .writtenFiles = {{"output.csv", "output.csv"},
                          {"output.txt", "output.txt"},
                          {"map.svg", "map.svg"}}},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// A picture that cannot be written is said once on standard error and in the exit status; the
// line is still printed.
TEST(DesignLoop, SaysWhenAPictureCannotBeWritten) {
    runGolden(
        {.fixture = "design_loop",
         .golden = "summary_picture_fails",
         .arguments = {"--summary", "--svg", "chart.svg", "--map", "missing/map.svg"},
         .prepare =
             [](const fs::path& work) { fs::create_symlink("/dev/full", work / "chart.svg"); },
         .exitStatus = 1});
}

}  // namespace
}  // namespace habcalc::testing
