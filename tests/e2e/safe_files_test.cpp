// Safe with other people's files, on the built program: no write that the shell's ">" by the same
// user would be refused (permission, link protection), other users' and hard-linked files written
// in place, read errors taken as errors, every output path honoured (/dev/stdout, /dev/fd/N,
// process substitution), names up to the system's limit, no temporary file left by an ending
// signal, a word when permission bits are lost, and names that reach no terminal or spreadsheet
// as commands.
//
// Root ignores permission bits, so the permission tests run the program as other users: numeric
// ids that need no account, set up by the test when it runs as root (as CI does), and skipped
// with the reason otherwise. Faults that are hard to provoke (an input/output error, a refused
// fchmod, a signal while a temporary file exists) come from a preloaded shim (fault_shim.cpp).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <regex>

#include "golden_run.h"
#include "program_run.h"

namespace habcalc::testing {
namespace {

namespace fs = std::filesystem;

// Ids no account on a test machine uses.
constexpr uid_t kRunner = 64101;
constexpr uid_t kNeighbour = 64102;
constexpr gid_t kRunnerGroup = 64101;
constexpr gid_t kNeighbourGroup = 64102;
constexpr gid_t kSharedGroup = 64103;

const ProgramUser kRunnerUser{kRunner, kRunnerGroup, {kRunnerGroup, kSharedGroup}};

#define SKIP_UNLESS_ROOT()                                                             \
    if (geteuid() != 0) {                                                              \
        GTEST_SKIP() << "runs the program as other users, which only root can set up"; \
    }

const fs::path& typicalGolden() {
    static const fs::path path = casesPath() / "typical" / "expected";
    return path;
}

const std::string& expectedChart() {
    static const std::string chart = readFile(casesPath() / "svg_chart" / "expected" / "chart.svg");
    return chart;
}

// The program where any user may run it: the build folder may be closed to them.
const fs::path& programForAnyUser() {
    static const TemporaryDirectory directory;
    static const fs::path program = [] {
        const fs::path copy = directory.path() / "habcalc";
        fs::copy_file(programPath(), copy);
        fs::permissions(directory.path(), fs::perms(0755));
        fs::permissions(copy, fs::perms(0755));
        return copy;
    }();
    return program;
}

std::vector<std::string> withFaults(std::vector<std::string> faults) {
    faults.push_back(std::string("LD_PRELOAD=") + HABCALC_FAULT_SHIM);
    // A sanitized program wants its runtime first; the shim only passes calls on.
    faults.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    return faults;
}

void copyTypicalInput(const fs::path& directory) {
    fs::copy_file(casesPath() / "typical" / "input" / "input.txt", directory / "input.txt");
}

void own(const fs::path& path, uid_t uid, gid_t gid) {
    ASSERT_EQ(lchown(path.c_str(), uid, gid), 0) << path;
}

struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool linkProtectionOn() {
    return readFile("/proc/sys/fs/protected_symlinks").starts_with("1");
}

// A link that another user planted in a shared sticky directory (as /tmp is) must not make a
// run replace, or create, the file it points to: the shell's ">" is refused there, for root too.
TEST(SafeFiles, RefuseALinkThatLinkProtectionRefuses) {
    SKIP_UNLESS_ROOT();
    if (!linkProtectionOn()) {
        GTEST_SKIP() << "fs.protected_symlinks is off on this machine (./test turns it on)";
    }
    for (const std::optional<ProgramUser>& runner :
         {std::optional(kRunnerUser), std::optional<ProgramUser>()}) {
        SCOPED_TRACE(runner ? "another user" : "root");
        const uid_t victim = runner ? kRunner : 0;
        const TemporaryDirectory top;
        fs::permissions(top.path(), fs::perms(0755));
        const fs::path home = top.path() / "home";
        const fs::path shared = top.path() / "shared";
        fs::create_directory(home);
        own(home, victim, victim);
        writeFile(home / "notes.txt", "private\n");
        fs::permissions(home / "notes.txt", fs::perms(0600));
        own(home / "notes.txt", victim, victim);
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms(01777));
        copyTypicalInput(shared);
        own(shared / "input.txt", victim, victim);
        fs::create_symlink(home / "notes.txt", shared / "output.csv");
        own(shared / "output.csv", kNeighbour, kNeighbourGroup);
        fs::create_symlink(home / "new.svg", shared / "chart.svg");
        own(shared / "chart.svg", kNeighbour, kNeighbourGroup);

        const ProgramRun run = runProgram(programForAnyUser(), {"--no-pause", "--svg", "chart.svg"},
                                          shared, {.user = runner});

        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err,
                  "habcalc: could not open output.csv for writing: Permission denied\n"
                  "habcalc: could not open chart.svg for writing: Permission denied\n");
        EXPECT_NE(run.out.find("Could not open output.csv for writing.\n"), std::string::npos);
        EXPECT_EQ(readFile(home / "notes.txt"), "private\n");
        EXPECT_EQ(statusOf(home / "notes.txt").st_mode & 07777, 0600u);
        EXPECT_EQ(namesIn(home), std::vector<std::string>{"notes.txt"});
        EXPECT_EQ(readFile(shared / "output.txt"), readFile(typicalGolden() / "output.txt"));
    }
}

// "chmod 444 output.csv" makes ">" say "Permission denied"; the run says so too and keeps it.
TEST(SafeFiles, RefuseAFileTheUserMayNotWrite) {
    SKIP_UNLESS_ROOT();
    for (const bool withOptions : {true, false}) {
        SCOPED_TRACE(withOptions ? "with options" : "without arguments");
        const TemporaryDirectory work;
        own(work.path(), kRunner, kRunnerGroup);
        copyTypicalInput(work.path());
        writeFile(work.path() / "output.csv", "old csv\n");
        own(work.path() / "output.csv", kRunner, kRunnerGroup);
        fs::permissions(work.path() / "output.csv", fs::perms(0444));

        const ProgramRun run = runProgram(
            programForAnyUser(),
            withOptions ? std::vector<std::string>{"--no-pause"} : std::vector<std::string>{},
            work.path(), {.user = kRunnerUser});

        EXPECT_EQ(run.exitStatus, withOptions ? 1 : 0);
        EXPECT_NE(run.out.find("\nWriting csv...\nCould not open output.csv for writing.\n"),
                  std::string::npos);
        EXPECT_EQ(run.err, "habcalc: could not open output.csv for writing: Permission denied\n");
        EXPECT_EQ(readFile(work.path() / "output.csv"), "old csv\n");
        EXPECT_EQ(statusOf(work.path() / "output.csv").st_mode & 07777, 0444u);
        EXPECT_EQ(readFile(work.path() / "output.txt"), readFile(typicalGolden() / "output.txt"));
    }
}

// A neighbour's file that the runner may write (through the group, here in a group-writable
// directory, once through a link) keeps its owner, as with ">"; a file with two names keeps both.
TEST(SafeFiles, WriteOtherUsersAndHardLinkedFilesInPlace) {
    SKIP_UNLESS_ROOT();
    const TemporaryDirectory top;
    fs::permissions(top.path(), fs::perms(0755));
    const fs::path shared = top.path() / "shared";
    const fs::path store = top.path() / "store";
    for (const fs::path& directory : {shared, store}) {
        fs::create_directory(directory);
        own(directory, kNeighbour, kSharedGroup);
        fs::permissions(directory, fs::perms(0775));
    }
    copyTypicalInput(shared);
    writeFile(shared / "output.csv", "old csv\n");
    writeFile(store / "results.txt", "old txt\n");
    for (const fs::path& file : {shared / "output.csv", store / "results.txt"}) {
        own(file, kNeighbour, kSharedGroup);
        fs::permissions(file, fs::perms(0664));
    }
    fs::create_symlink(store / "results.txt", shared / "output.txt");
    own(shared / "output.txt", kNeighbour, kSharedGroup);
    writeFile(shared / "chart.svg", "old chart\n");
    own(shared / "chart.svg", kRunner, kRunnerGroup);
    fs::create_hard_link(shared / "chart.svg", shared / "chart-copy.svg");
    const ino_t chartFile = statusOf(shared / "chart.svg").st_ino;

    const ProgramRun run = runProgram(programForAnyUser(), {"--no-pause", "--svg", "chart.svg"},
                                      shared, {.user = kRunnerUser});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readFile(shared / "output.csv"), readFile(typicalGolden() / "output.csv"));
    EXPECT_EQ(readFile(store / "results.txt"), readFile(typicalGolden() / "output.txt"));
    for (const fs::path& file : {shared / "output.csv", store / "results.txt"}) {
        const struct stat status = statusOf(file);
        EXPECT_EQ(status.st_uid, kNeighbour) << file;
        EXPECT_EQ(status.st_gid, kSharedGroup) << file;
        EXPECT_EQ(status.st_mode & 07777, 0664u) << file;
    }
    EXPECT_TRUE(fs::is_symlink(shared / "output.txt"));
    EXPECT_EQ(readFile(shared / "chart-copy.svg"), expectedChart());
    EXPECT_EQ(statusOf(shared / "chart.svg").st_ino, chartFile);
    EXPECT_EQ(namesIn(shared), (std::vector<std::string>{"chart-copy.svg", "chart.svg", "input.txt",
                                                         "output.csv", "output.txt"}));
}

// Reading stopped by an error is no end of the file: the run is refused as for a file that
// cannot be opened, and nothing is written.
TEST(SafeFiles, RefuseAProfileThatCannotBeReadToItsEnd) {
    const struct {
        std::vector<std::string> arguments;
        ProgramSetup setup;
        const char* err;
    } cases[] = {
        {{"-i", "-", "--no-pause"},
         {.standardInput = "/"},
         "habcalc: --input: cannot read '-': Is a directory\n"},
        {{"-i", "-", "--summary"},
         {.standardInputClosed = true},
         "habcalc: --input: cannot read '-': Bad file descriptor\n"},
        {{"-i", "a.txt", "--no-pause"},
         {.environment = withFaults({"HABCALC_FAULT_READ_EIO=a.txt"})},
         "habcalc: --input: cannot read 'a.txt': Input/output error\n"},
        {{"--summary", "--baseline", "a.txt"},
         {.environment = withFaults({"HABCALC_FAULT_READ_EIO=a.txt"})},
         "habcalc: --baseline: cannot read 'a.txt': Input/output error\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const TemporaryDirectory work;
        copyTypicalInput(work.path());
        fs::copy_file(work.path() / "input.txt", work.path() / "a.txt");

        const ProgramRun run = runProgram(programPath(), c.arguments, work.path(), c.setup);

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(namesIn(work.path()), (std::vector<std::string>{"a.txt", "input.txt"}));
    }
}

// "--svg /dev/stdout" writes the chart after what the run printed, whether standard output is a
// file (which was once replaced, losing the line) or a pipe (which once failed to open).
TEST(SafeFiles, WriteAPathThatNamesAStreamToThatStreamInOrder) {
    const TemporaryDirectory work;
    copyTypicalInput(work.path());
    const ProgramRun toFile =
        runProgram(programPath(), {"--summary", "--svg", "c.svg"}, work.path());
    ASSERT_EQ(toFile.exitStatus, 0);
    const std::string line = toFile.out;
    ASSERT_EQ(readFile(work.path() / "c.svg"), expectedChart());

    for (const StandardOutput output :
         {StandardOutput::kCaptured, StandardOutput::kCapturedFromPipe}) {
        for (const char* path : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
            SCOPED_TRACE(path);
            const ProgramRun run = runProgram(programPath(), {"--summary", "--svg", path},
                                              work.path(), {.standardOutput = output});
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_EQ(run.out, line + expectedChart());
        }
    }
}

std::string withoutMilliseconds(const std::string& transcript) {
    static const std::regex kTimeTaken("Time taken: [0-9]+ms");
    return std::regex_replace(transcript, kTimeTaken, "Time taken: <ms>ms");
}

// "--svg /dev/stderr > all.txt 2>&1" once replaced all.txt with the chart, losing the transcript.
TEST(SafeFiles, KeepTheTranscriptAroundAChartOnStandardError) {
    const TemporaryDirectory work;
    copyTypicalInput(work.path());
    const ProgramRun plain = runProgram(programPath(), {"--no-pause"}, work.path());
    ASSERT_EQ(plain.exitStatus, 0);

    const ProgramRun run = runProgram(programPath(), {"--no-pause", "--svg", "/dev/stderr"},
                                      work.path(), {.errorsToOutput = true});

    EXPECT_EQ(run.exitStatus, 0);
    std::string expected = withoutMilliseconds(plain.out);
    const std::string complete = "Complete. Time taken:";
    expected.insert(expected.find(complete), "\nWriting svg chart...\n" + expectedChart());
    EXPECT_EQ(withoutMilliseconds(run.out), expected);
}

// Process substitution hands the program a /dev/fd path to a pipe, which once failed with "No
// such file or directory".
TEST(SafeFiles, WriteToAProcessSubstitution) {
    if (!fs::exists("/bin/bash")) {
        GTEST_SKIP() << "needs bash for process substitution";
    }
    const TemporaryDirectory work;
    copyTypicalInput(work.path());
    const ProgramRun run = runProgram(
        "/bin/bash",
        {"-c", "\"$0\" --summary --svg >(cat > c.svg) > line.txt; wait $!", programPath().string()},
        work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readFile(work.path() / "c.svg"), expectedChart());
    EXPECT_TRUE(readFile(work.path() / "line.txt").starts_with("input.txt ("));
}

// The temporary name once added eight bytes past the 255-byte limit, so that names of 248 to 255
// bytes always failed where "touch" succeeds.
TEST(SafeFiles, WriteOutputsWithNamesUpToTheNameLimit) {
    std::string twoByteName;
    while (twoByteName.size() < 250) {
        twoByteName += "\xC3\xA9";  // é: the temporary name must not cut it in two
    }
    for (const std::string& name :
         {std::string(244, 'c') + ".svg", std::string(251, 'c') + ".svg", twoByteName + "c.svg"}) {
        SCOPED_TRACE(name.size());
        const TemporaryDirectory work;
        copyTypicalInput(work.path());
        const ProgramRun run = runProgram(programPath(), {"--summary", "--svg", name}, work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(readFile(work.path() / name), expectedChart());
        std::vector<std::string> expected{"input.txt", name};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesIn(work.path()), expected);
    }
}

// A run stopped while its temporary report file exists, then sent an ending signal, removes the
// file and ends by that signal; the old report stays.
TEST(SafeFiles, RemoveTheTemporaryFileOnAnEndingSignal) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TemporaryDirectory work;
        copyTypicalInput(work.path());
        writeFile(work.path() / "output.csv", "old csv\n");
        std::vector<std::string> seen;
        const ProgramRun run =
            runProgram(programPath(), {"--no-pause"}, work.path(),
                       {.environment = withFaults({"HABCALC_FAULT_STOP_AFTER_MKSTEMP=1"}),
                        .whenStopped = [&](pid_t program) {
                            seen = namesIn(work.path());
                            kill(program, signal);
                            kill(program, SIGCONT);
                        }});
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_TRUE(seen[0].starts_with(".output.csv.")) << seen[0];
        EXPECT_EQ(run.signal, signal);
        EXPECT_EQ(namesIn(work.path()), (std::vector<std::string>{"input.txt", "output.csv"}));
        EXPECT_EQ(readFile(work.path() / "output.csv"), "old csv\n");
    }
}

// A file system that refuses fchmod once left the new report 0600 without a word.
TEST(SafeFiles, SayWhenThePermissionBitsCouldNotBeKept) {
    for (const bool withOptions : {true, false}) {
        SCOPED_TRACE(withOptions ? "with options" : "without arguments");
        const TemporaryDirectory work;
        copyTypicalInput(work.path());
        writeFile(work.path() / "output.csv", "old csv\n");
        fs::permissions(work.path() / "output.csv", fs::perms(0664));

        const ProgramRun run = runProgram(
            programPath(),
            withOptions ? std::vector<std::string>{"--no-pause"} : std::vector<std::string>{},
            work.path(), {.environment = withFaults({"HABCALC_FAULT_FCHMOD_EPERM=1"})});

        EXPECT_EQ(run.exitStatus, withOptions ? 1 : 0);
        EXPECT_EQ(run.err,
                  "habcalc: wrote output.csv but could not set its permission bits: Operation "
                  "not permitted\n"
                  "habcalc: wrote output.txt but could not set its permission bits: Operation "
                  "not permitted\n");
        EXPECT_EQ(readFile(work.path() / "output.csv"), readFile(typicalGolden() / "output.csv"));
    }
}

// Design files are shared: a name must not retitle the terminal or clear it, nor run in a
// spreadsheet as a formula.
TEST(SafeFiles, ShowNamesSafelyOnTerminalsAndInSpreadsheets) {
    const TemporaryDirectory work;
    writeFile(work.path() / "designs.txt",
              "# name: \x1B]0;owned\a\n"
              "15 85 -1 -1 10 90 5 0 0\n"
              "1 2 3 # \x1B[2Jbroken\n"
              "30 70 30 70 30 70 0 0 0 # =HYPERLINK(\"x\")\n");

    const ProgramRun lines =
        runProgram(programPath(), {"--batch", "designs.txt", "--summary"}, work.path());
    EXPECT_EQ(lines.exitStatus, 1);
    EXPECT_TRUE(lines.out.starts_with("line 2, \\x1b]0;owned\\x07 (Grav 15:85")) << lines.out;
    EXPECT_EQ(lines.err,
              "designs.txt:3 '\\x1b[2Jbroken': skipped, could not read number 4 (the "
              "Temp upper bound): no number left\n");

    const ProgramRun csv = runProgram(programPath(), {"--batch", "designs.txt"}, work.path());
    EXPECT_NE(csv.out.find("\n4,\"'=HYPERLINK(\"\"x\"\")\",30,70,"), std::string::npos) << csv.out;

    const ProgramRun paths =
        runProgram(programPath(), {"--no-pause", "-i", "designs.txt", "--svg", "gone\x1B[2J/c.svg"},
                   work.path());
    EXPECT_NE(paths.out.find("Could not open gone\\x1b[2J/c.svg for writing.\n"),
              std::string::npos);
    // The tables that name the design in a heading escape it as the one-line summary does.
    const std::string hostile = "\x1B]0;owned\a.txt";
    writeFile(work.path() / hostile, "15 85 -1 -1 10 90 5 0 0\n");
    const ProgramRun sensitivity =
        runProgram(programPath(), {"-i", hostile, "--sensitivity"}, work.path());
    EXPECT_TRUE(sensitivity.out.starts_with("Sensitivity of \\x1b]0;owned\\x07.txt (Grav 15:85"))
        << sensitivity.out;
    const ProgramRun sweep = runProgram(
        programPath(), {"-i", hostile, "--sweep", "grav_bound_1=14:15", "--summary"}, work.path());
    EXPECT_EQ(sweep.exitStatus, 0) << sweep.err;
    // CSV is data and keeps the name's bytes; every text for the terminal escapes them.
    for (const ProgramRun* run : {&lines, &paths, &sensitivity, &sweep}) {
        EXPECT_EQ(run->out.find('\x1B'), std::string::npos) << run->out;
    }
    for (const ProgramRun* run : {&lines, &csv, &paths, &sensitivity, &sweep}) {
        EXPECT_EQ(run->err.find('\x1B'), std::string::npos) << run->err;
    }
}

// Runs `script` with /bin/sh in `work`, the program's path as $1: for the shell's own
// redirections, which are what these faults come from.
ProgramRun runShell(const std::string& script, const fs::path& work) {
    return runProgram("/bin/sh", {"-c", script, "sh", programPath().string()}, work);
}

// A batch appending its rows to its own file once read them back as designs, line after line,
// until the line numbers ran out (4 MB in 2.4 s).
TEST(SafeFiles, RefuseABatchThatWouldReadItsOwnOutput) {
    const std::string design = "1 2 3 4 5 6 7 8 9 # a\n";
    const std::string intoStdout =
        "habcalc: standard output goes into the --batch file 'f.txt', which the batch would "
        "read back as designs\n";
    const struct {
        const char* script;
        std::string err;
        std::string fileAfter;
    } cases[] = {
        {"\"$1\" --batch f.txt --jobs 1 >> f.txt", intoStdout, design},
        {"\"$1\" --batch ./f.txt >> f.txt",
         "habcalc: standard output goes into the --batch file './f.txt', which the batch would "
         "read back as designs\n",
         design},
        {"\"$1\" --batch - < f.txt >> f.txt",
         "habcalc: standard output goes into the --batch file (standard input), which the batch "
         "would read back as designs\n",
         design},
        // The refusal itself is the one line that reaches the file.
        {"\"$1\" --batch f.txt --summary 2>> f.txt", "",
         design +
             "habcalc: standard error goes into the --batch file 'f.txt', which the batch would "
             "read back as designs\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TemporaryDirectory work;
        writeFile(work.path() / "f.txt", design);
        const ProgramRun run = runShell(c.script, work.path());
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(readFile(work.path() / "f.txt"), c.fileAfter);
    }
}

// A pipe named twice as input reached the second reader empty, which then scored the defaults
// with only a warning.
TEST(SafeFiles, RefuseAnInputThatCanBeReadOnceNamedTwice) {
    const struct {
        const char* script;
        const char* err;
    } cases[] = {
        {"printf '1 2 3 4 5 6 7 8 9' | \"$1\" -i /dev/fd/3 --summary --baseline /proc/self/fd/3 "
         "3<&0",
         "habcalc: one input is named twice, by --input '/dev/fd/3' and --baseline "
         "'/proc/self/fd/3'; it can be read only once\n"},
        {"printf '1 2 3 4 5 6 7 8 9' | \"$1\" -i /dev/fd/3 --summary --baseline /dev/stdin 3<&0",
         "habcalc: one input is named twice, by --input '/dev/fd/3' and --baseline '/dev/stdin'; "
         "it can be read only once\n"},
        {"mkfifo p && \"$1\" --batch p --baseline ./p",
         "habcalc: one input is named twice, by --baseline './p' and --batch 'p'; it can be "
         "read only once\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TemporaryDirectory work;
        const ProgramRun run = runShell(c.script, work.path());
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string(c.err) + "Run 'habcalc --help' for usage.\n");
    }
}

}  // namespace
}  // namespace habcalc::testing
