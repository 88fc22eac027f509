// What lies around a design, on the built program: the sensitivity of its numbers, sweeps of
// one number, sorted records, the maps' three slices and the difference map.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kExplorationFiles{
    "designs", "designs/narrow-temp.txt", "designs/narrow.txt", "designs/wide.txt", "input.txt"};

std::vector<std::string> withFiles(std::vector<std::string> written) {
    std::vector<std::string> files = kExplorationFiles;
    files.insert(files.end(), written.begin(), written.end());
    std::sort(files.begin(), files.end());
    return files;
}

void expectWellFormedXml(const fs::path& file) {
    const fs::path xmllint = "/usr/bin/xmllint";
    ASSERT_TRUE(fs::exists(xmllint)) << "xmllint (libxml2-utils) is needed to check the SVG";
    const ProgramRun check = runProgram(xmllint, {"--noout", file.string()}, file.parent_path());
    EXPECT_EQ(check.exitStatus, 0) << file << ": " << check.err;
}

// Leaves the fixture, the pictures named, each well-formed, and the reports named.
std::function<void(const fs::path&)> writesOnly(std::vector<std::string> pictures,
                                                std::vector<std::string> reports = {}) {
    return [pictures, reports](const fs::path& work) {
        std::vector<std::string> written = pictures;
        written.insert(written.end(), reports.begin(), reports.end());
        leavesOnly(withFiles(written))(work);
        for (const std::string& picture : pictures) {
            expectWellFormedXml(work / picture);
        }
    };
}

TEST(Sensitivity, PrintsATableOrOneRecordPerChangedDesign) {
    const GoldenRun cases[] = {
        {.fixture = "exploration",
         .golden = "sensitivity_table",
         .arguments = {"-i", "designs/narrow-temp.txt", "--sensitivity"},
         .checkDisk = writesOnly({})},
        // A bound stopped at the end of its scale, an immune dimension, terraforming off.
        {.fixture = "exploration",
         .golden = "sensitivity_average",
         .arguments = {"--grav", "3:60", "--temp", "immune", "--terra", "2,0,off", "--sensitivity",
                       "average"},
         .checkDisk = writesOnly({})},
        // With Temp terraformed its half-width is taken below the centre: of the even width 30
        // the lower bound moved down by one only moves the range, and the steps of two show
        // what widening is worth.
        {.fixture = "exploration",
         .golden = "sensitivity_parity",
         .arguments = {"-i", "designs/narrow-temp.txt", "--terra", "off,5,off", "--sensitivity"},
         .checkDisk = writesOnly({})},
        {.fixture = "exploration",
         .golden = "sensitivity_csv",
         .arguments = {"-i", "designs/narrow.txt", "--sensitivity", "tenth_10", "--format", "csv"},
         .checkDisk = writesOnly({})},
        {.fixture = "exploration",
         .golden = "sensitivity_json",
         .arguments = {"--format=json", "--sensitivity", "--grav", "20:80", "--temp", "immune",
                       "--terra", "3,off,0"},
         .checkDisk = writesOnly({})},
        // The figure named in words, and the changes drawn as bars instead of the distribution.
        {.fixture = "exploration",
         .golden = "sensitivity_chart",
         .arguments = {"-i", "designs/narrow-temp.txt", "--sensitivity", "average habitable",
                       "--svg", "steps.svg"},
         .checkDisk = writesOnly({"steps.svg"}),
         .writtenFiles = {{"steps.svg", "steps.svg"}}},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(Sweep, WritesARecordPerValueAndItsLineChart) {
    const GoldenRun cases[] = {
        {.fixture = "exploration",
         .golden = "sweep_csv",
         .arguments = {"-i", "designs/narrow-temp.txt", "--sweep", "temp_bound_1=35:0:5"},
         .checkDisk = writesOnly({})},
        {.fixture = "exploration",
         .golden = "sweep_lines_chart",
         .arguments = {"-i", "designs/narrow-temp.txt", "--sweep", "temp_bound_1=0:40", "--summary",
                       "--svg", "sweep.svg"},
         .checkDisk = writesOnly({"sweep.svg"}),
         .writtenFiles = {{"sweep.svg", "sweep.svg"}}},
        {.fixture = "exploration",
         .golden = "sweep_json_sorted",
         .arguments = {"-i", "designs/wide.txt", "--sweep", "rad_terraform=0:10:2", "--format",
                       "json", "--sort", "average_habitable", "--baseline", "designs/narrow.txt"},
         .checkDisk = writesOnly({})},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

TEST(Sort, WritesABatchBestFirst) {
    runGolden({.fixture = "batch_named",
               .golden = "batch_sorted",
               .arguments = {"--batch", "profiles.txt", "--sort", "habitable_percent", "--summary"},
               .checkDisk = leavesOnly({"profiles.txt"}),
               .exitStatus = 1});
}

// A figure is named as the one-line summary names it or by its column, for --sort as for
// --sensitivity; a name that is neither gets the nearest one suggested. Each figure here puts the
// three swept designs in another order.
TEST(FigureNames, NameAFigureInWordsOrByItsColumn) {
    const struct {
        const char* name;
        const char* golden;
        int exitStatus;
    } cases[] = {
        {"habitable", "figure_habitable", 0},
        {"average habitable", "figure_average_habitable", 0},
        {"purrfect", "figure_band", 0},
        {"tenth_9", "figure_column", 0},
        {"avrage habitable", "figure_misspelled", 2},
    };
    for (const auto& c : cases) {
        runGolden({.fixture = "exploration",
                   .golden = c.golden,
                   .arguments = {"--defaults", "--grav", "30:60", "--sweep", "grav_bound_1=60:0:30",
                                 "--sort", c.name, "--summary"},
                   .checkDisk = writesOnly({}),
                   .exitStatus = c.exitStatus});
    }
}

TEST(Maps, DrawEachSliceAndTheDifferenceAgainstTheBaseline) {
    const GoldenRun cases[] = {
        {.fixture = "exploration",
         .golden = "map_temp_slice",
         .arguments = {"-i", "designs/narrow.txt", "--summary", "--map", "map.svg", "--temp", "50"},
         .checkDisk = writesOnly({"map.svg"}),
         .writtenFiles = {{"map.svg", "map.svg"}}},
        // --grav with a range is the design's, with one number the map's slice.
        {.fixture = "exploration",
         .golden = "map_grav_slice_full_run",
         .arguments = {"--grav", "40", "--grav", "30:60", "--map", "map.svg", "--no-pause"},
         .checkDisk = writesOnly({"map.svg"}, {"output.csv", "output.txt"}),
         .writtenFiles = {{"map.svg", "map.svg"},
                          {"output.csv", "output.csv"},
                          {"output.txt", "output.txt"}}},
        {.fixture = "exploration",
         .golden = "difference_map",
         .arguments = {"-i", "designs/wide.txt", "--summary", "--baseline", "designs/narrow.txt",
                       "--difference-map", "changes.svg", "--map", "map.svg", "--rad", "45"},
         .checkDisk = writesOnly({"changes.svg", "map.svg"}),
         .writtenFiles = {{"changes.svg", "changes.svg"}, {"map.svg", "map.svg"}}},
    };
    for (const GoldenRun& c : cases) {
        runGolden(c);
    }
}

// A sweep of a bound of an immune dimension would survey one design over and over: refused,
// without the usage hint, since the usage was fine.
TEST(Sweep, RefusesABoundOfAnImmuneDimension) {
    const TemporaryDirectory work;
    const ProgramRun run = runProgram(
        programPath(), {"--temp", "immune", "--sweep", "temp_bound_2=50:60"}, work.path());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "habcalc: --sweep: Temp is immune in the design, so temp_bound_2 changes nothing; "
              "give it a range first (--temp LOW:HIGH)\n");
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(Sweep, SaysWhenItsChartCannotBeWritten) {
    const TemporaryDirectory work;
    const ProgramRun run = runProgram(
        programPath(),
        {"--grav", "30:70", "--sweep", "grav_bound_1=30:31", "--svg", "missing/sweep.svg"},
        work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
    EXPECT_EQ(run.err,
              "habcalc: could not open missing/sweep.svg for writing: No such file or directory\n");
}

// --- every changed or swept design prints what a run of it prints -------------------------

// The fields of a CSV row; a quoted field (a name with commas or quotes) is one field.
std::vector<std::string> fieldsOf(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (c == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> rowsOf(const std::string& csv) {
    std::vector<std::string> rows;
    std::istringstream in(csv);
    std::string row;
    std::getline(in, row);  // the header
    while (std::getline(in, row)) {
        rows.push_back(row);
    }
    return rows;
}

// The fields of a record from the nine numbers to the last figure, without its line and name.
constexpr std::size_t kFirstNumberField = 2;
constexpr std::size_t kFieldsThroughFigures = 2 + 9 + 18;

std::vector<std::string> designFields(const std::string& row) {
    std::vector<std::string> fields = fieldsOf(row);
    EXPECT_GE(fields.size(), kFieldsThroughFigures) << row;
    fields.resize(kFieldsThroughFigures);
    fields.erase(fields.begin(), fields.begin() + kFirstNumberField);
    return fields;
}

// The design options that give the nine numbers of a record.
std::vector<std::string> designOptions(const std::vector<std::string>& fields) {
    return {"--grav",  fields[0] + ":" + fields[1],
            "--temp",  fields[2] + ":" + fields[3],
            "--rad",   fields[4] + ":" + fields[5],
            "--terra", fields[6] + "," + fields[7] + "," + fields[8]};
}

// Each record's numbers and figures are those a run of its design as design options prints.
void expectEveryRecordAsItsOwnRun(const std::vector<std::string>& arguments,
                                  std::size_t expectedRecords) {
    const TemporaryDirectory work;
    const ProgramRun explored = runProgram(programPath(), arguments, work.path());
    ASSERT_EQ(explored.exitStatus, 0) << explored.err;
    const std::vector<std::string> rows = rowsOf(explored.out);
    ASSERT_GE(rows.size(), expectedRecords) << explored.out;
    for (const std::string& row : rows) {
        const std::vector<std::string> fields = designFields(row);
        std::vector<std::string> single = designOptions(fields);
        single.insert(single.end(), {"--format", "csv"});
        const ProgramRun run = runProgram(programPath(), single, work.path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::vector<std::string> runRows = rowsOf(run.out);
        ASSERT_EQ(runRows.size(), 1u) << run.out;
        ASSERT_EQ(designFields(runRows.front()), fields) << row;
    }
}

// Designs as a player draws them, as design options: bounds anywhere on the scale, a dimension
// now and then immune, amounts from off to a few units; and one immune and one without
// terraforming for certain.
std::vector<std::vector<std::string>> drawnDesigns(int count) {
    std::vector<std::vector<std::string>> designs{
        {"--grav", "immune", "--temp", "25:60", "--rad", "10:90", "--terra", "3,1,0"},
        {"--grav", "25:76", "--temp", "40:60", "--rad", "0:100", "--terra", "off,off,off"},
    };
    std::mt19937 engine(20261218);
    const auto below = [&engine](std::uint32_t limit) {
        return static_cast<int>(engine() % limit);
    };
    const auto range = [&]() {
        return below(8) == 0 ? std::string("immune")
                             : std::to_string(below(101)) + ":" + std::to_string(below(101));
    };
    const auto amount = [&]() {
        const int value = below(9) - 2;
        return value < 0 ? std::string("off") : std::to_string(value);
    };
    for (int i = 0; i < count; ++i) {
        designs.push_back({"--grav", range(), "--temp", range(), "--rad", range(), "--terra",
                           amount() + "," + amount() + "," + amount()});
    }
    return designs;
}

TEST(ExploredDesigns, EveryChangedDesignPrintsWhatARunOfItPrints) {
    for (const std::vector<std::string>& design : drawnDesigns(4)) {
        std::vector<std::string> arguments = design;
        arguments.insert(arguments.end(), {"--sensitivity", "--format", "csv"});
        SCOPED_TRACE(arguments[1] + " " + arguments[3] + " " + arguments[5] + " " + arguments[7]);
        expectEveryRecordAsItsOwnRun(arguments, 1);
    }
}

TEST(ExploredDesigns, EverySweptDesignPrintsWhatARunOfItPrints) {
    const std::vector<std::vector<std::string>> designs = drawnDesigns(2);
    const char* sweeps[] = {"grav_terraform=0:12:3", "rad_bound_1=0:100:20", "temp_bound_2=50:45"};
    for (std::size_t i = 0; i < designs.size(); ++i) {
        std::vector<std::string> arguments = designs[i];
        arguments.insert(arguments.end(), {"--sweep", sweeps[i % std::size(sweeps)]});
        if (arguments[3] == "immune" && i % std::size(sweeps) == 2) {
            continue;
        }
        SCOPED_TRACE(arguments[1] + " " + arguments[3] + " " + arguments[5] + " " + arguments[7] +
                     " " + arguments.back());
        expectEveryRecordAsItsOwnRun(arguments, 2);
    }
}

}  // namespace
}  // namespace habcalc::testing
