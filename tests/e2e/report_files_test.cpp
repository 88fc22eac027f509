// The report files and the chart on the built program: each is replaced whole or not at all,
// through links and with its permission bits; devices and FIFOs are written in place; and a
// file that cannot be written is named with the system's reason.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// Built once, on the first call, and returned by reference afterwards. These expected files belong
// to the same case whose input TypicalWork copies, so the two are only comparable as a pair.
const fs::path& typicalGolden() {
    static const fs::path path = casesPath() / "typical" / "expected";
    return path;
}

// A work directory holding the typical profile.
struct TypicalWork {
    TemporaryDirectory directory;
    // The directory member is already constructed when this body runs. Without a recursive option,
    // fs::copy takes the files directly in the input folder and leaves out subfolders.
    TypicalWork() { fs::copy(casesPath() / "typical" / "input", directory.path()); }
    fs::path operator/(const std::string& name) const { return directory.path() / name; }
};

// Directory iteration has no defined order, so the names are sorted before tests compare them with
// exact lists. Hidden names are included, which lets a leftover temporary file fail such a
// comparison.
std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// fs::status follows links, so for a link this gives the bits of its target. The mask keeps the
// set-id and sticky bits along with the nine access bits.
fs::perms permissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// umask can only be read by setting it, so the old value is put back at once. The mask belongs to
// the whole process and is 0 between the two calls: no other thread should be creating files then.
mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

TEST(ReportFiles, ReplaceTheOldFileInsteadOfRewritingIt) {
    // Whoever has the old report open (a reader, or a second run writing it at the same time)
    // keeps a whole old file, and the path leads to a whole new one.
    const TypicalWork work;
    writeFile(work / "output.csv", "old csv\n");
    writeFile(work / "output.txt", "old txt\n");
    // Both streams are opened before the run and read only after it. An open stream stays with the
    // file it opened, not the path, so a program that truncated and rewrote that file would show
    // its new text here.
    std::ifstream oldCsv(work / "output.csv", std::ios::binary);
    std::ifstream oldTxt(work / "output.txt", std::ios::binary);

    const ProgramRun run = runProgram(programPath(), {}, work.directory.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldCsv), {}), "old csv\n");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldTxt), {}), "old txt\n");
    EXPECT_EQ(readFile(work / "output.csv"), readFile(typicalGolden() / "output.csv"));
    EXPECT_EQ(readFile(work / "output.txt"), readFile(typicalGolden() / "output.txt"));
}

TEST(ReportFiles, KeepTheOldFileWhenTheNewOneCannotBeWrittenInFull) {
    // A file size limit below a report's size stops each write part-way, as a full disk does.
    const struct {
        std::vector<std::string> arguments;
        int exitStatus;
    } cases[] = {
        {{}, 0},
        {{"--no-pause", "--svg", "chart.svg"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "without arguments" : "with the chart");
        const TypicalWork work;
        writeFile(work / "output.csv", "old csv\n");
        writeFile(work / "output.txt", "old txt\n");
        // Standard output goes through a pipe because the limit applies to files: a transcript
        // captured in a file could itself be cut off at 1000 bytes.
        const ProgramRun run = runProgram(
            programPath(), c.arguments, work.directory.path(),
            {.standardOutput = StandardOutput::kCapturedFromPipe, .fileSizeLimitBytes = 1000});

        // Passing the size limit raises SIGXFSZ, which ends a process by default. Signal 0 shows
        // that the program outlived it and got the write error instead.
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        EXPECT_EQ(readFile(work / "output.csv"), "old csv\n");
        EXPECT_EQ(readFile(work / "output.txt"), "old txt\n");
        // The exact list also shows that no partial temporary file stayed behind and, in the
        // second case, that no chart.svg was created.
        EXPECT_EQ(namesIn(work.directory.path()),
                  (std::vector<std::string>{"input.txt", "output.csv", "output.txt"}));
        for (const char* line :
             {"\nWriting csv...\nCould not write output.csv.\n",
              "\nWriting txt (tab seperated)...\nCould not write output.txt.\n"}) {
            EXPECT_NE(run.out.find(line), std::string::npos) << line;
        }
        std::string expectedErr =
            "habcalc: could not write output.csv: File too large\n"
            "habcalc: could not write output.txt: File too large\n";
        // The whole error text is compared, so the order counts: csv, txt, then the chart, which
        // only the second case asks for.
        if (c.exitStatus == 1) {
            expectedErr += "habcalc: could not write chart.svg: File too large\n";
        }
        EXPECT_EQ(run.err, expectedErr);
    }
}

TEST(ReportFiles, FollowLinksAndKeepPermissionBits) {
    const TypicalWork work;
    fs::create_directories(work / "store");
    fs::create_directories(work / "charts");
    writeFile(work / "store/results.csv", "old csv\n");
    fs::permissions(work / "store/results.csv", fs::perms(0640));
    // A relative target is resolved from the link's own folder, so this leads to store/results.csv
    // inside the work directory.
    fs::create_symlink("store/results.csv", work / "output.csv");
    writeFile(work / "output.txt", "old txt\n");
    fs::permissions(work / "output.txt", fs::perms(0604));
    fs::create_symlink("charts/new.svg", work / "chart.svg");  // nothing there yet

    const ProgramRun run =
        runProgram(programPath(), {"--no-pause", "--svg", "chart.svg"}, work.directory.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_symlink(work / "output.csv"));
    EXPECT_EQ(readFile(work / "store/results.csv"), readFile(typicalGolden() / "output.csv"));
    EXPECT_EQ(permissionsOf(work / "store/results.csv"), fs::perms(0640));
    EXPECT_EQ(readFile(work / "output.txt"), readFile(typicalGolden() / "output.txt"));
    EXPECT_EQ(permissionsOf(work / "output.txt"), fs::perms(0604));
    EXPECT_TRUE(fs::is_symlink(work / "chart.svg"));
    // The chart is drawn from the typical input but compared with the svg_chart case's file, so a
    // change to the typical design needs that expected chart updated too.
    EXPECT_EQ(readFile(work / "charts/new.svg"),
              readFile(casesPath() / "svg_chart" / "expected" / "chart.svg"));
    // A file with no predecessor gets the ordinary creation mode: a umask of 022 gives 0666 & ~022
    // = 0644. The program inherits the umask from the test.
    EXPECT_EQ(permissionsOf(work / "charts/new.svg"), fs::perms(0666 & ~currentUmask()));
    EXPECT_EQ(namesIn(work / "store"), std::vector<std::string>{"results.csv"});
    EXPECT_EQ(namesIn(work / "charts"), std::vector<std::string>{"new.svg"});
}

TEST(ReportFiles, WriteAFifoInPlace) {
    // The test holds the FIFO open for reading and writing, so the program's open does not wait
    // and the report stays in the FIFO's buffer until the test reads it.
    const TypicalWork work;
    ASSERT_EQ(mkfifo((work / "output.csv").c_str(), 0644), 0);
    const int fifo = open((work / "output.csv").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fifo, 0);

    // Nothing drains the FIFO until the program has ended, so the whole report must fit in its
    // buffer; a larger one would leave the program waiting in its write.
    const ProgramRun run = runProgram(programPath(), {}, work.directory.path());

    std::string received;
    char buffer[4096];
    // The test's own descriptor is also a writer, so the FIFO never reports its end. O_NONBLOCK
    // makes read return -1 once the buffer is empty, and that ends the loop.
    for (ssize_t got = 0; (got = read(fifo, buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(got));
    }
    close(fifo);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(received, readFile(typicalGolden() / "output.csv"));
    EXPECT_EQ(fs::status(work / "output.csv").type(), fs::file_type::fifo);
    EXPECT_EQ(namesIn(work.directory.path()),
              (std::vector<std::string>{"input.txt", "output.csv", "output.txt"}));
}

TEST(ReportFiles, FailARunWithOptionsAndNameThePathAndReason) {
    const struct {
        std::vector<std::string> arguments;
        // Called on the fresh work directory before the run, to put the obstacle in place. A
        // directory named output.csv and a missing folder fail at the open, while /dev/full opens
        // normally and fails at the write, hence the different wording.
        std::function<void(const fs::path&)> prepare;
        // Only searched for within the output, whereas err must match in full. With "-o results"
        // the console line has the bare file name and err has the path including the folder.
        const char* consoleLine;
        const char* err;
    } cases[] = {
        {{"--no-pause", "-o", "results"},
         [](const fs::path& work) { fs::create_directories(work / "results/output.csv"); },
         "Could not open output.csv for writing.\n",
         "habcalc: could not open results/output.csv for writing: Is a directory\n"},
        {{"--no-pause", "--svg", "missing/chart.svg"},
         [](const fs::path&) {},
         "Could not open missing/chart.svg for writing.\n",
         "habcalc: could not open missing/chart.svg for writing: No such file or directory\n"},
        {{"--no-pause"},
         [](const fs::path& work) { fs::create_symlink("/dev/full", work / "output.txt"); },
         "Could not write output.txt.\n",
         "habcalc: could not write output.txt: No space left on device\n"},
    };
    for (const auto& c : cases) {
        const TypicalWork work;
        c.prepare(work.directory.path());
        const ProgramRun run = runProgram(programPath(), c.arguments, work.directory.path());
        EXPECT_EQ(run.exitStatus, 1) << c.err;
        EXPECT_NE(run.out.find(c.consoleLine), std::string::npos) << c.consoleLine;
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
}  // namespace habcalc::testing
