#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace habcalc::testing {

struct ProgramRun {
    int exitStatus;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
    long peakMemoryKilobytes;  // the largest resident set the program had
    int signal;                // the signal that ended the program, or 0
};

// Where the program's standard output goes.
enum class StandardOutput {
    kCaptured,           // a file, read back into ProgramRun::out
    kCapturedFromPipe,   // a pipe, read into ProgramRun::out (no file size limit applies)
    kClosed,             // no descriptor 1 at all
    kPipeWithoutReader,  // a pipe whose reading end is closed before the program starts
    kFullDevice,         // /dev/full: every write fails with "no space left"
};

// Who the program runs as, when not as the test: set up by a test that runs as root.
struct ProgramUser {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;  // the supplementary groups
};

// How the program's standard streams and limits are set up for one run.
struct ProgramSetup {
    std::filesystem::path standardInput = "/dev/null";
    int standardInputDescriptor = -1;  // used instead of the path when not negative
    bool standardInputClosed = false;  // no descriptor 0 at all (overrides the two above)
    StandardOutput standardOutput = StandardOutput::kCaptured;
    bool errorsToOutput = false;                // standard error a copy of standard output ("2>&1")
    long fileSizeLimitBytes = -1;               // the program's RLIMIT_FSIZE; negative: unchanged
    std::optional<ProgramUser> user = {};       // none: the test's own user
    std::vector<std::string> environment = {};  // "NAME=value" added to the test's environment
    // Called with the program's process id each time it stops (SIGSTOP, SIGTSTP); the program
    // stays stopped until something (the callback, say) sends it SIGCONT.
    std::function<void(pid_t)> whenStopped = {};
};

// Runs `program` with `arguments` in `workDirectory` as `setup` says (by default standard input
// from /dev/null and standard output captured), and captures standard error.
ProgramRun runProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& workDirectory, const ProgramSetup& setup = {});

// A run with standard input on a new pseudo-terminal.
struct TerminalRun {
    int exitStatus;        // -1 when the program did not exit normally or in time
    std::string terminal;  // what the program wrote to the terminal
    std::string out;       // standard output when it is not the terminal
    std::string err;
};

// Runs `program` with standard input on a pseudo-terminal, and standard output on it too when
// `outputOnTerminal` (otherwise captured). Once `prompt` has appeared on the terminal or on
// standard error, types `key` (again every two seconds until the program ends). Gives up after
// twenty seconds.
TerminalRun runOnTerminal(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& workDirectory, bool outputOnTerminal,
                          const std::string& prompt, char key);

// A run with standard error on a new pseudo-terminal.
struct ErrorTerminalRun {
    int exitStatus;        // -1 when the program did not exit normally or in time
    int signal;            // the signal that ended the program, or 0
    std::string terminal;  // what the program wrote to its standard error, the terminal
    std::string out;       // standard output, captured
};

// Runs `program` with standard error on a pseudo-terminal, standard input from /dev/null and
// standard output captured. Once `awaited` has appeared on the terminal, sends the program
// `signal` (none when 0). Gives up after twenty seconds.
ErrorTerminalRun runWithErrorOnTerminal(const std::filesystem::path& program,
                                        const std::vector<std::string>& arguments,
                                        const std::filesystem::path& workDirectory,
                                        const std::string& awaited, int signal);

// One step of a conversation with the program: `input` is written to it, then its output is
// awaited until it holds `awaited` (on the pipe or the terminal, whole so far).
struct ConversationStep {
    std::string input;
    std::string awaited;
};

// A conversation with the program, step by step, each output waited for at most twenty seconds.
struct Conversation {
    int exitStatus;                    // -1 when the program did not exit normally or in time
    std::string out;                   // standard output, or what it wrote to the terminal
    std::string err;                   // standard error
    std::optional<std::size_t> stall;  // the step whose output never came; the program was ended
};

// Runs `program` with standard input and output on pipes and takes the steps; then closes its
// standard input and reads its output to the end.
Conversation converseOverPipes(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments,
                               const std::filesystem::path& workDirectory,
                               const std::vector<ConversationStep>& steps);

// The same with standard input and output on a new pseudo-terminal, the program's controlling
// terminal (its /dev/tty), whose echo of the input is part of `out`; a step's input is typed
// (Ctrl-D, "\x04", ends the input at a line's start).
Conversation converseOnTerminal(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& workDirectory,
                                const std::vector<ConversationStep>& steps);

// A new empty directory under the system's temporary directory, removed by the destructor.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace habcalc::testing
